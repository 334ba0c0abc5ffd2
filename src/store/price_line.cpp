/*
 * Draws amounts of money beside their currency's icon, either as a price around a centre or as a
 * balance that ends left of the icon.
 */
#include "store/price_line.hpp"

#include <array>
#include <string>

namespace pockmire {

PriceSpread centred_spread(Amount amount) {
    constexpr std::array<PriceSpread, 5> kByLength{{{-5, 25}, {-15, 30}, {-25, 35}, {-35, 40}, {-45, 45}}};
    // Amounts past five digits share the last entry. 250 has three digits, so index 2 gives {-25,
    // 35}.
    return kByLength[std::min(std::to_string(amount).size(), kByLength.size()) - 1];
}

void draw_price_line(Canvas& canvas, Price price, Vec2 centre, PriceSpread spread, double icon_alpha) {
    constexpr TextStyle kDigits{.scale = 0.45, .max_width = 140};
    constexpr double kIconScale = 0.28;
    constexpr double kGap = 6;

    const std::string digits = std::to_string(price.amount);
    const Sprite icon = currency(price.currency).sprite;
    const double width = std::min(canvas.text_width(digits) * kDigits.scale.x, kDigits.max_width);
    // The furthest right the icon can stand with its scaled right edge still kGap short of the
    // digits. The smaller x wins, so wide digits push it left.
    const double clear = spread.digits - width / 2 - kGap - sprite_info(icon).bounds.right * kIconScale;
    canvas.sprite(icon, centre + Vec2{std::min(spread.icon, clear), 0},
                  {.scale = kIconScale, .alpha = icon_alpha});
    canvas.text(digits, centre + Vec2{spread.digits, 0}, kDigits);
}

void draw_wallet(Canvas& canvas, Price held, Vec2 icon, double max_width) {
    canvas.sprite(currency(held.currency).sprite, icon, {.scale = 0.3});
    canvas.text(std::to_string(held.amount), icon - Vec2{40, 0},
                {.scale = 0.5, .align = Align::Right, .max_width = max_width});
}

}  // namespace pockmire
