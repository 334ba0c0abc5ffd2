#pragma once

#include <vector>

#include "platform/sdl/handles.hpp"

namespace pockmire {

// Work on surfaces in SDL_PIXELFORMAT_RGBA32.

Surface as_rgba(Surface surface);
SDL_Color* pixel_row(const SDL_Surface& surface, int y);

/// Half the size, each pixel the mean of four. Transparent pixels lend no colour.
Surface halved(const SDL_Surface& surface);

/// The rectangle around all that isn't transparent, with a pixel of margin; empty when nothing is.
SDL_Rect visible_part(const SDL_Surface& surface);

/// Gives transparent pixels a visible neighbour's colour, so that filtering leaves no dark fringe.
void bleed_edges(const SDL_Surface& surface, const SDL_Rect& part);

/// Rectangles that together cover what is visible. A software rasteriser pays by the pixel, and
/// less for one that needs no blending.
struct Coverage {
    std::vector<SDL_Rect> opaque;
    std::vector<SDL_Rect> translucent;
};
Coverage coverage(const SDL_Surface& surface, const SDL_Rect& part);

}  // namespace pockmire
