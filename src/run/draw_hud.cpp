/*
 * Draws the figures over the stage from the run and the saved progress: name, stamina and stocks
 * on the left, tallies on the right. During the tutorial the stocks are left out, and the stamina
 * and the chest count wait for their lessons. The growth flash is separate, so that the caller can
 * choose what it covers.
 */
#include "run/draw_hud.hpp"

#include "ui/labels.hpp"
#include "ui/painter.hpp"

namespace pockmire {
namespace {

constexpr double kTextScale = 0.8;

/// A slot for each segment, in pairs: a pair is what a dash costs.
void draw_stamina(Canvas& canvas, const Run& run) {
    const Paint fill = run.runner.rstamplayer ? Paint{kRed, 1, kDarkRed} : Paint{kTeal, 1, kCyan};
    for (int segment = 0; segment < run.setup.stats.maxstam; ++segment) {
        const int pair = segment / 2;
        // Slots are 56 wide, with a gap of 12 after each pair: segment 3 is in pair 1 and moves by
        // 168 + 12 = 180, to start at 188.
        const Box slot = Box{8, 118, 64, 162}.moved({56.0 * segment + 12.0 * pair, 0});
        canvas.fill_box(slot, 0, {kBlack});
        canvas.fill_box(slot.grown(-1), 0, {kDarkGrey});

        // What is left for this slot after the earlier ones, at most one full segment. With one
        // and a half segments of stamina the first slot is full, the second is half full, and the
        // third comes out negative and is skipped.
        const int held = std::min(run.runner.playerstam - segment * kStaminaSegment, kStaminaSegment);
        Box filled = slot.grown(-2);
        filled.right = filled.left + filled.width() * held / kStaminaSegment;
        if (held > 0 || segment == 0) canvas.fill_box(filled, 0, fill);  // the first even when empty
    }
}

void draw_stock(Canvas& canvas, const Consumable& item, int count, double y) {
    canvas.sprite(item.sprite, {30, y}, {.frame = item.frame, .scale = 0.25});
    draw_text_outline(canvas, std::to_string(count), {60, y}, {.scale = 0.4, .align = Align::Left});
}

void draw_tallies(Canvas& canvas, const Run& run) {
    // The tutorial cuts this list from its end, so the clock must stay first and the chests
    // second.
    std::vector<Tally> shown = tallies(run);
    // The tutorial brings in the chests with their lesson, and no coins at all.
    if (run.tutorial.active()) shown.resize(run.tutorial.step() < TutorialStep::ChestLesson ? 1 : 2);
    double y = 50;
    for (const Tally& tally : shown) {
        canvas.sprite(tally.icon, {1885, y}, {.scale = tally.icon_scale});
        draw_text_outline(canvas, tally.text, {1840, y}, {.scale = kTextScale, .align = Align::Right});
        y += 75;
    }
}

}  // namespace

std::vector<Tally> tallies(const Run& run) {
    std::vector<Tally> all{{Sprite::clock, 1, clock_text(run.clock.tmin(), run.clock.tsec())},
                           {Sprite::chest, 0.4, std::to_string(run.score.pointchest)}};
    if (const Holiday holiday = run.setup.holidayevent; holiday != Holiday::None)
        all.push_back({currency(currency_of(holiday)).sprite, 0.4, std::to_string(run.score.pointholiday)});
    return all;
}

void draw_hud(Canvas& canvas, const Run& run, const GlobalState& global) {
    draw_text_outline(canvas, global.settings.username, {10, 50},
                      {.scale = kTextScale, .align = Align::Left});
    if (run.tutorial.step() >= TutorialStep::SprintLesson) draw_stamina(canvas, run);
    if (!run.tutorial.active()) {
        draw_stock(canvas, consumable(run.setup.player_decoy), global.progress.stock(run.setup.player_decoy),
                   185);
        draw_stock(canvas, consumable(run.setup.player_totem), global.progress.stock(run.setup.player_totem),
                   230);
    }
    draw_tallies(canvas, run);
}

void draw_growth_flash(Canvas& canvas, const Goddess& goddess) {
    // Each count is a share of the full white, so half of kWhiteOutFrames covers at half strength
    // and zero adds nothing. When both run, one cover lies over the other.
    for (const int frames : {goddess.growth_flash, goddess.tseactt})
        canvas.cover(kWhite, static_cast<double>(frames) / kWhiteOutFrames);
}

}  // namespace pockmire
