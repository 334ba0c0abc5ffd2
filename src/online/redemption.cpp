/*
 * Sends the gift code through an OnlineAction and then shows what came of it. The reward is
 * granted and saved in on_web_reply(), as soon as the reply is taken, while step() drops `check_`
 * only after the cycle has settled; the result window just reports what is already done.
 * `rewards_` tells the two results apart, and an accepted code that adds nothing still shows as
 * redeemed, without cards.
 */
#include "online/redemption.hpp"

#include <fmt/format.h>

#include "online/services.hpp"
#include "online/usage_report.hpp"

namespace pockmire {
namespace {

constexpr Text kTitle{"Redeem Code", "Canjeo de Código", "コード交換"};
constexpr Text kWrongCode{"Wrong Code", "Código Erróneo", "コードエラー"};
constexpr Text kRefused{"The code you have inserted does#not exist or was already redeemed.",
                        "El código que ha insertado#no existe o ya fue canjeado.",
                        "コードは間違っているか、以#前に引き換えられています。"};
constexpr Text kRedeemed{"The code has been redeemed successfully.#You have earned the following:",
                         "El código se ha canjeado con éxito.#Has ganado lo siguiente:",
                         "コードは正常に引き換えられました。#あなたは以下を獲得しました:"};

constexpr DialogLayout kResultDialog{kOnlineDialog.panel, kDarkGrey, {}, {}, {810, 750, 1110, 830}, 0.45, {}};
constexpr TextStyle kLine{.scale = 0.45, .max_width = kResultDialog.text_width()};

}  // namespace

bool Redemption::step(Context& context, const std::string& redeem_code) {
    if (check_) {
        // The code is read when the request goes out, so a Retry after a failed request sends the
        // same text again.
        const auto result = check_->step(context, input_, [&] {
            const std::string query = fmt::format("rcode={}{}{}", kCodePrefix, redeem_code, kCodeSuffix);
            return context.platform.web.get(server_url(kRedeemService, query));
        });
        if (result != OnlineAction::Result::Answered) return result == OnlineAction::Result::Abandoned;
        check_.reset();  // and the result takes the pointer in the frame that shows it first
    }
    return ask(context, input_, kResultDialog, {kAccept}) == Answer::First;
}

void Redemption::on_web_reply(Context& context, const WebReply& reply, EventSwitches& events,
                              std::string& redeem_code) {
    if (!check_ || !check_->on_web_reply(context, reply, &events)) return;
    RedeemAttempt attempt{redeem_code};
    if (const auto gift = redeem_data(reply.body)) {
        rewards_ = redeem_items(*gift, context.global.progress);
        // Saved after the grant, so that the save includes it, and before the result window can be
        // shown or closed.
        context.save_gamedata();
        context.play(Sound::Item);
        attempt.accepted_reply = reply.body;
    }
    // A refused code is logged too. The log comes before the clearing, since the attempt is built
    // from `redeem_code`. The check still runs its settling frames with the code empty, which
    // works because it sends no second request.
    HTTP_log(context, kRedeemLog, {.redeem = attempt});
    redeem_code.clear();
}

void Redemption::draw(const Painter& painter) const {
    if (check_) {
        draw_online_window(painter, kTitle, *check_, input_);
        return;
    }
    draw_window_panel(painter.canvas, kResultDialog);
    if (rewards_) {
        painter.lines(kRedeemed, {960, 270}, 60, kLine);
        draw_reward_cards(painter, *rewards_);
    } else {
        draw_window_title(painter, kWrongCode);
        painter.lines(kRefused, {960, 460}, 60, kLine);
    }
    draw_choices(painter, kResultDialog, {kAccept}, input_);
}

}  // namespace pockmire
