#pragma once

#include "ui/painter.hpp"
#include "ui/press_release_input.hpp"

namespace pockmire {

/// News that opens by itself over the main menu.
class Announcement {
public:
    enum class Topic { ReleaseNotes, LeaderboardEvent, VoteEvent, UnknownEvent };
    enum class Result { Open, Accepted, ToTheVote };

    explicit Announcement(Topic topic) : topic_(topic) {}
    /// The one that the server names by this number, which is above 0.
    static Announcement of_event(int eventmessage);

    Result step(const Context& context);
    void draw(const Painter& painter) const;

private:
    Topic topic_;
    PressReleaseInput input_;
};

}  // namespace pockmire
