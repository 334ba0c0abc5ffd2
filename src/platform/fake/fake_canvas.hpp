/*
 * Draws nothing and instead appends each call to a public list for its kind, where it can be
 * inspected. Order is kept within a list but not between lists, so whether a text came before a
 * sprite is lost. Except for prefetched, the lists grow until their user clears them, also from
 * frame to frame.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/utf8.hpp"

namespace pockmire {

/// Records what a frame draws.
class FakeCanvas final : public Canvas {
public:
    struct DrawnSprite {
        Sprite sprite;
        Vec2 at;
        SpriteStyle style;
        std::optional<Box> clip;  // in force as it was drawn
    };
    struct DrawnText {
        std::string text;
        Vec2 at;
        TextStyle style;
    };
    struct DrawnShape {
        Box bounds;
        Paint paint;
        double width = 0;  // of an outline or a ring; 0 for a filled shape
    };

    std::vector<DrawnSprite> sprites;
    std::vector<DrawnText> texts;
    std::vector<DrawnShape> shapes;
    std::vector<Paint> covers;
    std::vector<Box> views;

    void set_view(const Box& view) override { views.push_back(view); }
    void set_clip(const std::optional<Box>& clip) override { clip_ = clip; }
    void sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) override {
        // Sprites, texts and covers with no opacity are left out, as they would be invisible.
        // Shapes are recorded whatever their alpha.
        if (style.alpha > 0) sprites.push_back({sprite, at, style, clip_});
    }
    void text(std::string_view text, Vec2 at, const TextStyle& style) override {
        if (style.alpha > 0) texts.push_back({std::string(text), at, style});
    }
    double text_width(std::string_view line) override {
        // Every character is 56 units wide, so a line of three measures 168.
        return 56.0 * static_cast<double>(characters(line).size());
    }
    void cover(Colour colour, double alpha) override {
        if (alpha > 0) covers.push_back({colour, alpha});
    }
    void fill_box(const Box& box, double, const Paint& paint) override { shapes.push_back({box, paint}); }
    void outline_box(const Box& box, double, double width, const Paint& paint) override {
        shapes.push_back({box, paint, width});
    }
    void fill_triangle(const std::array<Vec2, 3>& corners, const Paint& paint) override {
        // Starts as an empty box on the first corner and grows to take in the other two.
        shapes.push_back({Box::around(corners[0], 0, 0).including(corners[1]).including(corners[2]), paint});
    }
    void fill_disc(Vec2 centre, double radius, const Paint& paint) override {
        shapes.push_back({Box::around(centre, radius, radius), paint});
    }
    void ring(Vec2 centre, double radius, double width, double degrees, const Paint& paint) override {
        shapes.push_back({Box::around(centre, radius, radius), paint, width});
        // The nth entry belongs to the nth ring, not to the nth shape, since other shapes add
        // nothing here.
        ring_degrees.push_back(degrees);
    }
    void prefetch(Sprite sprite, int, double) override { prefetched.push_back(sprite); }
    void flush_textures() override {
        ++flushes;
        prefetched.clear();
    }

    /// The shapes drawn with exactly these bounds, in their order.
    [[nodiscard]] std::vector<DrawnShape> shapes_at(const Box& bounds) const {
        std::vector<DrawnShape> found;
        // The bounds must match exactly, with no tolerance for rounding. A box both filled and
        // outlined is found twice.
        std::ranges::copy_if(shapes, std::back_inserter(found),
                             [&](const DrawnShape& shape) { return shape.bounds == bounds; });
        return found;
    }

    std::vector<double> ring_degrees;
    int flushes = 0;
    std::vector<Sprite> prefetched;  // since the last flush

private:
    // Stays in force until the next set_clip(), even into another frame; each recorded sprite
    // takes a copy.
    std::optional<Box> clip_;
};

}  // namespace pockmire
