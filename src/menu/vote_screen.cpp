/*
 * Shows the candidates with their shares and turns presses into wishes, without charging or
 * sending anything itself. step() and draw() take the button boxes from the same helpers and the
 * currency from the same event switch, so what is pressed and what is priced match the picture.
 * The shares come from whoisnextgirl, which this code only reads.
 */
#include "menu/vote_screen.hpp"

#include <fmt/format.h>

#include <numeric>

#include "menu/vote_exchange.hpp"
#include "store/price_line.hpp"
#include "store/purchase_windows.hpp"

namespace pockmire {
namespace {

constexpr std::array<std::string_view, kCandidates> kNames{"Wenla", "Brisolde", "Nuri",
                                                           "Tarsi", "Jorvan",   "Corvail"};
constexpr Text kSupport{"Support", "Apoyar", "サポート"};

constexpr Box kPanel{20, 40, 1880, 1060};
constexpr DialogLayout kBottomRow{kPanel, kDarkGrey, kTableDialog.first, kTableDialog.second, {}, 0.65, {}};

// Columns are 305 apart and their boxes 295 wide, which leaves 10 between them: the first spans 50
// to 345 and the second starts at 355.
constexpr double centre_of(int column) {
    return 197.5 + 305 * column;
}

Button support_button(int column) {
    return {Box::around({centre_of(column), 840}, 137.5, 30), kSupport, 0.4};
}

/// In whole per cent, rounded down.
Amount share(const VoteCounts& counts, int column) {
    const Amount sum = std::accumulate(counts.begin(), counts.end(), Amount{0});
    // The zero test avoids a division by zero before any vote is known. Multiplying first keeps
    // the fraction: 1 of 3 votes gives 100 / 3 = 33, and three such shares add up to 99, not 100.
    return sum == 0 ? 0 : counts.at(column) * 100 / sum;
}

}  // namespace

VoteScreen::Wishes VoteScreen::step(const Context& context, const EventSwitches& events) {
    Wishes wishes;
    input_.poll(context, [&](PointerPass& pointer) {
        // With the event off the loop does not run, so no vote can be asked for, while the bottom
        // row still answers.
        for (int column = 0; events.whosnextevent && column < kCandidates; ++column) {
            if (!pointer.released(support_button(column).box)) continue;
            // Columns count from 0 and winitem from 1, so the third candidate is sent as 3.
            wishes.purchase = {.winitem = column + 1,
                               .unit_price = 1,
                               .winpricetype = currency_of(events.holidayevent),
                               .stack = PurchaseRequest::Stack{}};
            sound_if_refused(context, *wishes.purchase);
        }
        const Answer answer = ask(context, pointer, kBottomRow, kAcceptOrRefresh);
        wishes.leave = answer == Answer::First;
        wishes.refresh = answer == Answer::Second;
    });
    return wishes;
}

void VoteScreen::draw_candidate(const Painter& painter, int column, const EventSwitches& events) const {
    Canvas& canvas = painter.canvas;
    const double x = centre_of(column);
    canvas.fill_box({x - 147.5, 180, x + 147.5, 880}, kCornerRadius, {kBlack, 0.5});
    canvas.text(kNames.at(column), {x, 210}, {.scale = 0.4});
    canvas.sprite(Sprite::vote_portraits, {x, 500}, {.frame = column, .scale = 0.9});
    // The icon stands 50 left of the centre, or further when it is too wide for the room that the share
    // leaves it.
    constexpr double kIconScale = 0.4;
    constexpr double kShareX = -20;
    constexpr double kGap = 4;
    const Sprite icon = currency(currency_of(events.holidayevent)).sprite;
    // The larger shift to the left wins. A right bound of 60 needs -20 - 4 - 24 = -48, so -50
    // stands; one of 100 needs -64, which puts the icon's right edge at -24, just 4 short of the
    // share.
    const double icon_x = std::min(-50.0, kShareX - kGap - sprite_info(icon).bounds.right * kIconScale);
    canvas.sprite(icon, {x + icon_x, 770}, {.scale = kIconScale});
    canvas.text(fmt::format("{}%", share(whoisnextgirl, column)), {x + kShareX, 770},
                {.scale = 0.4, .align = Align::Left});
    // Dimmed under the same condition that makes step() ignore the button.
    draw_button(painter, support_button(column), input_, events.whosnextevent ? ButtonLook{} : kDimmed);
}

void VoteScreen::draw(const Painter& painter, const Progress& progress, const EventSwitches& events) const {
    Canvas& canvas = painter.canvas;
    canvas.cover(kBlack, 0.7);
    canvas.fill_box(kPanel, kCornerRadius, {kDarkGrey, 0.6});
    canvas.outline_box(kPanel, kCornerRadius, kOutlineWidth, {kBlack, 0.8});
    painter.text(kVoteTitle, {960, 100}, {.scale = 0.75});
    const CurrencyKind kind = currency_of(events.holidayevent);
    draw_wallet(canvas, {progress.balance(kind), kind}, {1850, 78}, 500);
    for (int column = 0; column < kCandidates; ++column) draw_candidate(painter, column, events);
    draw_choices(painter, kBottomRow, kAcceptOrRefresh, input_);
}

}  // namespace pockmire
