#pragma once

#include <array>
#include <vector>

#include "store/offer.hpp"

namespace pockmire {

enum class StoreTab { Featured, Upgrades, Goddesses, Skins, Suppliers, Stages, Exchanges, Redeem };

inline constexpr std::array kStoreTabs{StoreTab::Featured,  StoreTab::Upgrades,  StoreTab::Goddesses,
                                       StoreTab::Skins,     StoreTab::Suppliers, StoreTab::Stages,
                                       StoreTab::Exchanges, StoreTab::Redeem};

const Text& tab_name(StoreTab tab);

/// What the tab shows during that holiday, in reading order.
std::vector<StoreOffer> tab_offers(StoreTab tab, Holiday holiday);

/// How far up the tab's list can be moved: 0 or less.
double scroll_extent(StoreTab tab, Holiday holiday);

}  // namespace pockmire
