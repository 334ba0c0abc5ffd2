/*
 * Moves an online action through its stages: step() runs the cycle of the current stage, and
 * replies come in through on_web_reply(). The two meet in `cycle_` and `stage_`: a reply only lets
 * the cycle settle, and a later step() changes the stage. The version reply is handled before its
 * cycle settles, because the next stage is chosen from the global state at that point. Once the
 * stage is Failed or UpdateRequired no cycle is stepped, and step() only reads the message's
 * buttons.
 */
#include "online/online_action.hpp"

#include "online/configuration.hpp"

namespace pockmire {

using Outcome = OnlineRequestCycle::Outcome;

OnlineAction::OnlineAction(const GlobalState& global, const ActionLook& look)
    : look_(look), stage_(global.update_required() ? Stage::UpdateRequired : Stage::VersionCheck) {}

// The cycle is replaced together with the stage, so that its phase, frame count and request id do
// not pass to the next exchange.
void OnlineAction::begin(Stage stage) {
    stage_ = stage;
    cycle_ = {};
}

OnlineAction::Result OnlineAction::step(Context& context, PressReleaseInput& input,
                                        const OnlineRequestCycle::Send& send) {
    if (stage_ == Stage::VersionCheck) {
        step_version_check(context, input);
    } else if (stage_ == Stage::Request && step_request(context, input, send) == Result::Answered) {
        return Result::Answered;
    }
    // A message takes the pointer from the frame that shows it, also the one that the work has just ended
    // in. The frame in which the version check hands over to the request reads no pointer: nothing there
    // is live, and the request's cycle covers the buttons from the next frame on.
    if (stage_ == Stage::VersionCheck || stage_ == Stage::Request) return Result::Running;
    return step_message(context, input);
}

void OnlineAction::step_version_check(Context& context, PressReleaseInput& input) {
    Web& web = context.platform.web;
    const Outcome outcome = cycle_.step(context, input, [&] { return request_version_file(web); });
    if (outcome == Outcome::Running) return;
    // A settled cycle is not enough: with `lastverupd` unset the check fails as well, and the
    // action's own request is not sent.
    if (outcome == Outcome::Failed || !context.global.lastverupd) {
        fail();
    } else {
        begin(context.global.update_required() ? Stage::UpdateRequired : Stage::Request);
    }
}

OnlineAction::Result OnlineAction::step_request(const Context& context, PressReleaseInput& input,
                                                const OnlineRequestCycle::Send& send) {
    const Outcome outcome = cycle_.step(context, input, send);
    if (outcome == Outcome::Failed) fail();
    return outcome == Outcome::Settled ? Result::Answered : Result::Running;
}

OnlineAction::Result OnlineAction::step_message(const Context& context, PressReleaseInput& input) {
    const Answer answer = ask(context, input, look_.dialog, choices());
    if (answer == Answer::None) return Result::Running;
    // The update message can only be closed, so any answer there abandons the action. After a
    // failure First is Retry and Second is Cancel, in the order of choices().
    if (stage_ != Stage::Failed || answer == Answer::Second) return Result::Abandoned;
    begin(Stage::VersionCheck);
    return Result::Running;
}

bool OnlineAction::on_web_reply(Context& context, const WebReply& reply, EventSwitches* events) {
    if (!cycle_.take(reply)) return false;
    if (stage_ == Stage::VersionCheck) take_version_reply(context, reply.body, events);
    return stage_ == Stage::Request;
}

Choices OnlineAction::choices() const {
    if (stage_ == Stage::Failed) return {kRetry, kCancel};
    return stage_ == Stage::UpdateRequired ? Choices{kAccept} : Choices{};
}

void OnlineAction::draw(const Painter& painter, const PressReleaseInput& input) const {
    switch (stage_) {
        case Stage::VersionCheck: cycle_.draw(painter, kVersionCheckTexts); break;
        case Stage::Request: cycle_.draw(painter, look_.texts); break;
        case Stage::Failed: draw_warning(painter, look_.message, kConnectionFailed); break;
        case Stage::UpdateRequired: draw_warning(painter, look_.message, kUpdateRequired); break;
    }
    draw_choices(painter, look_.dialog, choices(), input);
}

}  // namespace pockmire
