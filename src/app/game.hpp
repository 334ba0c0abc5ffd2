#pragma once

#include <memory>

#include "ui/context.hpp"
#include "ui/text_dialog.hpp"

namespace pockmire {

enum class MenuEntry;

/// The whole game on any platform: it launches, and leads from room to room.
class Game {
public:
    explicit Game(const Platform& platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// One frame: the room change and the replies that are due, then the room's step.
    void step();
    void draw(Canvas& canvas) const;

    [[nodiscard]] bool ended() const { return context_.room_change == RoomChange::End; }
    /// Why the game ended of itself, for the player, when it couldn't go on.
    [[nodiscard]] const std::optional<std::string>& failure() const { return context_.failure; }
    /// Once the game has ended, whoever ended it: a save that the disk refused is tried once more.
    /// What the player must be told, when something went wrong.
    [[nodiscard]] std::optional<std::string> close();
    [[nodiscard]] int frames_per_second() const;

    Context& context() { return context_; }
    Room& room() { return *room_; }

private:
    void launch();
    void change_room();
    /// The menu room, on what the room start finds in the save file; the end when the system won't give it.
    void enter_menu(MenuEntry entry);
    /// Ends the game when the system wouldn't give it the save file.
    bool refused(const SaveCheck& save);
    void step_text_dialog();

    Context context_;
    std::unique_ptr<Room> room_;
    std::optional<TextDialog> text_dialog_;
};

}  // namespace pockmire
