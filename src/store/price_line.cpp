#include "store/price_line.hpp"

#include <array>
#include <string>

namespace pockmire {

void draw_price_line(Canvas& canvas, Price price, Vec2 centre, double icon_alpha, double digits_alpha,
                     double digits_nudge) {
    struct Spread {
        double icon;
        double digits;
    };
    constexpr std::array<Spread, 5> kByLength{{{-5, 25}, {-15, 30}, {-25, 35}, {-35, 40}, {-45, 45}}};
    constexpr double kIconHalfWidth = 22;

    const std::string digits = std::to_string(price.amount);
    const Spread spread = kByLength[std::min(digits.size(), kByLength.size()) - 1];
    canvas.sprite(currency(price.currency).sprite, centre + Vec2{spread.icon, 0},
                  {.scale = 0.28, .alpha = icon_alpha});
    canvas.text(digits, centre + Vec2{spread.digits + digits_nudge, 0},
                {.scale = 0.45,
                 .alpha = digits_alpha,
                 .max_width = std::max(30.0, 2 * (spread.digits - spread.icon - kIconHalfWidth))});
}

void draw_wallet(Canvas& canvas, Price held, Vec2 icon, double max_width) {
    canvas.sprite(currency(held.currency).sprite, icon, {.scale = 0.3});
    canvas.text(std::to_string(held.amount), icon - Vec2{40, 0},
                {.scale = 0.5, .align = Align::Right, .max_width = max_width});
}

}  // namespace pockmire
