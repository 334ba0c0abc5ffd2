#pragma once

#include <functional>
#include <optional>

#include "platform/web.hpp"
#include "ui/busy_ring.hpp"

namespace pockmire {

/// Whether there is a network on which a well-known name resolves. The lookup never holds up the frame:
/// one that takes longer counts as no answer, and a later probe takes its result.
bool probe_connectivity(Web& web);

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

    /// One frame. `send` is called at most once, at the first probe that succeeds.
    Outcome step(Web& web, const Send& send);
    /// True, once, for the successful reply to this cycle's request. The host then reads it.
    bool take(const WebReply& reply);
    void draw(const Painter& painter, const CycleTexts& texts) const;

private:
    enum class OnlinePhase { Probing, Waiting, Settling };

    Outcome probe(Web& web, const Send& send);
    Outcome wait(const Web& web);

    OnlinePhase updatestep = OnlinePhase::Probing;
    int frames_ = 0;  // spent in this phase
    std::optional<RequestId> request_;
    BusyRing ring_;
};

}  // namespace pockmire
