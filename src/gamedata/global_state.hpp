#pragma once

#include <optional>

#include "gamedata/progress.hpp"
#include "gamedata/settings.hpp"
#include "platform/system.hpp"

namespace pockmire {

enum class RoomId { Menu = 0, lv1 = 2, lv2, lv3, lv4, lv5, lv6 };

/// The room of a stage, 1 to 6.
constexpr RoomId stage_room(int map) {
    return static_cast<RoomId>(map + 1);
}
constexpr int stage_of(RoomId room) {
    return static_cast<int>(room) - 1;
}

/// What the server last said of an event. Unset leaves it to the calendar.
enum class HolidayNews { Off = -1, Unset, Summer, Halloween };
enum class EventNews { Off = -1, Unset, On };

/// Everything that outlives a room.
struct GlobalState {
    Settings settings;
    Progress progress;
    SaveHold hold;
    SaveDebt debt;

    PlatformCode mobilever = PlatformCode::Unknown;
    RoomId rm = RoomId::Menu;          // where the load room leads
    std::optional<double> lastverupd;  // the version that the server last announced

    HolidayNews eholiday = HolidayNews::Unset;
    EventNews ewhosnext = EventNews::Unset;  // the vote
    /// Trick or treat: the state that the server last named (0 or more), -1 when it switched the event off,
    /// 0 until it says.
    int voreevent = 0;

    [[nodiscard]] bool mobile() const {
        return mobilever == PlatformCode::Android || mobilever == PlatformCode::IOS;
    }
    [[nodiscard]] bool update_required() const { return lastverupd && is_newer(*lastverupd, ver); }
};

}  // namespace pockmire
