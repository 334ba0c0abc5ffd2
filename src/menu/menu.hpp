#pragma once

#include <variant>

#include "menu/announcement.hpp"
#include "menu/credits.hpp"
#include "menu/feeding_screen.hpp"
#include "menu/main_menu.hpp"
#include "menu/play_setup.hpp"
#include "menu/purchase_window.hpp"
#include "menu/start_up_chain.hpp"
#include "menu/tutorial_offer.hpp"
#include "menu/vote_exchange.hpp"
#include "menu/vote_screen.hpp"
#include "online/leaderboard.hpp"
#include "online/redemption.hpp"
#include "store/store.hpp"
#include "ui/gamepad.hpp"
#include "windows/settings_window.hpp"

namespace pockmire {

/// The menu room: one screen at a time, at most one window over it, and a fade over both.
/// Screens and windows only say what the player wishes; the menu decides what follows.
/// menu.cpp has the frame, menu_screens.cpp the screens' wiring and menu_windows.cpp the windows'.
class Menu final : public Room {
public:
    /// `save` is what the room start's read of the save file found (reload_gamedata).
    Menu(Context& context, MenuEntry entry, const SaveCheck& save);
    /// Loads the pictures that the room shows first.
    static void prefetch(const Context& context);

    void on_web_reply(const WebReply& reply) override;
    void on_text_reply(const TextReply& reply) override;
    void step() override;
    void draw(Canvas& canvas) const override;

private:
    enum class Screen {
        StartUp,
        Credits,
        Main,
        PlaySetup,
        Information,
        Store,
        Close,
        Settings,
        Vote,
        Feeding
    };
    /// What lies at the end of a fade to black.
    enum class Departure { UpdateCheck, Credits, Run };
    /// Each kind has a step_window.
    using Window =
        std::variant<Announcement, TutorialOffer, PurchaseWindow, Leaderboard, Redemption, VoteExchange>;

    void step_start_up();
    /// True when the fade has ended in a screen that takes its first frame now.
    bool step_departure(Departure departure);
    void step_resting();
    /// step_resting, unless a text dialog holds the screens still.
    void step_main_block();
    [[nodiscard]] bool on_dark_screen() const;

    void open(MainItem item);
    void step_screen();
    void step_covered_screen();
    /// The first pass of a screen that this frame's release opened, for those that take one.
    void step_opened_screen();
    void step_play_setup();
    void step_information();
    void step_store(Store::Pass pass = Store::Pass::Full);
    void step_vote();
    void step_feeding();
    [[nodiscard]] PlaySetup::Cover setup_cover() const;
    void draw_screen(const Painter& painter) const;

    void raise_forced_window();
    void step_window(Announcement& window);
    void step_window(TutorialOffer& window);
    void step_window(PurchaseWindow& window);
    void step_window(Leaderboard& window);
    void step_window(Redemption& window);
    void step_window(VoteExchange& window);
    void pass_reply(Window& window, const WebReply& reply);
    void deliver(const PurchaseRequest& request);
    void draw_modal(const Painter& painter, const Window& window) const;

    template <typename Kind>
    [[nodiscard]] bool window_is() const {
        return win && std::holds_alternative<Kind>(*win);
    }

    Context& context_;
    EventSwitches events_;
    Screen menu = Screen::StartUp;
    std::optional<Window> win;  // blocks the screen
    std::optional<Departure> departure_;
    Fade fade_;
    PadState pad_;

    bool releasemessage = false;  // the release notes are owed
    int eventmessage = 0;         // above 0: the server's announcement that is owed

    StartUpChain start_up_;
    LeaderboardDownloads downloads_;
    PressReleaseInput input_;  // of the screens that keep none of their own
    PlaySetup setup_;
    Credits credits_;
    SettingsWindow settings_;
    Store store_;
    Glow aura_;  // of the invulnerable decoy, on the play set-up and in the store's upgrades alike
    VoteScreen vote_;
    FeedingScreen feeding_;
};

}  // namespace pockmire
