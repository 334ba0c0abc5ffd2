#pragma once

#include "online/online_window.hpp"
#include "online/replies.hpp"
#include "store/purchase_request.hpp"

namespace pockmire {

inline constexpr Text kVoteTitle{"Who's Next?", "¿Quien Sigue?", "次は誰ですか?"};

/// The window that fetches the vote's totals, or casts votes and pays for them once they have counted.
class VoteExchange {
public:
    /// Without `votes` it only fetches. Retry sends the same votes at the same price.
    explicit VoteExchange(const GlobalState& global, const std::optional<PurchaseRequest>& votes = {})
        : action_(start_online_action(global, kDownloadTexts)), votes_(votes) {}

    /// True when it closes. `gamepad` is whether a pad is in use.
    bool step(Context& context, bool gamepad);
    /// True when the reply confirms the votes. They are then paid, and the host shows the receipt instead,
    /// with input().
    bool on_web_reply(Context& context, const WebReply& reply, EventSwitches& events, VoteCounts& totals);
    void draw(const Painter& painter) const { draw_online_window(painter, kVoteTitle, action_, input_); }

    /// Whatever press the work has voided.
    [[nodiscard]] const PressReleaseInput& input() const { return input_; }

private:
    OnlineAction action_;
    std::optional<PurchaseRequest> votes_;
    PressReleaseInput input_;
};

}  // namespace pockmire
