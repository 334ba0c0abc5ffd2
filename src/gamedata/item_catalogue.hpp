#pragma once

#include <span>
#include <string_view>

#include "gamedata/kinds.hpp"
#include "gamedata/text.hpp"
#include "platform/assets.hpp"

namespace pockmire {

/// A goddess, skin, carriage or stage. All that the game knows of it stands here, once.
struct Item {
    ItemKind kind;
    int index;  // the value of `shoe`, `chara`, `traveler` or `map` that selects it
    Text name;
    ItemEdition edition;
    Amount price;
    std::string_view flag;  // what the item is called among developers
    std::string_view key;   // in the save file; empty for the item that everybody owns
    int marker;             // stands for "owned" in the save file and in gift codes

    Sprite sprite;  // a goddess's face, a skin standing, a carriage, a stage's picture
    int frame = 0;
    Sprite running = sprite;              // of a skin
    GoddessLine line = GoddessLine::Elf;  // of a goddess, whose footwear is frame `index` of `boot`
    Sprite crushed = sprite;              // of a skin, what a boot leaves of it

    [[nodiscard]] constexpr bool free() const { return key.empty(); }
    [[nodiscard]] constexpr CurrencyKind currency() const { return currency_of(edition); }
};

class ItemCatalogue {
public:
    static constexpr std::size_t kSize = 48;

    /// Goddesses, skins, carriages, stages; each kind by index.
    static std::span<const Item> all();
    static std::span<const Item> of(ItemKind kind);
    /// The kind's first item when it has none of that index.
    static const Item& item(ItemKind kind, int index);
    /// The item's place in all().
    static std::size_t row(const Item& item);
};

/// A kind of decoy or totem.
struct Consumable {
    Text name;
    Amount price;  // in the store, and what a pick-up pays when the stock is full
    Sprite sprite;
    int frame;
};

const Consumable& consumable(DecoyKind kind);
const Consumable& consumable(TotemKind kind);

struct Currency {
    Text name;
    Sprite sprite;
};

const Currency& currency(CurrencyKind kind);

struct ChestKind {
    Sprite sprite;  // frames: closed, opened, crushed
    int value;
};

/// From the plain chest to the spirit chest.
std::span<const ChestKind> chest_kinds();

}  // namespace pockmire
