#include <exception>
#include <optional>
#include <string>

#include "app/frame_loop.hpp"
#include "platform/sdl/game_home.hpp"
#include "platform/sdl/sdl_platform.hpp"

namespace {

/// Plays until the player or the game ends it; then why the game ended of itself, if it did.
std::optional<std::string> play() {
    using namespace pockmire;
    const GameHome home;
    SdlPlatform machine;
    Game game(machine.platform());
    play_at_pace(machine, game);
    return game.close();
}

}  // namespace

int main() {
    using namespace pockmire;
    try {
        // The window is gone by the time the player is told.
        if (const auto failure = play()) {
            tell_player(*failure);
            return 1;
        }
    } catch (const AlreadyRunning& refusal) {
        tell_player(refusal.what());
        return 1;
    } catch (const std::exception& error) {
        tell_player(std::string("Pockmire: ") + error.what());
        return 1;
    }
    return 0;
}
