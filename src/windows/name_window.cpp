/*
 * Gets a name from the player through a text dialog that answers later. `NameDialog::open` sends
 * the request and keeps its id, and `on_text_reply` matches the reply to that id, cleans the text
 * and puts it in the settings. `step_name_window` opens the dialog from the field and saves once
 * Accept is released.
 */
#include "windows/name_window.hpp"

#include "gamedata/name_rule.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr Text kPrompt{"Name", "Nombre", "名前"};
constexpr Text kTitle{"What's your name?", "¿Cómo te llamas?", "あなたの名前は何ですか?"};
constexpr Text kHint{"You can only use letters of the English#alphabet (from 'A' to 'Z') and digits.",
                     "Sólo puedes utilizar letras del alfabeto#Inglés (de la 'A' a la 'Z') y dígitos.",
                     "英語のアルファベット (A-Z)#と数字のみを使用できます。"};
constexpr Box kField{610, 520, 1310, 640};
constexpr Button kAcceptButton{kStandardDialog.single, kAccept, kStandardDialog.label_scale};
/// Accept before there is a name: box, edge and word alike faint.
constexpr ButtonLook kNoNameYet{.fill_alpha = 0.3, .outline_alpha = 0.3, .label_alpha = 0.3};

}  // namespace

void NameDialog::open(Context& context) {
    // One id is kept, so opening again replaces it, and a reply to the earlier request no longer
    // matches.
    namefield = context.ask_text(kPrompt, context.global.settings.username);
}

bool NameDialog::on_text_reply(Context& context, const TextReply& reply) {
    // An empty optional equals no id, so replies are also turned away while this dialog isn't
    // waiting for one.
    if (namefield != reply.id) return false;
    namefield.reset();
    context.play(reply.text ? Sound::menu_sel : Sound::menu_back);
    // A reply without text leaves the name as it was.
    if (!reply.text) return false;
    const std::string name = clean_name(*reply.text);
    // If cleaning leaves nothing, "Player" steps in, so a reply with text can't end in an empty
    // name, which would block Accept.
    context.global.settings.username = name.empty() ? "Player" : name;
    return true;
}

bool step_name_window(Context& context, PressReleaseInput& input, NameDialog& dialog) {
    // Holds back all presses while a text request is open, whichever dialog made it.
    if (context.text_request) return false;
    bool accepted = false;
    input.poll(
        context,
        [&](PointerPass& pointer) {
            if (pointer.released(kField)) dialog.open(context);
            // The name is tested first, so without one Accept isn't even asked about a release.
            accepted = !context.global.settings.username.empty() && pointer.released(kAcceptButton.box);
        },
        SelectSound::Always);
    if (accepted) context.save_settings({&Settings::username});
    return accepted;
}

void draw_name_window(const Painter& painter, const PressReleaseInput& input, std::string_view username) {
    const DialogLayout& layout = kStandardDialog;
    draw_panel(painter.canvas, layout.panel, layout.colour);
    painter.text(kTitle, {960, 295}, {.scale = 0.76, .alpha = 0.8, .max_width = layout.text_width()});
    painter.lines(kHint, {970, 385}, 50, {.scale = 0.4, .alpha = 0.8});
    draw_button(painter, {kField, username, 0.5}, input, layout.look);
    // The same test for an empty name that blocks Accept in `step_name_window` makes it faint
    // here; keep the two alike.
    draw_button(painter, kAcceptButton, input, username.empty() ? kNoNameYet : layout.look);
}

}  // namespace pockmire
