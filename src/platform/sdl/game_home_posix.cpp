#include <cstdio>

#include "platform/sdl/game_home.hpp"

namespace pockmire {

// The launcher script has made the folder, locked it, gone into it and started the server.
struct GameHome::Parts {};

GameHome::GameHome() = default;

GameHome::~GameHome() = default;

void tell_player(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace pockmire
