#pragma once

#include "platform/audio.hpp"
#include "platform/canvas.hpp"
#include "platform/files.hpp"
#include "platform/input.hpp"
#include "platform/system.hpp"
#include "platform/web.hpp"
#include "platform/window.hpp"

namespace pockmire {

/// All that the game knows of the machine: real in platform/sdl, scripted in platform/fake.
struct Platform {
    Canvas& canvas;
    Audio& audio;
    const Input& input;
    Files& files;
    Web& web;
    Window& window;
    System& system;
};

}  // namespace pockmire
