#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/colour.hpp"
#include "platform/geometry.hpp"

namespace pockmire {

// These two are inline: the shapes make tens of thousands of vertices a frame.
inline SDL_Color to_sdl(Colour colour, double alpha) {
    return {colour.red, colour.green, colour.blue,
            static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

inline SDL_Vertex vertex(Vec2 at, SDL_Color colour, Vec2 texel = {}) {
    return {{static_cast<float>(at.x), static_cast<float>(at.y)},
            colour,
            {static_cast<float>(texel.x), static_cast<float>(texel.y)}};
}

/// The triangles of one frame, in pixels. Holding them back until the frame is complete lets it
/// drop what is hidden, merge full-screen layers, and tell when nothing has changed.
class DrawList {
public:
    void start(const Box& viewport);
    void set_clip(const Box& clip);

    /// What the following triangles are drawn with.
    void use(SDL_Texture* texture, bool blend = true);
    void triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    /// The corners go round the quad.
    void quad(const std::array<SDL_Vertex, 4>& corners);
    void rectangle(const Box& box, SDL_Color top, SDL_Color bottom, const Box& texels = {});
    void cover(Colour colour, double alpha);
    /// Drops what is drawn so far when an opaque, upright quad over `pixels` will hide all of it.
    void hide_under(const Box& pixels);

    void render(SDL_Renderer* renderer) const;
    bool operator==(const DrawList& other) const;

private:
    struct Batch {
        SDL_Texture* texture;
        bool blend;
        std::array<int, 4> clip;
        std::size_t first;  // of its vertices

        bool operator==(const Batch&) const = default;
    };

    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> vertices_;
    Box viewport_;
    std::array<int, 4> clip_{};
    std::array<int, 4> whole_clip_{};
    std::size_t cover_end_ = 0;  // the number of vertices just after the last cover
};

}  // namespace pockmire
