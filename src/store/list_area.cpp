/*
 * Shifts the list's boxes, sprites and texts by the scroll offset before they reach the canvas.
 * Pointer state is looked up by the unshifted box, which stays the same while the list scrolls.
 */
#include "store/list_area.hpp"

namespace pockmire {

HitArea list_button(const Box& box, Vec2 offset) {
    // With the offset's y at -265, a button from 360 to 440 lands on 95 to 175. Its hit area is
    // 165 to 176, so the part above the band can't be pressed.
    Box hit = box.moved(offset).grown(1);
    hit.top = std::max(hit.top, kListBand.top);
    hit.bottom = std::min(hit.bottom, kListBand.bottom);
    return {box, hit};
}

void ListPainter::ground(const Box& box) const {
    painter.canvas.fill_box(box.moved(offset), kCornerRadius, {kBlack, 0.6 * kListAlpha});
}

void ListPainter::sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) const {
    painter.canvas.sprite(sprite, at + offset, style);
}

void ListPainter::text(const Text& text, Vec2 at, const TextStyle& style) const {
    painter.text(text, at + offset, style);
}

void ListPainter::button(const Box& box, bool live) const {
    draw_button_box(painter.canvas, box.moved(offset), {.alpha = live ? kListAlpha : kListAlpha / 2});
}

void ListPainter::highlight(const Box& box) const {
    const Box drawn = box.moved(offset);
    if (input.pressed(box)) painter.canvas.fill_box(drawn, kCornerRadius, {kBlack, 0.5 * kListAlpha});
    if (input.hovered(box)) painter.canvas.fill_box(drawn, kCornerRadius, {kSilver, 0.85});
}

}  // namespace pockmire
