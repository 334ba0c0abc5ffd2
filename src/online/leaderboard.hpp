#pragma once

#include "online/online_window.hpp"
#include "online/replies.hpp"

namespace pockmire {

inline constexpr Text kLeaderboardTitle{"Leaderboard", "Clasificación", "リーダーボード"};

/// The windows that download the ten best runs and show them.
class Leaderboard {
public:
    explicit Leaderboard(const GlobalState& global)
        : download_(start_online_action(global, kDownloadTexts)) {}

    /// True when the player closes it.
    bool step(Context& context);
    void on_web_reply(Context& context, const WebReply& reply, EventSwitches& events);
    void draw(const Painter& painter) const;

private:
    std::optional<OnlineAction> download_;   // nothing while the table shows
    std::optional<RequestId> filehighscore;  // kept so that even a late download's file is removed
    LeaderboardFile hs;
    PressReleaseInput input_;
};

}  // namespace pockmire
