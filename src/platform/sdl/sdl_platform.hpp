#pragma once

#include <functional>
#include <memory>

#include "platform/platform.hpp"

namespace pockmire {

using DrawFrame = std::function<void(Canvas&)>;

/// The real machine. The constructor throws, with a message for the player, when the game can't run.
class SdlPlatform {
public:
    SdlPlatform();
    ~SdlPlatform();

    Platform platform();
    /// Reads the next frame's input. False when the player has closed the window.
    bool next_frame();
    void show(const DrawFrame& draw);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The real renderer without a display, for pictures of the game.
class Camera {
public:
    Camera();
    ~Camera();

    void shoot(const DrawFrame& draw, const std::string& png_file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pockmire
