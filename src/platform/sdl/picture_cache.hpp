#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/sdl/asset_files.hpp"
#include "platform/sdl/handles.hpp"

namespace pockmire {

/// One frame of a sprite, ready to draw. Without a texture there is nothing to see in it.
struct Picture {
    /// A part of the picture: where it lies around the sprite's origin, and in the texture.
    struct Piece {
        Box units;
        Box texels;  // 0 to 1
    };

    Texture texture;
    Piece whole;
    std::vector<Piece> opaque;
    std::vector<Piece> translucent;
};

/// Loads pictures when they are first asked for, each no denser than it is drawn.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, const AssetFiles& files) : renderer_(renderer), files_(files) {}

    /// `zoom` is the screen's pixels to a unit.
    const Picture& get(Sprite sprite, int frame, double scale, double zoom);
    void clear() { pictures_.clear(); }

private:
    using Key = std::tuple<Sprite, int, std::size_t, int>;  // with frame, level and halvings

    [[nodiscard]] Picture load(const Key& key) const;

    SDL_Renderer* renderer_;
    const AssetFiles& files_;
    std::map<Key, Picture> pictures_;
};

}  // namespace pockmire
