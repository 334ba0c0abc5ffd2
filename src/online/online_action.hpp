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
///
/// Its buttons take the host's input, which the host's own buttons use once the action has ended, so that
/// a press held through the work selects none of them. Those that the end shows take the pointer in the
/// frame of the end: a host that shows its own buttons then gives them their pass in that frame too.
class OnlineAction {
public:
    enum class Result { Running, Answered, Abandoned };

    OnlineAction(const GlobalState& global, const ActionLook& look);

    /// One frame. `send` makes the action's own request. After Answered the host's own buttons, which
    /// follow, have this frame's pointer still to take.
    Result step(Context& context, PressReleaseInput& input, const OnlineRequestCycle::Send& send);
    /// Takes the version check's reply by itself. True for the answer to the action's own request, which the
    /// host then reads. Only the menu has event switches to pass.
    bool on_web_reply(Context& context, const WebReply& reply, EventSwitches* events);
    /// For a host to which the answer is of no use.
    void fail() { stage_ = Stage::Failed; }
    /// The progress or the message, with its buttons; the panel is the host's.
    void draw(const Painter& painter, const PressReleaseInput& input) const;

private:
    enum class Stage { VersionCheck, Request, Failed, UpdateRequired };

    void begin(Stage stage);
    void step_version_check(Context& context, PressReleaseInput& input);
    Result step_request(const Context& context, PressReleaseInput& input,
                        const OnlineRequestCycle::Send& send);
    Result step_message(const Context& context, PressReleaseInput& input);
    [[nodiscard]] Choices choices() const;

    ActionLook look_;
    Stage stage_;
    OnlineRequestCycle cycle_;
};

}  // namespace pockmire
