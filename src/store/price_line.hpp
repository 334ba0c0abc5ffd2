#pragma once

#include "platform/canvas.hpp"
#include "store/purchase_request.hpp"

namespace pockmire {

/// The currency's icon and the amount, as a pair centred on `centre`.
void draw_price_line(Canvas& canvas, Price price, Vec2 centre, double icon_alpha = 1, double digits_alpha = 1,
                     double digits_nudge = 0);

/// A balance, ending just left of its currency's icon.
void draw_wallet(Canvas& canvas, Price held, Vec2 icon, double max_width);

}  // namespace pockmire
