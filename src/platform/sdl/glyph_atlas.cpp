/*
 * Turns characters into quads over shared textures. A glyph not yet kept for its size is rendered,
 * trimmed to its visible part, given room on the last page and uploaded there. Measuring and
 * rendering share one font object, so each sets the font's size before using it.
 */
#include "platform/sdl/glyph_atlas.hpp"

#include "platform/sdl/pixels.hpp"

namespace pockmire {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMeasuringSize = 1000;
constexpr char32_t kStandIn = '?';  // for a character that the font lacks

}  // namespace

GlyphAtlas::Library::Library() {
    if (TTF_Init() != 0) fail("can't start the font library");
}

// The library is declared before the font, so it starts before the font is opened and quits after
// it is closed.
GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, const std::string& font_file)
    : renderer_(renderer),
      font_(required(TTF_OpenFont(font_file.c_str(), kMeasuringSize), "can't read " + font_file)) {
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
}

double GlyphAtlas::advance(char32_t character) {
    const auto [entry, is_new] = advances_.try_emplace(character);
    if (is_new) {
        int advance = 0;
        TTF_SetFontSize(font_.get(), kMeasuringSize);
        TTF_GlyphMetrics32(font_.get(), drawable(character), nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 556 pixels at the measuring size becomes 0.556 em.
        entry->second = 1.0 * advance / kMeasuringSize;
    }
    return entry->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t character, int size) {
    const auto [entry, is_new] = glyphs_.try_emplace({character, size});
    if (is_new) entry->second = rasterise(drawable(character), size);
    return entry->second;
}

char32_t GlyphAtlas::drawable(char32_t character) const {
    return TTF_GlyphIsProvided32(font_.get(), character) != 0 ? character : kStandIn;
}

// Glyphs point at the pages' textures, so both must go together, and references from glyph() end
// here. Advances depend on no page and stay. The shelf is reset by reserve() when it finds no
// pages.
void GlyphAtlas::clear() {
    glyphs_.clear();
    pages_.clear();
}

SDL_Rect GlyphAtlas::reserve(int width, int height) {
    // The shelf's w is the next free column and its h the tallest glyph of the row. With w 1000, y
    // 40 and h 30, a glyph 50 wide would reach 1050, so a new row starts at y 70.
    if (shelf_.w + width > kPageSize) shelf_ = {0, shelf_.y + shelf_.h, 0, 0};
    if (pages_.empty() || shelf_.y + height > kPageSize) {
        pages_.emplace_back(required(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                       SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize),
                                     "can't hold the font"));
        SDL_SetTextureScaleMode(pages_.back().get(), SDL_ScaleModeLinear);
        shelf_ = {};
    }
    const SDL_Rect place{shelf_.w, shelf_.y, width, height};
    shelf_.w += width;
    shelf_.h = std::max(shelf_.h, height);
    return place;
}

GlyphAtlas::Glyph GlyphAtlas::rasterise(char32_t character, int size) {
    TTF_SetFontSize(font_.get(), size);
    Surface rendered(TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}));
    if (!rendered) return {};
    rendered = as_rgba(std::move(rendered));
    const SDL_Rect ink = visible_part(*rendered);
    if (ink.w == 0) return {};

    // Two clear pixels on every side: the quad takes in one, and filtering reads the other.
    const SDL_Rect place = reserve(ink.w + 4, ink.h + 4);
    // The clear pixels are white too, so that filtering at the rim fades only the alpha and
    // doesn't darken the colour.
    std::vector<SDL_Color> padded(static_cast<std::size_t>(place.w) * place.h, {255, 255, 255, 0});
    for (int y = 0; y < ink.h; ++y) {
        const SDL_Color* row = pixel_row(*rendered, ink.y + y) + ink.x;
        for (int x = 0; x < ink.w; ++x) padded[(y + 2) * place.w + x + 2].a = row[x].a;
    }
    SDL_UpdateTexture(pages_.back().get(), &place, padded.data(), place.w * 4);

    int left_bearing = 0;
    TTF_GlyphMetrics32(font_.get(), character, &left_bearing, nullptr, nullptr, nullptr, nullptr);
    const Box quad = Box{0, 0, 1.0 * ink.w, 1.0 * ink.h}.grown(1);
    const Box texels = quad.moved({place.x + 2.0, place.y + 2.0});
    // The rendered picture starts one ascent above the baseline: ink at row 5 under an ascent of
    // 20 lies 15 pixels above it.
    return {pages_.back().get(),
            quad.moved({1.0 * ink.x + std::min(left_bearing, 0), 1.0 * ink.y - TTF_FontAscent(font_.get())}),
            {texels.left / kPageSize, texels.top / kPageSize, texels.right / kPageSize,
             texels.bottom / kPageSize}};
}

}  // namespace pockmire
