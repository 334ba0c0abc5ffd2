#pragma once

#include <algorithm>
#include <array>
#include <bitset>

#include "gamedata/item_catalogue.hpp"

namespace pockmire {

/// What the player has earned and chosen: the protected part of the save file.
/// Loading leaves every field within the range given here.
struct Progress {
    Amount money = 0;             // chests
    Amount evsummermoney = 0;     // summer coins
    Amount evhalloweenmoney = 0;  // halloween coins

    // Upgrade levels.
    int stvel = 0;     // speed, 0 to 5; each level is a tenth, and is saved as that
    int maxstam = 0;   // stamina, 0 to 5
    int carriage = 0;  // 0 to 3
    int fortune = 0;   // 0 to 3
    int recovery = 0;  // 0 to 3

    // Stocks, 0 to kMaxStock.
    int decoys = 0;
    int trdecoys = 0;  // translucent
    int indecoys = 0;  // invulnerable
    int totems = 0;
    int sttotems = 0;  // stamina
    int intotems = 0;  // invulnerability
    int timeskip = 0;

    // The best run: its clock and its chests.
    int m1hightmin = 0;
    int m1hightsec = 0;
    Amount m1hihgchests = 0;
    Amount total_deaths = 0;

    // The selections for the next run, as indices into the ItemCatalogue.
    int chara = 0;     // skin
    int map = 1;       // stage
    int shoe = 0;      // goddess
    int traveler = 0;  // carriage
    DecoyKind player_decoy = DecoyKind::Normal;
    TotemKind player_totem = TotemKind::Normal;

    std::array<int, 5> voreevent_gp{};         // trick-or-treat meters by GoddessLine, 0 to kFullMeter
    std::bitset<ItemCatalogue::kSize> bought;  // by catalogue row

    bool operator==(const Progress&) const = default;

    [[nodiscard]] bool owns(const Item& item) const {
        return item.free() || bought[ItemCatalogue::row(item)];
    }
    void grant(const Item& item) { bought[ItemCatalogue::row(item)] = !item.free(); }

    [[nodiscard]] Amount balance(CurrencyKind kind) const { return this->*kBalances[index_of(kind)]; }
    /// Pays in, or out when negative. A balance stays within 0 and kMaxAmount.
    void add(CurrencyKind kind, Amount amount) {
        Amount& held = this->*kBalances[index_of(kind)];
        held += std::clamp(amount, -held, kMaxAmount - held);
    }

    int& stock(DecoyKind kind) { return this->*kDecoyStocks[index_of(kind)]; }
    int& stock(TotemKind kind) { return this->*kTotemStocks[index_of(kind)]; }
    [[nodiscard]] int stock(DecoyKind kind) const { return this->*kDecoyStocks[index_of(kind)]; }
    [[nodiscard]] int stock(TotemKind kind) const { return this->*kTotemStocks[index_of(kind)]; }

    [[nodiscard]] const Item& selected(ItemKind kind) const {
        return ItemCatalogue::item(kind, this->*kSelections[index_of(kind)]);
    }
    void select(const Item& item) { this->*kSelections[index_of(item.kind)] = item.index; }

private:
    static constexpr std::array kBalances{&Progress::money, &Progress::evsummermoney,
                                          &Progress::evhalloweenmoney};
    static constexpr std::array kDecoyStocks{&Progress::decoys, &Progress::trdecoys, &Progress::indecoys};
    static constexpr std::array kTotemStocks{&Progress::totems, &Progress::sttotems, &Progress::intotems};
    static constexpr std::array kSelections{&Progress::shoe, &Progress::chara, &Progress::traveler,
                                            &Progress::map};
};

}  // namespace pockmire
