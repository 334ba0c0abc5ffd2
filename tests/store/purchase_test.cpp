#include <gtest/gtest.h>

#include "harness/run_script.hpp"
#include "harness/shopper.hpp"
#include "run/control.hpp"

namespace pockmire {
namespace {

constexpr Amount kFortune = 100'000;

void rich(GlobalState& global) {
    global.progress.money = global.progress.evsummermoney = global.progress.evhalloweenmoney = kFortune;
}

class Purchase : public testing::Test {
protected:
    /// Buys one of that card at that price, and checks that the save holds `expected` less the price.
    void buy(std::string_view name, Price price, Progress& expected) {
        SCOPED_TRACE(name);
        shopper.ask_for(name);
        ASSERT_TRUE(driver.sees("Are you sure you want"));
        shopper.confirm();
        expected.add(price.currency, -price.amount);
        EXPECT_EQ(driver.saved(), expected);
    }

    bool offers(std::string_view name) {
        shopper.ask_for(name);
        return driver.sees("this purchase");
    }

    Driver driver;
    Shopper shopper{driver};
};

TEST_F(Purchase, EveryItemIsSoldOnceInItsTabAndOutlivesARestart) {
    using enum StoreTab;
    struct Shelf {
        StoreTab tab;
        ItemKind kind;
        Holiday holiday;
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
    Progress expected{.money = kFortune, .evsummermoney = kFortune, .evhalloweenmoney = kFortune};
    for (const Shelf& shelf : shelves) {
        shopper.open_store(shelf.holiday, [&](GlobalState& global) { global.progress = expected; });
        shopper.choose(shelf.tab);
        int index = shelf.first_index;
        for (const Amount price : shelf.prices) {
            const Item& item = ItemCatalogue::item(shelf.kind, index++);
            expected.grant(item);
            buy(item.name.english, {price, currency_of(shelf.holiday)}, expected);
            EXPECT_FALSE(offers(item.name.english));
        }
    }
    driver.launch();
    EXPECT_EQ(driver.global().progress, expected);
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
        shopper.open_store(holiday, rich);
        Progress expected = driver.saved();
        for (const std::string_view name : names) {
            const Item& item = *std::ranges::find(ItemCatalogue::all(), name,
                                                  [](const Item& each) { return each.name.english; });
            expected.grant(item);
            buy(name, {item.price, currency_of(holiday)}, expected);
        }
        EXPECT_EQ(driver.sees("Oressa A"), holiday == Holiday::None);
        EXPECT_EQ(driver.sees("[Summer]"), holiday == Holiday::Summer);
        EXPECT_EQ(driver.sees("[Halloween]"), holiday == Holiday::Halloween);
    }
}

TEST_F(Purchase, UpgradesClimbTheirPricesToTheTop) {
    const std::tuple<std::string_view, int Progress::*, std::vector<Amount>> tracks[] = {
        {"Stamina", &Progress::maxstam, {100, 250, 500, 750, 1000}},
        {"Speed", &Progress::stvel, {50, 150, 300, 500, 750}},
        {"Carriage", &Progress::carriage, {75, 250, 500}},
        {"Fortune", &Progress::fortune, {1000, 5000, 9999}},
        {"Recovery", &Progress::recovery, {1000, 5000, 9999}},
    };
    shopper.open_store(Holiday::None, rich);
    shopper.choose(StoreTab::Upgrades);
    Progress expected = driver.saved();
    for (const auto& [name, level, prices] : tracks) {
        for (const Amount price : prices) {
            ++(expected.*level);
            buy(name, {price}, expected);
        }
        EXPECT_FALSE(offers(name)) << name;
    }
    EXPECT_TRUE(driver.sees("Maximum"));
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
        shopper.open_store(Holiday::None, rich);
        shopper.choose(StoreTab::Upgrades);
        Progress expected = driver.saved();
        expected.*stock = 1;
        buy(name, {price}, expected);

        shopper.ask_for(name);
        driver.click(Shopper::kFewer);
        shopper.confirm();
        expected.*stock = cap;
        expected.money = kFortune - price * cap;
        EXPECT_EQ(driver.saved(), expected) << name;
        EXPECT_FALSE(offers(name)) << name;
    }
}

TEST_F(Purchase, ExchangesTradeAsManyUnitsAsTheStepperShows) {
    for (const Holiday holiday : {Holiday::Summer, Holiday::Halloween}) {
        for (const StoreTab tab : {StoreTab::Featured, StoreTab::Exchanges}) {
            const CurrencyKind coins = currency_of(holiday);
            shopper.open_store(holiday, [&](GlobalState& global) { global.progress.add(coins, 37); });
            shopper.choose(tab);

            shopper.ask_for("Chests");
            driver.click(Shopper::kFewer);
            EXPECT_TRUE(driver.sees("x370"));
            driver.click(Shopper::kFewer);
            shopper.confirm();
            EXPECT_EQ(driver.saved().money, 360);
            EXPECT_EQ(driver.saved().balance(coins), 1);

            shopper.ask_for(currency(coins).name.english);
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

    driver.global().progress.money = 250;
    shopper.ask_for("Traveler B");
    driver.click("Cancel");
    EXPECT_EQ(driver.global().progress.money, 250);

    driver.audio.stop_all();
    shopper.ask_for("Traveler B");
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
    for (const Item& item : ItemCatalogue::all()) {
        if (progress.owns(item)) progress.select(item);
    }
    driver.context().leave_for(stage_room(progress.map));
    play_until(driver, [&] { return driver.room<Control>() != nullptr && run_of(driver).runner.landed(); });

    const auto& run = run_of(driver);
    EXPECT_EQ(run.setup.goddess->name.english, "Oressa A");
    EXPECT_EQ(run.setup.skin->name.english, "Kovra A");
    EXPECT_EQ(run.setup.carriage->name.english, "Traveler C");
    EXPECT_EQ(driver.global().rm, RoomId::lv4);
    const RunStats& stats = run.setup.stats;
    EXPECT_EQ(
        std::tuple(stats.maxstam, stats.stvel, stats.carriagelv, stats.powerupsluck, stats.playerrecovery),
        std::tuple(2, 8, 1, 2, 3));

    driver.click(kSmallDialog.first.centre());  // the time skip
    play_until(driver, [&] { return run.goddess.enemy_bt == 1; });
    driver.tap(Key::Space);
    EXPECT_TRUE(run.decoy);
    get_crushed(driver);
    await(driver, DeathPhase::ReviveOffer);
}

/// Everything that the player has, at the prices of the tabs, in chests and in coins.
std::array<Amount, 2> worth(const Progress& progress, Holiday holiday) {
    std::array<Amount, 2> sum{progress.money, progress.balance(currency_of(holiday))};
    for (const Item& item : ItemCatalogue::all()) {
        if (progress.owns(item)) sum[item.edition == Holiday::None ? 0 : 1] += item.price;
    }
    for (const StoreOffer& offer : tab_offers(StoreTab::Upgrades, holiday)) {
        if (const auto* kind = std::get_if<ConsumableKind>(&offer))
            sum[0] += kind->goods.price * progress.*kind->stock;
        if (const auto* track = std::get_if<UpgradeTrack>(&offer)) {
            for (int level = 0; level < progress.*track->level; ++level) sum[0] += track->prices[level];
        }
    }
    return sum;
}

TEST_F(Purchase, RandomPressesNeverPartMoneyFromGoods) {
    std::vector<Vec2> targets{{800, 690},  {900, 690},      {900, 690},
                              {1200, 690}, Shopper::kFewer, Shopper::kMore};
    for (const double x : {410, 730, 1050, 1370, 1690}) {
        for (const double y : {447, 790, 985}) targets.push_back({x, y});
    }
    Random random(6);
    int purchases = 0;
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
            const auto before = worth(driver.global().progress, holiday);
            driver.click(random.choose(targets));
            const auto after = worth(driver.global().progress, holiday);
            const Amount coins = after[1] - before[1];  // only an exchange changes either sum
            ASSERT_EQ(after[0] - before[0], -coins * (coins > 0 ? 100 : 10)) << "visit " << visit;
        }
        purchases += driver.heard(Sound::menu_buy);
        ASSERT_EQ(driver.saved(), driver.global().progress);  // a value past its cap would not load
    }
    EXPECT_GT(purchases, 100);
}

}  // namespace
}  // namespace pockmire
