/*
 * Prepares pictures for filtered drawing, working on surfaces of four bytes a pixel in the order
 * of SDL_Color, which as_rgba() provides. The other functions read pixels through pixel_row() and
 * rely on that format. Trimming, reducing and filling in edge colours all treat alpha as what
 * makes a pixel count, and coverage() then sorts the trimmed part into opaque and translucent
 * rectangles.
 */
#include "platform/sdl/pixels.hpp"

#include <algorithm>

namespace pockmire {
namespace {

constexpr int kCell = 32;

enum class Fill { Empty, Translucent, Opaque };

/// Looks one pixel beyond the cell, as far as filtering reaches.
Fill fill_of(const SDL_Surface& surface, const SDL_Rect& cell) {
    Uint8 any = 0;
    Uint8 all = 255;
    const int right = std::min(cell.x + cell.w + 1, surface.w);
    for (int y = std::max(cell.y - 1, 0); y < std::min(cell.y + cell.h + 1, surface.h); ++y) {
        const SDL_Color* row = pixel_row(surface, y);
        for (int x = std::max(cell.x - 1, 0); x < right; ++x) {
            any |= row[x].a;
            all &= row[x].a;
        }
        // A mix is certain once some alpha is above 0 and some below 255, so the remaining rows
        // needn't be read.
        if (any != 0 && all != 255) return Fill::Translucent;
    }
    return any == 0 ? Fill::Empty : Fill::Opaque;
}

// Grows a rectangle that ends right above the run and has the same columns, so that fewer pieces
// are drawn: a run at y 32 joins one of height 32 at y 0 when x and width match.
void add_run(std::vector<SDL_Rect>& rectangles, const SDL_Rect& run) {
    const auto above = std::find_if(rectangles.begin(), rectangles.end(), [&](const SDL_Rect& other) {
        return other.x == run.x && other.w == run.w && other.y + other.h == run.y;
    });
    if (above == rectangles.end()) {
        rectangles.push_back(run);
    } else {
        above->h += run.h;
    }
}

// Colours are weighted by alpha, so clear pixels don't darken the result. One opaque white pixel
// among three clear ones gives white with alpha 255 / 4 = 63.
SDL_Color mean(std::initializer_list<SDL_Color> pixels) {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    for (const SDL_Color pixel : pixels) {
        red += pixel.r * pixel.a;
        green += pixel.g * pixel.a;
        blue += pixel.b * pixel.a;
        alpha += pixel.a;
    }
    if (alpha == 0) return {};
    return {static_cast<Uint8>(red / alpha), static_cast<Uint8>(green / alpha),
            static_cast<Uint8>(blue / alpha), static_cast<Uint8>(alpha / static_cast<int>(pixels.size()))};
}

}  // namespace

// Takes over the surface, which must not be null, and hands the same one back when no conversion
// is needed.
Surface as_rgba(Surface surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(required(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            "can't convert a picture"));
}

// Rows may be padded, so the step is the pitch and not the width; it is counted in pixels of four
// bytes.
SDL_Color* pixel_row(const SDL_Surface& surface, int y) {
    return static_cast<SDL_Color*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4);
}

Surface halved(const SDL_Surface& surface) {
    Surface half(required(SDL_CreateRGBSurfaceWithFormat(0, (surface.w + 1) / 2, (surface.h + 1) / 2, 32,
                                                         SDL_PIXELFORMAT_RGBA32),
                          "can't reduce a picture"));
    for (int y = 0; y < half->h; ++y) {
        const SDL_Color* upper = pixel_row(surface, 2 * y);
        const SDL_Color* lower = pixel_row(surface, std::min(2 * y + 1, surface.h - 1));
        SDL_Color* row = pixel_row(*half, y);
        for (int x = 0; x < half->w; ++x) {
            const int left = 2 * x;
            // An odd last column is paired with itself: a width of 5 gives 3 columns, and the last
            // reads column 4 twice instead of running past the row.
            const int right = std::min(left + 1, surface.w - 1);
            row[x] = mean({upper[left], upper[right], lower[left], lower[right]});
        }
    }
    return half;
}

SDL_Rect visible_part(const SDL_Surface& surface) {
    SDL_Rect part{};
    for (int y = 0; y < surface.h; ++y) {
        const SDL_Color* row = pixel_row(surface, y);
        int first = 0;
        int last = surface.w - 1;
        while (first <= last && row[first].a == 0) ++first;
        while (last > first && row[last].a == 0) --last;
        // One pixel of margin on every side: visible pixels 4 to 6 give x 3 and width 5, so
        // columns 3 to 7. A row without visible pixels has `first` past `last` and adds nothing.
        const SDL_Rect with_margin{first - 1, y - 1, last - first + 3, 3};
        if (first <= last) SDL_UnionRect(&part, &with_margin, &part);
    }
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect inside{};
    // Cuts off margins that stick out of the surface. A wholly clear surface gives a width of 0,
    // which callers test for.
    return SDL_IntersectRect(&part, &whole, &inside) == SDL_TRUE ? inside : SDL_Rect{};
}

void bleed_edges(const SDL_Surface& surface, const SDL_Rect& part) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        const SDL_Color* above = pixel_row(surface, std::max(y - 1, 0));
        const SDL_Color* below = pixel_row(surface, std::min(y + 1, surface.h - 1));
        SDL_Color* row = pixel_row(surface, y);
        for (int x = part.x; x < part.x + part.w; ++x) {
            if (row[x].a != 0) continue;
            const SDL_Color left = row[std::max(x - 1, 0)];
            const SDL_Color right = row[std::min(x + 1, surface.w - 1)];
            if ((above[x].a | below[x].a | left.a | right.a) == 0) continue;
            row[x] = mean({above[x], below[x], left, right});
            // The pixel stays invisible and takes only a colour. Since mean() ignores colours of
            // zero alpha, pixels filled earlier in this pass don't spread further.
            row[x].a = 0;
        }
    }
}

Coverage coverage(const SDL_Surface& surface, const SDL_Rect& part) {
    Coverage result;
    const int right = part.x + part.w;
    for (int y = part.y; y < part.y + part.h; y += kCell) {
        // Cells at the right and bottom are cut to the part: a width of 70 gives cells of 32, 32
        // and 6.
        SDL_Rect run{part.x, y, 0, std::min(kCell, part.y + part.h - y)};
        Fill running = Fill::Empty;
        const auto end_run = [&] {
            // Empty runs are dropped, but their width still moves the start of the next run past
            // them.
            if (running != Fill::Empty)
                add_run(running == Fill::Opaque ? result.opaque : result.translucent, run);
            run = {run.x + run.w, y, 0, run.h};
        };
        for (int x = part.x; x < right; x += kCell) {
            const SDL_Rect cell{x, y, std::min(kCell, right - x), run.h};
            const Fill fill = fill_of(surface, cell);
            // The old run must be closed before `running` changes, as end_run() chooses the list
            // by it.
            if (fill != running) end_run();
            running = fill;
            run.w += cell.w;
        }
        // The row's last run has no following cell to close it.
        end_run();
    }
    return result;
}

}  // namespace pockmire
