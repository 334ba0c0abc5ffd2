/*
 * Steps and draws the windows that a purchase goes through: the question with its quantity, and
 * two notices with a single button. Nothing is charged or granted here; stepping changes at most
 * the quantity in the host's request and returns the answer. Each window is drawn from the same
 * choices and layout that its step tests, so the buttons seen are the buttons that react.
 */
#include "store/purchase_windows.hpp"

#include <fmt/format.h>

#include "store/price_line.hpp"

namespace pockmire {
namespace {

constexpr Text kNoFunds{"You do not have the necessary#funds to make this purchase.",
                        "No tienes los fondos necesarios#para realizar esta compra.",
                        "この購入に必要な#資金がありません。"};
constexpr Text kPurchased{"The purchase has been#made successfully.", "La compra se ha#realizado con éxito.",
                          "購入は正常に#完了しました。"};
constexpr Text kQuestion{"Are you sure you want#to make this purchase?",
                         "¿Estás seguro de que#quieres hacer esta compra?",
                         "この購入をしても#よろしいですか？"};

constexpr Choices kAcceptOnly{kAccept};
constexpr Choices kBuyOrCancel{Text{"Buy", "Comprar", "はい"}, Text{"Cancel", "Cancelar", "いいえ"}};

void draw_window(const Painter& painter, const PressReleaseInput& input, const Text& message, double y,
                 const Choices& choices) {
    painter.canvas.fill_box(kSmallDialog.panel, kCornerRadius, {kDarkGrey, 0.9});
    painter.lines(message, {960, y}, 60, {.scale = 0.45, .max_width = kSmallDialog.text_width()});
    draw_choices(painter, kSmallDialog, choices, input);
}

}  // namespace

void sound_if_refused(const Context& context, const PurchaseRequest& request) {
    if (!request.affordable(context.global.progress)) context.play(Sound::menu_cancel);
}

Answer step_confirmation_window(const Context& context, PointerPass& pointer, PurchaseRequest& request) {
    const Answer answer = ask(context, pointer, kSmallDialog, kBuyOrCancel);
    // The limit follows the current balance and room: 250 held at a price of 100 allows 2 units,
    // if there is room. most() divides by the unit price, so a request with a stack needs a price
    // above zero.
    request.winitemq = step_quantity(pointer, request.winitemq, request.most(context.global.progress));
    return answer;
}

void draw_confirmation_window(const Painter& painter, const PressReleaseInput& input,
                              const PurchaseRequest& request, const Progress& progress) {
    draw_window(painter, input, kQuestion, 400, kBuyOrCancel);
    // With a stack the price moves 55 right, to leave space for the count at x 850. The spread
    // follows the total: 3 units at 50 make 150, which has three digits.
    draw_price_line(painter.canvas, request.price(), {request.stack ? 1015.0 : 960.0, 580},
                    centred_spread(request.winprice()), 0.9);
    if (!request.stack) return;
    // Shows pieces, not units: 2 units of 5 pieces read x10.
    painter.canvas.text(fmt::format("x{}", request.winitemq * request.stack->per_unit), {850, 575},
                        {.scale = 0.45, .max_width = 180});
    draw_stepper(painter.canvas, request.most(progress), input, {.hovered = {kBlack, 0.5}});
}

bool step_purchase_notice(const Context& context, PressReleaseInput& input) {
    return ask(context, input, kSmallDialog, kAcceptOnly) == Answer::First;
}

void draw_no_funds_window(const Painter& painter, const PressReleaseInput& input) {
    draw_window(painter, input, kNoFunds, 460, kAcceptOnly);
}

void draw_purchased_window(const Painter& painter, const PressReleaseInput& input) {
    draw_window(painter, input, kPurchased, 460, kAcceptOnly);
}

}  // namespace pockmire
