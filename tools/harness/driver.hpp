#pragma once

#include <functional>
#include <memory>

#include "app/game.hpp"
#include "platform/fake/fake_platform.hpp"
#include "platform/ini.hpp"

namespace pockmire {

/// Lets `edit` change the save file on the disk, as a player with an editor would. False when it is missing.
template <typename Edit>
bool edit_save_file(Files& files, Edit edit) {
    const auto before = files.read(kSaveFile);
    if (!before) return false;
    Ini ini(*before);
    edit(ini);
    return files.write(kSaveFile, ini.to_text());
}

/// The state that a launch's game start leaves, for tests that look at the save file alone.
GlobalState started(const Platform& platform);

/// Plays the whole game on the fake platform, for tests and tools. Set the machine up, then launch.
class Driver : public FakePlatform {
public:
    using Setup = std::function<void(GlobalState&)>;

    Lang lang = Lang::English;  // of the player that write_save makes
    Web* other_web = nullptr;   // for the game to use in place of the fake one
    /// For tools that put the game on a real screen: where its pictures are loaded, and what ends a frame.
    Canvas* screen = &canvas;
    std::function<void()> after_step;

    /// Starts the game, or starts it again, on whatever the disk holds.
    void launch();
    /// Writes the save of a player who has been through the first launch and the tutorial and has
    /// the update check off, changed by `setup`.
    void write_save(const Setup& setup = {});
    /// write_save, launch, and on until the main menu is live.
    void open_menu(const Setup& setup = {});
    /// write_save, launch, and straight into the first frame of a run in the selected stage.
    /// `setup` also sees the launched game, so it can set what isn't saved.
    void start_run(const Setup& setup = {});

    void frames(int count = 1);
    /// Steps until `done` holds. False when it still doesn't after `limit` frames.
    bool until(const std::function<bool()>& done, int limit = 2000);
    bool until_seen(std::string_view text, int limit = 2000);

    // Each of these lets a frame pass for every change that it makes.
    void point(Vec2 at);
    void press(Vec2 at, int finger = 0);
    void release(int finger = 0);
    void click(Vec2 at);
    /// Clicks the topmost text that reads exactly so. Throws when there is none.
    void click(std::string_view label);
    void tap(Key key);
    /// Replaces the open text dialog's text and confirms it.
    void enter_text(std::string_view text);

    /// Draws the current frame and returns the record.
    const FakeCanvas& look();
    /// Whether some text on the screen contains this one.
    bool sees(std::string_view text);
    bool sees(Sprite sprite);
    /// How often the sound was started since audio.played was last cleared.
    [[nodiscard]] int heard(Sound sound) const;
    /// The save file as it is on the disk, and what the next launch would load from it. Throws if damaged.
    [[nodiscard]] Ini save_file() const;
    [[nodiscard]] Progress saved() const;

    Game& game() { return *game_; }
    Context& context() { return game_->context(); }
    GlobalState& global() { return context().global; }
    /// The current room, or null when it is of another kind.
    template <typename Kind>
    Kind* room() {
        return dynamic_cast<Kind*>(&game_->room());
    }

private:
    std::unique_ptr<Game> game_;
};

}  // namespace pockmire
