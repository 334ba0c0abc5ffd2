#include "gamedata/events.hpp"

namespace pockmire {
namespace {

/// Days written as year, month and day in one number; both ends count.
struct DateWindow {
    int first;
    int last;

    [[nodiscard]] bool holds(const LocalTime& time) const {
        const int day = time.year * 10000 + time.month * 100 + time.day;
        return day >= first && day <= last;
    }
};

constexpr DateWindow kHalloween{2024'10'16, 2024'11'09};
constexpr DateWindow kVote{2024'10'16, 2024'10'25};
constexpr DateWindow kTrickOrTreat{2024'11'01, 2024'11'09};

bool runs(EventNews news, DateWindow window, const LocalTime& today) {
    return news == EventNews::On || (news == EventNews::Unset && window.holds(today));
}

/// The calendar opens the feeding unless the server switched it off; the server's own 1 opens it any day.
bool feeding_opens(int news, const LocalTime& today) {
    return news == 1 || (news > -1 && kTrickOrTreat.holds(today));
}

Holiday holiday(HolidayNews news, const LocalTime& today) {
    if (news == HolidayNews::Summer) return Holiday::Summer;
    const bool by_date = news == HolidayNews::Unset && kHalloween.holds(today);
    return news == HolidayNews::Halloween || by_date ? Holiday::Halloween : Holiday::None;
}

}  // namespace

EventSwitches event_switches(const GlobalState& global, const LocalTime& today) {
    return {holiday(global.eholiday, today), runs(global.ewhosnext, kVote, today),
            feeding_opens(global.voreevent, today) ? FeedingEvent::Open : FeedingEvent::ComingSoon};
}

}  // namespace pockmire
