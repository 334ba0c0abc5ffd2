#pragma once

#include <SDL_ttf.h>

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/sdl/handles.hpp"

namespace pockmire {

/// The font's glyphs, each rasterised once at the very size at which it is shown.
class GlyphAtlas {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // none for a blank
        Box pixels;                      // from the pen's place on the baseline
        Box texels;
    };

    GlyphAtlas(SDL_Renderer* renderer, const std::string& font_file);

    /// `size` is the em in pixels.
    const Glyph& glyph(char32_t character, int size);
    /// In ems, and the same at every size, so that a text fits its box in any window.
    double advance(char32_t character);

    /// A window dragged through many sizes leaves glyphs behind that are never shown again.
    [[nodiscard]] bool overgrown() const { return pages_.size() > 3; }
    void clear();

private:
    struct Library {
        Library();
        ~Library() { TTF_Quit(); }
    };

    /// The character, or a stand-in when the font has no glyph for it: names on the leaderboard come
    /// from other players, in any script.
    [[nodiscard]] char32_t drawable(char32_t character) const;
    Glyph rasterise(char32_t character, int size);
    SDL_Rect reserve(int width, int height);

    SDL_Renderer* renderer_;
    Library library_;
    Handle<TTF_Font, TTF_CloseFont> font_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    std::unordered_map<char32_t, double> advances_;
    std::vector<Texture> pages_;
    SDL_Rect shelf_{};  // the filled part of the last page's last row
};

}  // namespace pockmire
