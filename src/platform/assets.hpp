#pragma once

#include <span>
#include <string_view>

// The enums Sprite and Sound, written by the build: a misspelt asset does not compile.
#include "platform/asset_names.hpp"
#include "platform/geometry.hpp"

namespace pockmire {

/// One baked copy of a sprite: the part `area`, dense enough for scales up to `up_to_scale`.
struct SpriteLevel {
    double density;  // pixels a unit
    double up_to_scale;
    Box area;
};

/// Boxes and points are measured from the sprite's origin, at scale 1.
struct SpriteInfo {
    std::string_view name;
    int frames;
    Box bounds;
    Box box;  // for collisions
    std::span<const SpriteLevel> levels;
    std::span<const std::span<const Vec2>> outlines;  // one polygon a frame, or none
};

struct SoundInfo {
    std::string_view file;
    bool music;  // streamed, and loops
};

const SpriteInfo& sprite_info(Sprite sprite);
const SoundInfo& sound_info(Sound sound);

}  // namespace pockmire
