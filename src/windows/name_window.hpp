#pragma once

#include "ui/painter.hpp"
#include "ui/press_release_input.hpp"

namespace pockmire {

/// The text dialog in which the player types a name.
class NameDialog {
public:
    void open(Context& context);
    /// True when the reply is this dialog's and gave the player a name. Saving it is left to the caller.
    bool on_text_reply(Context& context, const TextReply& reply);

private:
    std::optional<RequestId> namefield;  // of the open dialog
};

/// Asks a new player for a name. True when the player accepts it, which saves it.
bool step_name_window(Context& context, PressReleaseInput& input, NameDialog& dialog);
void draw_name_window(const Painter& painter, const PressReleaseInput& input, std::string_view username);

}  // namespace pockmire
