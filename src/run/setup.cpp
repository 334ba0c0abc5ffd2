/*
 * Gathers at the start of a run what the rules will only read afterwards: the stage, the chosen
 * items, the capped upgrades and the traits of the goddess's footwear. In the tutorial the first
 * item of each catalogue and the default stats replace the player's own, while the decoy and totem
 * kinds still come from the progress.
 */
#include "run/setup.hpp"

#include "gamedata/events.hpp"

namespace pockmire {
namespace {

// Marks an absent `bootb` or heel in the table below, whose row n belongs to the goddess with
// index n. A heel of 0 is a real offset. Rows that stop early keep the default reach: row 4 sets
// `emaxl` to 186 and leaves `emaxr` at 206.
constexpr auto kNone = std::nullopt;

// clang-format off
constexpr Footwear kFootwear[] = {
    // bootb  shadow     scroll  heel   long   reach
    {kNone,   10, 1.08,  1000,   90,    true},
    {kNone,   10, 1.08,  1000,   90,    true},
    {kNone,    0, 1.00,  1000,   90,    true},
    {0,        0, 1.00,  1200,   kNone, false},
    {kNone,   25, 1.00,  1000,   0,     false, 186},
    {1,       50, 0.95,  1300,   0,     false, 136},
    {kNone,    0, 1.08,   800,   100,   false},
    {kNone,    0, 1.19,  1000,   30,    true},
    {2,       10, 1.05,  1000,   40,    false},
    {3,        0, 1.00,  1000,   kNone, false},
    {4,       10, 1.05,  1390,   40,    false},
    {5,       10, 1.05,  1100,   40,    false},
    {6,       10, 1.08,  1000,   70,    true},
    {kNone,    0, 1.11,  1000,   30,    true},
    {7,        0, 1.15,  1300,   0,     false},
    {kNone,    0, 1.08,  1000,   30,    true},
    {kNone,    0, 1.00,   600,   40,    false},
    {kNone,   10, 1.08,  1000,   90,    true},
};
// clang-format on

RunStats upgraded(const Progress& levels) {
    // Levels add to the defaults up to a cap. Walking speed starts at 7 and stops at 12, so a
    // sixth level of it changes nothing.
    const RunStats base;
    return {.stvel = std::min(base.stvel + levels.stvel, 12),
            .maxstam = std::min(base.maxstam + levels.maxstam, 6),
            .carriagelv = std::min(base.carriagelv + levels.carriage, 3),
            .powerupsluck = std::min(base.powerupsluck + levels.fortune, 4),
            .playerrecovery = std::min(base.playerrecovery + levels.recovery, 5)};
}

const Item* chosen(const Context& context, ItemKind kind, bool tutorial) {
    return tutorial ? &ItemCatalogue::of(kind).front() : &context.global.progress.selected(kind);
}

}  // namespace

// The order of declaration matters: the items and stats read `tutorial`, and the footwear and
// divider read `goddess`. The table lookup isn't checked, so a new goddess needs a row of her own.
RunSetup::RunSetup(const Context& context)
    : tutorial(context.global.settings.tutorial != Tutorial::Finished),
      stage(static_cast<StageId>(stage_of(context.global.rm))),
      goddess(chosen(context, ItemKind::Goddess, tutorial)),
      skin(chosen(context, ItemKind::Skin, tutorial)),
      carriage(chosen(context, ItemKind::Supplier, tutorial)),
      player_decoy(context.global.progress.player_decoy),
      player_totem(context.global.progress.player_totem),
      stats(tutorial ? RunStats{} : upgraded(context.global.progress)),
      footwear(kFootwear[goddess->index]),
      holidayevent(event_switches(context.global, context.platform.system.now()).holidayevent),
      sound_divider(goddess->line == GoddessLine::Oressa ? 3 : 1) {}

// With a divider of 3, a factor of 0.3 comes out at a tenth of the sound volume.
void RunSetup::play(const Context& context, Sound sound, double factor) const {
    context.platform.audio.play(sound, factor * context.global.settings.svol / sound_divider);
}

}  // namespace pockmire
