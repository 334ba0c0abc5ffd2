/*
 * Answers lookups from constant tables of items, decoys, totems, currencies and chests. Items
 * carry their kind and index and are found by searching; the rows of the smaller tables carry
 * neither, so their position alone identifies them. The item table must keep the rows of a kind
 * together, because of() returns one unbroken run of it. Spans and references handed out point
 * into the tables themselves, which last as long as the program, so callers may keep them and
 * nothing has to be set up first.
 */
#include "gamedata/item_catalogue.hpp"

#include <algorithm>
#include <array>

namespace pockmire {
namespace {

using enum ItemKind;
using enum Holiday;
using enum GoddessLine;
using enum Sprite;

// Keys and markers are in players' save files and in gift codes: never change one.
// clang-format off
constexpr std::array<Item, ItemCatalogue::kSize> kItems{{
    {Goddess, 0, {"Elf A", "Elfa A", "エルフ1"}, None, 0,
     "", "", 0, faces, 0, boot, Elf},
    {Goddess, 1, {"Elf B", "Elfa B", "エルフ2"}, None, 300,
     "sb_goddess_elfb", "GSDE", 5406, faces, 0, boot, Elf},
    {Goddess, 2, {"Elf C", "Elfa C", "エルフ3"}, None, 300,
     "sb_goddess_elfc", "GSDE2", 2572, faces, 0, boot, Elf},
    {Goddess, 3, {"Rhosa A", "Rhosa A", "ローサ1"}, None, 750,
     "sb_goddess_rhosaa", "GSDR", 6569, faces, 1, boot, Rhosa},
    {Goddess, 4, {"Yembi A", "Yembi A", "イェンビ1"}, None, 1000,
     "sb_goddess_yembia", "GSDY", 892, faces, 2, boot, Yembi},
    {Goddess, 5, {"Yembi B", "Yembi B", "イェンビ2"}, None, 1200,
     "sb_goddess_yembib", "GSDY2", 1287, faces, 2, boot, Yembi},
    {Goddess, 6, {"Oressa A", "Oressa A", "オレッサ1"}, None, 2500,
     "sb_goddess_oressaa", "GSDO", 8880, faces, 3, boot, Oressa},
    {Goddess, 7, {"ZEFA A", "ZEFA A", "ZEFA1"}, None, 3000,
     "sb_goddess_zefaa", "GSDZ", 1643, faces, 4, boot, ZEFA},
    {Goddess, 8, {"Elf[Summer] A", "Elfa[Verano] A", "エルフ[夏]1"}, Summer, 100,
     "sb_goddess_summerelfa", "GSDESE", 6092, faces, 0, boot, Elf},
    {Goddess, 9, {"Rhosa[Summer] A", "Rhosa[Verano] A", "ローサ[夏]1"}, Summer, 200,
     "sb_goddess_summerrhosaa", "GSDESR", 9649, faces, 1, boot, Rhosa},
    {Goddess, 10, {"ZEFA[Summer] A", "ZEFA[Verano] A", "ZEFA[夏]1"}, Summer, 300,
     "sb_goddess_summerzefaa", "GSDESZ", 1051, faces, 5, boot, ZEFA},
    {Goddess, 11, {"Oressa[Summer] A", "Oressa[Verano] A", "オレッサ[夏]1"}, Summer, 400,
     "sb_goddess_summeroressaa", "GSDESO", 8414, faces, 6, boot, Oressa},
    {Goddess, 12, {"Yembi[Summer] A", "Yembi[Verano] A", "イェンビ[夏]1"}, Summer, 500,
     "sb_goddess_summeryembia", "GSDESY", 3618, faces, 7, boot, Yembi},
    {Goddess, 13, {"Elf[Halloween] A", "Elfa[Halloween] A", "エルフ[ハロウィン]1"}, Halloween, 600,
     "sb_goddess_halloweenelfa", "GSDEHE", 715, faces, 8, boot, Elf},
    {Goddess, 14, {"Rhosa[Halloween] A", "Rhosa[Halloween] A", "ローサ[ハロウィン]1"}, Halloween, 700,
     "sb_goddess_halloweenrhosaa", "GSDEHR", 1509, faces, 1, boot, Rhosa},
    {Goddess, 15, {"Yembi[Halloween] A", "Yembi[Halloween] A", "イェンビ[ハロウィン]1"}, Halloween, 800,
     "sb_goddess_halloweenyembia", "GSDEHY", 7205, faces, 9, boot, Yembi},
    {Goddess, 16, {"ZEFA[Halloween] A", "ZEFA[Halloween] A", "ZEFA[ハロウィン]1"}, Halloween, 900,
     "sb_goddess_halloweenzefaa", "GSDEHZ", 6952, faces, 10, boot, ZEFA},
    {Goddess, 17, {"Oressa[Halloween] A", "Oressa[Halloween] A", "オレッサ[ハロウィン]1"}, Halloween, 1000,
     "sb_goddess_halloweenoressaa", "GSDEHO", 1245, faces, 11, boot, Oressa},

    // Skins: standing, frame 0, running, no goddess line, crushed.
    {Skin, 0, {"Guard A", "Guardia A", "ガード1"}, None, 0,
     "", "", 0, skin_guard_a_idle, 0, skin_guard_a_run, {}, skin_guard_a_gore},
    {Skin, 1, {"Guard B", "Guardia B", "ガード2"}, None, 150,
     "sb_skin_guardb", "GSDG", 4044, skin_guard_b_idle, 0, skin_guard_b_run, {}, skin_guard_b_gore},
    {Skin, 2, {"Guard C", "Guardia C", "ガード3"}, None, 150,
     "sb_skin_guardc", "GSDG2", 1587, skin_guard_c_idle, 0, skin_guard_c_run, {}, skin_guard_c_gore},
    {Skin, 3, {"Wistrel A", "Wistrel A", "ウィストレル1"}, None, 500,
     "sb_skin_wistrela", "GSDW", 9129, skin_wistrel_a_idle, 0, skin_wistrel_a_run, {}, skin_wistrel_a_gore},
    {Skin, 4, {"Wistrel B", "Wistrel B", "ウィストレル2"}, None, 750,
     "sb_skin_wistrelb", "GSDW2", 7056, skin_wistrel_b_idle, 0, skin_wistrel_b_run, {}, skin_wistrel_b_gore},
    {Skin, 5, {"Kovra A", "Kovra A", "コヴラ1"}, None, 1000,
     "sb_skin_kovraa", "GSDK", 1069, skin_kovra_a_idle, 0, skin_kovra_a_run, {}, skin_kovra_a_gore},
    {Skin, 6, {"Jastro A", "Jastro A", "ジャストロ1"}, None, 1000,
     "sb_skin_jastroa", "GSDJ", 9365, skin_jastro_a_idle, 0, skin_jastro_a_run, {}, skin_jastro_a_gore},
    {Skin, 7, {"Quarn A", "Quarn A", "クアーン1"}, None, 1000,
     "sb_skin_quarna", "GSDQ", 2129, skin_quarn_a_idle, 0, skin_quarn_a_run, {}, skin_quarn_a_gore},
    {Skin, 8, {"Guard[Summer] A", "Guardia[Verano] A", "ガード[夏]1"}, Summer, 25,
     "sb_skin_summerguarda", "GSDESG", 3758, skin_guard_esummer_a_idle, 0, skin_guard_esummer_a_run, {}, skin_guard_esummer_a_gore},
    {Skin, 9, {"Guard[Summer] B", "Guardia[Verano] B", "ガード[夏]2"}, Summer, 25,
     "sb_skin_summerguardb", "GSDESG2", 9652, skin_guard_esummer_b_idle, 0, skin_guard_esummer_b_run, {}, skin_guard_esummer_b_gore},
    {Skin, 10, {"Guard[Summer] C", "Guardia[Verano] C", "ガード[夏]3"}, Summer, 25,
     "sb_skin_summerguardc", "GSDESG3", 1114, skin_guard_esummer_c_idle, 0, skin_guard_esummer_c_run, {}, skin_guard_esummer_c_gore},
    {Skin, 11, {"Wistrel[Summer] A", "Wistrel[Verano] A", "ウィストレル[夏]1"}, Summer, 50,
     "sb_skin_summerwistrela", "GSDESW", 9556, skin_wistrel_esummer_a_idle, 0, skin_wistrel_esummer_a_run, {}, skin_wistrel_esummer_a_gore},
    {Skin, 12, {"Quarn[Summer] A", "Quarn[Verano] A", "クアーン[夏]1"}, Summer, 75,
     "sb_skin_summerquarna", "GSDESQ", 9694, skin_quarn_esummer_a_idle, 0, skin_quarn_esummer_a_run, {}, skin_quarn_esummer_a_gore},
    {Skin, 13, {"Guard[Halloween] A", "Guardia[Halloween] A", "ガード[ハロウィン]1"}, Halloween, 100,
     "sb_skin_halloweenguarda", "GSDEHG", 6600, skin_guard_ehalloween_a_idle, 0, skin_guard_ehalloween_a_run, {}, skin_guard_ehalloween_a_gore},
    {Skin, 14, {"Guard[Halloween] B", "Guardia[Halloween] B", "ガード[ハロウィン]2"}, Halloween, 100,
     "sb_skin_halloweenguardb", "GSDEHG2", 913, skin_guard_ehalloween_b_idle, 0, skin_guard_ehalloween_b_run, {}, skin_guard_ehalloween_b_gore},
    {Skin, 15, {"Guard[Halloween] C", "Guardia[Halloween] C", "ガード[ハロウィン]3"}, Halloween, 100,
     "sb_skin_halloweenguardc", "GSDEHG3", 3723, skin_guard_ehalloween_c_idle, 0, skin_guard_ehalloween_c_run, {}, skin_guard_ehalloween_c_gore},
    {Skin, 16, {"Wistrel[Halloween] A", "Wistrel[Halloween] A", "ウィストレル[ハロウィン]1"}, Halloween, 300,
     "sb_skin_halloweenwistrela", "GSDEHW", 864, skin_wistrel_ehalloween_a_idle, 0, skin_wistrel_ehalloween_a_run, {}, skin_wistrel_ehalloween_a_gore},
    {Skin, 17, {"Quarn[Halloween] A", "Quarn[Halloween] A", "クアーン[ハロウィン]1"}, Halloween, 999,
     "sb_skin_halloweenquarna", "GSDEHQ", 9221, skin_quarn_ehalloween_a_idle, 0, skin_quarn_ehalloween_a_run, {}, skin_quarn_ehalloween_a_gore},

    {Supplier, 0, {"Traveler A", "Viajero A", "旅行者1"}, None, 0,
     "", "", 0, carriage_skin_traveler_a},
    {Supplier, 1, {"Traveler B", "Viajero B", "旅行者2"}, None, 250,
     "sb_supplier_travelerb", "GSDCST", 2282, carriage_skin_traveler_b},
    {Supplier, 2, {"Traveler C", "Viajero C", "旅行者3"}, None, 500,
     "sb_supplier_travelerc", "GSDCST2", 4845, carriage_skin_traveler_c},
    {Supplier, 3, {"Traveler D", "Viajero D", "旅行者4"}, None, 750,
     "sb_supplier_travelerd", "GSDCST3", 6968, carriage_skin_traveler_d},
    {Supplier, 4, {"Traveler[Summer] A", "Viajero[Verano] A", "旅行者[夏]1"}, Summer, 150,
     "sb_supplier_summertravelera", "GSDCSEST", 2464, carriage_skin_esummer_a},
    {Supplier, 5, {"Traveler[Halloween] A", "Viajero[Halloween] A", "旅行者[ハロウィン]1"}, Halloween, 500,
     "sb_supplier_halloweentravelera", "GSDCSEHT", 8959, carriage_skin_ehalloween_a},

    {Stage, 1, {"Kingdom", "Reino", "キングダム"}, None, 0,
     "", "", 0, maps, 0},
    {Stage, 2, {"Forest", "Bosque", "森林"}, None, 500,
     "sb_stage_forest", "GSDSF", 2030, maps, 1},
    {Stage, 3, {"Yembi's Room", "Habitación de Yembi", "イェンビズルーム"}, None, 1500,
     "sb_stage_yembi", "GSDSY", 9454, maps, 2},
    {Stage, 4, {"Grass", "Césped", "森の草"}, None, 2500,
     "sb_stage_grass", "GSDSG", 5155, maps, 3},
    {Stage, 5, {"Beach", "Playa", "ビーチ"}, Summer, 250,
     "sb_stage_beach", "GSDSESB", 9280, maps, 4},
    {Stage, 6, {"Graveyard", "Cementerio", "墓地"}, Halloween, 750,
     "sb_stage_cemetery", "GSDSESC", 3062, maps, 5},
}};
// clang-format on

constexpr std::array<Consumable, 3> kDecoys{{
    {{"Decoys", "Señuelos", "おとり"}, 100, skin_decoy, 0},
    {{"Translucent#Decoys", "Señuelos#Translúcidos", "半透明のおとり"}, 250, skin_translucent_decoy, 0},
    {{"Invulnerable#Decoys", "Señuelos#Invulnerables", "不死身のおとり"}, 500, skin_shield_decoy, 0},
}};

// The three rows share one sprite, powerups, so the last number (4, 5 or 6) tells them apart,
// while each decoy has a sprite of its own and 0. consumable() picks a row by position: a new
// totem goes where index_of puts its TotemKind, and the array's size has to grow with it. The # in
// a name is handed out as it stands.
constexpr std::array<Consumable, 3> kTotems{{
    {{"Totems", "Tótems", "トーテム"}, 250, powerups, 4},
    {{"Stamina#Totems", "Tótems de#Resistencia", "スタミナトーテム"}, 500, powerups, 5},
    {{"Invulnerability#Totems", "Tótems de#Invulnerabilidad", "不死身のトーテム"}, 1000, powerups, 6},
}};

// Names come in the order English, Spanish, Japanese, as in the other tables that have names. The
// rows must follow the order in which index_of numbers CurrencyKind: two swapped rows would still
// compile, and give one currency the other's name and picture.
constexpr std::array<Currency, 3> kCurrencies{{
    {{"Chests", "Cofres", "チェスト"}, chest},
    {{"SummerBall2024", "BolaVerano2024", "夏のボール2024"}, summer2024coin},
    {{"Pumpkin2024", "Calabaza2024", "カボチャ2024"}, halloween2024coin},
}};

// The numbers rise from row to row, from 1 to 100, and the first row has the same sprite as the
// Chests currency. A row doesn't say which place it has, so a caller that picks one by position
// depends on this order.
constexpr std::array<ChestKind, 7> kChests{{
    {chest, 1},
    {chest_silver, 5},
    {chest_golden, 10},
    {chest_diamond, 25},
    {chest_emerald, 50},
    {chest_magical, 75},
    {chest_spirit, 100},
}};

}  // namespace

// The span runs in table order: goddesses, skins, suppliers, stages, 48 rows with the indexes
// starting anew at each kind. The save conversion goes through it to find the items whose old
// stored 1 becomes their marker.
std::span<const Item> ItemCatalogue::all() {
    return kItems;
}

// Two searches find the run: the first row of the kind, then the first row after it that is of
// another kind. For Supplier these are rows 36 to 41, counted from 0, so the span has 6 items. A
// row of the kind placed apart from the run would be left out here, though all() would still show
// it.
std::span<const Item> ItemCatalogue::of(ItemKind kind) {
    const auto of_kind = [kind](const Item& item) { return item.kind == kind; };
    const auto first = std::find_if(kItems.begin(), kItems.end(), of_kind);
    // Stage is the last kind, so its search stops at the table's end and gives rows 42 to 47. A
    // kind without rows would give an empty span.
    return {first, std::find_if_not(first, kItems.end(), of_kind)};
}

const Item& ItemCatalogue::item(ItemKind kind, int index) {
    const auto items = of(kind);
    // The stored index is compared rather than used as an offset, because stages count from 1:
    // index 3 finds the stage at offset 2 of its span.
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.index == index; });
    // An index that no row has falls back to the kind's first row: Stage 0 gives Kingdom, whose
    // own index is 1. The kind must have at least one row, since front() of an empty span is
    // undefined.
    return found == items.end() ? items.front() : *found;
}

// Takes only a reference into kItems, such as item() or the spans give; for a copy the pointer
// difference is undefined. The result counts across all kinds, so Skin 0 is row 18 and Stage 2 is
// row 43, and it shifts when a row is inserted further up.
std::size_t ItemCatalogue::row(const Item& item) {
    return static_cast<std::size_t>(&item - kItems.data());
}

const Consumable& consumable(DecoyKind kind) {
    // The array's [] checks no range, so index_of has to give 0, 1 or 2 here, and likewise for
    // totems and currencies.
    return kDecoys[index_of(kind)];
}

const Consumable& consumable(TotemKind kind) {
    return kTotems[index_of(kind)];
}

const Currency& currency(CurrencyKind kind) {
    return kCurrencies[index_of(kind)];
}

// Chests have no lookup by kind as currencies do: callers get all seven rows in table order and
// choose among them.
std::span<const ChestKind> chest_kinds() {
    return kChests;
}

}  // namespace pockmire
