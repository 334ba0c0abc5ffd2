#pragma once

#include "gamedata/events.hpp"
#include "online/messages.hpp"

namespace pockmire {

/// How a host shows an online action.
struct ActionLook {
    DialogLayout dialog;
    MessageLayout message;
    CycleTexts texts;  // of the action's own request
};

/// The road of every online action: the update gate, a version check, then the action's own request.
/// A failure offers Retry, which starts again from the version check.
class OnlineAction {
public:
    enum class Result { Running, Answered, Abandoned };

    OnlineAction(const GlobalState& global, const ActionLook& look);

    /// One frame. `send` makes the action's own request.
    Result step(Context& context, const OnlineRequestCycle::Send& send);
    /// Takes the version check's reply by itself. True for the answer to the action's own request, which the
    /// host then reads. Only the menu has event switches to pass.
    bool on_web_reply(Context& context, const WebReply& reply, EventSwitches* events);
    /// For a host to which the answer is of no use.
    void fail() { stage_ = Stage::Failed; }
    /// The progress or the message, with its buttons; the panel is the host's.
    void draw(const Painter& painter) const;

private:
    enum class Stage { VersionCheck, Request, Failed, UpdateRequired };

    void begin(Stage stage);
    void step_version_check(Context& context);
    Result step_request(Web& web, const OnlineRequestCycle::Send& send);
    Result step_message(const Context& context);
    [[nodiscard]] Choices choices() const;

    ActionLook look_;
    Stage stage_;
    OnlineRequestCycle cycle_;
    PressReleaseInput input_;
};

}  // namespace pockmire
