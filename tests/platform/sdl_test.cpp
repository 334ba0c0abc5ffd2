// The real back end, on SDL's offscreen display and its dummy sound device.

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/sdl/asset_files.hpp"
#include "platform/sdl/path_text.hpp"
#include "platform/sdl/pixels.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "ui/painter.hpp"

namespace pockmire {
namespace {

/// The system's graphics driver, which SDL loads for the window, keeps memory to the end.
struct DriverLeaks {
#ifdef __SANITIZE_ADDRESS__
    // While this lives, the leak checker ignores what its thread allocates.
    __lsan::ScopedDisabler disabler;
#endif
};

// Feeds made-up events into SDL's own queue, from which events.next_frame() takes them as it would
// those of a real user. The tests queue what happens within a frame, call next_frame() once, and
// then look at the input state.
struct OffscreenWindow : testing::Test {
    // Must stay the first member: it is then made before the window loads the driver and destroyed
    // after the window has closed.
    DriverLeaks unchecked;
    SdlWindow window{SdlWindow::Kind::Offscreen};
    SdlPads pads;
    // Is built from the window and the pads, so it must be declared after both.
    SdlEvents events{window, pads};

    [[nodiscard]] const Touch& pointer() const { return events.input().pointer(); }

    // SDL copies the event into its queue, so a pointer to this local is enough.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void button(bool down, int x, int y) {
        SDL_Event event{.type = Uint32{down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP}};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }
    static void move(int x, int y) {
        SDL_Event event{.type = SDL_MOUSEMOTION};
        event.motion.x = x;
        event.motion.y = y;
        push(event);
    }
    // The modifiers travel inside the key's own event, so Ctrl+V needs no event for Ctrl itself.
    static void key(bool down, SDL_Scancode code, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{.type = Uint32{down ? SDL_KEYDOWN : SDL_KEYUP}};
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym = {code, SDL_GetKeyFromScancode(code), modifiers, 0};
        push(event);
    }
};

TEST_F(OffscreenWindow, AClickOrKeyPressWithinOneFrameIsSeenWhereItWasMade) {
    button(true, 480, 270);
    move(1500, 900);
    button(false, 1500, 900);
    key(true, SDL_SCANCODE_SPACE);
    key(false, SDL_SCANCODE_SPACE);
    events.next_frame();
    // All five events were queued, yet this frame shows only the press, at the place of the press.
    // A game that looks once a frame would otherwise miss a quick click.
    EXPECT_TRUE(pointer().pressed && pointer().held);
    EXPECT_EQ(pointer().at.x, 480);
    EXPECT_EQ(pointer().at.y, 270);
    EXPECT_TRUE(events.input().keys[Key::Space].pressed);

    // The release that was held back comes out now, together with the place the pointer had moved
    // to.
    events.next_frame();
    EXPECT_TRUE(pointer().released && !pointer().held);
    EXPECT_EQ(pointer().at.x, 1500);
    EXPECT_TRUE(events.input().keys[Key::Space].released);
}

TEST_F(OffscreenWindow, FourFingersAreFollowedAndAFifthIsLeftOut) {
    // SDL gives a finger's place as a fraction of the window, from 0 to 1, so 0.5 down the window
    // is 540 of 1080 units.
    const auto finger = [](Uint32 type, SDL_FingerID id, float x) {
        SDL_Event event{.type = type};
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = 0.5F;
        push(event);
    };
    // Fingers 10 to 13 fill slots 0 to 3, at 0, 192, 384 and 576 units across. Finger 14 finds no
    // slot left.
    for (SDL_FingerID id = 0; id < 5; ++id) finger(SDL_FINGERDOWN, 10 + id, 0.1F * static_cast<float>(id));
    events.next_frame();
    // A reference to the live state, so it shows the new frame after each next_frame() below.
    const auto& touches = events.input().touches;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        EXPECT_TRUE(touches[slot].pressed) << slot;
        EXPECT_NEAR(touches[slot].at.x, 192.0 * static_cast<double>(slot), 0.01) << slot;
        EXPECT_NEAR(touches[slot].at.y, 540, 0.01);
    }

    finger(SDL_FINGERUP, 11, 0.5F);
    finger(SDL_FINGERUP, 14, 0.5F);  // the fifth, never followed
    // Slot 1 is the only one coming free, and in this frame it still has the release of finger 11
    // to show. The new finger's press therefore waits one frame, and then appears at 0.9 * 1920 =
    // 1728.
    finger(SDL_FINGERDOWN, 15, 0.9F);
    events.next_frame();
    EXPECT_TRUE(touches[1].released) << "the slot of the finger that went up";
    EXPECT_NEAR(touches[1].at.x, 960, 0.01) << "where it went up";
    events.next_frame();
    EXPECT_TRUE(touches[1].pressed) << "is the new finger's";
    EXPECT_NEAR(touches[1].at.x, 1728, 0.01);
    // Finger 13 is still down: the release of the finger that had no slot must not end another's
    // touch.
    EXPECT_TRUE(touches[3].held);

    // A quick tap that slides counts where it was made.
    finger(SDL_FINGERUP, 10, 0);
    // Shows the release of finger 10, after which slot 0 is free for the tap.
    events.next_frame();
    // Down at 0.25 and up at 0.75 within one frame: the press is reported at 480, and the release
    // a frame later at 1440.
    finger(SDL_FINGERDOWN, 16, 0.25F);
    finger(SDL_FINGERMOTION, 16, 0.75F);
    finger(SDL_FINGERUP, 16, 0.75F);
    events.next_frame();
    EXPECT_TRUE(touches[0].pressed);
    EXPECT_NEAR(touches[0].at.x, 480, 0.01);
    events.next_frame();
    EXPECT_TRUE(touches[0].released);
    EXPECT_NEAR(touches[0].at.x, 1440, 0.01);
}

TEST_F(OffscreenWindow, BackspaceAndPasteReachTheTextOnlyWhileItIsAsked) {
    SDL_SetClipboardText("Ana\nMaría");
    // Queues Backspace and both paste shortcuts, then returns the text of that one frame. Events
    // queued beforehand come first in it.
    const auto backspace_and_paste = [&] {
        key(true, SDL_SCANCODE_BACKSPACE);
        key(true, SDL_SCANCODE_V, KMOD_LCTRL);
        key(true, SDL_SCANCODE_INSERT, KMOD_LSHIFT);
        events.next_frame();
        return events.input().typed;
    };
    // Must come before the keys, which add to the text only while it is being asked for.
    window.set_text_input(true);
    SDL_Event typed{.type = SDL_TEXTINPUT};
    std::strcpy(typed.text.text, "ñ");
    push(typed);
    // Everything arrives in the order it was queued: the letter, Backspace as \b, then the
    // clipboard twice, once for each shortcut. The line break in the clipboard is kept.
    EXPECT_EQ(backspace_and_paste(), "ñ\bAna\nMaríaAna\nMaría");
    // Typed text lasts a single frame; if it stayed, a name field would take it in again and
    // again.
    events.next_frame();
    EXPECT_EQ(events.input().typed, "");
    window.set_text_input(false);
    EXPECT_EQ(backspace_and_paste(), "");
}

TEST_F(OffscreenWindow, ThePointerMapsRightlyAtEveryWindowSize) {
    SDL_Window* const sdl = SDL_RenderGetWindow(window.renderer());
    for (const bool stretched : {false, true}) {
        window.set_stretched(stretched);
        for (const auto& [width, height] :
             {std::pair{1280, 720}, {1000, 1000}, {2560, 1080}, {333, 777}, {1921, 1081}}) {
            SDL_SetWindowSize(sdl, width, height);
            // Lets the window's new size be taken in before the viewport is read.
            events.next_frame();
            const Box pixels = window.viewport_pixels();
            // Left plus right equals the width just when the margins on both sides are the same.
            ASSERT_EQ(pixels.left + pixels.right, width) << "centred";
            ASSERT_EQ(pixels.top + pixels.bottom, height);

            // Worked out here without the game's own mapping: the picture's corner and the window's middle.
            const double zoom_x = stretched ? width / 1920.0 : std::min(width / 1920.0, height / 1080.0);
            const double zoom_y = stretched ? height / 1080.0 : zoom_x;
            // At 1000 by 1000, not stretched, the zoom is 1000 / 1920, or about 0.521. The picture
            // is then 562.5 pixels high, with its upper edge at 218.75.
            const double corner_x = (width - 1920 * zoom_x) / 2;
            const double corner_y = (height - 1080 * zoom_y) / 2;
            move(static_cast<int>(corner_x), static_cast<int>(corner_y));
            events.next_frame();
            // The tolerance is one window pixel in game units, about 1.92 at a zoom of 0.521,
            // because the mouse can only stand on whole pixels.
            EXPECT_NEAR(pointer().at.x, 0, 1 / zoom_x) << width << "x" << height;
            EXPECT_NEAR(pointer().at.y, 0, 1 / zoom_y) << width << "x" << height;
            move(width / 2, height / 2);
            events.next_frame();
            EXPECT_NEAR(pointer().at.x, 960, 1 / zoom_x) << width << "x" << height;
            EXPECT_NEAR(pointer().at.y, 540, 1 / zoom_y) << width << "x" << height;
        }
    }
}

TEST_F(OffscreenWindow, PadsComeAndGoAndRumble) {
    // The offscreen window never has the focus, without which SDL holds a pad's buttons back.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    // Static, so that the callback can write to it without a capture, as a plain C function
    // pointer allows none.
    static Uint16 motor = 0;
    SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                .naxes = SDL_CONTROLLER_AXIS_MAX,
                                .nbuttons = SDL_CONTROLLER_BUTTON_MAX};
    pad.Rumble = [](void*, Uint16 low, Uint16) {
        motor = low;
        return 0;
    };
    // Returns an index into the list of devices, which can shift as others go, and not the lasting
    // instance id.
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Must come before the lookup below: SDL_JoystickFromInstanceID finds only a joystick that has
    // been opened, and it is this frame that opens the new pad.
    events.next_frame();
    ASSERT_TRUE(events.input().pads[0].connected);

    SDL_Joystick* const stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    events.next_frame();
    EXPECT_TRUE(events.input().pads[0].buttons[PadButton::Bottom].pressed);
    // The axis is scaled by 32767, so -32767 is already fully left.
    EXPECT_DOUBLE_EQ(events.input().pads[0].stick_x, -1);

    SdlSystem(pads).rumble(0, 0.5);
    // Half of 0xFFFF is 32767.5, which is cut to 0x7FFF.
    EXPECT_EQ(motor, 0x7FFF);

    // A pad whose buttons carry shapes takes a slot of its own kind.
    SDL_VirtualJoystickDesc shapes = pad;
    // SDL judges the type of a controller from these two ids, and this pair leads to a slot from
    // kFirstShapesPad on. Slot 1 stays empty, though it follows the first pad's.
    shapes.vendor_id = 0x054C;
    shapes.product_id = 0x05C4;
    const int second = SDL_JoystickAttachVirtualEx(&shapes);
    events.next_frame();
    EXPECT_TRUE(events.input().pads[kFirstShapesPad].connected);
    EXPECT_FALSE(events.input().pads[1].connected);
    // The pad attached last goes first: detaching the earlier one would move this one's index
    // down.
    SDL_JoystickDetachVirtual(second);

    SDL_JoystickDetachVirtual(device);
    events.next_frame();
    EXPECT_FALSE(events.input().pads[0].connected);
    EXPECT_FALSE(events.input().pads[kFirstShapesPad].connected);
    SdlSystem(pads).rumble(0, 1);  // a pad that has gone is left alone
}

TEST(Camera, TheBusyRingIsABandAlongTheRimFromTwelveCounterClockwise) {
    [[maybe_unused]] const DriverLeaks unchecked;
    // The process id keeps runs side by side from writing the same picture.
    const std::string file = testing::TempDir() + "pockmire-ring-" + std::to_string(getpid()) + ".png";
    Camera().shoot(
        [](Canvas& canvas) {
            draw_circular_bar(canvas, {960, 580}, 0.5, 1, {kWhite}, 20, 6);
        },
        file);
    const Surface shot = as_rgba(Surface(IMG_Load(file.c_str())));
    // Removed before the first check that can end the test, so a failure leaves no file behind.
    std::remove(file.c_str());
    ASSERT_TRUE(shot);
    // The bar is white, so one colour channel is enough to tell it from the dark ground.
    const auto red = [&](int x, int y) { return pixel_row(*shot, y)[x].r; };

    // Sorts a pixel as bar above 200, as ground below 50, and as a blurred edge between them.
    const auto look = [&](int x, int y) { return red(x, y) > 200 ? '#' : red(x, y) < 50 ? '.' : '~'; };
    const auto row = [&](int y) {
        std::string seen;
        // Looks at every second pixel from 938 to 982, which takes in the whole ring of radius 20
        // around 960 and a little more. The band spans 940 to 946, so it shows as three marks, at
        // 940, 942 and 944.
        for (int x = 938; x <= 982; x += 2) seen += look(x, y);
        return seen;
    };
    const auto column = [&](int x) {
        std::string seen;
        for (int y = 559; y <= 601; y += 2) seen += look(x, y);
        return seen;
    };
    // The left half: a band 6 units wide, a hole, and nothing on the right.
    EXPECT_EQ(row(580), ".###...................");
    // ~ an edge that takes in part of a pixel; OpenGL and the software renderer, which draws where the
    // system's renderer needs a window, round the edges half a pixel apart.
    EXPECT_THAT(column(957), testing::AnyOf(".###.............~###.", "~##~.............~##~."));
    // Three pixels right of the centre, where a half-full bar that ran clockwise would show.
    EXPECT_EQ(column(963), "......................");
}

/// Names the sound device before the audio opens one.
struct SoundDriver {
    explicit SoundDriver(const char* name) { SDL_setenv("SDL_AUDIODRIVER", name, 1); }
};

// SoundDriver is a base and not a member, because bases are made before members: the driver's name
// must be in the environment before the audio member opens the device.
struct SoundDevice : testing::Test, SoundDriver {
    explicit SoundDevice(const char* driver = "dummy") : SoundDriver(driver) {}
    ~SoundDevice() override {
        // The audio must close while SDL's sound system is still up. Left to itself, the member
        // would be destroyed only after this body.
        audio.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Must be declared before the audio, which is built from it.
    AssetFiles files;
    std::optional<SdlAudio> audio{std::in_place, files};
};

TEST_F(SoundDevice, EachInstanceHasItsGainAndMusicReplacesMusic) {
    audio->play(Sound::menu_sel, 0.25);
    audio->play(Sound::menu_sel, 0.75);
    audio->play(Sound::menu_back, 1);
    ASSERT_TRUE(audio->is_playing(Sound::menu_sel));
    // SDL_mixer's full volume is 128, so gains of 0.25 and 0.75 give 32 and 96. The first two
    // sounds take channels 0 and 1, and -1 asks for a volume without changing it.
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    EXPECT_EQ(Mix_Volume(1, -1), 96);
    // Reaches both instances of the sound, whatever gain each was started with.
    audio->set_gain(Sound::menu_sel, 1);
    EXPECT_EQ(Mix_Volume(0, -1), 128);
    EXPECT_EQ(Mix_Volume(1, -1), 128);

    audio->play(Sound::Menu, 0.5);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    // SDL_mixer plays one piece of music at a time, so the first must count as stopped from here
    // on.
    audio->play(Sound::Battle, 0.5);
    EXPECT_FALSE(audio->is_playing(Sound::Menu));
    EXPECT_TRUE(audio->is_playing(Sound::Battle));

    // Ends both instances of this sound, but neither the other effect nor the music.
    audio->stop(Sound::menu_sel);
    EXPECT_FALSE(audio->is_playing(Sound::menu_sel));
    EXPECT_TRUE(audio->is_playing(Sound::menu_back));
    EXPECT_TRUE(Mix_PlayingMusic());
    audio->stop_all();
    EXPECT_FALSE(audio->is_playing(Sound::menu_back));
    EXPECT_FALSE(audio->is_playing(Sound::Battle));
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SoundDevice, MusicStartsAgainAtItsEnd) {
    // Loaded a second time, apart from the audio's own copy, just to learn its length.
    const Handle<Mix_Music, Mix_FreeMusic> track(Mix_LoadMUS(files.sound(Sound::Menu).c_str()));
    const double length = Mix_MusicDuration(track.get());
    // Also catches the -1 that SDL_mixer returns when it can't tell the length, and makes sure
    // that half a second after the restart isn't the end again.
    ASSERT_GT(length, 1);
    audio->play(Sound::Menu, 1);
    // Starts 0.05 seconds before the end, so the wait below runs well past it and only a track
    // that begins again is still playing.
    ASSERT_EQ(Mix_SetMusicPosition(length - 0.05), 0);
    SDL_Delay(500);  // the device plays in real time
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(audio->is_playing(Sound::Menu));
}

struct NoSoundDevice : SoundDevice {
    // SDL finds no driver of this name, so no device opens; the constructor of the audio must bear
    // that without throwing.
    NoSoundDevice() : SoundDevice("no-such-device") {}
};

TEST_F(NoSoundDevice, TheGameRunsSilent) {
    // One effect and one piece of music, as the two take different ways through the mixer.
    for (const auto sound : {Sound::menu_sel, Sound::Menu}) {
        audio->play(sound, 1);
        audio->set_gain(sound, 0.5);
        EXPECT_FALSE(audio->is_playing(sound));
    }
    audio->tend();
    audio->stop_all();
}

TEST(AssetFiles, AMissingFileIsNamedWholeWithTheSystemsSeparators) {
    namespace fs = std::filesystem;
    // Of its own, so that a run beside it, from another build, doesn't take it away meanwhile.
    fs::path folder = fs::temp_directory_path() / fs::path(u8"Zoé 日本 assets");
    // Added to the name itself and not as a folder below it, since += joins without a separator.
    folder += fmt::format(" {}", std::random_device{}());
    fs::remove_all(folder);
    fs::create_directories(folder / "sounds");
    // On Windows the separator is a wide character, hence the cast.
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    const std::string named = utf8_name(folder) + separator;
    // The constructor throws at the first file it misses, so this returns that one message, or the
    // fixed words below if it finds them all.
    const auto missing = [&] {
        try {
            const AssetFiles files(folder);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("nothing missing");
    };

    // The font is looked for before any sound.
    EXPECT_EQ(missing(), "a game file is missing: " + named + "font.otf");
    // A single zero byte will do, as the check asks only whether the file is there. The stream
    // closes at the end of this statement.
    std::ofstream(folder / "font.otf").put('\0');
    std::string first_sound(sound_info(static_cast<Sound>(0)).file);  // as "music/Menu"
    // The table writes its names with a slash, so the expected path needs the system's separator
    // inside the name as well.
    std::ranges::replace(first_sound, '/', separator[0]);
    EXPECT_EQ(missing(), "a game file is missing: " + named + "sounds" + separator + first_sound + ".ogg");
    EXPECT_EQ(named.find(separator == "/" ? '\\' : '/'), std::string::npos) << named;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace pockmire
