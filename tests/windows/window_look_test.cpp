/*
 * Checks how windows are painted from the shapes and texts that the fake canvas recorded. A test
 * opens a window, picks shapes by their bounds, reduces them with looks() to colour, alpha and
 * outline, and compares the whole list, so an extra, missing or reordered shape fails too. Drawing
 * order matters throughout, since a later shape lies over an earlier one.
 */
#include <gtest/gtest.h>

#include "harness/window_host.hpp"

namespace pockmire {
namespace {

// Compared exactly with drawn bounds; the backdrop beneath a sub-window and the information
// window's own panel both have them.
constexpr Box kPagePanel{110, 25, 1810, 1055};

/// What a shape looks like, without where it is.
struct Look {
    Colour colour;
    double alpha;
    bool edge;  // drawn as an outline rather than filled

    // Alpha is compared exactly, without a tolerance, so an expected 0.6 must be the very number
    // that was drawn.
    bool operator==(const Look&) const = default;
};

// Keeps the drawing order, which the expected lists rely on: the fill comes first, then the edge.
std::vector<Look> looks(const std::vector<FakeCanvas::DrawnShape>& shapes) {
    std::vector<Look> found;
    for (const auto& shape : shapes)
        found.push_back({shape.paint.colour, shape.paint.alpha, shape.width > 0});
    return found;
}

double text_alpha(const FakeCanvas& canvas, std::string_view text) {
    const auto drawn = std::ranges::find(canvas.texts, text, &FakeCanvas::DrawnText::text);
    // A text that was not drawn fails by name here instead of being read past the end of the list.
    if (drawn == canvas.texts.end()) throw std::runtime_error("not drawn: " + std::string(text));
    return drawn->style.alpha;
}

TEST(WindowLook, ASubWindowsBodyLetsTheSettingsUnderItShowThrough) {
    // The name just labels a failure. The opener is the text to click on that tab, and the body is
    // the area the window must cover.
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
            // The search runs from the back, so this is the last black panel drawn, the one
            // nearest beneath the sub-window.
            ASSERT_NE(backdrop, shapes.rend());
            EXPECT_EQ(looks({*backdrop}), std::vector<Look>({{kBlack, 0.6, false}}));
            std::vector<FakeCanvas::DrawnShape> covering;
            // The base() of a reverse iterator points one past the shape it found, so the copy
            // starts with the first shape drawn after the backdrop.
            std::copy_if(backdrop.base(), shapes.end(), std::back_inserter(covering), [&](const auto& shape) {
                const Box& box = shape.bounds;
                // Shapes smaller than the body, such as its buttons, drop out here; what remains
                // must be one fill and one outline.
                return box.left <= sub_window.body.left && box.top <= sub_window.body.top &&
                       box.right >= sub_window.body.right && box.bottom >= sub_window.body.bottom;
            });
            EXPECT_EQ(looks(covering), std::vector<Look>({{kDarkGrey, 0.6, false}, {kDarkGrey, 0.8, true}}));
        }
    }
}

TEST(WindowLook, ADisabledSettingIsFaintestInItsFill) {
    constexpr Box kMovementButton{1220, 525, 1700, 645};
    Driver driver;
    // The movement row depends on the touch buttons, so switching them off in the save is what
    // disables it.
    open_settings(driver, WindowHost::Menu, [](GlobalState& global) { global.settings.tb_on = false; });
    driver.click(settings_tab(2));
    // Rests the pointer below the button, which ends at 645, so both looks are taken without the
    // pointer over it.
    driver.point({960, 1000});
    struct Seen {
        std::vector<Look> button;
        double label;
        double value;
    };
    // Seen holds values rather than references into the canvas, so the disabled look outlasts the
    // frames drawn before the enabled one.
    const auto seen = [&] {
        const FakeCanvas& canvas = driver.look();
        return Seen{looks(canvas.shapes_at(kMovementButton)), text_alpha(canvas, "Movement"),
                    text_alpha(canvas, "D-Pad")};
    };

    const Seen disabled = seen();
    EXPECT_EQ(disabled.button, std::vector<Look>({{kGrey, 0.2, false}, {kDarkGrey, 0.3, true}}));
    EXPECT_DOUBLE_EQ(disabled.label, 0.3);
    EXPECT_DOUBLE_EQ(disabled.value, 0.3);

    driver.click(settings_row(0));
    driver.point({960, 1000});
    const Seen enabled = seen();
    EXPECT_EQ(enabled.button, std::vector<Look>({{kGrey, 0.6, false}, {kDarkGrey, 0.8, true}}));
    EXPECT_DOUBLE_EQ(enabled.label, 0.8);
    EXPECT_DOUBLE_EQ(enabled.value, 0.8);
}

TEST(WindowLook, TheInformationsPanelHasNoEdgeAndItsBackStandsLevelWithTheTitle) {
    Driver driver;
    open_information(driver, WindowHost::Menu);
    const FakeCanvas& canvas = driver.look();
    // An edge would appear as a second entry with the same bounds, so the single fill proves there
    // is none.
    EXPECT_EQ(looks(canvas.shapes_at(kPagePanel)), std::vector<Look>({{kBlack, 0.6, false}}));
    for (const std::string_view text : {"< Back", "Game Information"}) {
        const auto drawn = std::ranges::find(canvas.texts, text, &FakeCanvas::DrawnText::text);
        ASSERT_NE(drawn, canvas.texts.end()) << text;
        EXPECT_EQ(drawn->at.y, 93.125) << text;
    }
}

/// The colour that shows at that distance from the centre, of the discs and rings drawn around it.
std::optional<Colour> colour_at(const FakeCanvas& canvas, Vec2 centre, double distance) {
    std::optional<Colour> shown;
    for (const auto& shape : canvas.shapes) {
        const double radius = shape.bounds.width() / 2;
        // Only shapes that are centred here and as high as they are wide count as discs or rings;
        // others are skipped.
        if (!(shape.bounds == Box::around(centre, radius, radius))) continue;
        // The bounds give the outer rim, and a ring reaches inward by its width: radius 17 with
        // width 0.5 covers 16.5 to 17, both ends included. A disc starts at 0. Later matches
        // overwrite earlier ones, and the result is empty if nothing reaches that distance.
        const double inner = shape.width > 0 ? radius - shape.width : 0;
        if (distance >= inner && distance <= radius) shown = shape.paint.colour;
    }
    return shown;
}

TEST(WindowLook, ThePadsRingGlyphHasHairlinesOnEitherSideOfItsBand) {
    Driver driver;
    open_information(driver, WindowHost::Menu);
    driver.input.pads[kFirstShapesPad].connected = true;
    driver.frames(2);
    const FakeCanvas& canvas = driver.look();
    // The first red shape serves as the band, and its centre is the centre for every probe below.
    const auto band =
        std::ranges::find(canvas.shapes, kRed, [](const auto& shape) { return shape.paint.colour; });
    ASSERT_NE(band, canvas.shapes.end());
    const Vec2 glyph = band->bounds.centre();
    // The probes mirror each other around the band at 14.5: the black hairlines are hit 2.25 away
    // on either side, at 12.25 and 16.75, and the grey between them and the band 1.75 away, at
    // 12.75 and 16.25.
    const std::pair<double, Colour> bands[] = {{11.5, kDarkGrey}, {12.25, kBlack},    {12.75, kDarkGrey},
                                               {14.5, kRed},      {16.25, kDarkGrey}, {16.75, kBlack},
                                               {20, kDarkGrey}};
    for (const auto& [distance, colour] : bands)
        EXPECT_EQ(colour_at(canvas, glyph, distance), colour) << distance;
}

}  // namespace
}  // namespace pockmire
