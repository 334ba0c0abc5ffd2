/*
 * Handles the one window that can lie over a screen, held in `win`. One overload of step_window
 * per window type reads the window's result and closes it, switches the screen or notes a
 * departure. Web replies go to whichever window type can take them, and a confirmed purchase is
 * carried out according to the screen beneath. Assigning or resetting `win` destroys the window it
 * held, so results are read before that and new windows are opened after it.
 */
#include <utility>

#include "menu/menu.hpp"

namespace pockmire {
namespace {

constexpr Box kDimmedPanel{25, 25, 1895, 1055};

// Most windows draw from their own state; these two also show the player's.
void draw_window(const Painter& painter, const TutorialOffer& window, const GlobalState& global) {
    window.draw(painter, global.settings.tutorial);
}
void draw_window(const Painter& painter, const PurchaseWindow& window, const GlobalState& global) {
    window.draw(painter, global.progress);
}
// Overload resolution prefers the two plain functions above to this template when the type matches
// exactly, so a window needing player state gets its own overload and the rest land here.
void draw_window(const Painter& painter, const auto& window, const GlobalState& /*global*/) {
    window.draw(painter);
}

}  // namespace

void Menu::raise_forced_window() {
    // A forced window never replaces an open one and appears on the main screen only.
    if (win || menu != Screen::Main) return;
    // One window is raised per call, in a fixed order, and the exchange clears the flag so the
    // notes appear once. With `releasemessage` true and `eventmessage` 2, the first call shows the
    // release notes, the next one event 2, and a later one the tutorial offer if the tutorial is
    // unfinished.
    if (std::exchange(releasemessage, false)) {
        win = Announcement(Announcement::Topic::ReleaseNotes);
    } else if (eventmessage > 0) {
        win = Announcement::of_event(std::exchange(eventmessage, 0));
    } else if (context_.global.settings.tutorial != Tutorial::Finished) {
        // Unlike the two messages, the offer is not used up: it returns at each call until the
        // tutorial is Finished.
        win = TutorialOffer{};
    }
}

void Menu::step_window(Announcement& window) {
    const Announcement::Result result = window.step(context_);
    if (result != Announcement::Result::Open) win.reset();
    // Must follow the reset above, because opening the vote puts a VoteExchange into `win` that a
    // later reset would throw away.
    if (result == Announcement::Result::ToTheVote) open(MainItem::Vote);
}

void Menu::step_window(TutorialOffer& window) {
    switch (window.step(context_)) {
        case TutorialOffer::Wish::None: break;
        case TutorialOffer::Wish::MainMenu: win.reset(); break;
        case TutorialOffer::Wish::Information:
            win.reset();
            open(MainItem::Information);
            break;
        // The offer is kept open here, unlike in the other cases, so it lies over the play set-up
        // and setup_cover reports Guide.
        case TutorialOffer::Wish::PlaySetup: open(MainItem::Play); break;
        case TutorialOffer::Wish::TutorialRun:
            win.reset();
            prepare_tutorial_run(context_);
            departure_ = Departure::Run;
            break;
    }
}

void Menu::step_window(PurchaseWindow& window) {
    switch (window.step(context_)) {
        case PurchaseWindow::Result::Open: break;
        // `win` is not reset here. A window paid at once goes on to show its purchased notice and
        // reports Closed later, while deliver may put another window in its place.
        case PurchaseWindow::Result::Bought: deliver(window.request()); break;
        case PurchaseWindow::Result::Closed: win.reset(); break;
    }
}

void Menu::step_window(Leaderboard& window) {
    if (window.step(context_)) win.reset();
}

void Menu::step_window(Redemption& window) {
    if (window.step(context_, store_.redeem_code())) win.reset();
}

void Menu::step_window(VoteExchange& window) {
    if (window.step(context_, pad_.gp_num.has_value())) win.reset();
}

void Menu::pass_reply(Window& window, const WebReply& reply) {
    if (auto* leaderboard = std::get_if<Leaderboard>(&window)) {
        leaderboard->on_web_reply(context_, reply, events_);
    } else if (auto* redemption = std::get_if<Redemption>(&window)) {
        redemption->on_web_reply(context_, reply, events_, store_.redeem_code());
    } else if (auto* exchange = std::get_if<VoteExchange>(&window)) {
        // A true result turns the exchange into a purchase window within the same variant. The new
        // window is built from input() before the assignment destroys the exchange, so `exchange`
        // must not be used afterwards.
        if (exchange->on_web_reply(context_, reply, events_, vote_.whoisnextgirl))
            window = PurchaseWindow(exchange->input());
    }
}

void Menu::deliver(const PurchaseRequest& request) {
    if (menu == Screen::Store) {
        // A window that charges at once has done so before it reports Bought, so the save below
        // records the price and the goods together.
        store_.deliver(request.winitemq, context_.global.progress);
        context_.save_gamedata();
    } else if (menu == Screen::Feeding) {
        feeding_.serve(request);
    } else if (menu == Screen::Vote) {
        // `request` may belong to the window being replaced; the VoteExchange is fully built from
        // it before the assignment takes effect.
        win = VoteExchange(context_.global, request);
    }
}

void Menu::draw_modal(const Painter& painter, const Window& window) const {
    // Over the main and feeding screens, and under the tutorial offer, the whole canvas is
    // darkened. Elsewhere only a rounded panel is, which leaves a strip at the edges undimmed.
    if (menu == Screen::Main || menu == Screen::Feeding || window_is<TutorialOffer>()) {
        painter.canvas.cover(kBlack, 0.7);
    } else {
        painter.canvas.fill_box(kDimmedPanel, kCornerRadius, {kBlack, 0.7});
    }
    std::visit([&](const auto& kind) { draw_window(painter, kind, context_.global); }, window);
}

}  // namespace pockmire
