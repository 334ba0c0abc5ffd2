#include <gtest/gtest.h>

#include "platform/sdl/draw_list.hpp"

namespace pockmire {
namespace {

constexpr Box kWindow{0, 60, 1920, 1140};  // letterboxed in a taller window

DrawList drawn(const std::optional<Box>& clip, const Box& opaque) {
    DrawList list;
    list.start(kWindow);
    list.use(nullptr);
    list.rectangle({100, 100, 200, 200}, {255, 0, 0, 255}, {255, 0, 0, 255});
    if (clip) list.set_clip(*clip);
    list.hide_under(opaque);
    return list;
}

TEST(DrawList, AnOpaqueQuadOverTheWholeViewportDropsOnlyWhatItHides) {
    DrawList empty;
    empty.start(kWindow);
    EXPECT_EQ(drawn(std::nullopt, kWindow), empty);
    EXPECT_EQ(drawn(std::nullopt, kWindow.grown(30)), empty);
    // Short of the viewport by a pixel, or clipped to a part of it, it hides nothing.
    EXPECT_FALSE(drawn(std::nullopt, {0, 61, 1920, 1140}) == empty);
    EXPECT_FALSE(drawn(Box{0, 60, 960, 1140}, kWindow) == empty);
}

}  // namespace
}  // namespace pockmire
