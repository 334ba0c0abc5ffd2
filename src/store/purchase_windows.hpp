#pragma once

#include "store/purchase_request.hpp"
#include "ui/dialog.hpp"

namespace pockmire {

// The three windows of every purchase. The host keeps the request and knows which window is open.

/// Call it in the pointer pass that raises the request: a refusal's sound replaces the select sound.
void sound_if_refused(const Context& context, const PurchaseRequest& request);

/// "Buy", "Cancel" and the quantity stepper. Answer::First is "Buy": the host then charges and delivers,
/// within the same pass, so that its buy sound replaces the select sound.
Answer step_confirmation_window(const Context& context, PointerPass& pointer, PurchaseRequest& request);
void draw_confirmation_window(const Painter& painter, const PressReleaseInput& input,
                              const PurchaseRequest& request, const Progress& progress);

/// The other two only tell something. True when the player accepts it.
bool step_purchase_notice(const Context& context, PressReleaseInput& input);
void draw_no_funds_window(const Painter& painter, const PressReleaseInput& input);
void draw_purchased_window(const Painter& painter, const PressReleaseInput& input);

}  // namespace pockmire
