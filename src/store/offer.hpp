#pragma once

#include <span>
#include <variant>

#include "store/purchase_request.hpp"

namespace pockmire {

/// A goddess, skin, carriage or stage: bought once.
struct ItemOffer {
    const Item* item;
    int frame = item->frame;  // of its picture
    Vec2 picture_nudge{};
};

/// An ability that is bought level by level.
struct UpgradeTrack {
    Text name;
    int Progress::*level;
    std::span<const Amount> prices;  // of the step up from each level
};

/// Goods that a run uses up.
struct ConsumableKind {
    Consumable goods;
    int Progress::*stock;
    int cap = kMaxStock;
    bool glows = false;
};

/// One currency for another.
struct Exchange {
    Price pays;
    Price receives;
};

/// One thing on sale. What its card shows, asks and grants all comes from here.
using StoreOffer = std::variant<ItemOffer, UpgradeTrack, ConsumableKind, Exchange>;

/// The request for one unit. Nothing when the item is owned, or the level or stock is at its cap.
std::optional<PurchaseRequest> request_for(const StoreOffer& offer, const Progress& progress);

/// Hands the goods over. Paying is the request's matter.
void grant(const StoreOffer& offer, Amount quantity, Progress& progress);

}  // namespace pockmire
