/*
 * Builds the list of offers for a store tab and says how far that list scrolls. tab_offers picks a
 * builder by tab; a holiday replaces the Featured selection, adds its own items to the item tabs
 * and fills the exchanges. Lists are made anew at each call. They point to catalogue items and
 * name Progress members without reading them, so they don't depend on what the player owns.
 */
#include "store/tabs.hpp"

namespace pockmire {
namespace {

using Offers = std::vector<StoreOffer>;

// In the order of StoreTab, since tab_name looks the row up by the tab's index. A new tab needs
// its row at the same place.
constexpr std::array<Text, kStoreTabs.size()> kNames{{
    {"Featured", "Destacados", "おすすめ"},
    {"Upgrades", "Mejoras", "ステータス"},
    {"Goddesses", "Diosas", "女神たち"},
    {"Skins", "Personajes", "スキン"},
    {"Suppliers", "Proveedores", "サプライヤー"},
    {"Stages", "Escenarios", "ステージ"},
    {"Exchanges", "Intercambios", "交換"},
    {"Redeem", "Canjear", "コード"},
}};

// Entry 0 is the step up from level 0: stamina costs 100 there and 1000 from level 4. The tracks
// hold only spans of these arrays, so the arrays must outlive every offer.
constexpr std::array<Amount, 5> kStaminaPrices{100, 250, 500, 750, 1000};
constexpr std::array<Amount, 5> kSpeedPrices{50, 150, 300, 500, 750};
constexpr std::array<Amount, 3> kCarriagePrices{75, 250, 500};
constexpr std::array<Amount, 3> kLuxuryPrices{1000, 5000, 9999};
constexpr Consumable kTimeSkip{
    {"Time#Skips", "Saltos#Temporales", "時間スキップ"}, 2500, Sprite::powerups, 7};

// The scroll extent of this tab is a fixed number in scroll_extent, which doesn't count these
// entries and won't follow when one is added.
Offers upgrades() {
    return {
        UpgradeTrack{{"Stamina", "Resistencia", "スタミナ"}, &Progress::maxstam, kStaminaPrices},
        UpgradeTrack{{"Speed", "Velocidad", "スピード"}, &Progress::stvel, kSpeedPrices},
        UpgradeTrack{{"Carriage", "Carruaje", "キャリッジ"}, &Progress::carriage, kCarriagePrices},
        UpgradeTrack{{"Fortune", "Fortuna", "幸運を"}, &Progress::fortune, kLuxuryPrices},
        UpgradeTrack{{"Recovery", "Recuperación", "回復速度"}, &Progress::recovery, kLuxuryPrices},
        ConsumableKind{consumable(DecoyKind::Normal), &Progress::decoys},
        ConsumableKind{consumable(DecoyKind::Translucent), &Progress::trdecoys},
        ConsumableKind{
            .goods = consumable(DecoyKind::Invulnerable), .stock = &Progress::indecoys, .glows = true},
        ConsumableKind{consumable(TotemKind::Normal), &Progress::totems},
        ConsumableKind{consumable(TotemKind::Stamina), &Progress::sttotems},
        ConsumableKind{consumable(TotemKind::Invulnerability), &Progress::intotems},
        ConsumableKind{kTimeSkip, &Progress::timeskip, kMaxTimeSkips},
    };
}

Offers everyday_featured() {
    using enum ItemKind;
    const auto item = [](ItemKind kind, int index) { return ItemOffer{&ItemCatalogue::item(kind, index)}; };
    // The index also serves as the picture's frame, in place of the item's own.
    const auto posed_skin = [](int index) { return ItemOffer{&ItemCatalogue::item(Skin, index), index}; };
    return {item(Goddess, 6),  posed_skin(3),     posed_skin(4),     posed_skin(5),
            item(Supplier, 1), item(Supplier, 2), item(Supplier, 3), item(Stage, 4)};
}

Offers exchanges(Holiday holiday) {
    if (holiday == Holiday::None) return {};
    const Price coin{1, currency_of(holiday)};
    // {10} leaves the currency at its default, Chests: one coin brings 10 chests, while a coin
    // costs 100.
    return {Exchange{.pays = coin, .receives = {10}}, Exchange{.pays = {100}, .receives = coin}};
}

/// Everything that only this holiday sells.
Offers showcase(Holiday holiday) {
    Offers offers;
    for (const Item& item : ItemCatalogue::all()) {
        if (item.edition != holiday) continue;
        const double lower = item.kind == ItemKind::Stage ? 1 : 0;
        offers.emplace_back(ItemOffer{.item = &item, .picture_nudge = {0, lower}});
    }
    for (const StoreOffer& exchange : exchanges(holiday)) offers.push_back(exchange);
    return offers;
}

Offers items(ItemKind kind, Holiday holiday) {
    Offers offers;
    for (const Item& item : ItemCatalogue::of(kind)) {
        // Holiday items appear only during their own holiday; without one, just the items of no
        // edition pass.
        if (item.edition == Holiday::None || item.edition == holiday) offers.emplace_back(ItemOffer{&item});
    }
    return offers;
}

}  // namespace

const Text& tab_name(StoreTab tab) {
    return kNames[index_of(tab)];
}

std::vector<StoreOffer> tab_offers(StoreTab tab, Holiday holiday) {
    switch (tab) {
        case StoreTab::Featured: return holiday == Holiday::None ? everyday_featured() : showcase(holiday);
        case StoreTab::Upgrades: return upgrades();
        case StoreTab::Goddesses: return items(ItemKind::Goddess, holiday);
        case StoreTab::Skins: return items(ItemKind::Skin, holiday);
        case StoreTab::Suppliers: return items(ItemKind::Supplier, holiday);
        case StoreTab::Stages: return items(ItemKind::Stage, holiday);
        case StoreTab::Exchanges: return exchanges(holiday);
        // Redeem has no offers, as RedeemTab steps and draws its content; the empty list also
        // gives it no scrolling.
        case StoreTab::Redeem: break;
    }
    return {};
}

double scroll_extent(StoreTab tab, Holiday holiday) {
    constexpr std::size_t kCardsInView = 10;
    if (tab == StoreTab::Upgrades) return -768;
    // Ten offers or more can move up by 148; with nine the list stays put.
    return tab_offers(tab, holiday).size() >= kCardsInView ? -148 : 0;
}

}  // namespace pockmire
