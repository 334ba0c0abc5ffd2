/*
 * Lays out the hub of the menu, reports which of its items was released, and asks before the game
 * is closed. Input and drawing take their boxes from the same constants, and both go by the event
 * switches, so a panel that isn't shown can't be chosen. Choosing an item opens nothing here: the
 * caller gets it and decides. Only the close confirmation acts by itself, through the context's
 * room change.
 */
#include "menu/main_menu.hpp"

namespace pockmire {
namespace {

constexpr IconButton kStore{{710, 637.5, 955, 797.5}, Icon::Store, 0.3};
constexpr IconButton kClose{{965, 637.5, 1210, 797.5}, Icon::Close, 0.25};
constexpr IconButton kSettings{{1420, 950, 1530, 1060}, Icon::Settings, 0.1};
constexpr Button kCheckUpdates{{1540, 950, 1900, 1060}, {"Check Updates", "Actualizar", "更新を確認する"}};
constexpr Button kWebsiteButton{{20, 830, 300, 940}, {"Website", "Sitio web", "ウェブサイト"}};
constexpr Button kCredits{{20, 950, 380, 1060}, {"Credits", "Créditos", "クレジット"}, 0.5};
constexpr Box kVotePanel = Box::around({1700, 370}, 197, 117);
constexpr Box kFeedingPanel = Box::around({180, 370}, 133, 155);

struct Entry {
    MainItem item;
    HitArea area;
};

// The first box of an area is the one that its button is drawn with, so the two move together. The
// second boxes of Store and Close end at 954 and begin at 966, which makes 12 between them where
// the drawn ones have 10.
constexpr Entry kEntries[] = {
    {MainItem::Play, {kMainPlay.box}},
    {MainItem::Information, {kMainInformation.box}},
    // These two keep a wider gap, so that a press meant for the store doesn't land on Close.
    {MainItem::Store, {kStore.box, {709, 636.5, 954, 798.5}}},
    {MainItem::Close, {kClose.box, {966, 636.5, 1211, 798.5}}},
    {MainItem::Settings, {kSettings.box}},
    {MainItem::CheckUpdates, {kCheckUpdates.box}},
    {MainItem::Website, {kWebsiteButton.box}},
    {MainItem::Credits, {kCredits.box}},
    {MainItem::Vote, {kVotePanel}},
    {MainItem::Feeding, {kFeedingPanel}},
};

constexpr Text kVotePanelTitle{"Who's Next", "Quien Sigue", "次は誰ですか"};
// The Spanish phrase puts the sweet first, so "Dulce" stands in the upper line and "Truco" in the
// lower. These texts go by their place on the panel; the feeding screen's buttons pair the words
// by meaning.
constexpr Text kTrick{"Trick", "Dulce", "トリック"};
constexpr Text kOr{"Or", "O", "オア"};
constexpr Text kTreat{"Treat", "Truco", "トリート"};
constexpr Text kComingSoon{"Coming Soon", "Muy Pronto", "近日公開"};

constexpr Text kCloseQuestion{"Are you sure you want#to close the game?",
                              "¿Estás seguro de que#quieres cerrar el juego?", "本当にゲームを閉じますか？"};
// The order matters: step_close_confirmation takes the first answer as Close and the second as
// Cancel.
constexpr Choices kCloseOrCancel{Text{"Close", "Cerrar", "はい"}, Text{"Cancel", "Cancelar", "いいえ"}};

constexpr ButtonLook kLabelled{.label_alpha = 1};

// A feeding panel that is coming soon is drawn but takes no release. The entries of hidden panels
// stay in the table, so this test is what keeps their boxes from being chosen.
bool is_live(MainItem item, const EventSwitches& events) {
    if (item == MainItem::Vote) return events.whosnextevent;
    return item != MainItem::Feeding || events.voreevent == FeedingEvent::Open;
}

/// An event's picture with black, outlined lines on it.
struct EventPanel {
    // Held by reference, so a panel must not outlive the painter; here it lives for one draw call.
    const Painter& painter;
    Sprite picture;
    Box box;

    void ground() const { painter.canvas.sprite(picture, box.centre(), {.alpha = 0.8}); }
    void shade(double alpha) const {
        painter.canvas.sprite(picture, box.centre(), {.tint = kBlack, .alpha = alpha});
    }
    void line(const Text& text, double below_centre, double scale, Colour outline = kWhite) const {
        draw_text_outline(painter.canvas, text.in(painter.lang), box.centre() + Vec2{0, below_centre},
                          {.scale = scale, .colour = kBlack, .max_width = box.width() - 36}, outline);
    }
    /// Slightly dark at rest, so that it can brighten under the pointer.
    void highlight(const PressReleaseInput& input) const {
        // This darkens the lines too, so it has to come after them.
        if (!input.hovered(box)) shade(input.pressed(box) ? 0.7 : 0.3);
    }
};

void draw_vote_panel(const Painter& painter, const PressReleaseInput& input, bool covered) {
    const EventPanel panel{painter, Sprite::vote_panel, kVotePanel};
    panel.ground();
    panel.line(kVotePanelTitle, 0, 0.6);
    panel.line(kLimitedTime, 80, 0.3, kYellow);
    if (!covered) panel.highlight(input);
}

void draw_feeding_panel(const Painter& painter, const PressReleaseInput& input, FeedingEvent state,
                        bool covered) {
    const bool open = state != FeedingEvent::ComingSoon;
    const EventPanel panel{painter, Sprite::feeding_panel, kFeedingPanel};
    panel.ground();
    panel.line(kTrick, -75, 0.6);
    panel.line(kOr, -15, 0.4);
    panel.line(kTreat, 45, 0.6);
    // The shade comes after the three lines and darkens them with the picture. The lock and the
    // last line are drawn later and stay bright.
    if (!open) {
        panel.shade(0.8);
        painter.canvas.sprite(Sprite::lock, kFeedingPanel.centre() + Vec2{0, -15}, {.scale = 0.5});
    }
    panel.line(open ? kLimitedTime : kComingSoon, 118, 0.3, kYellow);
    if (state == FeedingEvent::Open && !covered) panel.highlight(input);
}

}  // namespace

std::optional<MainItem> step_main_menu(const Context& context, PressReleaseInput& input,
                                       const EventSwitches& events) {
    std::optional<MainItem> chosen;
    input.poll(context, [&](PointerPass& pointer) {
        // The loop doesn't stop at a hit: if two areas were released in one frame, the later entry
        // would count.
        for (const auto& [item, area] : kEntries) {
            if (is_live(item, events) && pointer.released(area)) chosen = item;
        }
    });
    return chosen;
}

void draw_main_menu(const Painter& painter, const PressReleaseInput& input, const EventSwitches& events,
                    Tutorial tutorial, bool covered) {
    // The guide draws the button that it points to, above its dimming.
    if (tutorial != Tutorial::OpenSetup) draw_button(painter, kMainPlay, input, kLabelled);
    if (tutorial != Tutorial::ReadInfo) draw_button(painter.canvas, kMainInformation, input);
    for (const IconButton& button : {kStore, kClose, kSettings}) draw_button(painter.canvas, button, input);
    for (const Button& button : {kCheckUpdates, kWebsiteButton, kCredits})
        draw_button(painter, button, input, kLabelled);

    // The menu passes an empty input while a window is open, which is enough for the buttons. A
    // panel would still get its shade for being at rest, so it has to be told through covered.
    if (events.whosnextevent) draw_vote_panel(painter, input, covered);
    if (events.voreevent != FeedingEvent::Hidden)
        draw_feeding_panel(painter, input, events.voreevent, covered);
}

bool step_close_confirmation(Context& context, PressReleaseInput& input) {
    const Answer answer = ask(context, input, kSmallDialog, kCloseOrCancel);
    // The result stays false here, just as it does without an answer, because true sends the
    // player back to the menu.
    if (answer == Answer::First) context.room_change = RoomChange::End;
    return answer == Answer::Second;
}

void draw_close_confirmation(const Painter& painter, const PressReleaseInput& input) {
    draw_dimming(painter.canvas);
    draw_dialog(painter, kSmallDialog, kCloseOrCancel, input);
    painter.text(kCloseQuestion, {960, 490}, {.scale = 0.45, .max_width = kSmallDialog.text_width()});
}

}  // namespace pockmire
