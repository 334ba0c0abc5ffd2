/*
 * Fades in the results screen and then waits for a button. One frame counter drives both the
 * drawing and the moment when input begins to count.
 */
#include "run/game_over.hpp"

#include "run/draw_hud.hpp"
#include "ui/labels.hpp"

namespace pockmire {
namespace {

constexpr int kVeilFrames = 25;
constexpr int kButtonFrames = 10;

constexpr Text kTitle{"GAME OVER", "FIN DEL JUEGO", "ゲームオーバー"};
constexpr Button kRetryButton{{400, 737.5, 900, 897.5}, kRetry, 0.7};
constexpr Button kMenuButton{
    {1020, 737.5, 1520, 897.5}, {"Main Menu", "Menú principal", "メインメニュー"}, 0.7};

}  // namespace

void GameOver::step(const Run& run, Context& context) {
    // Input is not polled until veil and buttons have fully appeared, so a press during these 35
    // frames does nothing.
    if (frames_ < kVeilFrames + kButtonFrames) {
        ++frames_;
        return;
    }
    input_.poll(context, [&](PointerPass& pointer) {
        if (pointer.released(kRetryButton.box))
            leave_run(run, context, stage_room(static_cast<int>(run.setup.stage)));
        if (pointer.released(kMenuButton.box)) {
            context.play(Sound::menu_back);
            leave_run(run, context, RoomId::Menu);
        }
    });
}

void GameOver::draw(const Painter& painter, const Run& run) const {
    Canvas& canvas = painter.canvas;
    // The veil stops at half black, so the stage stays visible behind the results. Multiplying by
    // 0.5 first keeps the division out of integers.
    const double alp = 0.5 * std::min(frames_, kVeilFrames) / kVeilFrames;
    const double ralp = static_cast<double>(std::max(0, frames_ - kVeilFrames)) / kButtonFrames;
    // Title and tallies appear with the veil and are completed by the button fade: 0.5 at frame
    // 25, 1 from frame 30. The buttons are then only half visible.
    const double alpha = std::min(1.0, alp + ralp);

    canvas.cover(kBlack, alp);
    draw_text_outline(canvas, kTitle.in(painter.lang), {960, 300}, {.scale = 1.2, .alpha = alpha});
    double y = 450;
    for (const Tally& tally : tallies(run)) {
        canvas.sprite(tally.icon, {800, y}, {.scale = tally.icon_scale, .alpha = alpha});
        draw_text_outline(canvas, tally.text, {830, y}, {.scale = 0.8, .alpha = alpha, .align = Align::Left});
        y += 100;
    }
    for (const Button& button : {kRetryButton, kMenuButton})
        draw_button(painter, button, input_, {.alpha = ralp});
}

}  // namespace pockmire
