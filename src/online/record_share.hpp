#pragma once

#include "online/online_action.hpp"
#include "online/usage_report.hpp"

namespace pockmire {

/// The dialog that puts a new best run on the leaderboard: at once with `autoshare`, else after asking.
class RecordShare {
public:
    RecordShare(const GlobalState& global, const RunUsage& usage);

    /// True once the player has left the dialog. `gamepad` is whether a pad is in use.
    bool step(Context& context, bool gamepad);
    void on_web_reply(Context& context, const WebReply& reply);
    void draw(const Painter& painter) const;

private:
    [[nodiscard]] Choices choices() const;

    RunUsage usage_;
    std::optional<OnlineAction> upload_;
    bool shared_ = false;
    PressReleaseInput input_;  // the upload's buttons and the dialog's own
};

}  // namespace pockmire
