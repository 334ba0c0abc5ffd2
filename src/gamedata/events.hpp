#pragma once

#include "gamedata/global_state.hpp"

namespace pockmire {

/// The main menu's trick-or-treat panel. A state above Open that the server names is kept as it came: the
/// panel looks open but takes no press.
enum class FeedingEvent : int { Hidden = -1, ComingSoon, Open };

/// The limited-time events as the menu shows them.
struct EventSwitches {
    Holiday holidayevent = Holiday::None;
    bool whosnextevent = false;  // the vote runs
    FeedingEvent voreevent = FeedingEvent::ComingSoon;
};

/// The events of that day: what the server announced, else what the calendar says.
EventSwitches event_switches(const GlobalState& global, const LocalTime& today);

}  // namespace pockmire
