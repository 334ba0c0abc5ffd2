#pragma once

#include "gamedata/events.hpp"
#include "online/replies.hpp"
#include "store/purchase_request.hpp"
#include "ui/button.hpp"

namespace pockmire {

/// "Who's Next?": six candidates for the next goddess, each with her share of all votes.
/// It only asks; the host confirms a purchase and runs the VoteExchange.
class VoteScreen {
public:
    struct Wishes {
        bool leave = false;
        bool refresh = false;
        std::optional<PurchaseRequest> purchase;  // `winitem` is the candidate
    };

    VoteCounts whoisnextgirl{};  // as the server last reported them

    Wishes step(const Context& context, const EventSwitches& events);
    /// A frame under a window.
    void step_covered(const Context& context) { input_.cover(context); }
    void draw(const Painter& painter, const Progress& progress, const EventSwitches& events) const;

private:
    void draw_candidate(const Painter& painter, int column, const EventSwitches& events) const;

    PressReleaseInput input_;
};

}  // namespace pockmire
