/*
 * Picks the stored level and the number of halvings that suit the drawn size, and keeps one
 * picture for each such combination. Loading trims the image to its visible part, so the texture
 * holds less than the file, and pieces are mapped separately to the sprite's units and to that
 * smaller texture.
 */
#include "platform/sdl/picture_cache.hpp"

#include <SDL_image.h>

#include "platform/sdl/pixels.hpp"
#include "platform/viewport.hpp"

namespace pockmire {
namespace {

// Takes the first level that reaches the scale, or the last when none does, so levels must rise in
// scale. The slack keeps a rounding error from choosing the next one.
std::size_t level_for(const SpriteInfo& info, double scale) {
    constexpr double kSlack = 1e-6;
    std::size_t level = 0;
    while (level + 1 < info.levels.size() && scale > info.levels[level].up_to_scale + kSlack) ++level;
    return level;
}

/// Linear filtering shimmers once it skips pixels, so a picture drawn small is reduced first.
int halvings_for(double density, double wanted) {
    constexpr int kMost = 4;
    constexpr double kLargestShrink = 1.8;
    int halvings = 0;
    // A density of 4 wanted at 1 is halved to 2, still above 1.8, and then to 1: two halvings.
    while (halvings < kMost && density > wanted * kLargestShrink) {
        density /= 2;
        ++halvings;
    }
    return halvings;
}

Box to_box(const SDL_Rect& rect) {
    return Box{0, 0, 1.0 * rect.w, 1.0 * rect.h}.moved({1.0 * rect.x, 1.0 * rect.y});
}

}  // namespace

const Picture& PictureCache::get(Sprite sprite, int frame, double scale, double zoom) {
    const SpriteInfo& info = sprite_info(sprite);
    const std::size_t level = level_for(info, scale);
    // The frame wraps both ways: of 8 frames, -1 becomes 7 and 8 becomes 0.
    const Key key{sprite, (frame % info.frames + info.frames) % info.frames, level,
                  halvings_for(info.levels[level].density, scale * zoom)};
    const auto found = pictures_.find(key);
    // Map entries stay put when others are added, so the reference holds until clear().
    return found != pictures_.end() ? found->second : pictures_.emplace(key, load(key)).first->second;
}

Picture PictureCache::load(const Key& key) const {
    const auto [sprite, frame, level, halvings] = key;
    const std::string file = files_.picture(sprite, frame, level);
    Surface surface = as_rgba(Surface(required(IMG_Load(file.c_str()), "can't read " + file)));
    for (int count = 0; count < halvings; ++count) surface = halved(*surface);

    const SDL_Rect part = visible_part(*surface);
    if (part.w == 0) return {};
    // Must come before the upload, since filtering also reads the colour of clear pixels.
    bleed_edges(*surface, part);

    const Box area = sprite_info(sprite).levels[level].area;
    const auto piece = [&](const SDL_Rect& rect) {
        return Picture::Piece{map_box(to_box(rect), to_box({0, 0, surface->w, surface->h}), area),
                              map_box(to_box(rect), to_box(part), {0, 0, 1, 1})};
    };
    Picture picture{.whole = piece(part)};
    const Coverage covered = coverage(*surface, part);
    for (const SDL_Rect& rect : covered.opaque) picture.opaque.push_back(piece(rect));
    for (const SDL_Rect& rect : covered.translucent) picture.translucent.push_back(piece(rect));

    picture.texture.reset(required(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, part.w, part.h),
        "can't hold " + file));
    SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
    // Starts at the part's first pixel but steps by the full surface's pitch, which skips the
    // columns outside the part.
    SDL_UpdateTexture(picture.texture.get(), nullptr, pixel_row(*surface, part.y) + part.x, surface->pitch);
    return picture;
}

}  // namespace pockmire
