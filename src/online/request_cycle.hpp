#pragma once

#include <functional>
#include <optional>

#include "platform/web.hpp"
#include "ui/busy_ring.hpp"
#include "ui/press_release_input.hpp"

namespace pockmire {

/// Whether there is a network on which a well-known name resolves. `wait` says how long a lookup that
/// is still running may hold up the game; one that takes longer counts as no answer, and a later probe
/// takes its result.
bool probe_connectivity(Web& web, LookupWait wait = LookupWait::Frame);

/// What a cycle says while it works.
struct CycleTexts {
    Text probing;
    Text waiting;
};

/// One exchange with the server: up to three probes, one request, a bounded wait and a short pause.
/// It is used once; a new exchange takes a new cycle.
class OnlineRequestCycle {
public:
    using Send = std::function<RequestId()>;
    enum class Outcome { Running, Failed, Settled };

    /// One frame. `send` is called at most once, at the first probe that succeeds. No button is live
    /// while the cycle works, so in every frame that it is still Running, `buttons`, the host's, which its
    /// messages use once the cycle has ended, have a frame with nothing live: a press that begins or goes
    /// on meanwhile selects nothing there until it is let go. The frame that ends the cycle leaves them
    /// alone, for the host's decision and then the buttons that it shows, which take the hover and a
    /// press that begins in that same frame.
    Outcome step(const Context& context, PressReleaseInput& buttons, const Send& send);
    /// True, once, for the successful reply to this cycle's request. The host then reads it.
    bool take(const WebReply& reply);
    void draw(const Painter& painter, const CycleTexts& texts) const;

private:
    enum class OnlinePhase { Probing, Waiting, Settling };

    Outcome advance(Web& web, const Send& send);
    Outcome probe(Web& web, const Send& send);
    Outcome wait(const Web& web);

    OnlinePhase updatestep = OnlinePhase::Probing;
    int frames_ = 0;  // spent in this phase
    std::optional<RequestId> request_;
    BusyRing ring_;
};

}  // namespace pockmire
