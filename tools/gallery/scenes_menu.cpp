/*
 * Photographs the main menu, its offer to newcomers and its news. A scene either prepares the
 * save, the files or the web reply and then launches with open_menu, or changes the live state and
 * enters the menu room again.
 */
#include <fmt/format.h>

#include "menu/main_menu.hpp"
#include "scene.hpp"
#include "windows/page.hpp"

namespace pockmire {
namespace {

constexpr int kFadeFrames = 32;

const Scene kMainMenu("menu-main", [](Driver& driver, const Shoot& shoot) {
    driver.open_menu();
    driver.point(kMainPlay.box.centre());
    shoot("menu-main");
    driver.click(Vec2{1090, 720});
    shoot("menu-main-close");

    for (const HolidayNews holiday : {HolidayNews::Summer, HolidayNews::Halloween}) {
        driver.global().eholiday = holiday;
        driver.global().ewhosnext = EventNews::On;
        driver.global().voreevent = 1;
        // The news is set on the running game, so the menu is left for itself and gets kFadeFrames
        // before the picture.
        driver.context().leave_for(RoomId::Menu);
        driver.frames(kFadeFrames);
        shoot(holiday == HolidayNews::Summer ? "menu-main-summer" : "menu-main-halloween");
    }
});

const Scene kGuide("menu-guide", [](Driver& driver, const Shoot& shoot) {
    const auto newcomer = [](GlobalState& global) { global.settings.tutorial = Tutorial::Offer; };
    driver.open_menu(newcomer);
    shoot("menu-guide-1-offer");
    driver.click(kSmallDialog.second.centre());
    shoot("menu-guide-2-skip");

    // The offer was answered with its second button above. Launching again on a fresh save brings
    // it back for the first one.
    driver.open_menu(newcomer);
    driver.click(kSmallDialog.first.centre());
    shoot("menu-guide-3-information");
    driver.click(kMainInformation.box.centre());
    driver.click(kPageBack.box.centre());
    shoot("menu-guide-4-play");
    driver.click(kMainPlay.box.centre());
    shoot("menu-guide-5-tutorial");
});

const Scene kNews("menu-news", [](Driver& driver, const Shoot& shoot) {
    driver.files.write(kBackupFile, "");
    driver.open_menu();
    shoot("menu-news-release");

    driver.web.connected = true;
    for (const int event : {1, 2}) {
        // In place before open_menu launches the game. The function keeps its own copy of event,
        // since it is stored and called later.
        driver.web.server = [event](const std::string&) {
            return fmt::format("ver=0.1&web=&url=&msg={}&", event);
        };
        driver.open_menu();
        shoot(fmt::format("menu-news-event-{}", event));
    }
});

}  // namespace
}  // namespace pockmire
