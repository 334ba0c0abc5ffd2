/*
 * Keeps the current screen in `menu` and routes four jobs to it: a normal step, a step under a
 * window, the first pass right after opening, and drawing. The screens report back through flags,
 * optional items or wishes. The Menu methods here turn those into a new `menu` value, a window
 * placed in `win`, or a departure noted in `departure_`. Setting `win` leaves `menu` alone, so the
 * screen beneath stays current and is still there when the window closes.
 */
#include "menu/menu.hpp"
#include "windows/info_window.hpp"

namespace pockmire {

// Also called by the window steps in menu_windows.cpp, not only by the main menu. Items that stay
// inside the menu change `menu`. CheckUpdates and Credits only note a departure, and Website
// leaves both untouched.
void Menu::open(MainItem item) {
    switch (item) {
        case MainItem::Play: menu = Screen::PlaySetup; break;
        case MainItem::Information: menu = Screen::Information; break;
        case MainItem::Store:
            // The store is rebuilt on each opening, so nothing from an earlier visit carries over
            // and it starts from the holiday event in force now.
            store_ = Store(events_.holidayevent);
            menu = Screen::Store;
            break;
        case MainItem::Close: menu = Screen::Close; break;
        case MainItem::Settings:
            settings_ = {};
            menu = Screen::Settings;
            break;
        case MainItem::CheckUpdates: departure_ = Departure::UpdateCheck; break;
        case MainItem::Website: context_.platform.system.open_link(context_.global.settings.website); break;
        case MainItem::Credits: departure_ = Departure::Credits; break;
        case MainItem::Vote:
            vote_ = {};
            menu = Screen::Vote;
            // The vote screen opens with an exchange window already over it. This overwrites
            // whatever `win` holds, so a caller that wants to close its own window must do so
            // before calling open.
            win = VoteExchange(context_.global);
            break;
        case MainItem::Feeding: menu = Screen::Feeding; break;
    }
}

void Menu::step_screen() {
    switch (menu) {
        case Screen::StartUp:
        case Screen::Credits: break;
        case Screen::Main:
            // An empty result means no item was chosen this frame, and the main screen stays.
            if (const auto item = step_main_menu(context_, input_, events_)) open(*item);
            break;
        case Screen::PlaySetup: step_play_setup(); break;
        case Screen::Information: step_information(); break;
        case Screen::Store: step_store(); break;
        case Screen::Close:
            if (step_close_confirmation(context_, input_)) menu = Screen::Main;
            break;
        case Screen::Settings:
            if (settings_.step(context_)) menu = Screen::Main;
            break;
        case Screen::Vote: step_vote(); break;
        case Screen::Feeding: step_feeding(); break;
    }
}

// Every screen is named, so that none can forget that a press held under the window is not its own.
void Menu::step_covered_screen() {
    switch (menu) {
        case Screen::StartUp:
        case Screen::Credits:
        case Screen::Settings: break;  // never under a window
        // These three screens share the menu's own `input_`. The ones below keep their input in
        // their own objects, so each has to be told separately that it is covered.
        case Screen::Main:
        case Screen::Information:
        case Screen::Close: input_.cover(context_); break;
        case Screen::PlaySetup: setup_.step_covered(context_); break;
        case Screen::Store: store_.step_covered(context_); break;
        case Screen::Vote: vote_.step_covered(context_); break;
        case Screen::Feeding: feeding_.step_covered(context_); break;
    }
}

// The information window, the store's list and the settings read the pointer after the menu's own items,
// so the release that opens one of them is followed by its first pass in the same frame: nothing is pressed
// there yet, but the control under the pointer lights up and ticks at once.
void Menu::step_opened_screen() {
    switch (menu) {
        case Screen::Information: step_information(); break;
        // The Opening pass tells the store that this is its extra first step in the frame that
        // opened it; step_screen calls step_store without naming a pass.
        case Screen::Store: step_store(Store::Pass::Opening); break;
        case Screen::Settings:
            if (settings_.step(context_)) menu = Screen::Main;
            break;
        case Screen::StartUp:
        case Screen::Credits:
        case Screen::Main:
        case Screen::PlaySetup:
        case Screen::Close:
        case Screen::Vote:
        case Screen::Feeding: break;  // these take the pointer with the menu's items, from the next frame
    }
}

void Menu::step_play_setup() {
    switch (setup_.step(context_)) {
        case PlaySetup::Wish::None: break;
        case PlaySetup::Wish::Leave: menu = Screen::Main; break;
        // `menu` stays at PlaySetup, so the set-up remains visible behind the leaderboard, with
        // its arrows fainter through setup_cover.
        case PlaySetup::Wish::Leaderboard: win = Leaderboard(context_.global, downloads_); break;
        // PlaySetup::step has already saved the game and set `rm` when it returns Launch, so only
        // the departure is left to note.
        case PlaySetup::Wish::Launch: departure_ = Departure::Run; break;
    }
}

void Menu::step_information() {
    // False means the information window is still open, and nothing below may run yet.
    if (!step_info_window(context_, input_)) return;
    menu = Screen::Main;
    Tutorial& tutorial = context_.global.settings.tutorial;
    // Closing the information window moves the tutorial on by one stage, but only from InfoOpen; a
    // player at another stage keeps it. This precedes the call below because the tutorial offer is
    // drawn from this setting.
    if (tutorial == Tutorial::InfoOpen) tutorial = Tutorial::OpenSetup;
    // Works only because `menu` was set to Main above: raise_forced_window does nothing on another
    // screen.
    raise_forced_window();
}

// The wishes are tested one by one, not as alternatives. If two of them ask for a window in the
// same frame, the later assignment to `win` replaces the earlier one.
void Menu::step_store(Store::Pass pass) {
    const StoreWishes wishes = store_.step(context_, events_.holidayevent, pass);
    if (wishes.leave) menu = Screen::Main;
    if (wishes.purchase) win = PurchaseWindow(*wishes.purchase, context_.global.progress);
    if (wishes.submit_code) win = Redemption(context_.global);
}

void Menu::step_vote() {
    const VoteScreen::Wishes wishes = vote_.step(context_, events_);
    if (wishes.leave) menu = Screen::Main;
    if (wishes.refresh) win = VoteExchange(context_.global);
    // With Payment::Later the window reports Bought without charging anything. Menu::deliver then
    // replaces it with a VoteExchange that carries the request.
    if (wishes.purchase)
        win = PurchaseWindow(*wishes.purchase, context_.global.progress, PurchaseWindow::Payment::Later);
}

void Menu::step_feeding() {
    const FeedingScreen::Wishes wishes = feeding_.step(context_, events_.holidayevent);
    if (wishes.leave) menu = Screen::Main;
    if (wishes.purchase) win = PurchaseWindow(*wishes.purchase, context_.global.progress);
}

// Each window other than the tutorial offer counts as an OnlineWindow. With the leaderboard open,
// for example, the result is OnlineWindow and PlaySetup::draw fades its arrows from 0.8 to 0.4;
// under the offer they keep 0.8 and the Tutorial button is left to the offer.
PlaySetup::Cover Menu::setup_cover() const {
    if (!win) return PlaySetup::Cover::None;
    return window_is<TutorialOffer>() ? PlaySetup::Cover::Guide : PlaySetup::Cover::OnlineWindow;
}

void Menu::draw_screen(const Painter& painter) const {
    const GlobalState& global = context_.global;
    switch (menu) {
        case Screen::StartUp: start_up_.draw(painter, global); break;
        case Screen::Credits:
        case Screen::Main: break;
        case Screen::PlaySetup: setup_.draw(painter, global, setup_cover(), aura_); break;
        case Screen::Information: draw_info_window(painter, input_, global, pad_.gp_num); break;
        // The store is told whether a window is open, as the set-up is through setup_cover; the
        // other screens here are drawn without that knowledge.
        case Screen::Store: store_.draw(painter, global, events_.holidayevent, win.has_value(), aura_); break;
        case Screen::Close: draw_close_confirmation(painter, input_); break;
        case Screen::Settings: settings_.draw_settings_window(painter, global); break;
        case Screen::Vote: vote_.draw(painter, global.progress, events_); break;
        case Screen::Feeding: feeding_.draw(painter, global, events_.holidayevent); break;
    }
}

}  // namespace pockmire
