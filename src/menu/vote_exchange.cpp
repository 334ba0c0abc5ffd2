/*
 * Sends the ballot, or an empty one when only the totals are wanted, and takes the counts from the
 * reply. Votes are charged in on_web_reply() and nowhere else, so a failed or abandoned attempt
 * costs nothing; step() turns an answer without confirmation into a failure.
 */
#include "menu/vote_exchange.hpp"

#include "online/services.hpp"
#include "online/usage_report.hpp"

namespace pockmire {

bool VoteExchange::step(Context& context, bool gamepad) {
    const auto send = [&] {
        const Ballot ballot = votes_ ? Ballot{votes_->winitem, votes_->winitemq} : Ballot{};
        return HTTP_log(context, kVoteService, {.ballot = ballot, .gamepad = gamepad});
    };
    auto result = action_.step(context, input_, send);
    if (result == OnlineAction::Result::Answered && votes_) {
        action_.fail();                                // a confirmation would have ended this window
        result = action_.step(context, input_, send);  // whose Retry and Cancel take this frame's pointer
    }
    return result != OnlineAction::Result::Running;
}

bool VoteExchange::on_web_reply(Context& context, const WebReply& reply, EventSwitches& events,
                                VoteCounts& totals) {
    if (!action_.on_web_reply(context, reply, &events)) return false;
    const auto counts = read_vote_counts(reply.body);
    // A body without counts leaves the totals as they were and charges nothing.
    if (!counts) return false;
    totals = *counts;
    if (!votes_) return false;
    votes_->charge(context.global.progress);
    context.play(Sound::menu_buy);
    context.save_gamedata();
    return true;
}

}  // namespace pockmire
