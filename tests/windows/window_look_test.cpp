#include <gtest/gtest.h>

#include "harness/window_host.hpp"

namespace pockmire {
namespace {

constexpr Box kPagePanel{110, 25, 1810, 1055};

/// What a shape looks like, without where it is.
struct Look {
    Colour colour;
    double alpha;
    bool edge;  // drawn as an outline rather than filled

    bool operator==(const Look&) const = default;
};

std::vector<Look> looks(const std::vector<FakeCanvas::DrawnShape>& shapes) {
    std::vector<Look> found;
    for (const auto& shape : shapes)
        found.push_back({shape.paint.colour, shape.paint.alpha, shape.width > 0});
    return found;
}

TEST(WindowLook, ASubWindowsBodyLetsTheSettingsUnderItShowThrough) {
    struct SubWindow {
        std::string_view name;
        int tab;
        std::string_view opener;
        Box body;
    };
    const SubWindow sub_windows[] = {
        {"language", 0, "English", {360, 230, 1560, 850}},
        {"erase data", 0, "Delete", {310, 230, 1610, 850}},
        {"content filters", 3, "Edit", {330, 140, 1590, 940}},
    };
    for (const WindowHost host : {WindowHost::Menu, WindowHost::Pause}) {
        for (const SubWindow& sub_window : sub_windows) {
            SCOPED_TRACE(sub_window.name);
            Driver driver;
            open_settings(driver, host);
            driver.click(settings_tab(sub_window.tab));
            driver.click(sub_window.opener);
            const auto& shapes = driver.look().shapes;

            // Over the settings: the darker backdrop, then the body, and nothing else covers the body.
            const auto backdrop = std::ranges::find_if(shapes.rbegin(), shapes.rend(), [](const auto& shape) {
                return shape.bounds == kPagePanel && shape.paint.colour == kBlack;
            });
            ASSERT_NE(backdrop, shapes.rend());
            EXPECT_EQ(looks({*backdrop}), std::vector<Look>({{kBlack, 0.6, false}}));
            std::vector<FakeCanvas::DrawnShape> covering;
            std::copy_if(backdrop.base(), shapes.end(), std::back_inserter(covering), [&](const auto& shape) {
                const Box& box = shape.bounds;
                return box.left <= sub_window.body.left && box.top <= sub_window.body.top &&
                       box.right >= sub_window.body.right && box.bottom >= sub_window.body.bottom;
            });
            EXPECT_EQ(looks(covering), std::vector<Look>({{kDarkGrey, 0.6, false}, {kDarkGrey, 0.8, true}}));
        }
    }
}

}  // namespace
}  // namespace pockmire
