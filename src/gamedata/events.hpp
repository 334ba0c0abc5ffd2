#pragma once

#include "gamedata/global_state.hpp"

namespace pockmire {

/// The main menu's trick-or-treat panel.
enum class FeedingEvent { Hidden = -1, ComingSoon, Open };

/// The limited-time events as the menu shows them.
struct EventSwitches {
    Holiday holidayevent = Holiday::None;
    bool whosnextevent = false;  // the vote runs
    FeedingEvent voreevent = FeedingEvent::ComingSoon;
};

/// The events of that day: what the server announced, else what the calendar says.
EventSwitches event_switches(const GlobalState& global, const LocalTime& today);

}  // namespace pockmire
