/*
 * Checks the text outline and the circular bar by calling each on a fake canvas and comparing the
 * recorded texts, shapes and ring angles with fixed numbers. No driver or game is needed.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_canvas.hpp"
#include "ui/painter.hpp"

namespace pockmire {
namespace {

TEST(OutlinedText, EightCopiesStandTheSameUnitsAwayAtAnyScaleAndMirroring) {
    for (const Scale scale : {Scale{1}, Scale{2}, Scale{-0.5, 0.5}}) {
        FakeCanvas canvas;
        draw_text_outline(canvas, "12", {100, 50}, {.scale = scale, .colour = kBlack}, kYellow);
        ASSERT_EQ(canvas.texts.size(), 9U);
        // The copies run row by row from the top left. The text itself comes last, at {0, 0}, so
        // that it lies over its outline.
        const Vec2 offsets[] = {{-2, -2}, {0, -2}, {2, -2}, {-2, 0}, {2, 0}, {-2, 2}, {0, 2}, {2, 2}, {0, 0}};
        for (std::size_t copy = 0; copy < 9; ++copy) {
            const auto& text = canvas.texts[copy];
            EXPECT_EQ(text.at.x, 100 + offsets[copy].x) << copy;
            EXPECT_EQ(text.at.y, 50 + offsets[copy].y) << copy;
            EXPECT_EQ(text.style.scale.x, scale.x);
            EXPECT_EQ(text.style.scale.y, scale.y);
            EXPECT_EQ(text.style.colour, copy < 8 ? kYellow : kBlack) << copy;
            EXPECT_EQ(text.text, "12");
        }
    }

    FakeCanvas canvas;
    draw_text_outline(canvas, "x", {0, 0}, {}, kBlack, 3);
    EXPECT_EQ(canvas.texts.front().at.x, -4) << "thickness 3 stands 4 units away";
    EXPECT_EQ(canvas.texts.back().style.colour, kWhite);
}

TEST(CircularBar, DrawsWholeSectorsOnceTheValuePassesOneSixtieth) {
    // No value means that nothing is drawn. Otherwise the value is cut to whole sixtieths of 6
    // degrees each: 59.4 sixtieths give 59 sectors, or 354 degrees. Exactly one sixtieth still
    // draws nothing.
    const std::pair<double, std::optional<double>> cases[] = {
        {-0.5, std::nullopt}, {0, std::nullopt}, {1.0 / 60, std::nullopt}, {1.5 / 60, 6}, {0.5, 180},
        {59.4 / 60, 354},     {1, 360},
    };
    for (const auto& [value, degrees] : cases) {
        FakeCanvas canvas;
        draw_circular_bar(canvas, {960, 580}, value, 1, {kSilver, 0.8}, 20, 6);
        if (!degrees) {
            EXPECT_TRUE(canvas.ring_degrees.empty()) << value;
            continue;
        }
        ASSERT_EQ(canvas.ring_degrees.size(), 1U) << value;
        EXPECT_DOUBLE_EQ(canvas.ring_degrees[0], *degrees) << value;
        ASSERT_EQ(canvas.shapes.size(), 1U);
        const Box& ring = canvas.shapes[0].bounds;
        // A radius of 20 around {960, 580}.
        EXPECT_EQ(std::tuple(ring.left, ring.top, ring.right, ring.bottom), std::tuple(940, 560, 980, 600));
        EXPECT_EQ(canvas.shapes[0].paint.alpha, 0.8);
    }

    // The menu's spinner counts frames, not fractions, and still fills in 20 frames.
    FakeCanvas canvas;
    for (int loading = 0; loading <= 20; ++loading) draw_circular_bar(canvas, {}, loading, 20, {}, 20, 6);
    // 21 calls leave 20 rings, since 0 draws none. The first is 1/20 of the circle, 18 degrees.
    EXPECT_EQ(canvas.ring_degrees.size(), 20U);
    EXPECT_EQ(canvas.ring_degrees.front(), 18);
    EXPECT_EQ(canvas.ring_degrees.back(), 360);
}

}  // namespace
}  // namespace pockmire
