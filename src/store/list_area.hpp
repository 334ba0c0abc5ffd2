#pragma once

#include "ui/button.hpp"

namespace pockmire {

/// Where the list shows and takes the pointer.
inline constexpr Box kListBand{250, 165, 1845, 1045};

/// The list is drawn bolder than the frame around it: its alphas are multiplied by this.
inline constexpr double kListAlpha = 1.3;

/// Everything in the list is laid out in the list's own coordinates. This moves it to the screen.
constexpr Vec2 list_offset(double store_itemsy) {
    return {90, store_itemsy - 165};
}

/// A button of the list. It stays the same control while the list moves under the pointer.
HitArea list_button(const Box& box, Vec2 offset);

/// Draws on the scrolled list.
struct ListPainter {
    Painter painter;
    Vec2 offset;
    const PressReleaseInput& input;

    /// The dark ground of a card or a row.
    void ground(const Box& box) const;
    void sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) const;
    void text(const Text& text, Vec2 at, const TextStyle& style) const;
    /// A button that can't be pressed is faded, and so should its label be.
    void button(const Box& box, bool live) const;
    void highlight(const Box& box) const;
};

}  // namespace pockmire
