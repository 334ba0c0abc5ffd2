#pragma once

#include "harness/driver.hpp"
#include "store/tabs.hpp"

namespace pockmire {

/// Leads a driver to the places where money is spent.
struct Shopper {
    Driver& driver;

    static constexpr Vec2 kFewer{650, 577};
    static constexpr Vec2 kMore{1260, 577};
    static constexpr Vec2 kPreviousGoddess{100, 965};
    static constexpr Vec2 kNextGoddess{1820, 965};

    // Both start a new game, in which the server has announced that holiday.
    void open_store(Holiday holiday, const Driver::Setup& setup = {}) const;
    void open_feeding(Holiday holiday, const Driver::Setup& setup = {}) const;

    void choose(StoreTab tab) const;
    void scroll_to_end() const;
    /// Clicks the price under or beside that name, scrolling down when it is out of reach.
    void ask_for(std::string_view name) const;
    /// "Buy", then "Accept".
    void confirm() const;
};

}  // namespace pockmire
