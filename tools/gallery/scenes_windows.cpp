/*
 * Photographs the information, settings, save-data and first-launch windows. The platform code and
 * the language are fields of the fake system, set before the window is opened or the game
 * launched. The save-data windows come up through a settings row or through what the launch finds
 * on the disk, and the first-launch ones through an empty disk.
 */
#include <fmt/format.h>

#include "harness/window_host.hpp"
#include "scene.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr std::pair<PlatformCode, std::string_view> kDevices[] = {{PlatformCode::Linux, "desktop"},
                                                                  {PlatformCode::Android, "mobile"}};

const Scene kInformation("window-info", [](Driver& driver, const Shoot& shoot) {
    open_information(driver, WindowHost::Menu);
    shoot("window-info-keyboard");
    for (const auto& [slot, name] : {std::pair{0, "letters"}, {kFirstShapesPad, "shapes"}}) {
        // Unplugs the pad of the turn before, so that one at a time is connected. The slot decides
        // whether letters or shapes are shown.
        driver.input.pads = {};
        driver.input.pads.at(slot).connected = true;
        driver.frames(2);
        shoot(fmt::format("window-info-pad-{}", name));
    }
    driver.system.about.code = PlatformCode::Android;
    open_information(driver, WindowHost::Pause);
    shoot("window-info-touch");
});

const Scene kSettings("window-settings", [](Driver& driver, const Shoot& shoot) {
    for (const auto& [code, device] : kDevices) {
        // A lambda can't portably capture a structured binding by name, so device is copied into a
        // variable of its own.
        const auto shoot_as = [&, device = device](std::string_view name) {
            shoot(fmt::format("window-settings-{}-{}", device, name));
        };
        driver.system.about.code = code;
        const bool mobile = code == PlatformCode::Android;
        open_settings(driver, mobile ? WindowHost::Pause : WindowHost::Menu, [&](GlobalState& global) {
            global.settings.mvol = 0.3;
            global.settings.gorecensu = true;
            if (mobile) global.settings.mobile_movement = MobileMovement::Joystick;
        });
        shoot_as("general");
        driver.click(settings_row(0));
        shoot_as("language");
        driver.click(kAccept.in(driver.lang));
        driver.click(settings_tab(1));
        // Kept down for the picture, so that the row is shown in use, and released before the next
        // tab is clicked.
        driver.press(settings_row(1));
        shoot_as("audio");
        driver.release();
        driver.click(settings_tab(2));
        shoot_as("gameplay");
        driver.click(settings_tab(3));
        shoot_as("graphics");
        driver.click(settings_row(3));
        driver.point({830, 530});
        shoot_as("filters");
    }
});

/// The question, the work and the result of the save-data window that is open.
void shoot_data_window(Driver& driver, const Shoot& shoot, std::string_view matter) {
    shoot(fmt::format("window-data-{}-question", matter));
    // Throws when no Yes is on the screen, so a window that failed to open stops the scene. The
    // click's two frames and the pointer's one put the working picture 15 frames after the
    // question, and the result follows 100 later.
    driver.click(kYes.in(driver.lang));
    driver.point({0, 0});
    driver.frames(12);
    shoot(fmt::format("window-data-{}-working", matter));
    driver.frames(100);
    shoot(fmt::format("window-data-{}-done", matter));
}

const Scene kData("window-data", [](Driver& driver, const Shoot& shoot) {
    open_settings(driver, WindowHost::Menu);
    driver.click(settings_row(3));
    shoot_data_window(driver, shoot, "erase");

    for (const auto& [version, matter] : {std::pair{0.09, "older"}, {0.2, "newer"}}) {
        // The launch reads this version back from the save, and the 60 frames give the window that
        // asks about it time to open.
        driver.open_menu([version = version](GlobalState& global) { global.settings.over = version; });
        driver.frames(60);
        shoot_data_window(driver, shoot, matter);
    }

    driver.write_save();
    // save_file returns a copy, so the change counts only once it is written back. The game is
    // then started with launch, because open_menu would first replace the edited save with a new
    // one.
    Ini edited = driver.save_file();
    edited.set("PDI", "GPDM", 5000);
    driver.files.write(kSaveFile, edited.to_text());
    driver.launch();
    driver.frames(90);
    shoot_data_window(driver, shoot, "corrupted");
});

const Scene kFirstLaunch("window-first", [](Driver& driver, const Shoot& shoot) {
    // Text serves as a lookup here: a driver whose language is Japanese gets ja as the language of
    // the machine.
    driver.system.about.language = Text{"en", "es", "ja"}.in(driver.lang);
    for (const auto& [code, device] : kDevices) {
        driver.system.about.code = code;
        // Cleared on both turns, because files that the first launch leaves could keep the
        // language window from opening in the second.
        driver.files.contents.clear();
        driver.launch();
        driver.frames(90);
        shoot(fmt::format("window-first-language-{}", device));
    }
    // Goes on from the last launch of the loop, the mobile one.
    driver.click(kAccept.in(driver.lang));
    driver.frames(90);
    shoot("window-first-name-empty");
    driver.click(Vec2{960, 580});
    driver.input.typed = "Bartholomew the 3rd";
    // This frame takes in the typed text and then clears it, so the Enter below confirms the name
    // without typing it again.
    driver.frames();
    shoot("window-first-name-typing");
    driver.tap(Key::Enter);
    shoot("window-first-name-given");
});

}  // namespace
}  // namespace pockmire
