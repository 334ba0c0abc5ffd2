#include <exception>
#include <string>

#include "app/frame_loop.hpp"
#include "platform/sdl/game_home.hpp"
#include "platform/sdl/sdl_platform.hpp"

int main() {
    using namespace pockmire;
    try {
        const GameHome home;
        SdlPlatform machine;
        Game game(machine.platform());
        play_at_pace(machine, game);
    } catch (const AlreadyRunning& refusal) {
        tell_player(refusal.what());
        return 1;
    } catch (const std::exception& error) {
        tell_player(std::string("Pockmire: ") + error.what());
        return 1;
    }
    return 0;
}
