/*
 * Counts an exchange through in frames: step() drives the phases, and take() is the only way from
 * Waiting to Settling. `frames_` serves all the phases and starts at 0 in each. An expired wait
 * forgets the request id, so a reply that comes too late is no longer taken.
 */
#include "online/request_cycle.hpp"

#include "platform/build_settings.hpp"

namespace pockmire {
namespace {

// In frames.
constexpr int kProbeInterval = 60;
constexpr int kLastProbe = 3 * kProbeInterval;
constexpr int kReplyBudget = 500;
constexpr int kReplyBudgetOffline = 350;
constexpr int kVerifyingFrom = 6;
constexpr int kSettlingTime = 14;

constexpr Text kVerifying{"Verifying...", "Verificando...", "確認中..."};

}  // namespace

bool probe_connectivity(Web& web, LookupWait wait) {
    return web.network_connected() && web.resolve(kProbeHost, wait).find('.') != std::string::npos;
}

OnlineRequestCycle::Outcome OnlineRequestCycle::step(const Context& context, PressReleaseInput& buttons,
                                                     const Send& send) {
    const Outcome outcome = advance(context.platform.web, send);
    if (outcome == Outcome::Running) buttons.cover(context);
    return outcome;
}

OnlineRequestCycle::Outcome OnlineRequestCycle::advance(Web& web, const Send& send) {
    ring_.step();
    if (updatestep == OnlinePhase::Probing) return probe(web, send);
    if (updatestep == OnlinePhase::Waiting) return wait(web);
    return ++frames_ < kSettlingTime ? Outcome::Running : Outcome::Settled;
}

OnlineRequestCycle::Outcome OnlineRequestCycle::probe(Web& web, const Send& send) {
    // Probes fall on frames 60, 120 and 180. The first that succeeds sends the request, and only a
    // failed third one ends the cycle.
    if (++frames_ % kProbeInterval != 0) return Outcome::Running;
    if (!probe_connectivity(web)) return frames_ < kLastProbe ? Outcome::Running : Outcome::Failed;
    request_ = send();
    updatestep = OnlinePhase::Waiting;
    frames_ = 0;
    return wait(web);
}

OnlineRequestCycle::Outcome OnlineRequestCycle::wait(const Web& web) {
    // The budget is chosen anew in each frame: if the network drops after 400 frames of waiting,
    // the limit is 350 at once and the wait fails in that frame.
    const int budget = web.network_connected() ? kReplyBudget : kReplyBudgetOffline;
    if (frames_++ < budget) return Outcome::Running;
    request_.reset();
    return Outcome::Failed;
}

bool OnlineRequestCycle::take(const WebReply& reply) {
    // An unsuccessful reply changes nothing here: the wait goes on until its budget is spent.
    if (reply.id != request_ || !reply.ok) return false;
    request_.reset();
    updatestep = OnlinePhase::Settling;
    frames_ = 0;
    return true;
}

void OnlineRequestCycle::draw(const Painter& painter, const CycleTexts& texts) const {
    if (updatestep == OnlinePhase::Probing) {
        ring_.draw(painter, texts.probing);
    } else {
        const bool verifying = updatestep == OnlinePhase::Settling && frames_ >= kVerifyingFrom;
        ring_.draw(painter, verifying ? kVerifying : texts.waiting);
    }
}

}  // namespace pockmire
