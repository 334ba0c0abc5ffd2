/*
 * Photographs the window where a run is set up, first from a plain save, then with long texts and
 * high values as locked, owned and with the name box clicked. Setup functions reach the game
 * through the save that open_menu writes, while later changes go to the live state.
 */
#include "gallery/scene.hpp"
#include "menu/play_setup_layout.hpp"

namespace pockmire {
namespace {

void choose_the_longest(GlobalState& global) {
    // write_save runs the setup after its own defaults, so this name replaces Runner.
    global.settings.username = "TheFastestRunner18";
    Progress& progress = global.progress;
    progress.chara = 16;
    progress.map = 3;
    progress.shoe = 17;
    progress.traveler = 5;
    progress.player_decoy = DecoyKind::Invulnerable;
    progress.player_totem = TotemKind::Invulnerability;
    progress.indecoys = progress.intotems = kMaxStock;
    progress.m1hihgchests = 123456;
    progress.m1hightmin = 104;
    progress.maxstam = 5;
    progress.stvel = progress.carriage = 3;
    progress.fortune = 1;
}

const Scene kPlaySetup("setup", [](Driver& driver, const Shoot& shoot) {
    const auto open = [&](const Driver::Setup& setup) {
        driver.open_menu(setup);
        driver.click(Text{"Play", "Jugar", "プレイする"}.in(driver.lang));
    };
    open({});
    shoot("setup");
    open(choose_the_longest);
    shoot("setup-locked");
    // Set on the live state and only after the locked picture, so the same choices show as owned
    // without another launch.
    driver.global().progress.bought.set();
    driver.point(kDecoyChooser.next.box.centre());
    shoot("setup-owned");
    driver.click(kNameBox.centre());
    shoot("setup-name");
});

}  // namespace
}  // namespace pockmire
