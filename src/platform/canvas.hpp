#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/assets.hpp"
#include "platform/colour.hpp"
#include "platform/geometry.hpp"

namespace pockmire {

/// Everywhere on the canvas an alpha above 1 is opaque and one of 0 or less draws nothing.
struct Paint {
    Colour colour = kWhite;
    double alpha = 1;
    /// Makes a gradient: to the bottom of a box, or to the rim of a disc.
    std::optional<Colour> to;
};

struct SpriteStyle {
    int frame = 0;  // wraps around
    Scale scale;
    double angle = 0;  // degrees, counter-clockwise
    Colour tint = kWhite;
    double alpha = 1;
};

enum class Align { Left, Centre, Right };

/// A text is centred vertically on its anchor, as one block when it has several lines.
struct TextStyle {
    Scale scale;
    Colour colour = kWhite;
    double alpha = 1;
    Align align = Align::Centre;
    double max_width = 0;  // a wider line is squeezed to this; 0 for no limit
};

class Canvas {
public:
    virtual ~Canvas() = default;

    /// Which rectangle of units fills the screen from now on. Each frame starts with kScreen.
    virtual void set_view(const Box& view) = 0;
    virtual void set_clip(const std::optional<Box>& clip) = 0;

    virtual void sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) = 0;
    /// UTF-8; "#" ends a line.
    virtual void text(std::string_view text, Vec2 at, const TextStyle& style) = 0;
    /// The width of one line at scale 1.
    virtual double text_width(std::string_view line) = 0;

    /// A layer over the whole screen.
    virtual void cover(Colour colour, double alpha) = 0;
    virtual void fill_box(const Box& box, double radius, const Paint& paint) = 0;
    /// A line of the given width along the inside of the box's edge.
    virtual void outline_box(const Box& box, double radius, double width, const Paint& paint) = 0;
    virtual void fill_triangle(const std::array<Vec2, 3>& corners, const Paint& paint) = 0;
    virtual void fill_disc(Vec2 centre, double radius, const Paint& paint) = 0;
    /// A band along the inside of the radius, from 12 o'clock counter-clockwise.
    virtual void ring(Vec2 centre, double radius, double width, double degrees, const Paint& paint) = 0;

    /// Pictures load when first drawn. Prefetching moves that wait to a moment where it can't be seen.
    virtual void prefetch(Sprite sprite, int frame, double scale) = 0;
    virtual void flush_textures() = 0;
};

}  // namespace pockmire
