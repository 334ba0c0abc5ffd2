#pragma once

#include "online/online_window.hpp"
#include "online/replies.hpp"

namespace pockmire {

inline constexpr Text kLeaderboardTitle{"Leaderboard", "Clasificación", "リーダーボード"};

/// The leaderboard's downloads that have not been answered. Whenever an answer comes, also after its
/// window has closed, the downloaded file goes.
class LeaderboardDownloads {
public:
    void add(RequestId id) { filehighscore.push_back(id); }
    void on_web_reply(Files& files, const WebReply& reply);

private:
    std::vector<RequestId> filehighscore;
};

/// The windows that download the ten best runs and show them.
class Leaderboard {
public:
    /// `downloads` outlives the window.
    Leaderboard(const GlobalState& global, LeaderboardDownloads& downloads)
        : download_(start_online_action(global, kDownloadTexts)), downloads_(&downloads) {}

    /// True when the player closes it.
    bool step(Context& context);
    /// Reads a downloaded file, which the downloads then remove.
    void on_web_reply(Context& context, const WebReply& reply, EventSwitches& events);
    void draw(const Painter& painter) const;

private:
    std::optional<OnlineAction> download_;  // nothing while the table shows
    LeaderboardDownloads* downloads_;
    LeaderboardFile hs;
    PressReleaseInput input_;  // the download's buttons and then the table's
};

}  // namespace pockmire
