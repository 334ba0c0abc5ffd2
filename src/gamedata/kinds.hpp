#pragma once

#include <cstddef>
#include <cstdint>

namespace pockmire {

/// A balance, price or score.
using Amount = std::int64_t;
/// The most that the save file holds exactly, copies included.
inline constexpr Amount kMaxAmount = 999'999'999'999'999;

enum class CurrencyKind { Chests, SummerCoins, HalloweenCoins };
enum class Holiday { None, Summer, Halloween };
enum class DecoyKind { Normal, Translucent, Invulnerable };
enum class TotemKind { Normal, Stamina, Invulnerability };
enum class GoddessLine { Elf, Rhosa, Yembi, Oressa, ZEFA };
enum class ItemKind { Goddess, Skin, Supplier, Stage };
/// The holiday whose store sells an item; None for the everyday ones.
using ItemEdition = Holiday;

inline constexpr int kMaxStock = 99;
inline constexpr int kMaxTimeSkips = 12;
inline constexpr int kFullMeter = 100;

/// An enum's value as an index into a table that has a row for each.
template <typename Enum>
constexpr std::size_t index_of(Enum value) {
    return static_cast<std::size_t>(value);
}

/// A holiday's coins; chests when there is no holiday.
constexpr CurrencyKind currency_of(Holiday holiday) {
    return static_cast<CurrencyKind>(holiday);
}

}  // namespace pockmire
