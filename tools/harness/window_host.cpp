/*
 * Opens the information and the settings from either the main menu or a paused run. open_host()
 * starts a new game and brings up the host screen, and the callers then press its button.
 */
#include "harness/window_host.hpp"

#include "harness/run_script.hpp"

namespace pockmire {
namespace {

void open_host(Driver& driver, WindowHost host, const Driver::Setup& setup) {
    constexpr int kFadeFrames = 10;
    if (host == WindowHost::Menu) {
        driver.open_menu(setup);
        return;
    }
    // Unlike the menu, the pause screen needs a landed run first and then time to fade in.
    start_landed(driver, setup);
    driver.tap(Key::Escape);
    driver.frames(kFadeFrames);
}

}  // namespace

void open_information(Driver& driver, WindowHost host, const Driver::Setup& setup) {
    open_host(driver, host, setup);
    driver.click(Vec2{1150, 547});  // both screens have the button in the same place
}

void open_settings(Driver& driver, WindowHost host, const Driver::Setup& setup) {
    open_host(driver, host, setup);
    reopen_settings(driver, host);
}

void reopen_settings(Driver& driver, WindowHost host) {
    // The pause screen's button lies where the main menu has its store button, so the host must be
    // the one that is showing.
    driver.click(host == WindowHost::Menu ? Vec2{1475, 1005} : Vec2{830, 717});
}

}  // namespace pockmire
