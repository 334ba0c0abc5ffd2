/*
 * Turns each kind of offer into a purchase request, and a finished purchase into progress. Both
 * ways go through std::visit, so a new kind of offer needs a request_one and a Delivery overload
 * before this compiles. An empty request means that there is nothing left to buy.
 */
#include "store/offer.hpp"

namespace pockmire {
namespace {

using Request = std::optional<PurchaseRequest>;

Request by_quantity(Price price, PurchaseRequest::Stack stack) {
    if (stack.room < 1) return std::nullopt;
    return PurchaseRequest{.unit_price = price.amount, .winpricetype = price.currency, .stack = stack};
}

Request request_one(const ItemOffer& offer, const Progress& progress) {
    if (progress.owns(*offer.item)) return std::nullopt;
    return PurchaseRequest{.unit_price = offer.item->price, .winpricetype = offer.item->currency()};
}

Request request_one(const UpgradeTrack& track, const Progress& progress) {
    // The level reached is also the index of the next price: at level 2 the third price is due,
    // and at the last level none is left.
    const auto level = static_cast<std::size_t>(progress.*track.level);
    if (level >= track.prices.size()) return std::nullopt;
    return PurchaseRequest{.unit_price = track.prices[level]};
}

Request request_one(const ConsumableKind& kind, const Progress& progress) {
    return by_quantity({kind.goods.price}, {.room = kind.cap - progress.*kind.stock});
}

Request request_one(const Exchange& exchange, const Progress& progress) {
    const auto [amount, currency] = exchange.receives;
    // Whole units only, so that the balance can't pass kMaxAmount: with 250 to go and 100 a unit,
    // two fit.
    return by_quantity(exchange.pays,
                       {.room = (kMaxAmount - progress.balance(currency)) / amount, .per_unit = amount});
}

struct Delivery {
    Progress& progress;
    Amount quantity;

    // Items and upgrades come singly, so these two ignore the quantity.
    void operator()(const ItemOffer& offer) const { progress.grant(*offer.item); }
    void operator()(const UpgradeTrack& track) const { ++(progress.*track.level); }
    void operator()(const ConsumableKind& kind) const { progress.*kind.stock += static_cast<int>(quantity); }
    void operator()(const Exchange& exchange) const {
        progress.add(exchange.receives.currency, exchange.receives.amount * quantity);
    }
};

}  // namespace

std::optional<PurchaseRequest> request_for(const StoreOffer& offer, const Progress& progress) {
    return std::visit([&](const auto& goods) { return request_one(goods, progress); }, offer);
}

// Neither takes the payment nor checks the room; the quantity must already fit what request_for
// allowed.
void grant(const StoreOffer& offer, Amount quantity, Progress& progress) {
    std::visit(Delivery{progress, quantity}, offer);
}

}  // namespace pockmire
