/*
 * Decides what a crushed chest leaves behind. Each roll picks a category, then a kind or a blank
 * from it; a blank may turn into an event coin, and a kind that fails the repeat test may be
 * swapped for one. release_drops repeats this and adds the results to the run's pick-ups, which
 * the later rolls consult in turn.
 */
#include "run/drops.hpp"

#include "run/growth.hpp"

namespace pockmire {
namespace {

using Kind = PowerUpKind;
using Roll = std::optional<Kind>;

// Offsets from the chest: the first pick-up lies in the middle, the next to the left, then the
// right. The length of this list also caps what one chest can drop.
constexpr double kSlots[] = {0, -25, 25};

/// A list to draw from: its kinds, and blanks that multiply with every second tier.
struct Category {
    std::span<const Kind> kinds;
    // One entry for two tiers: tiers 0 and 1 read the first, and from tier 10 on the last applies.
    std::array<int, 6> blanks;
};

constexpr Kind kPowerKinds[] = {Kind::DoublePoints, Kind::Shield, Kind::Fairy, Kind::StaminaRefill};
// A kind listed twice is twice as likely. With the 4 blanks of the first tiers, a decoy has 2 of 8
// entries.
constexpr Kind kCommonKinds[] = {Kind::Decoy, Kind::Decoy, Kind::TranslucentDecoy, Kind::Totem};
constexpr Kind kRareKinds[] = {
    Kind::InvulnerableDecoy,   Kind::Totem, Kind::Totem, Kind::Totem, Kind::StaminaTotem, Kind::StaminaTotem,
    Kind::InvulnerabilityTotem};
constexpr Kind kSkipKinds[] = {Kind::TimeSkip};

constexpr Category kPowers{kPowerKinds, {4, 5, 6, 7, 8, 10}};
constexpr Category kCommon{kCommonKinds, {4, 5, 6, 7, 8, 10}};
constexpr Category kRare{kRareKinds, {6, 7, 8, 9, 10, 12}};
constexpr Category kSkips{kSkipKinds, {2, 3, 4, 5, 6, 7}};

struct Odds {
    int wins;
    int cases;
};

/// The odds of a coin in place of nothing, with none, one or more coins on the floor already.
using CoinOdds = std::array<Odds, 3>;
constexpr CoinOdds kCoinForBlank{{{3, 4}, {1, 2}, {1, 4}}};
constexpr CoinOdds kCoinForRepeat{{{2, 3}, {1, 3}, {1, 4}}};

std::size_t on_field(const Run& run, Kind kind) {
    return static_cast<std::size_t>(std::ranges::count(run.pickups, kind, &PickUp::kind));
}

Roll draw_kind(const Run& run, Random& random) {
    if (run.tutorial.active()) return Kind::Shield;
    // At the top tier there is nothing left to skip to, so the common list takes this place.
    const Category* skips = run.goddess.enemy_bt < kTopTier ? &kSkips : &kCommon;
    const Category& category =
        *random.choose({&kPowers, &kCommon, &kPowers, skips, &kRare, &kPowers, &kCommon, &kPowers});
    const int kinds = static_cast<int>(category.kinds.size());
    // Entries past the kinds are blanks. At tier 6 the powers have 4 kinds and 7 blanks, so 4
    // draws in 11 give something.
    const int entry = random.below(kinds + category.blanks[std::min(run.goddess.shown_tier / 2, 5)]);
    return entry < kinds ? Roll(category.kinds[entry]) : std::nullopt;
}

Roll maybe_coin(const Run& run, Random& random, const CoinOdds& table) {
    if (run.setup.holidayevent == Holiday::None) return std::nullopt;
    // The last column serves for two coins and more, and the clamp keeps a larger count inside the
    // table.
    const Odds odds = table[std::min(on_field(run, Kind::EventCoin), table.size() - 1)];
    return random.chance(odds.wins, odds.cases) ? Roll(Kind::EventCoin) : std::nullopt;
}

bool in_effect(const Run& run, Kind kind) {
    switch (kind) {
        case Kind::DoublePoints: return run.powers.powerx2.running();
        case Kind::Shield: return run.powers.powershield.running();
        case Kind::Fairy: return run.powers.powerfairy.running();
        case Kind::TimeSkip: return run.goddess.timeskip > 0;
        default: return false;
    }
}

/// What the player already has, or could pick up, comes again only rarely; a decoy or totem never.
bool passes_repeat_test(const Run& run, Context& context, Kind kind) {
    const bool lying = on_field(run, kind) > 0;
    // Kinds held in stock are settled here, without a random draw: one lying on the floor or a
    // full stock refuses them.
    if (const auto stock = stock_of(kind, context.global.progress)) return !lying && stock->count < kMaxStock;
    return (!lying && !in_effect(run, kind)) || context.random.chance(1, 4);
}

Roll roll(const Run& run, Context& context) {
    Roll kind = draw_kind(run, context.random);
    // A coin won here still has to pass the repeat test below, like any other kind.
    if (!kind) kind = maybe_coin(run, context.random, kCoinForBlank);
    if (!kind || passes_repeat_test(run, context, *kind)) return kind;
    return maybe_coin(run, context.random, kCoinForRepeat);
}

}  // namespace

void release_drops(Run& run, Context& context, double x) {
    std::size_t slot = 0;
    // A roll that yields nothing uses up luck but no slot, so pick-ups fill the slots in order.
    // Each one is stored before the next roll, which then sees it as lying on the floor.
    for (int rolls = 0; rolls < run.setup.stats.powerupsluck && slot < std::size(kSlots); ++rolls) {
        if (const Roll kind = roll(run, context))
            run.pickups.emplace_back(*kind, run.setup.holidayevent, x + kSlots[slot++]);
    }
}

}  // namespace pockmire
