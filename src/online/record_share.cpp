/*
 * Runs the dialog for a new record from offer to confirmation. `upload_` and `shared_` tell the
 * states apart: with an upload the OnlineAction has the buttons, without one the dialog shows the
 * offer or, once shared, the confirmation. step() moves between them, while on_web_reply() can
 * only turn the upload into a failure, so `shared_` is set nowhere but after an Answered result.
 */
#include "online/record_share.hpp"

#include "online/services.hpp"

namespace pockmire {
namespace {

constexpr Text kOffer{"You have surpassed your record.#Would you like to share it?",
                      "Has superado tu récord.#¿Te gustaría compartirlo?",
                      "あなたは自分の記録を超えました。#シェアしてみませんか？"};
constexpr Text kShared{"Your new highscore has#been successfully shared.",
                       "Su nueva puntuación más alta#se ha compartido con éxito.",
                       "新しいハイスコアは#正常に共有されました。"};
constexpr Text kShare{"Share", "Compartir", "共有"};
constexpr Text kCompressing{"Compressing data...", "Comprimiendo datos...", "データを圧縮中..."};

constexpr ActionLook kLook{kWideDialog, {{445, 525}, {415, 495, 545}, 0.55, 0.8}, {kCompressing, kUploading}};

}  // namespace

RecordShare::RecordShare(const GlobalState& global, const RunUsage& usage) : usage_(usage) {
    // Any other number that an edited save holds asks first, though the settings show it as on.
    if (global.settings.autoshare.is_one()) upload_.emplace(global, kLook);
}

bool RecordShare::step(Context& context, bool gamepad) {
    if (upload_) {
        // Retry can lead to this call again after a new version check, so the run's figures stay
        // in `usage_`.
        const auto result = upload_->step(context, input_, [&] {
            return HTTP_log(context, kUploadService, {.run = usage_, .gamepad = gamepad});
        });
        if (result != OnlineAction::Result::Answered) return result == OnlineAction::Result::Abandoned;
        upload_.reset();  // and its Accept takes the pointer in the frame that shows it first
        shared_ = true;
    }
    const Answer answer = ask(context, input_, kWideDialog, choices());
    // Accept and Skip both close the dialog; only Share goes on, to an upload that takes its first
    // step in the next frame.
    if (shared_ || answer != Answer::First) return answer != Answer::None;
    upload_.emplace(context.global, kLook);
    return false;
}

void RecordShare::on_web_reply(Context& context, const WebReply& reply) {
    // Any body but kUploadAccepted counts as a failure, so step() then shows the message with
    // Retry instead of reaching Answered.
    if (upload_ && upload_->on_web_reply(context, reply, nullptr) && reply.body != kUploadAccepted)
        upload_->fail();
}

Choices RecordShare::choices() const {
    if (upload_) return {};
    return shared_ ? Choices{kAccept} : Choices{kShare, kSkip};
}

void RecordShare::draw(const Painter& painter) const {
    draw_dialog(painter, kWideDialog, choices(), input_);
    if (upload_) {
        upload_->draw(painter, input_);
    } else {
        draw_message(painter, kLook.message, shared_ ? kShared : kOffer, kSilver);
    }
}

}  // namespace pockmire
