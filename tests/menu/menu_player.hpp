#pragma once

#include <fmt/format.h>

#include "harness/driver.hpp"
#include "menu/main_menu.hpp"

namespace pockmire {

/// A driver with what the tests of the menu room keep asking.
struct MenuPlayer : Driver {
    static constexpr Vec2 kStoreIcon{830, 720};
    static constexpr Vec2 kCloseIcon{1090, 720};
    static constexpr Vec2 kSettingsIcon{1475, 1005};
    static constexpr Vec2 kVotePanel{1700, 370};
    static constexpr Vec2 kFeedingPanel{180, 370};

    /// Goes online, to a server that announces this.
    void serve(double version, int eventmessage = 0, Holiday holiday = Holiday::None) {
        web.connected = true;
        web.server = [=](const std::string&) {
            return fmt::format("ver={}&web=https://news.example&url=&msg={}&hol={}&", version, eventmessage,
                               index_of(holiday));
        };
    }

    /// Whether the fade hides everything.
    bool black() { return look().covers.back().colour == kBlack && canvas.covers.back().alpha >= 1; }

    /// Waits until the text shows and its screen has cleared.
    bool reaches(std::string_view text) {
        if (!until_seen(text)) return false;
        frames(15);
        return true;
    }

    /// Whether the main menu takes a press, tried on the one item that changes nothing.
    bool main_menu_is_live() {
        const std::size_t before = system.links.size();
        click(Vec2{160, 885});
        return system.links.size() > before;
    }

    void come_back_from_a_run() {
        context().leave_for(RoomId::Menu);
        frames(3);
    }
};

}  // namespace pockmire
