/*
 * Photographs the store and the feeding room with the help of a Shopper, which works on the
 * scene's driver to open them, change tabs and ask for items. A scene opens the room on a prepared
 * save and then goes from window to window, closing one before it asks for the next item. Pictures
 * of motion are timed by counting frames.
 */
#include <fmt/format.h>

#include "harness/shopper.hpp"
#include "scene.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

// kWindows relies on these sums: goddess 13 has to stay too dear for the no-funds picture.
void seasoned_player(GlobalState& global) {
    Progress& progress = global.progress;
    progress.money = 12'480;
    progress.evsummermoney = 320;
    progress.evhalloweenmoney = 75;
    progress.maxstam = 5;
    progress.stvel = 2;
    progress.fortune = 2;
    progress.decoys = 99;
    progress.totems = 7;
    progress.grant(ItemCatalogue::item(ItemKind::Skin, 3));
}

const Scene kTabs("store-tab", [](Driver& driver, const Shoot& shoot) {
    const Shopper shopper{driver};
    for (const auto& [holiday, season] : {std::pair{Holiday::None, "everyday"},
                                          {Holiday::Summer, "summer"},
                                          {Holiday::Halloween, "halloween"}}) {
        shopper.open_store(holiday, seasoned_player);
        for (const StoreTab tab : kStoreTabs) {
            const std::string name = fmt::format("store-tab-{}-{}", season, index_of(tab));
            shopper.choose(tab);
            shoot(name);
            // Only a negative extent leaves something to scroll to. At 0 or more the whole tab is
            // already in the picture, and a second one would show the same.
            if (scroll_extent(tab, holiday) >= 0) continue;
            shopper.scroll_to_end();
            shoot(name + "-end");
        }
    }
});

const Scene kOpaque("store-opaque", [](Driver& driver, const Shoot& shoot) {
    const Shopper shopper{driver};
    shopper.open_store(Holiday::Summer, [](GlobalState& global) { global.settings.transp_wins = false; });
    shopper.scroll_to_end();
    driver.point({730, 640});
    shoot("store-opaque");
    shopper.choose(StoreTab::Redeem);
    // Opens the text dialog that enter_text answers; without an open request enter_text has
    // nothing to replace. The code is twenty characters long, sixteen of them wide letters, to
    // fill the box.
    driver.click(Vec2{1050, 375});
    driver.enter_text("WWWWMMMMWWWWMMMM2024");
    driver.point({1050, 700});
    shoot("store-opaque-code");
});

const Scene kWindows("store-window", [](Driver& driver, const Shoot& shoot) {
    const Shopper shopper{driver};
    shopper.open_store(Holiday::Halloween, seasoned_player);
    shopper.ask_for(ItemCatalogue::item(ItemKind::Goddess, 13).name.in(driver.lang));
    shoot("store-window-no-funds");
    driver.click(kSmallDialog.single.centre());
    shopper.ask_for(currency(CurrencyKind::HalloweenCoins).name.in(driver.lang));
    driver.click(Shopper::kFewer);
    shoot("store-window-quantity");
    // The first button goes through with the purchase. The notice that follows has a single
    // button, as the no-funds one had.
    driver.click(kSmallDialog.first.centre());
    shoot("store-window-purchased");
    driver.click(kSmallDialog.single.centre());
    shopper.ask_for(ItemCatalogue::item(ItemKind::Skin, 13).name.in(driver.lang));
    shoot("store-window-confirm");
});

const Scene kFeeding("feeding", [](Driver& driver, const Shoot& shoot) {
    const Shopper shopper{driver};
    shopper.open_feeding(Holiday::Halloween, [](GlobalState& global) {
        global.progress.evhalloweenmoney = 480;
        // Chosen so that neighbours differ: two steps back lead from a full goddess to a locked
        // one and then to an idle one.
        global.progress.voreevent_gp = {100, 100, 100, 40, 0};
    });
    shoot("feeding-full");
    driver.click(Shopper::kPreviousGoddess);
    shoot("feeding-locked");
    driver.click(Shopper::kPreviousGoddess);
    shoot("feeding-idle");
    driver.click(Vec2{960, 965});
    shopper.confirm();
    // The counts are waits between pictures, not times from the start. Added up, the pictures come
    // 20, 45, 60, 125 and 165 frames after the confirmation.
    for (const auto& [frames, phase] :
         {std::pair{20, "falling"}, {25, "resting"}, {15, "chewing"}, {65, "swallowed"}, {40, "aftermath"}}) {
        driver.frames(frames);
        shoot(fmt::format("feeding-{}", phase));
    }
    driver.frames(70);
    driver.click(Shopper::kPreviousGoddess);
    driver.click(Vec2{1380, 965});
    shopper.confirm();
    driver.frames(45);
    shoot("feeding-trick");
    // Changed on the live state, with no wait in this scene between the two pictures, so that they
    // can be compared.
    driver.global().settings.vorecensu = true;
    shoot("feeding-censored");
});

}  // namespace
}  // namespace pockmire
