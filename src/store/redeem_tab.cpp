/*
 * Lets the player enter a code through a text dialog and submit it once it has its full length. A
 * release on the field opens the dialog and keeps its id; the reply comes later through
 * on_text_reply, which matches that id and stores the filtered text. Completeness decides both
 * whether Submit reacts and how it is drawn.
 */
#include "store/redeem_tab.hpp"

#include "gamedata/name_rule.hpp"

namespace pockmire {
namespace {

constexpr std::size_t kCodeLength = 20;

constexpr Box kPanel{165, 340, 1755, 740};
constexpr Box kField{510, 480, 1410, 600};
constexpr Box kSubmit{815, 650, 1105, 730};

constexpr Text kTitle{"Redeem Code", "Canjear Código", "コードを引き換えます"};
constexpr Text kHint{"Enter code here...", "Ingresa el código aquí...", "ここにコードを入力してください..."};
constexpr Text kPrompt{"Code", "Código", "コード"};
constexpr Text kSubmitLabel{"Submit", "Enviar", "提出する"};

}  // namespace

bool RedeemTab::complete() const {
    return redeem_code.size() == kCodeLength;
}

bool RedeemTab::step(Context& context, PointerPass& pointer, Vec2 offset) {
    if (pointer.released(list_button(kField, offset))) codefield = context.ask_text(kPrompt, redeem_code);
    // The length is tested first, so Submit takes no release while the code is incomplete.
    return complete() && pointer.released(list_button(kSubmit, offset));
}

bool RedeemTab::on_text_reply(const Context& context, const TextReply& reply) {
    // With no dialog open codefield is empty and equals no id, so the reply is refused.
    if (codefield != reply.id) return false;
    codefield.reset();
    context.play(reply.text ? Sound::menu_sel : Sound::menu_back);
    // A reply without text leaves the earlier code in place.
    if (reply.text) redeem_code = letters_and_digits(*reply.text, kCodeLength);
    if (redeem_code == "0") redeem_code = "00";
    return true;
}

void RedeemTab::draw(const ListPainter& list) const {
    list.ground(kPanel);
    list.text(kTitle, {960, 400}, {.scale = 0.8, .max_width = kPanel.width() - 40});

    list.button(kField, true);
    list.text(redeem_code.empty() ? kHint : Text{redeem_code}, kField.centre(),
              {.scale = 0.45, .max_width = kField.width() - 40});
    list.highlight(kField);

    const double alpha = complete() ? kListAlpha : 0.3 * kListAlpha;
    if (complete()) {
        list.button(kSubmit, true);
    } else {
        // This branch paints straight on the canvas, so the list's offset has to be added by hand.
        const Box drawn = kSubmit.moved(list.offset);
        list.painter.canvas.fill_box(drawn, kCornerRadius, {kGrey, alpha});
        list.painter.canvas.outline_box(drawn, kCornerRadius, kOutlineWidth, {kDarkGrey, alpha});
    }
    list.text(kSubmitLabel, kSubmit.centre(),
              {.scale = 0.45, .alpha = alpha, .max_width = kSubmit.width() - 24});
    list.highlight(kSubmit);
}

}  // namespace pockmire
