/*
 * Sets up and draws the menu's form of an OnlineAction: start_online_action() gives it the layouts
 * and texts, and draw_online_window() puts the panel and the title behind its progress or message.
 * Stepping the action and passing it replies remain with the caller.
 */
#pragma once

#include "online/online_action.hpp"

namespace pockmire {

// The window in which the menu's online actions run.

inline constexpr DialogLayout kOnlineDialog{{320, 230, 1600, 850},
                                            kDarkGrey,
                                            kStandardDialog.first,
                                            kStandardDialog.second,
                                            kStandardDialog.single,
                                            0.66,
                                            {}};

/// The buttons under the leaderboard and under the vote.
inline constexpr DialogLayout kTableDialog{{260, 40, 1660, 1040},  kDarkGrey, {555, 905, 955, 1025},
                                           {965, 905, 1365, 1025}, {},        0.65,
                                           {.pressed_alpha = 0.7}};
inline constexpr Choices kAcceptOrRefresh{kAccept, kRefresh, false};

// With an update required, the returned action opens on that message and sends nothing.
inline OnlineAction start_online_action(const GlobalState& global, const CycleTexts& texts) {
    return {global, {kOnlineDialog, kMenuMessage, texts}};
}

inline void draw_window_panel(Canvas& canvas, const DialogLayout& layout) {
    canvas.fill_box(layout.panel, kCornerRadius, {layout.colour, 0.9});
}

inline void draw_online_window(const Painter& painter, const Text& title, const OnlineAction& action,
                               const PressReleaseInput& input) {
    // The panel is filled first because it is nearly opaque and would cover what was drawn before
    // it.
    draw_window_panel(painter.canvas, kOnlineDialog);
    draw_window_title(painter, title);
    action.draw(painter, input);
}

}  // namespace pockmire
