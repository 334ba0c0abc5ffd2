/*
 * Draws shapes with soft edges by letting the alpha fall to nothing across the outline. A rounded
 * shape or a triangle first becomes an Edge, its points in order, each knowing how it moves when
 * the outline grows by a pixel. The fill and stroke helpers then lay bands of quads between two
 * offsets of that edge, whatever the shape. A band joins only neighbouring points, so a closed
 * shape has to repeat its first point at the end.
 */
#include "platform/sdl/smooth_shapes.hpp"

#include <numbers>

namespace pockmire {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// A point of a shape's edge, and the way in which it moves when the edge moves out by a pixel.
struct EdgePoint {
    Vec2 at;
    // Not always of length 1: a triangle's corner moves further than its sides do.
    Vec2 outward;
    Colour colour;
};
using Edge = std::vector<EdgePoint>;

/// Counter-clockwise from 12 o'clock.
Vec2 direction(double turns) {
    // With y growing downwards, 0 turns give (0, -1), the top, and a quarter turn gives (-1, 0),
    // the left.
    return {-std::sin(turns * kTurn), -std::cos(turns * kTurn)};
}

Colour between(const Paint& paint, double share) {
    const Colour to = paint.to.value_or(paint.colour);
    const auto mix = [&](double a, double b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(share, 0.0, 1.0)));
    };
    return {mix(paint.colour.red, to.red), mix(paint.colour.green, to.green),
            mix(paint.colour.blue, to.blue)};
}

// On whole pixels a straight side fades exactly from one pixel's centre to the next, so it stays
// sharp.
Box snapped(const Box& box) {
    return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

Edge box_edge(const Box& box, double radius, const Paint& paint) {
    // At most half the shorter side, or the corners' centres would pass each other.
    radius = std::max(std::min({radius, box.width() / 2, box.height() / 2}), 0.0);
    const Box inner = box.grown(-radius);
    // In the order in which direction() turns: the first quarter runs from the top to the left, so
    // the top left corner comes first.
    const Vec2 centres[] = {{inner.left, inner.top},
                            {inner.left, inner.bottom},
                            {inner.right, inner.bottom},
                            {inner.right, inner.top}};
    // Finer for larger corners, but slowly: a radius of 16 gives 5 steps, so 6 points in each
    // corner.
    const int steps = 1 + static_cast<int>(std::sqrt(radius));
    Edge edge;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 outward = direction((corner + 1.0 * step / steps) / 4);
            const Vec2 at = centres[corner] + outward * radius;
            edge.push_back({at, outward, between(paint, (at.y - box.top) / std::max(box.height(), 1.0))});
        }
    }
    edge.push_back(edge.front());
    return edge;
}

Edge arc_edge(const Box& box, double turns, Colour colour) {
    // A full circle 100 pixels wide gets 54 steps. With turns at 1 the last point falls on the
    // first and closes the edge.
    const int steps = 4 + static_cast<int>(turns * 5 * std::sqrt(box.width()));
    Edge edge;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 outward = direction(turns * step / steps);
        edge.push_back(
            {box.centre() + Vec2{outward.x * box.width(), outward.y * box.height()} * 0.5, outward, colour});
    }
    return edge;
}

/// The edge moved out by `offset` pixels, at an alpha.
struct Line {
    double offset;
    double alpha;
};

SDL_Vertex on(const EdgePoint& point, Line line) {
    return vertex(point.at + point.outward * line.offset, to_sdl(point.colour, line.alpha));
}

void add_band(DrawList& list, const Edge& edge, Line inner, Line outer) {
    for (std::size_t i = 1; i < edge.size(); ++i) {
        list.quad({on(edge[i - 1], inner), on(edge[i - 1], outer), on(edge[i], outer), on(edge[i], inner)});
    }
}

// A fan around the centre, so every edge point must be in plain view from there. It stops half a
// pixel inside the edge, and the band carries the alpha to 0 half a pixel outside.
void add_fill(DrawList& list, const Edge& edge, Vec2 centre, Colour centre_colour, double alpha) {
    const SDL_Vertex hub = vertex(centre, to_sdl(centre_colour, alpha));
    const Line inside{-0.5, alpha};
    list.use(nullptr);
    for (std::size_t i = 1; i < edge.size(); ++i)
        list.triangle(hub, on(edge[i - 1], inside), on(edge[i], inside));
    add_band(list, edge, inside, {0.5, 0});
}

void add_stroke(DrawList& list, const Edge& edge, double width, double alpha) {
    // A line thinner than a pixel is a fainter line of one pixel.
    alpha = std::min(alpha, 1.0) * std::min(width, 1.0);
    // Only after the alpha has been scaled by the true width: 0.5 becomes one pixel at half the
    // alpha.
    width = std::max(width, 1.0);
    list.use(nullptr);
    // The line lies inside the edge. A width of 3 fades in from -3.5 to -2.5, is solid up to -0.5
    // and fades out by 0.5. At a width of 1 the solid band is empty.
    add_band(list, edge, {-width - 0.5, 0}, {-width + 0.5, alpha});
    add_band(list, edge, {-width + 0.5, alpha}, {-0.5, alpha});
    add_band(list, edge, {-0.5, alpha}, {0.5, 0});
}

}  // namespace

void add_box(DrawList& list, const Box& box, double radius, const Paint& paint) {
    if (radius > 0) {
        // The hub takes the colour halfway, which keeps the gradient even from top to bottom.
        add_fill(list, box_edge(snapped(box), radius, paint), box.centre(), between(paint, 0.5), paint.alpha);
    } else {
        list.use(nullptr);
        list.rectangle(snapped(box), to_sdl(paint.colour, paint.alpha),
                       to_sdl(between(paint, 1), paint.alpha));
    }
}

void add_box_outline(DrawList& list, const Box& box, double radius, double width, const Paint& paint) {
    // A corner no rounder than the line is wide would fold over on its inner side.
    add_stroke(list, box_edge(snapped(box), std::max(radius, width + 0.5), paint), width, paint.alpha);
}

void add_triangle(DrawList& list, const std::array<Vec2, 3>& corners, const Paint& paint) {
    // Seen from the centre of the inscribed circle, all three sides move out alike.
    const auto [a, b, c] = corners;
    // Each corner is weighted by the side facing it, which puts the centre in the inscribed
    // circle.
    const double opposite[] = {(b - c).length(), (c - a).length(), (a - b).length()};
    const double perimeter = opposite[0] + opposite[1] + opposite[2];
    const double twice_area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    // Almost a line; this also keeps the division by the area below from blowing up.
    if (twice_area < 1) return;
    const Vec2 centre = (a * opposite[0] + b * opposite[1] + c * opposite[2]) * (1 / perimeter);
    Edge edge;
    // The circle's radius is twice_area / perimeter, so dividing by it moves each side by one
    // pixel. Sides of 30, 40 and 50 give 1200 / 120 = 10, and the right-angled corner, 14.1 away,
    // moves by 1.41.
    for (const Vec2 corner : {a, b, c, a})
        edge.push_back({corner, (corner - centre) * (perimeter / twice_area), paint.colour});
    add_fill(list, edge, centre, paint.colour, paint.alpha);
}

void add_disc(DrawList& list, const Box& box, const Paint& paint) {
    // The gradient runs from the centre out to the rim.
    add_fill(list, arc_edge(box, 1, between(paint, 1)), box.centre(), paint.colour, paint.alpha);
}

void add_ring(DrawList& list, const Box& box, double width, double degrees, const Paint& paint) {
    add_stroke(list, arc_edge(box, degrees / 360, paint.colour), width, paint.alpha);
}

}  // namespace pockmire
