/*
 * Plays the game on a fake platform by building a Game over it and stepping it frame by frame.
 * write_save prepares the disk, launch builds the game from it, and the input methods change the
 * fake input and then call frames, where the stepping is done. look draws into the shared canvas
 * without stepping, and sees and the click on a label search that drawing. Without a launch there
 * is no game, so stepping, drawing and the state accessors need one first.
 */
#include "harness/driver.hpp"

#include <stdexcept>

#include "gamedata/start_up.hpp"

namespace pockmire {

GlobalState started(const Platform& platform) {
    GlobalState global;
    static_cast<void>(game_start(platform, global));
    return global;
}

void Driver::launch() {
    Web& used = other_web != nullptr ? *other_web : web;
    // The new game is built before the old one is destroyed. References taken from the old one,
    // such as global() or a room, are dead after this, while the fake disk, input and audio carry
    // on.
    game_ = std::make_unique<Game>(Platform{*screen, audio, input, files, used, window, system});
}

void Driver::write_save(const Setup& setup) {
    // Removed so that the game start makes a new player instead of loading an earlier one, and
    // again below so that nothing it wrote mixes with this save.
    files.remove(kSaveFile);
    GlobalState state = started(platform());
    state.settings.lang = lang;
    state.settings.username = "Runner";
    state.settings.tutorial = Tutorial::Finished;
    state.settings.checkupdate = false;
    if (setup) setup(state);
    files.remove(kSaveFile);
    save_gamedata(files, state);
}

void Driver::open_menu(const Setup& setup) {
    constexpr int kStartUpFrames = 32;
    write_save(setup);
    launch();
    frames(kStartUpFrames);
}

void Driver::start_run(const Setup& setup) {
    write_save(setup);
    launch();
    // setup runs a second time, now on the live state. Progress is cleared before that, so a setup
    // that adds 5 to the money adds it once, not twice.
    global().progress = {};
    if (setup) setup(global());
    audio.stop_all();
    // Forgets the sounds of the start-up, so that heard counts from the run's first frame.
    audio.played.clear();
    global().rm = stage_room(global().progress.map);
    context().room_change = RoomChange::Enter;
    frames();
}

void Driver::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Time moves on before the step, by a millionth-based share of a second: about 16,667 at
        // 60 frames a second. The rate is asked for anew on each frame. The wheel and the typed
        // text are cleared after the step, so they reach one frame only.
        system.clock += 1'000'000 / game_->frames_per_second();
        audio.next_frame();
        input.next_frame();
        game_->step();
        input.wheel = 0;
        input.typed.clear();
        if (after_step) after_step();
    }
}

bool Driver::until(const std::function<bool()>& done, int limit) {
    for (; !done(); frames()) {
        // A limit of 3 allows three frames and four tests of done, the first before any frame.
        // With 0 only the present state is tested.
        if (limit-- == 0) return false;
    }
    return true;
}

bool Driver::until_seen(std::string_view text, int limit) {
    return until([&] { return sees(text); }, limit);
}

void Driver::point(Vec2 at) {
    // Leaves the finger up or down as it was, so after a press this is a drag.
    input.touches[0].at = at;
    frames();
}

void Driver::press(Vec2 at, int finger) {
    input.touches[finger].at = at;
    input.touches[finger].report(true);
    frames();
}

void Driver::release(int finger) {
    input.touches[finger].report(false);
    frames();
}

void Driver::click(Vec2 at) {
    press(at);
    release();
}

void Driver::click(std::string_view label) {
    const auto& texts = look().texts;
    // Searches from the back, since what is drawn last lies on top. The position is passed on by
    // value, so later drawings can't change it.
    const auto found =
        std::find_if(texts.rbegin(), texts.rend(), [&](const auto& t) { return t.text == label; });
    if (found == texts.rend()) throw std::runtime_error("nothing on the screen reads " + std::string(label));
    click(found->at);
}

void Driver::tap(Key key) {
    // Down and up are both reported before the next frame, whereas click gives each a frame of its
    // own.
    input.keys[key].report(true);
    input.keys[key].report(false);
    frames(2);
}

void Driver::enter_text(std::string_view text) {
    // One backspace for each char of the present text, then the new one: over Runner that is six.
    // The first frame of the tap takes in the text together with the key.
    input.typed = std::string(context().text_request.value().text.size(), '\b').append(text);
    tap(Key::Enter);
}

const FakeCanvas& Driver::look() {
    // Emptied first, so that the record holds one drawing only. The result refers to the shared
    // canvas, so the next look, sees or click on a label overwrites it.
    canvas = {};
    game_->draw(canvas);
    return canvas;
}

bool Driver::sees(std::string_view text) {
    const auto& texts = look().texts;
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& t) { return t.text.find(text) != std::string::npos; });
}

bool Driver::sees(Sprite sprite) {
    const auto& sprites = look().sprites;
    return std::any_of(sprites.begin(), sprites.end(),
                       [&](const auto& drawn) { return drawn.sprite == sprite; });
}

int Driver::heard(Sound sound) const {
    const auto is_it = [&](const FakeAudio::Played& played) { return played.sound == sound; };
    return static_cast<int>(std::count_if(audio.played.begin(), audio.played.end(), is_it));
}

Ini Driver::save_file() const {
    // A missing file is read as empty text and isn't an error here.
    return Ini(files.read(kSaveFile).value_or(""));
}

Progress Driver::saved() const {
    Progress progress;
    if (!load_gamedata(files, progress)) throw std::runtime_error("the save file is damaged");
    return progress;
}

}  // namespace pockmire
