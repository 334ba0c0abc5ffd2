/*
 * Draws the feeding close-up and the panels at its left and right edges from state that it only
 * reads. The phase of the meal decides between an open and a closed mouth, while the breath shifts
 * and swells the picture. The two panels take plain screen coordinates, so they belong outside the
 * close-up's enlarged view.
 */
#include "menu/feeding_picture.hpp"

#include <fmt/format.h>

#include "ui/labels.hpp"

namespace pockmire {

void CloseUp::draw(const Painter& painter) const {
    Canvas& canvas = painter.canvas;
    const int frame = static_cast<int>(goddess);
    const FeedingPhase phase = meal.phase();
    const Vec2 sideways{-25, 0};
    // Everything on her face adds this one shift, so its parts stay together while she breathes.
    const Vec2 shift = sideways - Vec2{0, 25.0 + (bobs ? breath.bob() : 0)};

    canvas.sprite(Sprite::CG_VoreEvent_Goddess, shift, {.frame = frame});
    if (meal.mouth_open()) {
        const double swell = 1 + breath.bob() / 1000.0;
        canvas.sprite(Sprite::CG_VoreEvent_OpenMouth, Vec2{971, 640} + shift,
                      {.frame = frame, .scale = swell});
        if (phase == FeedingPhase::Aftermath)
            canvas.sprite(Sprite::CG_VoreEvent_SalivaOpenMouth, Vec2{965, 682} + shift, {.scale = swell});
        // A falling morsel leaves out the breath and so drops evenly; once at rest it takes the
        // shift and moves with the mouth.
        for (const auto& [sprite, at, style] : meal.morsels())
            canvas.sprite(sprite, at + (phase == FeedingPhase::Falling ? sideways : shift), style);
        if (const auto puff = breath.puff_frame())
            canvas.sprite(Sprite::CG_VoreEvent_Air, Vec2{971, 620} + shift,
                          {.frame = *puff, .scale = 3, .alpha = 0.3});
    } else {
        // The jaw moves by 10 between the two chewing phases.
        const double y = phase == FeedingPhase::ChewUp ? 706 : 716;
        canvas.sprite(Sprite::CG_VoreEvent_CloseMouth, Vec2{971, y} + shift, {.frame = frame});
    }

    if (!censored) return;
    // Comes last, to cover the mouth and the morsels.
    canvas.sprite(Sprite::censure, Vec2{1001, 600} + shift, {});
    draw_text_outline(canvas, kCensored.in(painter.lang), Vec2{1001, 743} + shift,
                      {.scale = 1.57, .max_width = 540});
}

void draw_tastes(Canvas& canvas, GoddessLine goddess) {
    for (int kind = 0; kind < kCandyKinds; ++kind) {
        const Box row = Box{35, 200, 275, 290}.moved({0, 100.0 * kind});
        const double y = row.centre().y;
        canvas.fill_box(row, kCornerRadius, {kDarkGrey, 0.8});
        canvas.sprite(Sprite::CG_VoreEvent_Candy, {row.left + 50, y}, {.frame = kind, .scale = 0.5});
        canvas.text(fmt::format("= {:+}%", candy_worth(goddess, kind)), {row.left + 100, y},
                    {.scale = 0.4, .align = Align::Left, .max_width = 128});
    }
}

void draw_meter(Canvas& canvas, int meter) {
    constexpr Box kFrame{1835, 250, 1885, 740};
    constexpr Box kInside = kFrame.grown(-5);
    canvas.fill_box(kFrame, 5, {kDarkGrey, 0.8});
    canvas.fill_box(kInside, 0, {kWhite});
    if (meter == 0) return;
    Box filled = kInside;
    // The inside runs from 255 down to 735. Half a meter takes 239.5 off the bottom edge and puts
    // the top at 495.5.
    filled.top = filled.bottom - 479.0 * meter / kFullMeter;
    canvas.fill_box(filled, 0, {.colour = kCyan, .to = kBlue});
}

}  // namespace pockmire
