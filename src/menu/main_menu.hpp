#pragma once

#include "gamedata/events.hpp"
#include "ui/dialog.hpp"

namespace pockmire {

enum class MainItem {
    Play,
    Information,
    Store,
    Close,
    Settings,
    CheckUpdates,
    Website,
    Credits,
    Vote,
    Feeding
};

// The two buttons to which the tutorial's guide points.
inline constexpr Button kMainPlay{{710, 467.5, 1080, 627.5}, {"Play", "Jugar", "プレイする"}, 0.7};
inline constexpr IconButton kMainInformation{{1090, 467.5, 1210, 627.5}, Icon::Information, 0.2};

/// One frame of input on the hub's buttons and event panels: the one that was released.
std::optional<MainItem> step_main_menu(const Context& context, PressReleaseInput& input,
                                       const EventSwitches& events);
/// `covered` while a window lies over the menu.
void draw_main_menu(const Painter& painter, const PressReleaseInput& input, const EventSwitches& events,
                    Tutorial tutorial, bool covered);

/// Ends the game on "Close". True when the player cancels.
bool step_close_confirmation(Context& context, PressReleaseInput& input);
void draw_close_confirmation(const Painter& painter, const PressReleaseInput& input);

}  // namespace pockmire
