#pragma once

#include <span>
#include <vector>

#include "gamedata/progress.hpp"
#include "online/replies.hpp"
#include "ui/painter.hpp"

namespace pockmire {

/// One thing that a gift code gave: an item, or else an amount of a currency.
struct RewardCard {
    const Item* item = nullptr;
    CurrencyKind currency = CurrencyKind::Chests;
    Amount qty = 0;
};

/// A code gives no more than the window has cards for.
inline constexpr std::size_t kMostRewards = 5;

/// Grants the reply's first kMostRewards rewards, currencies before items.
std::vector<RewardCard> redeem_items(const RedeemReply& reply, Progress& progress);

void draw_reward_cards(const Painter& painter, std::span<const RewardCard> cards);

}  // namespace pockmire
