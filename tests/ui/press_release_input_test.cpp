#include "ui/press_release_input.hpp"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

constexpr Box kLeft{100, 100, 200, 200};
constexpr Box kRight{300, 100, 400, 200};

struct Host {
    PlatformCode system = PlatformCode::Linux;
    SelectSound rule = SelectSound::UnlessLouder;
    Sound right_sound = Sound::menu_back;  // what the right control plays itself
};

/// Plays a script of pointer places, a frame each: l, r or . for the left button, the right one or
/// neither, and L, R or ! for the same with the mouse button down; x is the left button's place in a
/// frame in which that button is gone.
/// Returns the releases (L, R) and sounds (h for the hover tick, s for the select sound) in order.
std::string play(std::string_view script, const Host& host = {}) {
    FakePlatform machine;
    Context context{machine.platform()};
    context.global.mobilever = host.system;
    PressReleaseInput input;
    std::string happened;
    for (const char place : script) {
        const int letter = std::tolower(place);
        machine.input.touches[0].at = letter == 'l' || letter == 'x' ? kLeft.centre()
                                      : letter == 'r'                ? kRight.centre()
                                                                     : Vec2{};
        machine.input.touches[0].report(place == '!' || letter != place);
        machine.input.next_frame();
        machine.audio.next_frame();
        input.poll(
            context,
            [&](PointerPass& pointer) {
                if (letter != 'x' && pointer.released(kLeft)) happened += 'L';
                if (letter != 'x' && pointer.released(kLeft)) happened += '2';
                if (pointer.released(kRight)) {
                    happened += 'R';
                    context.play(host.right_sound);
                }
            },
            host.rule);
        for (const auto& played : std::exchange(machine.audio.played, {})) {
            if (played.sound == Sound::menu_sel) happened += 's';
            if (played.sound == Sound::menu_cansel) happened += 'h';
        }
    }
    return happened;
}

TEST(PressReleaseInput, ActsOnReleaseAndSlidingOffCancels) {
    const std::pair<const char*, const char*> cases[] = {
        {"llrr.r", "hhh"},  // one tick for each entry
        {"lLLll", "hLsh"},  // one release, also for two controls in one place
        {"Rr", "hR"},       // the frame of the press still hovers; the back sound silences the select sound
        {"L!Ll", "h"},      // off and back on
        {"LRr", "h"},      {"!Ll", ""},
    };
    for (const auto& [script, expected] : cases) EXPECT_EQ(play(script), expected) << script;
    EXPECT_EQ(play("lLll", {.system = PlatformCode::Android}), "Ls") << "no hover on a touch screen";
}

TEST(PressReleaseInput, EachHostHasItsRuleForTheSelectSound) {
    using enum SelectSound;
    const std::tuple<SelectSound, Sound, const char*, const char*> cases[] = {
        // A release after a back sound, or a buy sound, from the right control.
        {UnlessLouder, Sound::menu_back, "RrLl", "hRhL"},
        {UnlessBack, Sound::menu_back, "RrLl", "hRhL"},
        {Always, Sound::menu_back, "RrLl", "hRshLs"},
        {UnlessLouder, Sound::menu_buy, "RrLl", "hRhL"},
        {UnlessBack, Sound::menu_buy, "RrLl", "hRshLs"},
        // The pressed control is gone when the press ends: only a screen sounds it.
        {UnlessLouder, Sound::menu_back, "LLx", "hs"},
        {UnlessBack, Sound::menu_back, "LLx", "h"},
        {Always, Sound::menu_back, "LLx", "h"},
        {UnlessLouder, Sound::menu_back, "L!x", "h"},  // but not once the press slid off
    };
    for (const auto& [rule, right_sound, script, expected] : cases) {
        EXPECT_EQ(play(script, {.rule = rule, .right_sound = right_sound}), expected)
            << script << " under rule " << static_cast<int>(rule) << " after "
            << sound_info(right_sound).file;
    }
}

TEST(PressReleaseInput, APressThatBeginsOnAControlLightsItForThatFrame) {
    FakePlatform machine;
    const Context context{machine.platform()};
    PressReleaseInput input;
    machine.input.touches[0].at = kLeft.centre();
    for (const bool first_frame : {true, false}) {
        machine.input.touches[0].report(true);
        machine.input.next_frame();
        input.poll(context, [&](PointerPass& pass) { pass.released(kLeft); });
        EXPECT_TRUE(input.pressed(kLeft));
        EXPECT_EQ(input.hovered(kLeft), first_frame);
    }
    EXPECT_EQ(machine.audio.played.size(), 1U);
}

TEST(PressReleaseInput, APressHeldUnderAWindowSelectsNothingOnceItCloses) {
    FakePlatform machine;
    const Context context{machine.platform()};
    PressReleaseInput input;
    machine.input.touches[0].at = kLeft.centre();
    machine.input.touches[0].report(true);
    machine.input.next_frame();
    input.cover(context);
    bool released = false;
    for (const bool held : {true, false}) {
        machine.input.touches[0].report(held);
        machine.input.next_frame();
        input.poll(context, [&](PointerPass& pass) { released |= pass.released(kLeft); });
        EXPECT_FALSE(input.pressed(kLeft));
    }
    EXPECT_FALSE(released);
    EXPECT_TRUE(machine.audio.played.empty());
}

}  // namespace
}  // namespace pockmire
