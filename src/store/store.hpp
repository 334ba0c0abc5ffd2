#pragma once

#include "store/list_scroll.hpp"
#include "store/redeem_tab.hpp"
#include "store/tabs.hpp"
#include "ui/glow.hpp"

namespace pockmire {

/// What the player asked of the store's host in one frame.
struct StoreWishes {
    bool leave = false;
    bool submit_code = false;
    std::optional<PurchaseRequest> purchase;
};

/// The store screen: its frame, the tabs and the list of the chosen one. Each visit has a new Store.
/// It only asks for purchases; the host confirms and charges them.
class Store {
public:
    explicit Store(Holiday holiday) : scroll_(scroll_extent(storetap, holiday)) {}

    /// Which of the store's controls a frame reaches.
    enum class Pass {
        Full,
        /// The frame in which the store opens: the release that opened it has been spent on the menu,
        /// so only the list takes the pointer (and the wheel and the keys scroll).
        Opening,
    };
    StoreWishes step(Context& context, Holiday holiday, Pass pass = Pass::Full);
    /// One frame under a window: nothing takes the pointer, but the wheel and the keys still scroll.
    void step_covered(Context& context);
    bool on_text_reply(const Context& context, const TextReply& reply) {
        return redeem_.on_text_reply(context, reply);
    }
    /// `aura` is the menu's glow of the invulnerable goods.
    void draw(const Painter& painter, const GlobalState& global, Holiday holiday, bool covered,
              const Glow& aura) const;
    [[nodiscard]] StoreTab tab() const { return storetap; }

    /// Hands over the goods of the purchase that step() last asked for.
    void deliver(Amount quantity, Progress& progress);

    std::string& redeem_code() { return redeem_.redeem_code; }

private:
    void choose_tab(StoreTab tab, Holiday holiday);
    void step_store_items(Context& context, Holiday holiday, StoreWishes& wishes);
    void draw_store_items(const Painter& painter, const GlobalState& global, Holiday holiday,
                          const Glow& aura) const;

    StoreTab storetap = StoreTab::Featured;
    ListScroll scroll_;
    RedeemTab redeem_;
    std::optional<StoreOffer> requested_;
    PressReleaseInput frame_input_;
    PressReleaseInput list_input_;  // apart, since one press can hold a card and drag the list
};

}  // namespace pockmire
