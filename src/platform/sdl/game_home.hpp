#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace pockmire {

/// Another game runs from the same folder already; two would write over each other's progress.
class AlreadyRunning : public std::runtime_error {
public:
    AlreadyRunning() : std::runtime_error("Pockmire is already running.") {}
};

/// The system around the game for as long as it runs: the game's own folder in the user's data folder as
/// the working folder, for the save file and the stand-in server's state; one game at a time; and in a
/// game built for the stand-in server, that server beside it, where no launcher script starts it.
class GameHome {
public:
    /// Throws AlreadyRunning, or std::runtime_error with a message for the player.
    GameHome();
    ~GameHome();
    GameHome(const GameHome&) = delete;
    GameHome& operator=(const GameHome&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Tells the player in a line or two why the game can't run: on the error output, and where nobody can
/// read that, in a message box as well.
void tell_player(const std::string& line);

}  // namespace pockmire
