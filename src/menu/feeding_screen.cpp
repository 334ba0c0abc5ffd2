/*
 * Runs the feeding screen: it moves the meal on, adds what was eaten to the goddess's meter and
 * turns releases into wishes for the caller. In each uncovered frame the meal comes before the
 * controls, so these already see the new phase, meter and prices. A release on a dish only asks
 * for a purchase; the meal starts when the request comes back through serve. The meters lie in the
 * saved progress, and locks and prices are worked out from them whenever they are needed.
 */
#include "menu/feeding_screen.hpp"

#include <fmt/format.h>

#include "menu/feeding_picture.hpp"
#include "store/price_line.hpp"
#include "store/purchase_windows.hpp"

namespace pockmire {
namespace {

constexpr Text kTitle{"Trick Or Treat", "Dulce O Truco", "トリックオアトリート"};
constexpr Text kFree{"Free", "Gratis", "無料"};
constexpr Arrow kPrevious{{35, 885, 155, 1045}, Arrow::Left};
constexpr Arrow kNext{{1765, 885, 1885, 1045}, Arrow::Right};

struct DishButton {
    Dish dish;
    Box box;
    Text label;
    Amount price;
};

constexpr DishButton kDishes[] = {
    {Dish::Candy, {340, 895, 740, 1035}, {"Treat", "Dulce", "トリート"}, 5},
    {Dish::TenCandies, {760, 895, 1160, 1035}, {"Treat x10", "Dulce x10", "トリート x10"}, 30},
    {Dish::Trick, {1180, 895, 1580, 1035}, {"Trick", "Truco", "トリック"}, 100},
};

/// Without a price, it is free.
void draw_dish(const Painter& painter, const DishButton& button, std::optional<Price> price,
               const PressReleaseInput& input) {
    Canvas& canvas = painter.canvas;
    const TextStyle style{.scale = 0.6, .max_width = button.box.width() - 24};
    const Vec2 lower = button.box.centre() + Vec2{0, 32};
    draw_button_box(canvas, button.box);
    painter.text(button.label, button.box.centre() - Vec2{0, 32}, style);
    if (price) {
        const std::string digits = std::to_string(price->amount);
        // The number is centred 30 to the right, so its left edge depends on its length, and the
        // currency's picture keeps 35 to the left of that edge. With a half width of 20 the number
        // starts at +10 and the picture is centred on -25.
        const double half_width = canvas.text_width(digits) * style.scale.x / 2;
        canvas.sprite(currency(price->currency).sprite, lower - Vec2{half_width + 5, 0}, {.scale = 0.35});
        canvas.text(digits, lower + Vec2{30, 0}, style);
    } else {
        painter.text(kFree, lower, style);
    }
    draw_highlight(canvas, button.box, input);
}

}  // namespace

int FeedingScreen::meter(const Progress& progress) const {
    return progress.voreevent_gp[index_of(voreevent_g)];
}

// Elf is tested first because no meter comes before hers to look up. As score never lowers a full
// meter, feeding can't lock a goddess again.
bool FeedingScreen::unlocked(const Progress& progress) const {
    return voreevent_g == GoddessLine::Elf || progress.voreevent_gp[index_of(voreevent_g) - 1] == kFullMeter;
}

FeedingScreen::Wishes FeedingScreen::step(Context& context, Holiday holiday) {
    plus_texts_.step();
    if (const auto worth = meal_.step(context, voreevent_g)) score(context, *worth);
    breath_.step(context, meal_.mouth_open());
    return step_controls(context, holiday);
}

void FeedingScreen::step_covered(const Context& context) {
    plus_texts_.step();
    breath_.step(context, meal_.mouth_open());
    input_.cover(context);
}

void FeedingScreen::score(Context& context, int worth) {
    int& fed = context.global.progress.voreevent_gp[index_of(voreevent_g)];
    // Without this, a candy that she dislikes would take a full meter down and lock the next
    // goddess.
    if (fed == kFullMeter) return;
    // Two below full, a +7 fills the meter and the rest is lost, though the text still says +7%.
    // At 1, a -3 leaves 0.
    fed = std::clamp(fed + worth, 0, kFullMeter);
    plus_texts_.add(fmt::format("{:+}%", worth), {960, 600});
    context.save_gamedata();  // the payment too: a meal that is broken off costs nothing
}

void FeedingScreen::turn(const Context& context, int by) {
    const auto count = static_cast<int>(context.global.progress.voreevent_gp.size());
    // The count is added because the remainder of a negative number is negative: from the first of
    // five, (0 - 1 + 5) % 5 gives 4, the last.
    voreevent_g = static_cast<GoddessLine>((static_cast<int>(voreevent_g) + by + count) % count);
    context.platform.canvas.flush_textures();  // each close-up fills the screen; one in memory is enough
}

FeedingScreen::Wishes FeedingScreen::step_controls(const Context& context, Holiday holiday) {
    const Progress& progress = context.global.progress;
    Wishes wishes;
    input_.poll(context, [&](PointerPass& pointer) {
        // During a meal no release counts, not even on the way back. So the goddess can't be
        // changed before score has added the meal to her meter.
        if (meal_.phase() != FeedingPhase::Idle) return;
        wishes.leave = pointer.released(kCornerBack.box);
        if (wishes.leave) context.play(Sound::menu_back);
        if (pointer.released(kPrevious.box)) turn(context, -1);
        if (pointer.released(kNext.box)) turn(context, +1);
        for (const DishButton& button : kDishes) {
            if (!unlocked(progress) || !pointer.released(button.box)) continue;
            // The item number is the dish itself, which serve casts back. A full meter makes the
            // price 0, and draw_controls then shows the dish as free.
            wishes.purchase = {.winitem = static_cast<int>(button.dish),
                               .unit_price = meter(progress) == kFullMeter ? 0 : button.price,
                               .winpricetype = currency_of(holiday)};
            sound_if_refused(context, *wishes.purchase);
        }
    });
    return wishes;
}

void FeedingScreen::draw(const Painter& painter, const GlobalState& global, Holiday holiday) const {
    Canvas& canvas = painter.canvas;
    const Progress& progress = global.progress;
    draw_picture(painter, global);
    if (!unlocked(progress)) {
        canvas.cover(kBlack, 0.8);
        canvas.sprite(Sprite::lock, kScreen.centre(), {});
    } else if (meter(progress) < kFullMeter) {
        const CurrencyKind kind = currency_of(holiday);
        canvas.fill_box({1480, 35, 1885, 105}, kCornerRadius, {kDarkGrey, 0.8});
        draw_wallet(canvas, {progress.balance(kind), kind}, {1850, 70}, 315);
        draw_tastes(canvas, voreevent_g);
        draw_meter(canvas, meter(progress));
    }
    if (meal_.phase() == FeedingPhase::Idle) draw_controls(painter, progress, holiday);
}

void FeedingScreen::draw_picture(const Painter& painter, const GlobalState& global) const {
    Canvas& canvas = painter.canvas;
    // The plus texts share the close-up's view, so their positions count in its coordinates. The
    // view must be set back, as the lock, panels and controls that follow are laid out for the
    // whole screen.
    canvas.set_view(kCloseUpView);
    CloseUp{voreevent_g, meal_, breath_, unlocked(global.progress), global.settings.vorecensu}.draw(painter);
    plus_texts_.draw(canvas);
    canvas.set_view(kScreen);
}

void FeedingScreen::draw_controls(const Painter& painter, const Progress& progress, Holiday holiday) const {
    painter.text(kTitle, {960, 95}, {.scale = 1.05, .max_width = 960});
    draw_button(painter, kCornerBack, input_);
    draw_arrow(painter.canvas, kPrevious, input_);
    draw_arrow(painter.canvas, kNext, input_);
    if (!unlocked(progress)) return;
    for (const DishButton& button : kDishes) {
        const Price price{button.price, currency_of(holiday)};
        draw_dish(painter, button, meter(progress) < kFullMeter ? std::optional(price) : std::nullopt,
                  input_);
    }
}

}  // namespace pockmire
