/*
 * Takes a driver from a new game to the store or the feeding screen during a chosen holiday, and
 * buys there by the names on the screen. Prices are found from what was last drawn, so ask_for()
 * needs the right tab to be open already, and confirm() follows it.
 */
#include "harness/shopper.hpp"

#include <stdexcept>

#include "store/list_area.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

void open_menu_during(Driver& driver, Holiday holiday, const Driver::Setup& setup) {
    constexpr int kRoomChangeFrames = 5;
    driver.open_menu(setup);
    driver.global().eholiday = static_cast<HolidayNews>(holiday);
    driver.global().voreevent = 1;
    // The menu is already open here, so it has to be entered again for the holiday to count.
    driver.context().leave_for(RoomId::Menu);  // the events are looked up on the way in
    driver.frames(kRoomChangeFrames);
}

Vec2 price_of(Driver& driver, std::string_view name) {
    for (const auto& drawn : driver.look().texts) {
        if (drawn.text != name) continue;
        // A left-aligned name is a row of a list, with its price at x 1680 on the same height. Any
        // other name is on a card, with the price 247 below it.
        const bool row = drawn.style.align == Align::Left;
        return row ? Vec2{1680, drawn.at.y} : drawn.at + Vec2{0, 247};
    }
    throw std::runtime_error("no card reads " + std::string(name));
}

}  // namespace

void Shopper::open_store(Holiday holiday, const Driver::Setup& setup) const {
    open_menu_during(driver, holiday, setup);
    driver.click(Vec2{830, 717});
}

void Shopper::open_feeding(Holiday holiday, const Driver::Setup& setup) const {
    open_menu_during(driver, holiday, setup);
    driver.click(Vec2{180, 370});
}

void Shopper::choose(StoreTab tab) const {
    driver.click(tab_name(tab).in(driver.lang));
}

void Shopper::scroll_to_end() const {
    driver.input.keys[Key::Down].report(true);
    driver.frames(31);
    driver.input.keys[Key::Down].report(false);
    driver.frames();
}

void Shopper::ask_for(std::string_view name) const {
    if (price_of(driver, name).y >= kListBand.bottom) scroll_to_end();
    // The place is looked up afresh, because scrolling has moved the name since the first look.
    driver.click(price_of(driver, name));
}

void Shopper::confirm() const {
    driver.click(kSmallDialog.first.centre());
    driver.click(kSmallDialog.single.centre());
}

}  // namespace pockmire
