/*
 * Plays the game with random input and throws as soon as its state breaks a rule. Each turn of
 * play() sets the input, disturbs the surroundings, steps one frame and then checks the result.
 * The monkey, the saves it makes up and the server's replies all draw from one random source, so
 * adding or moving a single draw changes everything that follows for a given seed. The count of
 * lost frames links the parts: use_pointer() clears it at the main menu, disturb() restarts only
 * while it is 0, and check() raises it.
 */
#include "monkey/monkey.hpp"

#include <stdexcept>

#include "monkey/odd_server.hpp"

namespace pockmire {
namespace {

// Over an hour of play: by then any way out has been hit upon.
constexpr int kMostFramesLost = 100'000;

void be_anybody(GlobalState& global, Random& random) {
    Progress& progress = global.progress;
    for (const auto kind : {CurrencyKind::Chests, CurrencyKind::SummerCoins, CurrencyKind::HalloweenCoins}) {
        progress.add(kind, random.choose<Amount>({0, 1, 300, 20'000, kMaxAmount}));
    }
    for (const Item& item : ItemCatalogue::all()) {
        // Half of the items are granted, and a third of those are then selected, so an item is
        // selected here only after it has been granted.
        if (random.chance(1, 2)) continue;
        progress.grant(item);
        if (random.chance(1, 3)) progress.select(item);
    }
    for (int* stock : {&progress.decoys, &progress.trdecoys, &progress.indecoys, &progress.totems,
                       &progress.sttotems, &progress.intotems, &progress.timeskip}) {
        *stock = random.choose({0, 0, 1, 12, 98, kMaxStock});
    }
    progress.maxstam = random.below(6);
    progress.fortune = random.below(4);
    global.settings.tb_on = random.chance(1, 2);
    global.settings.autoshare = random.chance(1, 2);
    if (random.chance(1, 10)) global.settings.over = random.choose({0.03, 0.09, 0.2});
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : random_(seed) {
    // The game's seed is kept apart from the monkey's own: seed 3 gives the game 3 * 1048576 =
    // 3145728.
    driver_.system.seed = seed << 20U;
    // The handler holds this, so the monkey must stay where it was built.
    driver_.web.server = [this](const std::string& url) { return odd_reply(url, random_); };
    begin_afresh();
}

void Monkey::begin_afresh() {
    using enum PlatformCode;
    driver_.system.about.code = random_.choose({Linux, Linux, Windows, Android, IOS});
    driver_.lang = random_.choose({Lang::English, Lang::Spanish, Lang::Japanese});
    driver_.web.connected = random_.chance(4, 5);
    // The old files go first. One time in six no save takes their place, and the game launches as
    // if for the first time.
    driver_.files.contents.clear();
    if (random_.chance(5, 6)) driver_.write_save([&](GlobalState& global) { be_anybody(global, random_); });
    driver_.launch();
}

void Monkey::use_pointer() {
    // Finger 0 gets 5/6 of the turns and a quarter of the rest, 7/8 in all, while fingers 1 to 3
    // share what is left.
    const int finger = random_.chance(5, 6) ? 0 : random_.below(4);
    Touch& touch = driver_.input.touches[finger];
    if (touch.held) {
        if (random_.chance(1, 20))
            touch.at = touch.at + Vec2{random_.below(200) - 100.0, random_.below(200) - 100.0};
        // A held finger stays down on one turn in three, so a touch lasts one and a half of that
        // finger's turns on average.
        touch.report(random_.chance(1, 3));
    } else if (random_.chance(1, 6)) {
        // Buttons are drawn as shapes, so aiming at those finds them far sooner than chance would.
        const FakeCanvas& screen = driver_.look();
        for (const auto& text : screen.texts) seen.insert(text.text);
        // The version text together with a single cover is taken as the main menu with nothing on
        // top. It is looked for only when an idle finger is about to press, so the count can run
        // on for a while after the menu has appeared.
        if (std::any_of(screen.texts.begin(), screen.texts.end(),
                        [](const auto& t) { return t.text == "v0.10"; }) &&
            screen.covers.size() == 1) {
            frames_lost_ = 0;
        }
        const bool aims = !screen.shapes.empty() && random_.chance(4, 5);
        // The random points start at -40, so some presses land beyond the edge of the screen.
        touch.at = aims ? random_.choose(screen.shapes).bounds.centre()
                        : Vec2{random_.below(2000) - 40.0, random_.below(1160) - 40.0};
        touch.report(true);
    }
}

void Monkey::use_keys_and_pad() {
    Input& input = driver_.input;
    const auto flip = [](ButtonState& button) { button.report(!button.held); };
    if (random_.chance(1, 4)) {
        using enum Key;
        flip(input.keys[random_.choose({Left, Right, A, D, Shift, Control, Space, Up, Down, Enter})]);
    }
    if (random_.chance(1, 400)) flip(input.keys[random_.choose({Key::Escape, Key::Backspace})]);
    if (random_.chance(1, 40)) input.wheel = random_.choose({-1, 1});
    if (random_.chance(1, 200)) {
        Pad& pad = input.pads[random_.choose({0, 2, 5})];
        pad.connected = random_.chance(2, 3);
        pad.stick_x = random_.choose({-1.0, 0.0, 0.0, 1.0});
        flip(pad.buttons.all[random_.below(static_cast<int>(PadButton::Count))]);
    }
    if (driver_.context().text_request && random_.chance(1, 3)) {
        // Among the choices are backspaces, a byte that isn't valid UTF-8, and the quote, line
        // break and brackets that have a meaning in ini files.
        input.typed = random_.choose({"ABCDEFGHIJ0123456789", "\b\b\b", "Wenla", "ñ 名\xff", "\"\n[PDI]"});
    }
}

void Monkey::disturb() {
    Input& input = driver_.input;
    // Focus is lost about once in 3000 frames, and then returns with an even chance on each frame.
    input.focused = !random_.chance(1, input.focused ? 3000 : 2);
    input.suspended = random_.chance(1, 10'000);
    if (random_.chance(1, 5000)) driver_.web.connected = random_.chance(4, 5);
    // Once silent, the web stays so for 300 frames on average, long enough for requests to be left
    // waiting.
    driver_.web.silent = driver_.web.silent ? random_.chance(299, 300) : random_.chance(1, 5000);
    if (random_.chance(1, 5000)) driver_.window.full = !driver_.window.full;
    // Rarely enough not to hide a dead end, which is counted across these.
    if (frames_lost_ == 0 && random_.chance(1, 100)) driver_.launch();
    // check() has raised the count since the last frame unless the room was changing. A 0 here
    // therefore means such a change, or that use_pointer() has just seen the main menu, which is
    // why it must run before this.
    if (frames_lost_ == 0 && random_.chance(1, 300)) begin_afresh();
}

void Monkey::check() {
    const Progress& progress = driver_.global().progress;
    if (std::min({progress.money, progress.evsummermoney, progress.evhalloweenmoney}) < 0) {
        throw std::runtime_error("a balance is below 0");
    }
    if (std::min({progress.decoys, progress.trdecoys, progress.indecoys, progress.totems, progress.sttotems,
                  progress.intotems, progress.timeskip}) < 0) {
        throw std::runtime_error("a stock is below 0");
    }
    // The exchange stores the new count and gives back the old one, so the save is read only after
    // a frame that wrote files. The result is dropped because loading it is the test.
    if (std::exchange(checked_writes_, driver_.files.writes) != driver_.files.writes &&
        driver_.files.exists(kSaveFile)) {
        static_cast<void>(driver_.saved());
    }
    frames_lost_ = driver_.context().room_change == RoomChange::None ? frames_lost_ + 1 : 0;
    if (frames_lost_ > kMostFramesLost) {
        std::string texts;
        for (const auto& text : driver_.look().texts) texts += " | " + text.text;
        throw std::runtime_error("no way out of the screen" + texts);
    }
}

void Monkey::play(std::int64_t frames) {
    for (; frames > 0; --frames) {
        use_pointer();
        use_keys_and_pad();
        disturb();
        driver_.frames();
        // Nothing here reads the sounds, and over a long run the list would keep growing.
        driver_.audio.played.clear();
        check();
        // A game that has ended is launched on the files it left, without begin_afresh(), so its
        // own save is loaded again.
        if (driver_.game().ended()) driver_.launch();
    }
}

}  // namespace pockmire
