#pragma once

#include "platform/canvas.hpp"
#include "store/purchase_request.hpp"

namespace pockmire {

/// How far right of a price line's centre its icon and its digits stand.
struct PriceSpread {
    double icon;
    double digits;
};

/// The spread that keeps a price of that many digits centred.
PriceSpread centred_spread(Amount amount);

/// The currency's icon and the amount. The icon gives way to digits that would touch it.
void draw_price_line(Canvas& canvas, Price price, Vec2 centre, PriceSpread spread, double icon_alpha = 1);

/// A balance, ending just left of its currency's icon.
void draw_wallet(Canvas& canvas, Price held, Vec2 icon, double max_width);

}  // namespace pockmire
