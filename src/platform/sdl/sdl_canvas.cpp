/*
 * Turns drawing calls in game units into shapes in pixels, gathered in list_ and rendered together
 * at the end of the frame. start_frame() has to come first: it sets the viewport, returns the view
 * to kScreen and starts the list on black. The calls that follow map their points through view_
 * and viewport_, and sprites, text lines and boxes outside the view are left out early.
 * finish_frame() then renders the list only if it differs from shown_.
 */
#include "platform/sdl/sdl_canvas.hpp"

#include "platform/sdl/smooth_shapes.hpp"
#include "platform/utf8.hpp"
#include "platform/viewport.hpp"

namespace pockmire {
namespace {

constexpr double kEm = 96;  // units, at text scale 1
constexpr double kLinePitch = 1.2 * kEm;
constexpr double kMiddleToBaseline = 0.37 * kEm;  // centres the capitals
constexpr int kLargestGlyph = 400;                // pixels

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const AssetFiles& files)
    : renderer_(renderer), pictures_(renderer, files), glyphs_(renderer, files.font()) {}

void SdlCanvas::start_frame(const Box& viewport) {
    // Glyphs are asked for by pixel size, so a new window height brings a new set of them. An
    // overgrown atlas is emptied here, before the new list refers to any texture.
    const bool resized = std::abs(viewport.height() - viewport_.height()) >= 1;
    if (resized && glyphs_.overgrown()) flush_textures();
    viewport_ = viewport;
    view_ = kScreen;
    list_.start(viewport);
    list_.cover(kBlack, 1);
}

bool SdlCanvas::finish_frame() {
    view_ = kScreen;
    if (list_ == shown_) return false;
    list_.render(renderer_);
    std::swap(list_, shown_);
    return true;
}

Vec2 SdlCanvas::to_pixels(Vec2 point) const {
    return map_point(point, view_, viewport_);
}

Box SdlCanvas::to_pixels(const Box& box) const {
    return map_box(box, view_, viewport_);
}

void SdlCanvas::set_clip(const std::optional<Box>& clip) {
    // The clip becomes pixels through the view of this moment; a later set_view() doesn't move it.
    list_.set_clip(clip ? to_pixels(*clip) : viewport_);
}

void SdlCanvas::sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) {
    const Transform place(at, style.scale, style.angle);
    const SDL_Color colour = to_sdl(style.tint, style.alpha);
    if (colour.a == 0 || !place(sprite_info(sprite).bounds).overlaps(view_)) return;
    // The picture is asked for at the larger of the two scales, without its sign, so that a sprite
    // mirrored by a negative scale gets the same one.
    const double scale = std::max(std::abs(style.scale.x), std::abs(style.scale.y));
    const Picture& picture = pictures_.get(sprite, style.frame, scale, zoom());
    if (!picture.texture) return;

    const auto add = [&](const Picture::Piece& piece, bool blend) {
        const auto& [units, texels] = piece;
        if (!place(units).overlaps(view_)) return;
        // A picture that fills the screen, such as a backdrop, hides all that is under it.
        if (!blend && style.angle == 0) list_.hide_under(to_pixels(place(units)));
        const auto corner = [&](Vec2 point, Vec2 texel) {
            return vertex(to_pixels(place(point)), colour, texel);
        };
        list_.use(picture.texture.get(), blend);
        list_.quad({corner({units.left, units.top}, {texels.left, texels.top}),
                    corner({units.right, units.top}, {texels.right, texels.top}),
                    corner({units.right, units.bottom}, {texels.right, texels.bottom}),
                    corner({units.left, units.bottom}, {texels.left, texels.bottom})});
    };
    // Tilted pieces would show pinholes where they meet.
    if (std::abs(style.angle) > 0.01) {
        add(picture.whole, true);
        return;
    }
    // Opaque pieces go without blending only at full alpha. With colour.a at 254 or less they
    // blend like the others, and add() no longer lets them hide what lies beneath.
    for (const auto& piece : picture.opaque) add(piece, colour.a != 255);
    for (const auto& piece : picture.translucent) add(piece, true);
}

double SdlCanvas::text_width(std::string_view line) {
    double ems = 0;
    for (const std::string_view character : characters(line)) ems += glyphs_.advance(code_point(character));
    return ems * kEm;
}

void SdlCanvas::text(std::string_view text, Vec2 at, const TextStyle& style) {
    if (style.alpha <= 0) return;
    const auto lines = split_lines(text);
    const double pitch = kLinePitch * style.scale.y;
    // `at` is the middle of the whole block. Three lines at scale 1, with a pitch of 115.2 units,
    // start 115.2 above it.
    at.y -= pitch * static_cast<double>(lines.size() - 1) / 2;
    for (const std::string_view line : lines) {
        if (at.y + pitch > view_.top && at.y - pitch < view_.bottom) text_line(line, at, style);
        at.y += pitch;
    }
}

void SdlCanvas::text_line(std::string_view line, Vec2 at, const TextStyle& style) {
    const double natural_width = text_width(line);
    // Text that is too wide is narrowed but keeps its height: a natural width of 400 with a
    // max_width of 300 gives 0.75.
    double across = style.scale.x;
    if (style.max_width > 0 && natural_width * across > style.max_width)
        across = style.max_width / natural_width;
    if (style.align != Align::Left) at.x -= natural_width * across * (style.align == Align::Centre ? 0.5 : 1);

    Vec2 pen = to_pixels(at + Vec2{0, kMiddleToBaseline * style.scale.y});
    pen.y = std::round(pen.y);
    const double em_width = kEm * across * viewport_.width() / view_.width();
    // At least one pixel, because stretch divides by size. Above kLargestGlyph the glyph is
    // magnified instead: an em height of 600 gives a size of 400 and a vertical stretch of 1.5.
    const double em_height = std::max(std::round(kEm * style.scale.y * zoom()), 1.0);
    const int size = std::min(static_cast<int>(em_height), kLargestGlyph);
    const Scale stretch{em_width / size, em_height / size};
    const SDL_Color colour = to_sdl(style.colour, style.alpha);
    for (const std::string_view character : characters(line)) {
        const char32_t code = code_point(character);
        const auto& [texture, pixels, texels] = glyphs_.glyph(code, size);
        if (texture != nullptr) {
            const Box quad{pixels.left * stretch.x, pixels.top * stretch.y, pixels.right * stretch.x,
                           pixels.bottom * stretch.y};
            list_.use(texture);
            list_.rectangle(quad.moved(pen), colour, colour, texels);
        }
        // The pen moves on even when there was no texture to draw, so a blank character still
        // takes up its width.
        pen.x += glyphs_.advance(code) * em_width;
    }
}

void SdlCanvas::fill_box(const Box& box, double radius, const Paint& paint) {
    if (paint.alpha > 0 && box.overlaps(view_)) add_box(list_, to_pixels(box), radius * zoom(), paint);
}

void SdlCanvas::outline_box(const Box& box, double radius, double width, const Paint& paint) {
    if (paint.alpha > 0 && box.overlaps(view_))
        add_box_outline(list_, to_pixels(box), radius * zoom(), width * zoom(), paint);
}

void SdlCanvas::fill_triangle(const std::array<Vec2, 3>& corners, const Paint& paint) {
    add_triangle(list_, {to_pixels(corners[0]), to_pixels(corners[1]), to_pixels(corners[2])}, paint);
}

void SdlCanvas::fill_disc(Vec2 centre, double radius, const Paint& paint) {
    if (radius > 0) add_disc(list_, to_pixels(Box::around(centre, radius, radius)), paint);
}

void SdlCanvas::ring(Vec2 centre, double radius, double width, double degrees, const Paint& paint) {
    add_ring(list_, to_pixels(Box::around(centre, radius, radius)), width * zoom(), degrees, paint);
}

// The result is dropped, as the call is made for what get() leaves in the cache. zoom() belongs to
// the current view, so the view should be the one the sprite will be drawn in.
void SdlCanvas::prefetch(Sprite sprite, int frame, double scale) {
    pictures_.get(sprite, frame, scale, zoom());
}

void SdlCanvas::flush_textures() {
    // shown_ still refers to textures that are about to go, so the next list must not be compared
    // with it.
    forget_last_frame();
    pictures_.clear();
    glyphs_.clear();
}

}  // namespace pockmire
