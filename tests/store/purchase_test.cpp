/*
 * Plays the store as a customer would, by clicks on the drawn screen, and compares the resulting
 * save with a Progress that the test keeps alongside. A purchase opens the store for a holiday,
 * chooses a tab, asks for a card by name and then confirms or cancels; the steps need that order,
 * since a card is looked for on the tab that is open. Many prices are written out here instead of
 * being read from the catalogue, so a changed price shows up. Several tests go on into a run to
 * see that the goods count there, and the last one presses at random and checks that value is
 * kept.
 */
#include <gtest/gtest.h>

#include "harness/run_script.hpp"
#include "harness/shopper.hpp"
#include "run/control.hpp"

namespace pockmire {
namespace {

// Enough for the dearest series in one store visit: 99 Invulnerability Totems at 1000 come to
// 99,000.
constexpr Amount kFortune = 100'000;

void rich(GlobalState& global) {
    global.progress.money = global.progress.evsummermoney = global.progress.evhalloweenmoney = kFortune;
}

/// Whether some text on the screen reads exactly so.
bool shows(Driver& driver, std::string_view text) {
    // Compares whole texts, so that looking for "Decoys" does not stop at "Translucent#Decoys".
    const auto& texts = driver.look().texts;
    return std::ranges::find(texts, text, &FakeCanvas::DrawnText::text) != texts.end();
}

/// From the main menu: turns the play set-up's chooser on until it shows `name`, and plays.
Run& play_with(Driver& driver, Vec2 next, std::string_view name) {
    driver.click("Play");
    // The wanted name may be up already, which takes no press. The limit of 20 ends the search for
    // a name that the chooser does not have, and the check below then fails.
    for (int press = 0; press < 20 && !shows(driver, name); ++press) driver.click(next);
    EXPECT_TRUE(shows(driver, name));
    driver.click("Play");
    // The room is checked first because run_of needs a Control room, which is not there yet while
    // the game is still changing rooms.
    play_until(driver, [&] { return driver.room<Control>() != nullptr && run_of(driver).runner.landed(); });
    return run_of(driver);
}

class Purchase : public testing::Test {
protected:
    /// Buys one of that card at that price, and checks that the save holds `expected` less the price.
    void buy(std::string_view name, Price price, Progress& expected) {
        // The caller adds the goods to expected beforehand; this takes off the price and then
        // compares the whole save, so a change to any other field fails too. A failed ASSERT
        // leaves this helper only, not the test.
        SCOPED_TRACE(name);
        shopper.ask_for(name);
        ASSERT_TRUE(driver.sees("Are you sure you want"));
        shopper.confirm();
        expected.add(price.currency, -price.amount);
        EXPECT_EQ(driver.saved(), expected);
    }

    // Tells whether asking for the card leads to a confirmation. It presses neither button, so the
    // screen stays as ask_for left it.
    bool offers(std::string_view name) {
        shopper.ask_for(name);
        return driver.sees("this purchase");
    }

    // Declared before the shopper, which is built from it.
    Driver driver;
    Shopper shopper{driver};
};

TEST_F(Purchase, EveryItemIsSoldOnceInItsTabAndOutlivesARestart) {
    using enum StoreTab;
    struct Shelf {
        StoreTab tab;
        ItemKind kind;
        Holiday holiday;
        // Catalogue index of the first price; the others follow one by one. The summer goddesses
        // start at 8 and have five prices, so they cover 8 to 12, and the Halloween ones go on
        // from 13.
        int first_index;
        std::vector<Amount> prices;
    };
    const Shelf shelves[] = {
        {Goddesses, ItemKind::Goddess, Holiday::None, 1, {300, 300, 750, 1000, 1200, 2500, 3000}},
        {Goddesses, ItemKind::Goddess, Holiday::Summer, 8, {100, 200, 300, 400, 500}},
        {Goddesses, ItemKind::Goddess, Holiday::Halloween, 13, {600, 700, 800, 900, 1000}},
        {Skins, ItemKind::Skin, Holiday::None, 1, {150, 150, 500, 750, 1000, 1000, 1000}},
        {Skins, ItemKind::Skin, Holiday::Summer, 8, {25, 25, 25, 50, 75}},
        {Skins, ItemKind::Skin, Holiday::Halloween, 13, {100, 100, 100, 300, 999}},
        {Suppliers, ItemKind::Supplier, Holiday::None, 1, {250, 500, 750}},
        {Suppliers, ItemKind::Supplier, Holiday::Summer, 4, {150}},
        {Suppliers, ItemKind::Supplier, Holiday::Halloween, 5, {500}},
        {Stages, ItemKind::Stage, Holiday::None, 2, {500, 1500, 2500}},
        {Stages, ItemKind::Stage, Holiday::Summer, 5, {250}},
        {Stages, ItemKind::Stage, Holiday::Halloween, 6, {750}},
    };
    // Carried through all the shelves: each store opens with what has been bought so far, so an
    // item that was lost or sold twice along the way shows in a later comparison.
    Progress expected{.money = kFortune, .evsummermoney = kFortune, .evhalloweenmoney = kFortune};
    for (const Shelf& shelf : shelves) {
        shopper.open_store(shelf.holiday, [&](GlobalState& global) { global.progress = expected; });
        shopper.choose(shelf.tab);
        int index = shelf.first_index;
        for (const Amount price : shelf.prices) {
            const Item& item = ItemCatalogue::item(shelf.kind, index++);
            // Granted before the purchase, because buy() only takes off the price.
            expected.grant(item);
            buy(item.name.english, {price, currency_of(shelf.holiday)}, expected);
            // The money would do for another one, so the refusal comes from owning it.
            EXPECT_FALSE(offers(item.name.english));
        }
    }
    // Starts a new session, so the progress compared next has been loaded from the save.
    driver.launch();
    EXPECT_EQ(driver.global().progress, expected);
    // The prices above add up to 44 items: 17 goddesses, 17 skins, 5 suppliers and 5 stages.
    EXPECT_EQ(expected.bought.count(), 44U);
}

TEST_F(Purchase, FeaturedSellsTheSameItemsAsTheirOwnTabs) {
    const std::pair<Holiday, std::vector<std::string_view>> showcases[] = {
        {Holiday::None,
         {"Oressa A", "Wistrel A", "Wistrel B", "Kovra A", "Traveler B", "Traveler C", "Traveler D",
          "Grass"}},
        {Holiday::Summer, {"ZEFA[Summer] A", "Quarn[Summer] A", "Traveler[Summer] A", "Beach"}},
        {Holiday::Halloween, {"Yembi[Halloween] A", "Guard[Halloween] C", "Graveyard"}},
    };
    for (const auto& [holiday, names] : showcases) {
        // No tab is chosen, as the store opens on Featured.
        shopper.open_store(holiday, rich);
        Progress expected = driver.saved();
        for (const std::string_view name : names) {
            const Item& item = *std::ranges::find(ItemCatalogue::all(), name,
                                                  [](const Item& each) { return each.name.english; });
            expected.grant(item);
            buy(name, {item.price, currency_of(holiday)}, expected);
        }
        // Sold cards are still shown, so the names tell which showcase is up. "Oressa[Summer] A"
        // does not contain "Oressa A", which keeps the ordinary name from matching in a holiday.
        EXPECT_EQ(driver.sees("Oressa A"), holiday == Holiday::None);
        EXPECT_EQ(driver.sees("[Summer]"), holiday == Holiday::Summer);
        EXPECT_EQ(driver.sees("[Halloween]"), holiday == Holiday::Halloween);
    }
}

/// The upgrades, with the price of the step up from each level.
const std::tuple<std::string_view, int Progress::*, std::vector<Amount>> kTracks[] = {
    {"Stamina", &Progress::maxstam, {100, 250, 500, 750, 1000}},
    {"Speed", &Progress::stvel, {50, 150, 300, 500, 750}},
    {"Carriage", &Progress::carriage, {75, 250, 500}},
    {"Fortune", &Progress::fortune, {1000, 5000, 9999}},
    {"Recovery", &Progress::recovery, {1000, 5000, 9999}},
};

TEST_F(Purchase, UpgradesClimbTheirPricesToTheTop) {
    shopper.open_store(Holiday::None, rich);
    shopper.choose(StoreTab::Upgrades);
    Progress expected = driver.saved();
    for (const auto& [name, level, prices] : kTracks) {
        for (const Amount price : prices) {
            // The level goes up before buy() compares the save, like the grant of an item.
            ++(expected.*level);
            buy(name, {price}, expected);
        }
        // Past the last price there is no further step to buy, however much money is left.
        EXPECT_FALSE(offers(name)) << name;
    }
    EXPECT_TRUE(driver.sees("Maximum"));

    driver.click("< Back");
    const RunStats& stats = play_with(driver, {500, 597}, "Guard A").setup.stats;
    // The stats start from different bases: 1 for maxstam, 7 for stvel, 0 for carriagelv, 1 for
    // powerupsluck and 2 for playerrecovery. With levels 5, 5, 3, 3 and 3 this gives 6, 12, 3, 4
    // and 5.
    EXPECT_EQ(
        std::tuple(stats.maxstam, stats.stvel, stats.carriagelv, stats.powerupsluck, stats.playerrecovery),
        std::tuple(6, 12, 3, 4, 5));
}

TEST_F(Purchase, EachConsumableFillsItsOwnStockUpToItsCap) {
    const std::tuple<std::string_view, int Progress::*, Amount, int> kinds[] = {
        {"Decoys", &Progress::decoys, 100, 99},
        {"Translucent#Decoys", &Progress::trdecoys, 250, 99},
        {"Invulnerable#Decoys", &Progress::indecoys, 500, 99},
        {"Totems", &Progress::totems, 250, 99},
        {"Stamina#Totems", &Progress::sttotems, 500, 99},
        {"Invulnerability#Totems", &Progress::intotems, 1000, 99},
        {"Time#Skips", &Progress::timeskip, 2500, 12},
    };
    for (const auto& [name, stock, price, cap] : kinds) {
        // Opened anew for each kind, so that each one starts with the full fortune. With what the
        // others cost, the balance and not the cap could limit the stepper.
        shopper.open_store(Holiday::None, rich);
        shopper.choose(StoreTab::Upgrades);
        Progress expected = driver.saved();
        expected.*stock = 1;
        buy(name, {price}, expected);

        shopper.ask_for(name);
        // One press below 1 wraps round to the most that can be bought. With one already held that
        // is 98 for a cap of 99, so a single purchase fills the stock.
        driver.click(Shopper::kFewer);
        shopper.confirm();
        expected.*stock = cap;
        // The first unit and the cap - 1 after it were paid for. For the time skips that is
        // 100,000 - 12 * 2500 = 70,000.
        expected.money = kFortune - price * cap;
        EXPECT_EQ(driver.saved(), expected) << name;
        EXPECT_FALSE(offers(name)) << name;
    }
}

TEST_F(Purchase, ExchangesTradeAsManyUnitsAsTheStepperShows) {
    for (const Holiday holiday : {Holiday::Summer, Holiday::Halloween}) {
        for (const StoreTab tab : {StoreTab::Featured, StoreTab::Exchanges}) {
            const CurrencyKind coins = currency_of(holiday);
            // Starts with 37 coins and no chests, so the balances below come from the two
            // exchanges alone.
            shopper.open_store(holiday, [&](GlobalState& global) { global.progress.add(coins, 37); });
            shopper.choose(tab);

            shopper.ask_for("Chests");
            // Wraps from 1 to all 37 coins, shown as the 370 chests they bring. The next press
            // goes down to 36, which pays 360 chests and leaves 1 coin.
            driver.click(Shopper::kFewer);
            EXPECT_TRUE(driver.sees("x370"));
            driver.click(Shopper::kFewer);
            shopper.confirm();
            EXPECT_EQ(driver.saved().money, 360);
            EXPECT_EQ(driver.saved().balance(coins), 1);

            shopper.ask_for(currency(coins).name.english);
            // The 360 chests buy at most 3 coins at 100 each, so the third press wraps to 1 and
            // the fourth ends on 2. That costs 200 and leaves 160 chests and 1 + 2 coins.
            for (int press = 0; press < 4; ++press) driver.click(Shopper::kMore);  // 2, 3, 1, 2
            shopper.confirm();
            EXPECT_EQ(driver.saved().money, 160);
            EXPECT_EQ(driver.saved().balance(coins), 3);
        }
    }
}

TEST_F(Purchase, OneChestShortIsRefusedAndTheExactPriceIsEnough) {
    shopper.open_store(Holiday::None, [](GlobalState& global) {
        rich(global);
        // Traveler B costs 250. The other two currencies stay rich, so they must not make up for
        // the missing chest.
        global.progress.money = 249;
    });
    const Progress before = driver.saved();
    driver.audio.played.clear();
    shopper.ask_for("Traveler B");
    EXPECT_TRUE(driver.sees("You do not have the necessary"));
    EXPECT_EQ(driver.heard(Sound::menu_cancel), 1);
    EXPECT_EQ(driver.heard(Sound::menu_sel), 0);
    driver.click("Accept");
    EXPECT_EQ(driver.global().progress, before);

    // Changed while the store stays open: the balance has to be looked at when the card is asked
    // for, not when the store opens.
    driver.global().progress.money = 250;
    shopper.ask_for("Traveler B");
    driver.click("Cancel");
    EXPECT_EQ(driver.global().progress.money, 250);

    driver.audio.stop_all();
    shopper.ask_for("Traveler B");
    // Cleared after the card was asked for, so the counts below belong to the press on Buy alone.
    driver.audio.played.clear();
    driver.click("Buy");
    EXPECT_TRUE(driver.sees("made successfully."));
    EXPECT_EQ(driver.heard(Sound::menu_buy), 1);
    EXPECT_EQ(driver.heard(Sound::menu_sel), 0);
    EXPECT_EQ(driver.saved().money, 0);
}

TEST_F(Purchase, WhatWasBoughtCountsInTheNextRun) {
    shopper.open_store(Holiday::None, rich);
    for (const std::string_view name : {"Oressa A", "Kovra A", "Traveler C", "Grass"}) {
        shopper.ask_for(name);
        shopper.confirm();
    }
    shopper.choose(StoreTab::Upgrades);
    for (const std::string_view name :
         {"Stamina", "Speed", "Carriage", "Fortune", "Recovery", "Decoys", "Totems", "Time#Skips"}) {
        shopper.ask_for(name);
        shopper.confirm();
    }
    driver.launch();
    Progress& progress = driver.global().progress;
    // Selects whatever is owned in catalogue order, so of several items of a kind the last one
    // stays. The bought ones are expected to win over those that the player had from the start.
    for (const Item& item : ItemCatalogue::all()) {
        if (progress.owns(item)) progress.select(item);
    }
    // Goes straight to the stage's room, past the play set-up, so the run must take its goods from
    // the progress.
    driver.context().leave_for(stage_room(progress.map));
    play_until(driver, [&] { return driver.room<Control>() != nullptr && run_of(driver).runner.landed(); });

    const auto& run = run_of(driver);
    EXPECT_EQ(run.setup.goddess->name.english, "Oressa A");
    EXPECT_EQ(run.setup.skin->name.english, "Kovra A");
    EXPECT_EQ(run.setup.carriage->name.english, "Traveler C");
    EXPECT_EQ(driver.global().rm, RoomId::lv4);
    const RunStats& stats = run.setup.stats;
    // One step above the bases of 1, 7, 0, 1 and 2.
    EXPECT_EQ(
        std::tuple(stats.maxstam, stats.stvel, stats.carriagelv, stats.powerupsluck, stats.playerrecovery),
        std::tuple(2, 8, 1, 2, 3));

    driver.click(kSmallDialog.first.centre());  // the time skip
    play_until(driver, [&] { return run.goddess.enemy_bt == 1; });
    driver.tap(Key::Space);
    EXPECT_TRUE(run.decoy);
    // The revive is offered because of the totem bought above.
    get_crushed(driver);
    await(driver, DeathPhase::ReviveOffer);
}

TEST_F(Purchase, EachItemBoughtOutlivesARestartAndRunsWithThePlayer) {
    const struct {
        ItemKind kind;
        StoreTab tab;
        // Each kind has its own chooser in the play set-up, so a wrong point would turn another
        // one and the name would not come up.
        Vec2 next;  // the chooser's arrow
    } kinds[] = {
        {ItemKind::Goddess, StoreTab::Goddesses, {1235, 730}},
        {ItemKind::Skin, StoreTab::Skins, {500, 597}},
        {ItemKind::Supplier, StoreTab::Suppliers, {1745, 730}},
        {ItemKind::Stage, StoreTab::Stages, {1642, 389}},
    };
    int bought = 0;
    for (const auto& [kind, tab, next] : kinds) {
        for (const Item& item : ItemCatalogue::of(kind)) {
            // Free items have no purchase to make.
            if (item.free()) continue;
            SCOPED_TRACE(item.name.english);
            // A holiday's item is sold while that holiday is on, so the store opens for the item's
            // own edition.
            shopper.open_store(item.edition, rich);
            shopper.choose(tab);
            shopper.ask_for(item.name.english);
            shopper.confirm();
            driver.launch();  // the start-up of a new session ends in the main menu
            driver.frames(32);
            const pockmire::Run& run = play_with(driver, next, item.name.english);
            // The set-up points to the goddess, skin and carriage; the stage is known by the room
            // that the run is in.
            const Item* taken = kind == ItemKind::Goddess ? run.setup.goddess
                                : kind == ItemKind::Skin  ? run.setup.skin
                                : kind == ItemKind::Supplier
                                    ? run.setup.carriage
                                    : &ItemCatalogue::item(ItemKind::Stage, stage_of(driver.global().rm));
            // Compares addresses: the run must refer to the catalogue's own entry, not to an equal
            // one.
            EXPECT_EQ(taken, &item);
            ++bought;
        }
    }
    // Makes sure that the loop did its work and did not skip items as free that have a price.
    EXPECT_EQ(bought, 44);
}

TEST_F(Purchase, EachDecoyAndTotemBoughtIsThereToUseInARun) {
    /// Buys one, and plays with that kind chosen.
    const auto play_with_one = [&](const Consumable& goods, Vec2 next) -> pockmire::Run& {
        // Buys one and leaves the store by its own way back, without a restart, so the set-up must
        // see the new stock at once.
        shopper.open_store(Holiday::None, rich);
        shopper.choose(StoreTab::Upgrades);
        shopper.ask_for(goods.name.english);
        shopper.confirm();
        driver.click("< Back");
        return play_with(driver, next, goods.name.english);
    };
    for (const DecoyKind kind : {DecoyKind::Normal, DecoyKind::Translucent, DecoyKind::Invulnerable}) {
        SCOPED_TRACE(consumable(kind).name.english);
        const pockmire::Run& run = play_with_one(consumable(kind), {1122, 872});
        driver.tap(Key::Space);
        ASSERT_TRUE(run.decoy);
        EXPECT_EQ(run.decoy->kind, kind);
        // The one decoy is gone from the save as soon as it is placed, while the run still goes
        // on.
        EXPECT_EQ(driver.saved().stock(kind), 0);
    }
    for (const TotemKind kind : {TotemKind::Normal, TotemKind::Stamina, TotemKind::Invulnerability}) {
        SCOPED_TRACE(consumable(kind).name.english);
        EXPECT_EQ(play_with_one(consumable(kind), {1745, 872}).setup.player_totem, kind);
        get_crushed(driver);
        await(driver, DeathPhase::ReviveOffer);  // offered only with a totem of the chosen kind
    }
}

/// The price lists, as the player reads them, of the cards that one holiday adds.
struct Card {
    std::string_view name;
    Amount price;
};
// The order matters: the shelves below cut this list by position into goddesses (0 to 4), skins (5
// to 9), the supplier (10) and the stage (11).
const std::vector<Card> kSummerCards{
    {"Elf[Summer] A", 100},    {"Rhosa[Summer] A", 200},    {"ZEFA[Summer] A", 300},
    {"Oressa[Summer] A", 400}, {"Yembi[Summer] A", 500},    {"Guard[Summer] A", 25},
    {"Guard[Summer] B", 25},   {"Guard[Summer] C", 25},     {"Wistrel[Summer] A", 50},
    {"Quarn[Summer] A", 75},   {"Traveler[Summer] A", 150}, {"Beach", 250},
};
// Keeps the same order as the summer list, as both are cut at the same positions.
const std::vector<Card> kHalloweenCards{
    {"Elf[Halloween] A", 600},   {"Rhosa[Halloween] A", 700},    {"Yembi[Halloween] A", 800},
    {"ZEFA[Halloween] A", 900},  {"Oressa[Halloween] A", 1000},  {"Guard[Halloween] A", 100},
    {"Guard[Halloween] B", 100}, {"Guard[Halloween] C", 100},    {"Wistrel[Halloween] A", 300},
    {"Quarn[Halloween] A", 999}, {"Traveler[Halloween] A", 500}, {"Graveyard", 750},
};

TEST_F(Purchase, OneUnitShortOfAnyListedPriceIsRefusedAndChangesNothing) {
    using enum StoreTab;
    using enum Holiday;
    // One tab in one currency. A tab that takes both coins and chests is therefore listed twice,
    // once for each.
    struct Shelf {
        Holiday holiday;
        StoreTab tab;
        CurrencyKind currency;
        std::vector<Card> cards;
    };
    // Copies count cards starting at from; the range must lie inside the list. The casts are there
    // because iterators take signed offsets.
    const auto slice = [](const std::vector<Card>& cards, std::size_t from, std::size_t count) {
        return std::vector(cards.begin() + static_cast<std::ptrdiff_t>(from),
                           cards.begin() + static_cast<std::ptrdiff_t>(from + count));
    };
    std::vector<Shelf> shelves{
        {None,
         Featured,
         CurrencyKind::Chests,
         {{"Oressa A", 2500},
          {"Wistrel A", 500},
          {"Wistrel B", 750},
          {"Kovra A", 1000},
          {"Traveler B", 250},
          {"Traveler C", 500},
          {"Traveler D", 750},
          {"Grass", 2500}}},
        {None,
         Goddesses,
         CurrencyKind::Chests,
         {{"Elf B", 300},
          {"Elf C", 300},
          {"Rhosa A", 750},
          {"Yembi A", 1000},
          {"Yembi B", 1200},
          {"Oressa A", 2500},
          {"ZEFA A", 3000}}},
        {None,
         Skins,
         CurrencyKind::Chests,
         {{"Guard B", 150},
          {"Guard C", 150},
          {"Wistrel A", 500},
          {"Wistrel B", 750},
          {"Kovra A", 1000},
          {"Jastro A", 1000},
          {"Quarn A", 1000}}},
        {None,
         Suppliers,
         CurrencyKind::Chests,
         {{"Traveler B", 250}, {"Traveler C", 500}, {"Traveler D", 750}}},
        {None, Stages, CurrencyKind::Chests, {{"Forest", 500}, {"Yembi's Room", 1500}, {"Grass", 2500}}},
        {None,
         Upgrades,
         CurrencyKind::Chests,
         {{"Decoys", 100},
          {"Translucent#Decoys", 250},
          {"Invulnerable#Decoys", 500},
          {"Totems", 250},
          {"Stamina#Totems", 500},
          {"Invulnerability#Totems", 1000},
          {"Time#Skips", 2500}}},
    };
    for (const auto& [holiday, cards, ball] : {std::tuple{Summer, &kSummerCards, "SummerBall2024"},
                                               {Halloween, &kHalloweenCards, "Pumpkin2024"}}) {
        const CurrencyKind coins = currency_of(holiday);
        // A copy, so that the added exchange card does not end up in the shared list and move its
        // positions.
        std::vector<Card> showcase = *cards;
        showcase.push_back({"Chests", 1});
        shelves.push_back({holiday, Featured, coins, showcase});
        shelves.push_back({holiday, Featured, CurrencyKind::Chests, {{ball, 100}}});
        shelves.push_back({holiday, Exchanges, coins, {{"Chests", 1}}});
        shelves.push_back({holiday, Exchanges, CurrencyKind::Chests, {{ball, 100}}});
        shelves.push_back({holiday, Goddesses, coins, slice(*cards, 0, 5)});
        shelves.push_back({holiday, Skins, coins, slice(*cards, 5, 5)});
        shelves.push_back({holiday, Suppliers, coins, slice(*cards, 10, 1)});
        shelves.push_back({holiday, Stages, coins, slice(*cards, 11, 1)});
    }

    for (const Shelf& shelf : shelves) {
        shopper.open_store(shelf.holiday, rich);
        shopper.choose(shelf.tab);
        Progress& progress = driver.global().progress;
        for (const auto& [name, price] : shelf.cards) {
            SCOPED_TRACE(name);
            // Adds the difference that brings the balance to one below the price, whatever it was.
            // From 100,000 and a price of 2500 it adds -97,501, which leaves 2499.
            progress.add(shelf.currency, price - 1 - progress.balance(shelf.currency));
            const Progress before = progress;
            // Counted as well as the progress, because writing an unchanged save would not show in
            // a comparison of values.
            const int writes = driver.files.writes;
            driver.audio.stop_all();
            driver.audio.played.clear();
            shopper.ask_for(name);
            EXPECT_TRUE(driver.sees("You do not have the necessary"));
            EXPECT_EQ(driver.heard(Sound::menu_cancel), 1);
            EXPECT_EQ(driver.heard(Sound::menu_sel), 0);
            driver.click("Accept");
            EXPECT_EQ(progress, before);
            EXPECT_EQ(driver.files.writes, writes);

            // Now exactly the price. The confirmation must open, and Cancel must leave the balance
            // as it is; the next card sets its own balance again.
            progress.add(shelf.currency, 1);
            shopper.ask_for(name);
            EXPECT_TRUE(driver.sees("Are you sure you want"));
            driver.click("Cancel");
            EXPECT_EQ(progress.balance(shelf.currency), price);
        }
    }
}

TEST_F(Purchase, EveryLevelIsRefusedOneChestShortOfItsPrice) {
    shopper.open_store(Holiday::None);
    shopper.choose(StoreTab::Upgrades);
    Progress& progress = driver.global().progress;
    for (const auto& [name, level, prices] : kTracks) {
        for (std::size_t step = 0; step < prices.size(); ++step) {
            SCOPED_TRACE(testing::Message() << name << " at level " << step);
            // Sets level and money directly, so each step is tried by itself. At Stamina's level
            // 0, 99 chests are refused and 100 buy level 1 and leave nothing.
            progress.*level = static_cast<int>(step);
            progress.money = prices[step] - 1;
            shopper.ask_for(name);
            EXPECT_TRUE(driver.sees("You do not have the necessary"));
            driver.click("Accept");
            progress.money = prices[step];
            shopper.ask_for(name);
            driver.click("Buy");
            EXPECT_TRUE(driver.sees("made successfully."));
            driver.click("Accept");
            EXPECT_EQ(progress.money, 0);
            EXPECT_EQ(progress.*level, static_cast<int>(step) + 1);
        }
        EXPECT_FALSE(offers(name));
    }
}

/// The quantity that the confirmation offers.
std::string quantity(Driver& driver) {
    const auto& texts = driver.look().texts;
    // Finds the label by its place on the canvas, as its text is what the tests want to know. With
    // no label there the result is empty and the comparison with "x1" fails instead of crashing.
    const auto label = std::ranges::find_if(
        texts, [](const FakeCanvas::DrawnText& text) { return text.at.x == 850 && text.at.y == 575; });
    return label == texts.end() ? "" : label->text;
}

TEST_F(Purchase, TheStepperStopsAtTheCapAndAtTheBalance) {
    const struct {
        std::string_view name;
        int Progress::*stock;
        int held;
        Amount chests;
        // The smaller of the room left under the cap and the units that the chests pay for. With
        // 95 of 99 held there is room for 4, but 600 chests at 250 pay for 2.
        std::string_view most;
    } cases[] = {
        {"Decoys", &Progress::decoys, 97, kFortune, "x2"},
        {"Decoys", &Progress::decoys, 98, kFortune, "x1"},
        {"Time#Skips", &Progress::timeskip, 10, kFortune, "x2"},
        {"Time#Skips", &Progress::timeskip, 0, kFortune, "x12"},
        {"Time#Skips", &Progress::timeskip, 11, kFortune, "x1"},
        {"Translucent#Decoys", &Progress::trdecoys, 95, 600, "x2"},
        {"Translucent#Decoys", &Progress::trdecoys, 0, 400, "x1"},
        {"Translucent#Decoys", &Progress::trdecoys, 0, 500, "x2"},
        {"Invulnerability#Totems", &Progress::intotems, 0, 25'000, "x25"},
    };
    for (const auto& [name, stock, held, chests, most] : cases) {
        SCOPED_TRACE(testing::Message() << name << " with " << held << " held and " << chests << " chests");
        shopper.open_store(Holiday::None, [&](GlobalState& global) {
            global.progress.*stock = held;
            global.progress.money = chests;
        });
        shopper.choose(StoreTab::Upgrades);
        shopper.ask_for(name);
        EXPECT_EQ(quantity(driver), "x1");
        // Going below 1 wraps to the most, and one more press up from there wraps back to 1. Where
        // the most is 1, both presses stay on it.
        driver.click(Shopper::kFewer);
        EXPECT_EQ(quantity(driver), most);
        driver.click(Shopper::kMore);
        EXPECT_EQ(quantity(driver), "x1");
        driver.click(Shopper::kFewer);
        shopper.confirm();
        // Drops the x in front of the number.
        const int bought = std::stoi(std::string(most.substr(1)));
        EXPECT_EQ(driver.saved().*stock, held + bought);
        EXPECT_GE(driver.saved().money, 0);
    }

    // 1250 chests at 100 each pay for 12 coins; the other 50 are not enough for a thirteenth.
    shopper.open_store(Holiday::Summer, [](GlobalState& global) { global.progress.money = 1250; });
    shopper.choose(StoreTab::Exchanges);
    shopper.ask_for("SummerBall2024");
    driver.click(Shopper::kFewer);
    EXPECT_EQ(quantity(driver), "x12");
    EXPECT_TRUE(driver.sees("1200"));
    driver.click(Shopper::kMore);
    EXPECT_EQ(quantity(driver), "x1");
    driver.click("Cancel");

    // Chests that the wallet could not hold would be paid for and lost.
    driver.global().progress.money = kMaxAmount - 25;
    driver.global().progress.evsummermoney = 10;
    shopper.ask_for("Chests");
    driver.click(Shopper::kFewer);
    EXPECT_EQ(quantity(driver), "x20");
    shopper.confirm();
    EXPECT_EQ(driver.saved().money, kMaxAmount - 5);
    EXPECT_EQ(driver.saved().evsummermoney, 8);
}

/// Everything that the player has, at the prices of the tabs, in chests and in coins.
std::array<Amount, 2> worth(const Progress& progress, Holiday holiday) {
    std::array<Amount, 2> sum{progress.money, progress.balance(currency_of(holiday))};
    for (const Item& item : ItemCatalogue::all()) {
        // Ordinary items count in chests and holiday items in coins, the currency each is paid
        // with, so a purchase moves value within one sum and leaves the total alone.
        if (progress.owns(item)) sum[item.edition == Holiday::None ? 0 : 1] += item.price;
    }
    for (const StoreOffer& offer : tab_offers(StoreTab::Upgrades, holiday)) {
        if (const auto* kind = std::get_if<ConsumableKind>(&offer))
            sum[0] += kind->goods.price * progress.*kind->stock;
        if (const auto* track = std::get_if<UpgradeTrack>(&offer)) {
            // Adds up the steps already paid for: Stamina at level 3 counts 100 + 250 + 500 = 850.
            for (int level = 0; level < progress.*track->level; ++level) sum[0] += track->prices[level];
        }
    }
    return sum;
}

TEST_F(Purchase, RandomPressesNeverPartMoneyFromGoods) {
    // One point is listed twice, which makes it twice as likely to be pressed as any other.
    std::vector<Vec2> targets{{800, 690},  {900, 690},      {900, 690},
                              {1200, 690}, Shopper::kFewer, Shopper::kMore};
    for (const double x : {410, 730, 1050, 1370, 1690}) {
        for (const double y : {447, 790, 985}) targets.push_back({x, y});
    }
    for (const double y : {235, 371, 643, 916}) targets.push_back({1690, y});  // more rows of upgrades
    // The seed is fixed, so a failure comes back with the same presses.
    Random random(6);
    int purchases = 0;
    // 28 visits are 7 tabs in 2 holidays at 2 scroll positions. As 7 is odd, a tab comes round
    // with the other holiday 7 visits later, and from visit 14 on the same pairs are repeated
    // scrolled to the end.
    for (int visit = 0; visit < 28; ++visit) {
        const Holiday holiday = visit % 2 == 0 ? Holiday::Summer : Holiday::Halloween;
        shopper.open_store(holiday, [&](GlobalState& global) {
            global.progress.money = random.below(40'000);
            global.progress.add(currency_of(holiday), random.below(3000));
        });
        shopper.choose(kStoreTabs[visit % 7]);
        if (visit >= 14) shopper.scroll_to_end();
        driver.audio.played.clear();
        for (int press = 0; press < 300; ++press) {
            // Measured around each press, so a failure points to the very click that lost or made
            // value.
            const auto before = worth(driver.global().progress, holiday);
            driver.click(random.choose(targets));
            const auto after = worth(driver.global().progress, holiday);
            const Amount coins = after[1] - before[1];  // only an exchange changes either sum
            // A purchase changes neither sum. Buying 2 coins costs 200 chests, so the difference
            // is -200; selling 3 coins brings 30, so it is +30.
            ASSERT_EQ(after[0] - before[0], -coins * (coins > 0 ? 100 : 10)) << "visit " << visit;
        }
        purchases += driver.heard(Sound::menu_buy);
        ASSERT_EQ(driver.saved(), driver.global().progress);  // a value past its cap would not load
    }
    // Without enough real purchases among the 8400 presses the checks above would show little.
    EXPECT_GT(purchases, 100);
}

}  // namespace
}  // namespace pockmire
