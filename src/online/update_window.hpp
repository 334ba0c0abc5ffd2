#pragma once

#include "gamedata/events.hpp"
#include "online/messages.hpp"
#include "online/replies.hpp"

namespace pockmire {

/// Asks the server for the current version, and offers the download page when it is newer.
class UpdateWindow {
public:
    /// True when the player closes it. It can still be drawn, while the host fades out.
    bool step(Context& context);
    /// The event message to show (0 for none), when the reply was this window's.
    std::optional<int> on_web_reply(Context& context, const WebReply& reply, EventSwitches& events);
    void draw_update_window(const Painter& painter) const;

private:
    enum class State { Checking, Failed, UpToDate, UpdateAvailable };

    void check(const Context& context);
    [[nodiscard]] Choices choices() const;

    State updatestep = State::Checking;
    OnlineRequestCycle cycle_;
    VersionFile announced_;
    PressReleaseInput input_;
};

}  // namespace pockmire
