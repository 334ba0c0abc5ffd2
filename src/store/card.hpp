#pragma once

#include "store/list_area.hpp"
#include "store/tabs.hpp"
#include "ui/glow.hpp"

namespace pockmire {

/// Where a card stands in the list: a cell of the grid, or a whole row in the Upgrades tab.
struct CardPlace {
    Box card;
    Box button;  // carries the price
};

CardPlace card_place(StoreTab tab, std::size_t position);

void draw_card(const ListPainter& list, const CardPlace& place, const StoreOffer& offer,
               const Progress& progress, const Glow& glow);
/// The card that closes every grid.
void draw_coming_soon(const ListPainter& list, StoreTab tab, std::size_t position);

}  // namespace pockmire
