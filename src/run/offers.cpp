/*
 * Runs the two dialogs in which the player can spend stock: time skips at the start of a run, and
 * a totem after a crush. Both are painted by draw_offer, which puts a question, a picture and a
 * number on the small dialog. The time skip offer keeps its chosen quantity between frames and
 * pays from the stock itself; the totem offer keeps nothing and leaves the outcome to revive or
 * end_run.
 */
#include "run/offers.hpp"

#include "platform/utf8.hpp"

namespace pockmire {
namespace {

constexpr Choices kChoices{Text{"Use", "Usar", "使用"}, kCancel};

/// A word of a line laid out in pieces, centred on its own x.
struct Piece {
    std::string_view text;
    double x;
};

struct Offer {
    Text question;
    double scale;
    ByLang<double> pitch;
    std::span<const Piece> japanese_head{};  // drawn in place of the first line of the Japanese question
};

constexpr Offer kTimeSkips{{"You can use the Time Skips to#advance the growth of the goddess.",
                            "Puedes usar Saltos Temporales para#adelantar el crecimiento de la diosa.",
                            "時間のスキップを使用して、女神#の成長を進めることができます。"},
                           0.45,
                           45};
// The number stands apart from the words around it, as the stock beside the picture does.
constexpr Piece kTotemHead[] = {{"トーテムを", 840}, {"1", 1000}, {"つ使用", 1105}};
// The head must say the same as the first line of the Japanese question, which it replaces. That
// line still has to be there, because draw_question removes one line whenever it draws a head.
constexpr Offer kTotem{{"You can use 1 Totem#to avoid death.", "Puedes usar 1 Tótem#para evitar la muerte.",
                        "トーテムを1つ使用#すると死を回避できます。"},
                       0.55,
                       {45, 45, 55},
                       kTotemHead};

void draw_question(const Painter& painter, const Offer& offer) {
    const TextStyle style{.scale = offer.scale, .alpha = 0.8, .max_width = kSmallDialog.text_width()};
    const double pitch = offer.pitch.in(painter.lang);
    std::vector<std::string_view> lines = split_lines(offer.question.in(painter.lang));
    Vec2 at{960, 390};
    if (painter.lang == Lang::Japanese && !offer.japanese_head.empty()) {
        for (const Piece& piece : offer.japanese_head)
            painter.canvas.text(piece.text, {piece.x, at.y}, style);
        lines.erase(lines.begin());
        // The head has used up a line, so the rest moves down: with a pitch of 55 the second line
        // is at 390 + 55 = 445.
        at.y += pitch;
    }
    for (const std::string_view line : lines) {
        painter.canvas.text(line, at, style);
        at.y += pitch;
    }
}

void draw_offer(const Painter& painter, const Offer& offer, int frame, int count,
                const PressReleaseInput& input) {
    draw_dialog(painter, kSmallDialog, kChoices, input);
    draw_question(painter, offer);
    painter.canvas.sprite(Sprite::powerups, {900, 540}, {.frame = frame, .scale = 0.75});
    painter.canvas.text(std::to_string(count), {1025, 540}, {.scale = 0.65, .alpha = 0.8});
}

// The upper limit for the opening quantity, the stepper and its drawing alike, so that more than
// the stock can't be chosen.
int most_time_skips(const Progress& progress) {
    return std::min(progress.timeskip, kMaxTimeSkips);
}

}  // namespace

// Begins with the largest quantity allowed. With none in stock, or in the tutorial, the goddess's
// action is left as it is and no offer opens.
void TimeSkipOffer::open_if_due(Run& run, const Progress& progress) {
    starttimeskipq = most_time_skips(progress);
    if (starttimeskipq > 0 && !run.tutorial.active()) run.goddess.eact = GoddessAction::Offer;
}

void TimeSkipOffer::step(Run& run, Context& context) {
    Progress& progress = context.global.progress;
    Answer answer = Answer::None;
    // The answer is carried out of the poll and acted on afterwards, when the quantity has its
    // final value for this frame.
    input_.poll(context, [&](PointerPass& pointer) {
        answer = ask(context, pointer, kSmallDialog, kChoices);
        starttimeskipq = static_cast<int>(step_quantity(pointer, starttimeskipq, most_time_skips(progress)));
    });
    if (answer == Answer::Second) run.goddess.eact = GoddessAction::Entry;
    if (answer != Answer::First) return;

    // The stock is reduced before the save, so the saved data already has the skips spent. Score
    // and goddess get the same number.
    progress.timeskip -= starttimeskipq;
    run.score.used_timeskips = starttimeskipq;
    run.goddess.starttimeskip = starttimeskipq;
    run.goddess.start_time_skip_flash();
    context.save_gamedata();
}

void TimeSkipOffer::draw(const Painter& painter, const Progress& progress) const {
    draw_offer(painter, kTimeSkips, sheet_frame(PowerUpKind::TimeSkip), starttimeskipq, input_);
    draw_stepper(painter.canvas, most_time_skips(progress), input_);
}

void step_revive_offer(Run& run, Context& context, PressReleaseInput& input) {
    const Answer answer = ask(context, input, kSmallDialog, kChoices);
    if (answer == Answer::First) revive(run, context);
    if (answer == Answer::Second) end_run(run);
}

void draw_revive_offer(const Painter& painter, const Run& run, const Progress& progress,
                       const PressReleaseInput& input) {
    // The number shown is the stock of the totem kind chosen for this run, not of totems as a
    // whole.
    const TotemKind totem = run.setup.player_totem;
    draw_offer(painter, kTotem, consumable(totem).frame, progress.stock(totem), input);
}

}  // namespace pockmire
