#pragma once

#include <algorithm>
#include <cmath>

namespace pockmire {

/// A point or an offset in game units; y grows downward.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    [[nodiscard]] double length() const { return std::sqrt(x * x + y * y); }
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Box&) const = default;

    static constexpr Box around(Vec2 centre, double half_width, double half_height) {
        return {centre.x - half_width, centre.y - half_height, centre.x + half_width, centre.y + half_height};
    }

    [[nodiscard]] constexpr double width() const { return right - left; }
    [[nodiscard]] constexpr double height() const { return bottom - top; }
    [[nodiscard]] constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] constexpr Box grown(double by) const {
        return {left - by, top - by, right + by, bottom + by};
    }
    [[nodiscard]] constexpr Box moved(Vec2 by) const {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    /// The smallest box that holds this one and the point.
    [[nodiscard]] constexpr Box including(Vec2 point) const {
        return {std::min(left, point.x), std::min(top, point.y), std::max(right, point.x),
                std::max(bottom, point.y)};
    }
    /// Strictly inside: a point on an edge is outside.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x > left && point.x < right && point.y > top && point.y < bottom;
    }
    [[nodiscard]] constexpr bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

/// A size factor. One number gives both axes; a negative x mirrors.
struct Scale {
    double x = 1;
    double y = 1;

    constexpr Scale() = default;
    constexpr Scale(double both) : x(both), y(both) {}
    constexpr Scale(double across, double down) : x(across), y(down) {}
};

/// Maps a point of a sprite, measured from its origin, to where it lies once the sprite is placed.
class Transform {
public:
    /// The angle is in degrees, counter-clockwise on the screen.
    Transform(Vec2 at, Scale scale, double angle) : at_(at) {
        constexpr double kRadians = 3.14159265358979323846 / 180;
        const double cos = std::cos(angle * kRadians);
        const double sin = std::sin(angle * kRadians);
        across_ = Vec2{cos, -sin} * scale.x;
        down_ = Vec2{sin, cos} * scale.y;
    }

    Vec2 operator()(Vec2 point) const { return at_ + across_ * point.x + down_ * point.y; }

    /// The upright box around the transformed one.
    Box operator()(const Box& box) const {
        return Box::around((*this)(box.centre()),
                           (std::abs(across_.x) * box.width() + std::abs(down_.x) * box.height()) / 2,
                           (std::abs(across_.y) * box.width() + std::abs(down_.y) * box.height()) / 2);
    }

private:
    Vec2 at_;
    Vec2 across_;
    Vec2 down_;
};

/// The space that menus and overlays are laid out in, whatever the window's size.
inline constexpr Box kScreen{0, 0, 1920, 1080};

}  // namespace pockmire
