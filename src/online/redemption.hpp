#pragma once

#include "online/online_window.hpp"
#include "online/rewards.hpp"

namespace pockmire {

/// The windows that send a gift code, grant what it brings and show the result.
/// The code itself stays the store's: it is cleared once the server has answered, and survives a failure.
class Redemption {
public:
    explicit Redemption(const GlobalState& global)
        : check_(start_online_action(global, {kUploading, kSearching})) {}

    /// True when the player closes it.
    bool step(Context& context, const std::string& redeem_code);
    void on_web_reply(Context& context, const WebReply& reply, EventSwitches& events,
                      std::string& redeem_code);
    void draw(const Painter& painter) const;

private:
    std::optional<OnlineAction> check_;               // nothing while the result shows
    std::optional<std::vector<RewardCard>> rewards_;  // nothing unless the code was accepted
    PressReleaseInput input_;                         // the check's buttons and then the result's
};

}  // namespace pockmire
