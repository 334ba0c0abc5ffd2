#include "ui/press_release_input.hpp"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

constexpr Box kLeft{100, 100, 200, 200};
constexpr Box kRight{300, 100, 400, 200};

/// Plays a script of pointer places, a frame each: l, r or . for the left button, the right one or
/// neither, and L, R or ! for the same with the mouse button down.
/// Returns the releases (L, R) and sounds (h for the hover tick, s for the select sound) in order.
std::string play(std::string_view script, PlatformCode system = PlatformCode::Linux) {
    FakePlatform machine;
    Context context{machine.platform()};
    context.global.mobilever = system;
    PressReleaseInput input;
    std::string happened;
    for (const char place : script) {
        const int letter = std::tolower(place);
        machine.input.touches[0].at = letter == 'l'   ? kLeft.centre()
                                      : letter == 'r' ? kRight.centre()
                                                      : Vec2{};
        machine.input.touches[0].report(place == '!' || letter != place);
        machine.input.next_frame();
        input.poll(context, [&](PointerPass& pointer) {
            if (pointer.released(kLeft)) happened += 'L';
            if (pointer.released(kLeft)) happened += '2';
            if (pointer.released(kRight)) {
                happened += 'R';
                context.play(Sound::menu_back);
            }
        });
        for (const auto& played : std::exchange(machine.audio.played, {})) {
            if (played.sound != Sound::menu_back) happened += played.sound == Sound::menu_sel ? 's' : 'h';
        }
    }
    return happened;
}

TEST(PressReleaseInput, ActsOnReleaseAndSlidingOffCancels) {
    const std::pair<const char*, const char*> cases[] = {
        {"llrr.r", "hhh"},  // one tick for each entry
        {"lLLll", "hLsh"},  // one release, also for two controls in one place
        {"Rr", "R"},        // the back sound silences the select sound
        {"L!Ll", ""},       // off and back on
        {"LRr", ""},       {"!Ll", ""},
    };
    for (const auto& [script, expected] : cases) EXPECT_EQ(play(script), expected) << script;
    EXPECT_EQ(play("lLll", PlatformCode::Android), "Ls") << "no hover on a touch screen";
}

}  // namespace
}  // namespace pockmire
