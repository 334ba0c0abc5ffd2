/*
 * Gathers a frame's drawing, given in game units, as a list in pixels, and renders it only when it
 * differs from the frame before. Drawing belongs between start_frame() and finish_frame(). The
 * textures it needs come from two caches, one for pictures and one for glyphs, which last from
 * frame to frame until flush_textures().
 */
#pragma once

#include "platform/canvas.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/glyph_atlas.hpp"
#include "platform/sdl/picture_cache.hpp"

namespace pockmire {

class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, const AssetFiles& files);

    /// `viewport` is the pixels that show the game.
    void start_frame(const Box& viewport);
    /// Hands the frame to the renderer. False, with nothing done, when it is the same as the last.
    bool finish_frame();
    /// The next frame is rendered whatever it holds.
    void forget_last_frame() { shown_ = {}; }

    void set_view(const Box& view) override { view_ = view; }
    void set_clip(const std::optional<Box>& clip) override;
    void sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) override;
    void text(std::string_view text, Vec2 at, const TextStyle& style) override;
    double text_width(std::string_view line) override;
    void cover(Colour colour, double alpha) override { list_.cover(colour, alpha); }
    void fill_box(const Box& box, double radius, const Paint& paint) override;
    void outline_box(const Box& box, double radius, double width, const Paint& paint) override;
    void fill_triangle(const std::array<Vec2, 3>& corners, const Paint& paint) override;
    void fill_disc(Vec2 centre, double radius, const Paint& paint) override;
    void ring(Vec2 centre, double radius, double width, double degrees, const Paint& paint) override;
    void prefetch(Sprite sprite, int frame, double scale) override;
    void flush_textures() override;

private:
    // Pixels per game unit, measured by height alone: 1080 pixels showing 540 units give 2. Radii
    // and line widths are scaled by it in both directions.
    [[nodiscard]] double zoom() const { return viewport_.height() / view_.height(); }
    [[nodiscard]] Vec2 to_pixels(Vec2 point) const;
    [[nodiscard]] Box to_pixels(const Box& box) const;
    void text_line(std::string_view line, Vec2 at, const TextStyle& style);

    // Not owned; it must outlive the canvas, whose caches draw their textures from it.
    SDL_Renderer* renderer_;
    PictureCache pictures_;
    GlyphAtlas glyphs_;
    // The frame being built. finish_frame() swaps it with shown_, the last one rendered.
    DrawList list_;
    DrawList shown_;
    Box viewport_ = kScreen;
    Box view_ = kScreen;
};

}  // namespace pockmire
