/*
 * Lets the player change the selected items, decoy, totem and name, and starts a normal or
 * tutorial run. One poll per step hands the pointer to the choosers, then the buttons, then the
 * Tutorial button, and the outcome goes back as a Wish for the menu to act on. Choices are written
 * to the progress at once, but are saved here only when a run is launched. Stepping and drawing
 * use the same layout boxes and the same ownership test, so what looks pressable matches what
 * reacts.
 */
#include "menu/play_setup.hpp"

#include "menu/play_setup_layout.hpp"
#include "menu/play_setup_panels.hpp"

namespace pockmire {
namespace {

constexpr Text kTitle{"Game", "Partida", "ゲーム"};
constexpr Box kOuterPanel{100, 20, 1820, 1060};

// The arrows also stop at items the player does not own, so this is what keeps Play from starting
// with one. Decoy and totem are not part of the test.
bool owns_selection(const Progress& progress) {
    return std::ranges::all_of(
        kItemChoosers, [&](const ItemChooser& item) { return progress.owns(progress.selected(item.kind)); });
}

/// The position among `count` that the chooser's arrows lead to. They wrap around.
std::size_t turn(PointerPass& pointer, const Chooser& chooser, std::size_t position, std::size_t count) {
    // Adding `count` before subtracting keeps the unsigned value from dropping below zero:
    // position 0 of 4 gives (0 + 4 - 1) % 4 = 3. `count` must not be zero.
    if (pointer.released(chooser.previous.box)) return (position + count - 1) % count;
    if (pointer.released(chooser.next.box)) return (position + 1) % count;
    return position;
}

template <typename Kind>
void turn_kind(PointerPass& pointer, const Chooser& chooser, Kind& kind) {
    // The cast back is valid only while both kinds number their values 0 to 2, so a new kind of
    // decoy or totem needs this changed too.
    constexpr std::size_t kKinds = 3;
    kind = static_cast<Kind>(turn(pointer, chooser, index_of(kind), kKinds));
}

void step_choosers(PointerPass& pointer, Progress& progress) {
    for (const auto& [kind, chooser] : kItemChoosers) {
        const auto items = ItemCatalogue::of(kind);
        // The pointer difference is a valid position only because selected() refers to an element
        // of the same catalogue array. A copy of the item would break it.
        const auto position = static_cast<std::size_t>(&progress.selected(kind) - items.data());
        progress.select(items[turn(pointer, chooser, position, items.size())]);
    }
    turn_kind(pointer, kDecoyChooser, progress.player_decoy);
    turn_kind(pointer, kTotemChooser, progress.player_totem);
}

void draw_arrows(Canvas& canvas, const PressReleaseInput& input, bool faint) {
    const ArrowLook look{.alpha = faint ? 0.4 : 0.8, .pressed = {kBlack, 0.8}, .hovered = {kBlack, 0.5}};
    const auto draw_pair = [&](const Chooser& chooser) {
        draw_arrow(canvas, chooser.previous, input, look);
        draw_arrow(canvas, chooser.next, input, look);
    };
    for (const ItemChooser& item : kItemChoosers) draw_pair(item.chooser);
    draw_pair(kDecoyChooser);
    draw_pair(kTotemChooser);
}

void draw_name_box(Canvas& canvas, const std::string& name, const PressReleaseInput& input) {
    double scale = 0.5;
    // The length is counted in bytes. Up to 8 keep scale 0.5, 9 and 10 get 0.4, and 11 or more get
    // 0.3; the maximum width below still limits the result.
    if (name.size() > 8) scale = name.size() > 10 ? 0.3 : 0.4;
    const ButtonLook square{.radius = 0};
    draw_button_box(canvas, kNameBox, square);
    canvas.text(name, kNameBox.centre(), {.scale = scale, .alpha = 0.8, .max_width = kNameBox.width() - 24});
    draw_highlight(canvas, kNameBox, input, square);
}

}  // namespace

// Shared by the Tutorial button and the tutorial offer's own launch. It only prepares the state;
// the caller has to start the departure.
void prepare_tutorial_run(Context& context) {
    context.save_gamedata();
    context.global.settings.tutorial =
        Tutorial::Start;  // not saved: a repeat that is broken off is forgotten
    context.global.rm = RoomId::lv1;
}

PlaySetup::Wish PlaySetup::step(Context& context) {
    // While a text entry is pending the screen takes no pointer input at all.
    if (context.text_request) return Wish::None;
    Wish wish = Wish::None;
    input_.poll(context, [&](PointerPass& pointer) {
        // Until the tutorial is finished the choosers, Back, the name, Leaderboard and Play do not
        // react; only the Tutorial button below does.
        if (context.global.settings.tutorial == Tutorial::Finished) {
            step_choosers(pointer, context.global.progress);
            wish = step_buttons(context, pointer);
        }
        // Tested last and outside the condition above, so it works at each tutorial stage and
        // overrides a wish set before it.
        if (pointer.released(kSetupTutorial.box)) {
            prepare_tutorial_run(context);
            wish = Wish::Launch;
        }
    });
    return wish;
}

PlaySetup::Wish PlaySetup::step_buttons(Context& context, PointerPass& pointer) {
    GlobalState& global = context.global;
    if (pointer.released(kSetupBack.box)) {
        context.play(Sound::menu_back);
        return Wish::Leave;
    }
    if (pointer.released(kNameBox)) name_dialog_.open(context);
    // Ownership is asked first, so without it the release on Play is not even queried and no run
    // can start.
    if (owns_selection(global.progress) && pointer.released(kSetupPlay.box)) {
        context.save_gamedata();
        // The room has to be set before Launch is returned, since the menu only notes the
        // departure.
        global.rm = stage_room(global.progress.map);
        return Wish::Launch;
    }
    return pointer.released(kSetupLeaderboard.box) ? Wish::Leaderboard : Wish::None;
}

void PlaySetup::step_covered(Context& context) {
    input_.cover(context);
}

void PlaySetup::on_text_reply(Context& context, const TextReply& reply) {
    // Only the user name is written, and only when the dialog returns true for the reply.
    if (name_dialog_.on_text_reply(context, reply)) context.save_settings({&Settings::username});
}

void PlaySetup::draw(const Painter& painter, const GlobalState& global, Cover cover, const Glow& aura) const {
    draw_dimming(painter.canvas);
    draw_panel(painter.canvas, kOuterPanel, kBlack);
    painter.text(kTitle, {1182.5, 95}, {.scale = 1.05, .alpha = 0.8});
    draw_setup_panels(painter, global.progress, aura);
    draw_arrows(painter.canvas, input_, cover == Cover::OnlineWindow);
    draw_buttons(painter, global, cover);
}

void PlaySetup::draw_buttons(const Painter& painter, const GlobalState& global, Cover cover) const {
    constexpr ButtonLook kSecondary{.label_alpha = 0.76};
    draw_button(painter, kSetupBack, input_);
    draw_name_box(painter.canvas, global.settings.username, input_);
    // The same test as in step_buttons: Play is dimmed exactly when a press on it would do
    // nothing.
    draw_button(painter, kSetupPlay, input_, owns_selection(global.progress) ? ButtonLook{} : kDimmed);
    draw_button(painter, kSetupLeaderboard, input_, kSecondary);
    if (cover == Cover::Guide) {
        painter.canvas.outline_box(kSetupTutorial.box, kCornerRadius, kOutlineWidth, {kDarkGrey, 0.8});
    } else {
        draw_button(painter, kSetupTutorial, input_, kSecondary);
    }
}

}  // namespace pockmire
