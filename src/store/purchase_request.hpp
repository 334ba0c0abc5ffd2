#pragma once

#include <optional>

#include "gamedata/progress.hpp"

namespace pockmire {

struct Price {
    Amount amount = 0;
    CurrencyKind currency = CurrencyKind::Chests;
};

/// What the store, the vote or the feeding asks the player to pay for.
struct PurchaseRequest {
    /// Of goods that are bought by quantity.
    struct Stack {
        Amount room = kMaxAmount;  // for how many more units the player has space
        Amount per_unit = 1;       // pieces that one unit brings
    };

    int winitem = 0;  // which of its offers the asking screen means, from 1
    Amount unit_price = 0;
    CurrencyKind winpricetype = CurrencyKind::Chests;
    std::optional<Stack> stack;
    Amount winitemq = 1;  // units

    [[nodiscard]] Amount winprice() const { return unit_price * winitemq; }
    [[nodiscard]] Price price() const { return {winprice(), winpricetype}; }
    [[nodiscard]] bool affordable(const Progress& progress) const {
        return winprice() <= progress.balance(winpricetype);
    }
    /// The largest quantity that the player can both pay and hold.
    [[nodiscard]] Amount most(const Progress& progress) const {
        return stack ? std::min(stack->room, progress.balance(winpricetype) / unit_price) : 1;
    }
    void charge(Progress& progress) const { progress.add(winpricetype, -winprice()); }
};

}  // namespace pockmire
