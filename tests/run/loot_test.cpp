/*
 * Puts a landed run into a chosen state, applies a rule of loot or growth, and reads back
 * pick-ups, chests, sounds and her fields. Random drops are checked twice over: by counting
 * thousands of rolls against chances worked out from lists(), and by replaying single draws on a
 * copied generator. The carriage tests go frame by frame through step_play(), while the drop,
 * fairy and growth tests call their one function directly. All of them share the driver's run, so
 * start() must come before the fields of a case are set, and those before the rule is run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/collision.hpp"
#include "harness/run_script.hpp"
#include "run/drops.hpp"
#include "run/growth.hpp"

namespace pockmire {
namespace {

using Kind = PowerUpKind;
using Roll = std::optional<Kind>;

/// A landed runner. The tests work the run's rules directly on the run.
class Loot : public testing::Test, public Driver {
public:
    // The goddess is granted and selected before the landing, because the run takes her from the
    // progress while it is set up. Sounds of the start and the landing are thrown away, so that
    // heard() later counts only what the test itself causes.
    pockmire::Run& start(int goddess = 0) {
        start_landed(*this, [&](GlobalState& global) {
            const Item& item = ItemCatalogue::item(ItemKind::Goddess, goddess);
            global.progress.grant(item);
            global.progress.select(item);
        });
        audio.played.clear();
        return run();
    }
    pockmire::Run& run() { return run_of(*this); }
    pockmire::Goddess& her() { return run().goddess; }
    // Sets the two tiers apart from each other, since the rules read them separately: the first
    // picks the lists of a roll, the second decides the blanks and the worth of a chest.
    void at_tier(int tier, int shown) {
        her().enemy_bt = tier;
        her().shown_tier = shown;
    }

    /// How often each kind comes from one roll for a crushed chest, with what lies on the floor now.
    std::map<Roll, double> shares(int rolls) {
        // What lies here already is the condition being measured, so each roll is read from what
        // comes after it and then cut off again. Left on the floor, one roll's drop would lower
        // the chance of the same kind in the next.
        const std::size_t lying = run().pickups.size();
        std::map<Roll, int> counts;
        for (int i = 0; i < rolls; ++i) {
            release_drops(run(), context(), 1500);
            ++counts[run().pickups.size() > lying ? Roll(run().pickups.back().kind) : std::nullopt];
            run().pickups.erase(run().pickups.begin() + static_cast<std::ptrdiff_t>(lying),
                                run().pickups.end());
        }
        std::map<Roll, double> result;
        for (const auto& [roll, count] : counts) result[roll] = 1.0 * count / rolls;
        return result;
    }
    // Lies at 2300, away from the 1500 at which shares() crushes its chest. The pick-up takes the
    // run's holiday at this moment, so a case with an event must set the holiday first.
    void lay(Kind kind) { run().pickups.emplace_back(kind, run().setup.holidayevent, 2300); }
};

/// Within four and a half standard deviations of the share that `rolls` draws should give.
void expect_share(std::map<Roll, double>& shares, Roll roll, double expected, int rolls) {
    // At 40000 rolls an expected share of 1/16 has a sigma of about 0.0012, so about 0.0054 either
    // way is let through. An expected share of 0 has no sigma, and then the 1e-9 refuses even one
    // hit, which would be 0.000025. A kind that never came is missing from the map, and the lookup
    // adds it as 0.
    const double sigma = std::sqrt(expected * (1 - expected) / rolls);
    EXPECT_NEAR(shares[roll], expected, 4.5 * sigma + 1e-9)
        << (roll ? std::to_string(static_cast<int>(*roll)) : std::string("nothing"));
}

// The four lists of a roll: their chances, their kinds, and their blanks by the band of her scale.
struct List {
    // The share of rolls that draw from this list. The four chances add up to 1.
    double chance;
    // Entries per kind, each as likely as one blank, so a count of 2 comes twice as often as a
    // count of 1 in the same list.
    std::map<Kind, int> kinds;
    std::array<int, 6> blanks;  // scale below 2, 3, 4, 5, 6, and 6 or more
};

std::vector<List> lists(int tier) {
    // At the top tier there is nothing left to skip to, so the eighth of the last list goes to the
    // decoys, 3/8 in place of 2/8, and the sum stays 1. The last list is kept with chance 0, which
    // makes the tests expect no time skip at all.
    const bool top = tier == kTopTier;
    return {{4.0 / 8,
             {{Kind::DoublePoints, 1}, {Kind::Shield, 1}, {Kind::Fairy, 1}, {Kind::StaminaRefill, 1}},
             {4, 5, 6, 7, 8, 10}},
            {(top ? 3.0 : 2.0) / 8,
             {{Kind::Decoy, 2}, {Kind::TranslucentDecoy, 1}, {Kind::Totem, 1}},
             {4, 5, 6, 7, 8, 10}},
            {1.0 / 8,
             {{Kind::InvulnerableDecoy, 1},
              {Kind::Totem, 3},
              {Kind::StaminaTotem, 2},
              {Kind::InvulnerabilityTotem, 1}},
             {6, 7, 8, 9, 10, 12}},
            {top ? 0.0 : 1.0 / 8, {{Kind::TimeSkip, 1}}, {2, 3, 4, 5, 6, 7}}};
}

/// The share of each kind, and of nothing, with nothing held or lying anywhere.
std::map<Roll, double> expected_shares(int tier, double scale) {
    // Scales from 1 up to just under 2 give band 0, a scale of 2.5 gives band 1, and from 6
    // upwards it stays at 5. A scale below 1 would give a negative index.
    const int band = std::min(static_cast<int>(scale) - 1, 5);
    std::map<Roll, double> shares;
    for (const List& list : lists(tier)) {
        int entries = list.blanks[band];
        for (const auto& [kind, count] : list.kinds) entries += count;
        // Adds up because a totem stands in two lists and blanks in all four. In band 0 the first
        // list has 4 kinds and 4 blanks, so each of its kinds gets 4/8 x 1/8 = 1/16 and its blanks
        // 4/8 x 4/8 = 1/4. The totem gets 2/8 x 1/8 from the second list and 1/8 x 3/13 from the
        // third.
        for (const auto& [kind, count] : list.kinds) shares[kind] += list.chance * count / entries;
        shares[std::nullopt] += list.chance * list.blanks[band] / entries;
    }
    return shares;
}

TEST_F(Loot, EachRollDrawsAListAndAKindWhoseBlanksGrowWithHerScale) {
    struct Case {
        int tier;
        int shown;  // the tier of her size, which lags behind during the growth flash
    };
    constexpr int kRolls = 40000;
    // The case of tier 2 at the size of tier 1 tells the two apart: the lists must follow the tier
    // and the blanks the size.
    for (const auto& [tier, shown] : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{2, 1}, Case{5, 5}, Case{6, 6},
                                      Case{9, 9}, Case{11, 11}, Case{12, 12}}) {
        start();
        at_tier(tier, shown);
        auto measured = shares(kRolls);
        SCOPED_TRACE(testing::Message() << "tier " << tier << ", size of tier " << shown);
        for (const auto& [roll, expected] : expected_shares(tier, scale_of_tier(shown))) {
            expect_share(measured, roll, expected, kRolls);
        }
    }
}

/// What the entries of a list of `length` entries would give, when each roll's draw of an entry, worked again
/// on a copy of the generator, always says what the roll gave. Empty when some draw disagrees or some entry
/// was never drawn.
std::map<int, Roll> entries_of(const std::vector<std::pair<Random, Roll>>& draws, int length) {
    std::map<int, Roll> entries;
    // Each pair is copied, because drawing moves the generator on and the same record is drawn
    // from again for the next length tried. The first roll to reach an entry fixes what it gives,
    // and a later roll that gives something else there rules the length out.
    for (auto [random, got] : draws) {
        const auto [entry, first] = entries.try_emplace(random.below(length), got);
        if (entry->second != got) return {};
    }
    return std::ssize(entries) == length ? entries : std::map<int, Roll>{};
}

// The shares above can't tell one blank more or less in the longer lists, which are drawn rarely. Here the
// generator is copied before each roll, so the test knows which list the roll drew and which number drew its
// entry: the shortest length for which every entry always gives the same is the list's length.
TEST_F(Loot, EachListHoldsItsKindsAndBlanksEntryByEntry) {
    // The list that each of the eight first draws names, numbered as in lists().
    constexpr std::size_t kListOfDraw[] = {0, 1, 0, 3, 2, 0, 1, 0};
    // Even tiers are enough to visit all six bands: 0, 2, 4, 6 and 8 fall into bands 0 to 4, and
    // both 10 and 12 into band 5.
    for (int tier = 0; tier <= kTopTier; tier += 2) {
        start();
        at_tier(tier, tier);
        std::array<std::vector<std::pair<Random, Roll>>, 4> draws;
        for (int roll = 0; roll < 20000; ++roll) {
            // The copy must be taken before release_drops() moves the real generator on. After its
            // draw below 8 the copy stands just before the draw of the entry, and that is the
            // state which is stored for entries_of().
            Random replay = context().random;
            std::size_t list = kListOfDraw[replay.below(8)];
            if (tier == kTopTier && list == 3) list = 1;
            release_drops(run(), context(), 1500);
            draws.at(list).emplace_back(replay,
                                        run().pickups.empty() ? Roll() : Roll(run().pickups.back().kind));
            // The floor has to be empty for each roll, since a lying kind changes what an entry
            // gives and no length would then fit all the draws.
            run().pickups.clear();
        }
        const int band = std::min(tier / 2, 5);
        const auto tables = lists(tier);
        for (std::size_t list = 0; list < 4; ++list) {
            // No draws were stored for this list at the top tier; they went to the decoys' list
            // above.
            if (tier == kTopTier && list == 3) continue;
            std::map<Roll, int> expected{{std::nullopt, tables[list].blanks[band]}};
            for (const auto& [kind, count] : tables[list].kinds) expected[kind] = count;
            std::map<int, Roll> entries;
            // The longest list has 7 entries of kinds and 12 blanks, 19 in all, so 40 leaves room
            // for a list that is too long to show up as a wrong count. If no length fits, nothing
            // is found and the comparison fails.
            for (int length = 1; entries.empty() && length <= 40; ++length)
                entries = entries_of(draws[list], length);
            std::map<Roll, int> found;
            for (const auto& [entry, got] : entries) ++found[got];
            EXPECT_EQ(found, expected) << "tier " << tier << ", list " << list;
        }
    }
}

TEST_F(Loot, WhatIsHeldOrLyingComesRarelyADecoyOrTotemNeverAndBlanksBecomeCoins) {
    const auto base = expected_shares(0, 1);
    const double blank = base.at(std::nullopt);
    struct Case {
        const char* what;
        std::function<void(Loot&)> set_up;
        Kind kind;
        double expected;
    };
    // Numbers at tier 0, scale 1: a power that runs or lies drops from 1/16 to a quarter of that,
    // 1/64, while a decoy or totem that lies or is at 99 drops to 0. One event coin on the floor
    // leaves blank x 1/2 x (1/4 + 1/4) = blank / 4, and two leave blank x 7/64, against blank x
    // 3/4 with none.
    const std::vector<Case> cases{
        {"nothing", [](Loot&) {}, Kind::DoublePoints, base.at(Kind::DoublePoints)},
        {"double points running", [](Loot& t) { t.run().powers.powerx2.start(); }, Kind::DoublePoints,
         base.at(Kind::DoublePoints) / 4},
        {"shield lying", [](Loot& t) { t.lay(Kind::Shield); }, Kind::Shield, base.at(Kind::Shield) / 4},
        {"fairy running", [](Loot& t) { t.run().powers.powerfairy.start(); }, Kind::Fairy,
         base.at(Kind::Fairy) / 4},
        {"stamina lying", [](Loot& t) { t.lay(Kind::StaminaRefill); }, Kind::StaminaRefill,
         base.at(Kind::StaminaRefill) / 4},
        {"time skip held", [](Loot& t) { t.her().timeskip = 1; }, Kind::TimeSkip,
         base.at(Kind::TimeSkip) / 4},
        {"time skip lying", [](Loot& t) { t.lay(Kind::TimeSkip); }, Kind::TimeSkip,
         base.at(Kind::TimeSkip) / 4},
        {"decoy lying", [](Loot& t) { t.lay(Kind::Decoy); }, Kind::Decoy, 0},
        {"decoys full", [](Loot& t) { t.global().progress.decoys = 99; }, Kind::Decoy, 0},
        {"decoys full, the translucent", [](Loot& t) { t.global().progress.decoys = 99; },
         Kind::TranslucentDecoy, base.at(Kind::TranslucentDecoy)},
        {"decoys nearly full", [](Loot& t) { t.global().progress.decoys = 98; }, Kind::Decoy,
         base.at(Kind::Decoy)},
        {"totem lying", [](Loot& t) { t.lay(Kind::Totem); }, Kind::Totem, 0},
        {"invulnerability totems full", [](Loot& t) { t.global().progress.intotems = 99; },
         Kind::InvulnerabilityTotem, 0},
        {"an event, no coin", [](Loot& t) { t.run().setup.holidayevent = Holiday::Summer; }, Kind::EventCoin,
         blank * 3 / 4},
        {"an event, one coin lying",
         [](Loot& t) {
             t.run().setup.holidayevent = Holiday::Halloween;
             t.lay(Kind::EventCoin);
         },
         Kind::EventCoin, blank / 2 * (1.0 / 4 + 3.0 / 4 / 3)},
        {"an event, two coins lying",
         [](Loot& t) {
             t.run().setup.holidayevent = Holiday::Summer;
             t.lay(Kind::EventCoin);
             t.lay(Kind::EventCoin);
         },
         Kind::EventCoin, blank / 4 * (1.0 / 4 + 3.0 / 4 / 4)},
        {"an event, and every power running or lying",
         [](Loot& t) {
             // All four powers of the first list are refused three times in four, and two thirds
             // of those refusals become coins. That adds 4 x 1/16 x 3/4 x 2/3 = 1/8 to the coins
             // from blanks. The shield's share can stand for all four because each has one entry.
             t.run().setup.holidayevent = Holiday::Summer;
             t.run().powers.powerx2.start();
             t.lay(Kind::Shield);
             t.run().powers.powerfairy.start();
             t.lay(Kind::StaminaRefill);
         },
         Kind::EventCoin, blank * 3 / 4 + 4 * base.at(Kind::Shield) * 3 / 4 * 2 / 3},
        {"no event", [](Loot&) {}, Kind::EventCoin, 0},
    };
    constexpr int kRolls = 40000;
    for (const Case& test : cases) {
        // A new run for each case, so that powers, pick-ups and the holiday of the case before
        // don't carry over.
        start();
        test.set_up(*this);
        auto measured = shares(kRolls);
        SCOPED_TRACE(test.what);
        expect_share(measured, test.kind, test.expected, kRolls);
    }
}

TEST_F(Loot, AChestDropsAtMostThreePickUpsInTheirOrderOfPlaces) {
    start();
    run().setup.stats.powerupsluck = 4;
    run().setup.holidayevent = Holiday::Summer;  // so that most rolls make something
    std::map<std::size_t, int> chests_by_count;
    for (int chest = 0; chest < 2000; ++chest) {
        run().pickups.clear();
        release_drops(run(), context(), 1500);
        ++chests_by_count[run().pickups.size()];
        const double places[] = {1500, 1475, 1525};
        // The places go by the number of pick-ups made, not by the roll that made them, so a roll
        // that gives nothing leaves no gap: a single pick-up is at 1500, whichever roll it came
        // from.
        for (std::size_t i = 0; i < run().pickups.size(); ++i) {
            EXPECT_EQ(run().pickups[i].at.x, places[i]);
            EXPECT_EQ(run().pickups[i].at.y, kStandingY);
        }
    }
    // Three must really occur, or the limit would not have been put to the test. The map is
    // ordered by count, so its last key is the largest number any chest dropped.
    EXPECT_GT(chests_by_count[3], 0);
    EXPECT_EQ(chests_by_count.rbegin()->first, 3U);
}

TEST_F(Loot, ACarriageDropsOnlyBetweenItsLimitsAtItsLevelsPaceAndTheNextFollowsACountdown) {
    struct Case {
        int carriagelv;
        // Frames between chests: a countdown from 12 - 2 x level by 0.1 to 0.3, and the frame of the drop.
        int least_gap, most_gap;
        double mean_gap;
    };
    // Level 0 counts down from 12: 40 frames at 0.3 or 120 at 0.1, and one more for the drop makes
    // 41 and 121. Level 3 starts from 6 and gives 21 and 61 in the same way.
    for (const auto& [carriagelv, least_gap, most_gap, mean_gap] :
         {Case{0, 41, 121, 61.6}, Case{3, 21, 61, 31.6}}) {
        start();
        run().setup.stats.carriagelv = carriagelv;
        her().eact = GoddessAction::Offer;  // she stands aside
        // Far from the floor, so that no drop is put off because of her foot, which would stretch
        // the gaps.
        her().foot.at.y = -2000;
        int crossings = 0;
        int frame = 0;
        std::optional<int> last_drop;
        std::optional<int> left_at;
        double last_x = 0;
        int gaps = 0;
        int drops_after_first = 0;
        while (crossings < 12 && frame < 40000) {
            // Taken before the step, so that comparing it with the carriage afterwards shows the
            // one frame in which it came or left.
            const bool was_out = run().supplier.carriage.has_value();
            audio.played.clear();
            step_play(run(), context(), {});
            ++frame;
            const auto& carriage = run().supplier.carriage;
            if (!was_out && carriage) {
                if (left_at) {
                    EXPECT_GE(frame - *left_at, 20);
                    EXPECT_LE(frame - *left_at, 100);
                }
                EXPECT_TRUE(carriage->at.x == 450 || carriage->at.x == 2570);
                run().supplier.carriage->chestdrop = 0;  // so that its first chest waits for the limit
                // Gaps are measured only within one crossing; the wait between two carriages must
                // not count as a gap between chests.
                last_drop.reset();
            }
            if (was_out && !carriage) {
                ++crossings;
                left_at = frame;
                // Each range is one step of 12 wide, so the carriage leaves with the first step
                // that would take it beyond 2616 or below 496. Coming from 450 it is last seen at
                // 2610, and from 2570 at 506.
                EXPECT_TRUE((last_x > 2604 && last_x <= 2616) || (last_x >= 496 && last_x < 508)) << last_x;
            }
            if (!carriage) continue;
            last_x = carriage->at.x;
            if (heard(Sound::Drop) == 0) continue;
            // The carriage drops first and moves on by 12 in the same frame, so its place at the
            // drop is one step back. The sign of its scale is its direction.
            const double dropped_at = carriage->at.x - std::copysign(12, carriage->scale.x);
            EXPECT_GT(dropped_at, 560);
            EXPECT_LT(dropped_at, 2448);
            EXPECT_EQ(run().chests.back().at.x, dropped_at);
            if (!last_drop) {
                // The first places inside the limits in steps of 12: from 450 the tenth step
                // reaches 570, as 558 is still short of 560, and from 2570 the eleventh reaches
                // 2438, as 2450 is still beyond 2448.
                EXPECT_EQ(dropped_at, carriage->scale.x > 0 ? 570 : 2438);
            } else {
                EXPECT_GE(frame - *last_drop, least_gap);
                EXPECT_LE(frame - *last_drop, most_gap);
                gaps += frame - *last_drop;
                ++drops_after_first;
            }
            last_drop = frame;
        }
        EXPECT_EQ(crossings, 12);
        EXPECT_NEAR(1.0 * gaps / drops_after_first, mean_gap, 3);
    }
}

TEST_F(Loot, AChestThatWouldFallOnHerFootWaitsUntilTheCarriageIsClearOfIt) {
    start();
    her().eact = GoddessAction::Offer;
    her().foot.at = {800, kFloorY};
    while (!run().supplier.carriage) step_play(run(), context(), {});
    Carriage& carriage = *run().supplier.carriage;
    // Sent to the left end, heading right with a chest due at once, so the chest first comes due
    // at the limit, where her foot at 800 is already beneath it.
    carriage.at.x = 450;
    carriage.scale.x = std::abs(carriage.scale.x);
    carriage.chestdrop = 0;
    std::optional<int> postponed;  // the last frame in which its chest was due over her foot
    for (int frame = 1; frame < 200; ++frame) {
        // A copy, because the step changes the carriage, and what it did has to be judged by the
        // state it started from.
        const Carriage before = *run().supplier.carriage;
        // Compares her foot with the carriage's box brought down to the runner's height, which is
        // where the chest would land. Up to 560 no chest may drop anyway, so a due chest there
        // isn't one that her foot holds back.
        const bool over = overlaps(her().foot, before.box().moved({0, run().runner.at.y - before.at.y})) &&
                          before.at.x > 560;
        audio.played.clear();
        step_play(run(), context(), {});
        if (over && before.chestdrop <= 0) {
            postponed = frame;
            EXPECT_EQ(run().supplier.carriage->chestdrop, 10) << "the countdown starts again at 1, in tenths";
        }
        if (heard(Sound::Drop) == 0) continue;
        EXPECT_FALSE(over);
        ASSERT_TRUE(postponed);
        // From 10 tenths, four steps of 3 are the fastest way to zero and ten steps of 1 the
        // slowest; with the frame of the drop that makes 5 and 11.
        EXPECT_GE(frame - *postponed, 5);  // a countdown of 1 by 0.1 to 0.3, then the drop
        EXPECT_LE(frame - *postponed, 11);
        return;
    }
    ADD_FAILURE() << "no chest";
}

TEST_F(Loot, AChestIsWorthWhatHerSizeAtTheDropSays) {
    struct Case {
        int tier;
        int shown;
        int money;
        Sprite sprite;
    };
    // The cases where tier and size differ settle which one counts: tier 2 at size 1 still pays 1,
    // and tier 12 at size 11 pays 75 and not 100.
    for (const auto& [tier, shown, money, sprite] :
         {Case{0, 0, 1, Sprite::chest}, Case{1, 1, 1, Sprite::chest}, Case{2, 1, 1, Sprite::chest},
          Case{2, 2, 5, Sprite::chest_silver}, Case{3, 3, 5, Sprite::chest_silver},
          Case{4, 4, 10, Sprite::chest_golden}, Case{7, 7, 25, Sprite::chest_diamond},
          Case{8, 8, 50, Sprite::chest_emerald}, Case{11, 11, 75, Sprite::chest_magical},
          Case{12, 11, 75, Sprite::chest_magical}, Case{12, 12, 100, Sprite::chest_spirit}}) {
        start();
        at_tier(tier, shown);
        her().eact = GoddessAction::Offer;
        her().foot.at.y = -2000;
        while (!run().supplier.carriage) step_play(run(), context(), {});
        // Well inside the limits for drops, so the chest that is made due here falls in the very
        // next step.
        run().supplier.carriage->at.x = 1000;
        run().supplier.carriage->chestdrop = 0;
        step_play(run(), context(), {});
        ASSERT_FALSE(run().chests.empty());
        EXPECT_EQ(run().chests.back().money, money) << tier << ", " << shown;
        EXPECT_EQ(run().chests.back().sprite, sprite) << tier << ", " << shown;
    }
}

TEST_F(Loot, TheFairyFliesToTheNearerLootOrBackToTheRunner) {
    constexpr Vec2 kFairy{1500, 1300};
    struct Case {
        const char* what;
        std::vector<double> closed_chests;
        std::vector<double> opened_chests;
        std::vector<double> pickups;
        double runner_x;
        double step;
    };
    // The runner stands on the side away from the expected loot wherever the direction alone could
    // not tell the two apart. At 1510 he is 10 away, less than one step of 15, so the fairy stays.
    // The last three cases show that only the seven nearest chests are looked at, opened ones
    // included: a seventh empty chest pushes the full one at 1800 out of sight.
    const std::vector<Case> cases{
        {"nothing, the runner left", {}, {}, {}, 1000, -15},
        {"nothing, the runner close", {}, {}, {}, 1510, 0},
        {"a chest nearer than a pick-up", {1700}, {}, {1250}, 1000, 15},
        {"a pick-up nearer than a chest", {1800}, {}, {1300}, 2000, -15},
        {"only a pick-up", {}, {}, {1800}, 1000, 15},
        {"seven empty chests hide a full one",
         {1800},
         {1560, 1570, 1580, 1590, 1600, 1610, 1620},
         {},
         1000,
         -15},
        {"six do not", {1800}, {1560, 1570, 1580, 1590, 1600, 1610}, {}, 1000, 15},
        {"the full one nearest, behind it",
         {1460},
         {1560, 1570, 1580, 1590, 1600, 1610, 1620},
         {},
         2000,
         -15},
    };
    for (const Case& test : cases) {
        start();
        run().runner.at.x = test.runner_x;
        // The full chest comes first in the list in both cases with seven empty ones, so their
        // different results come from distance and not from order.
        for (const double x : test.closed_chests)
            run().chests.emplace_back(chest_kinds()[0], Vec2{x, kStandingY});
        for (const double x : test.opened_chests) {
            run().chests.emplace_back(chest_kinds()[0], Vec2{x, kStandingY});
            run().chests.back().become(ChestState::Opened);
        }
        for (const double x : test.pickups) run().pickups.emplace_back(Kind::Shield, Holiday::None, x);
        run().powers.powerfairy.start();
        run().powers.fairy = Fairy{kFairy};
        step_powers(run(), context().random);
        EXPECT_EQ(run().powers.fairy->at.x - kFairy.x, test.step) << test.what;
    }
}

TEST_F(Loot, SheGrowsATierWhenTheScorePassesItsThresholdAndSlidesFasterFromTheThird) {
    constexpr Amount kThresholds[] = {0, 24, 49, 174, 299, 549, 799, 1424, 2049, 3299, 4549, 6424, 8299};
    for (const auto& [goddess, long_slides] : {std::pair{0, true}, {3, false}, {15, true}, {16, false}}) {
        start(goddess);
        for (int tier = 1; tier <= kTopTier; ++tier) {
            SCOPED_TRACE(testing::Message() << "goddess " << goddess << ", tier " << tier);
            // The score must pass the threshold, not just reach it: at 24 she stays at tier 0, at
            // 25 she grows to 1.
            for (const Amount score : {kThresholds[tier], kThresholds[tier] + 1}) {
                at_tier(tier - 1, tier - 1);
                her().eact = GoddessAction::Lift;
                // Reset before each call, so the expected values come from the new tier alone:
                // tier 3 gives speed 12 and, with long slides, a move of 200; tier 12 gives 21 and
                // 1100.
                her().enemy_side_speed = 10;
                her().enemy_side_move = 100;
                run().score.pointchest = score;
                giantess_getbig(run(), context());
                const bool grew = score > kThresholds[tier];
                EXPECT_EQ(her().enemy_bt, grew ? tier : tier - 1);
                EXPECT_EQ(her().eact, grew ? GoddessAction::GrowthFlashRise : GoddessAction::Lift);
                const bool faster = grew && tier >= 3;
                EXPECT_DOUBLE_EQ(her().enemy_side_speed, faster ? 9 + tier : 10);
                EXPECT_EQ(her().enemy_side_move, faster && long_slides ? 100 * (tier - 1) : 100);
            }
        }
    }
}

TEST_F(Loot, TimeSkipsAndTheEndlessTopTier) {
    struct Case {
        const char* what;
        int goddess;
        int tier;
        Amount score;
        int timeskip;
        int starttimeskip;
        int grown_to;
        int timeskip_left;
        double side_speed;
        int side_move;
    };
    // One call grows her by a single tier, even at a score of 10000, unless a start skip names the
    // tier to jump to. A held skip is spent only when the score doesn't pay: at tier 1 a score of
    // 30 is short of 49 and uses it, while 60 keeps it. At the top, from 9000 on, a call adds 0.2
    // to the speed and 20 to the move.
    for (const Case& test : {
             Case{"many thresholds at once", 0, 0, 10000, 0, 0, 1, 0, 10, 100},
             Case{"a held skip pays", 0, 1, 30, 1, 0, 2, 0, 10, 100},
             Case{"the score pays, the skip is kept", 0, 1, 60, 1, 0, 2, 1, 10, 100},
             Case{"a held skip at the top", 0, 12, 100, 1, 0, 12, 1, 21, 1100},
             Case{"a start skip", 0, 0, 0, 1, 5, 5, 1, 14, 400},
             Case{"a start skip, short slides", 3, 0, 0, 0, 5, 5, 0, 14, 100},
             Case{"a start skip to the top", 16, 0, 0, 0, 12, 12, 0, 21, 100},
             Case{"the top, not yet endless", 3, 12, 8999, 0, 0, 12, 0, 21, 100},
             Case{"the top, endless", 3, 12, 9000, 0, 0, 12, 0, 21.2, 120},
             Case{"the top, endless, long slides", 0, 12, 9000, 0, 0, 12, 0, 21.2, 1120},
         }) {
        start(test.goddess);
        at_tier(test.tier, test.tier);
        // At the top she begins with what growing there would have given her, 9 + 12 and 100 x 11,
        // so that the endless steps are added to real values.
        her().enemy_side_speed = test.tier == kTopTier ? 21 : 10;
        her().enemy_side_move = test.tier == kTopTier && run().setup.footwear.long_slides ? 1100 : 100;
        her().timeskip = test.timeskip;
        her().starttimeskip = test.starttimeskip;
        run().score.pointchest = test.score;
        giantess_getbig(run(), context());
        SCOPED_TRACE(test.what);
        EXPECT_EQ(her().enemy_bt, test.grown_to);
        EXPECT_EQ(her().timeskip, test.timeskip_left);
        EXPECT_EQ(her().starttimeskip, 0);
        EXPECT_NEAR(her().enemy_side_speed, test.side_speed, 1e-9);
        EXPECT_EQ(her().enemy_side_move, test.side_move);
    }
}

}  // namespace
}  // namespace pockmire
