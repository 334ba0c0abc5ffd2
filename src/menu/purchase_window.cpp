/*
 * Takes one purchase request from the question to its outcome. The constructor picks between
 * asking for confirmation and the notice of missing funds, and a confirmed immediate payment leads
 * on to the purchased notice. The goods are not handed over here: the caller does that when step
 * returns Bought.
 */
#include "menu/purchase_window.hpp"

namespace pockmire {

// Funds are checked once, at construction, and the stage does not return to NoFunds later.
PurchaseWindow::PurchaseWindow(const PurchaseRequest& request, const Progress& progress, Payment payment)
    : request_(request),
      payment_(payment),
      stage_(request.affordable(progress) ? Stage::Confirmation : Stage::NoFunds) {}

PurchaseWindow::Result PurchaseWindow::step(Context& context) {
    if (stage_ != Stage::Confirmation)
        return step_purchase_notice(context, input_) ? Result::Closed : Result::Open;
    Result result = Result::Open;
    // The result is set from inside the poll and stays Open if the pointer pass does not run.
    input_.poll(context, [&](PointerPass& pointer) { result = step_confirmation(context, pointer); });
    return result;
}

PurchaseWindow::Result PurchaseWindow::step_confirmation(Context& context, PointerPass& pointer) {
    const Answer answer = step_confirmation_window(context, pointer, request_);
    if (answer != Answer::First) return answer == Answer::Second ? Result::Closed : Result::Open;
    // Charging also moves the stage on, so later steps show the notice and cannot charge or report
    // Bought again. With Payment::Later the stage stays at Confirmation, and the caller is
    // expected to replace the window on Bought, as Menu::deliver does on the vote screen.
    if (payment_ == Payment::AtOnce) {
        request_.charge(context.global.progress);
        context.play(Sound::menu_buy);
        stage_ = Stage::Purchased;
    }
    return Result::Bought;
}

void PurchaseWindow::draw(const Painter& painter, const Progress& progress) const {
    switch (stage_) {
        case Stage::NoFunds: draw_no_funds_window(painter, input_); break;
        case Stage::Confirmation: draw_confirmation_window(painter, input_, request_, progress); break;
        case Stage::Purchased: draw_purchased_window(painter, input_); break;
    }
}

}  // namespace pockmire
