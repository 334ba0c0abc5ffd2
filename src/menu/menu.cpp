#include "menu/menu.hpp"

#include "menu/backdrop.hpp"

namespace pockmire {

Menu::Menu(Context& context, MenuEntry entry, const SaveCheck& save)
    : context_(context),
      events_(event_switches(context.global, context.platform.system.now())),
      fade_(entry == MenuEntry::Launch ? Fade::kOpaque : Fade::kClear),
      start_up_(context, entry, save.damaged()),
      store_(events_.holidayevent) {
    if (entry == MenuEntry::FromRun) context.play(Sound::menu_sel);
}

void Menu::prefetch(const Context& context) {
    const Holiday holiday = event_switches(context.global, context.platform.system.now()).holidayevent;
    context.platform.canvas.prefetch(Sprite::menu_backdrop, static_cast<int>(holiday), 1);
}

void Menu::on_web_reply(const WebReply& reply) {
    if (menu == Screen::StartUp)
        eventmessage = start_up_.on_web_reply(context_, reply, events_).value_or(eventmessage);
    if (win) pass_reply(*win, reply);
    downloads_.on_web_reply(context_.platform.files, reply);
}

void Menu::on_text_reply(const TextReply& reply) {
    start_up_.on_text_reply(context_, reply);
    setup_.on_text_reply(context_, reply);
    store_.on_text_reply(context_, reply);
}

// Whatever a stage of the frame leads to is already run by the stages after it, in the same frame.
void Menu::step() {
    gamepad(context_, pad_);  // only to know the pad whose buttons the information window explains
    if (departure_ && !step_departure(*departure_)) return;
    if (menu == Screen::StartUp) {
        step_start_up();
    } else if (menu == Screen::Credits) {
        if (credits_.step(context_)) {
            menu = Screen::Main;
            step_main_block();
        }
    } else if (fade_.clear()) {
        step_main_block();
    }
}

void Menu::step_start_up() {
    if (start_up_.returned()) {
        menu = Screen::Main;
        step_resting();
    } else if (start_up_.step(context_, fade_)) {
        Files& files = context_.platform.files;
        if (files.exists(kBackupFile) && context_.global.settings.tutorial == Tutorial::Finished) {
            releasemessage = true;
            files.remove(kBackupFile);
        }
        menu = Screen::Main;
        // Reached at the end of a fade to black, the menu takes its first frame now. Reached straight from
        // the start, it first clears from black, as every screen does.
        if (fade_.deep()) step_main_block();
    }
}

bool Menu::step_departure(Departure departure) {
    if (!fade_.darken(departure == Departure::Run ? Fade::kOpaque : Fade::kDeep)) return false;
    departure_.reset();
    switch (departure) {
        case Departure::UpdateCheck:
            menu = Screen::StartUp;
            start_up_.check_updates(context_, fade_);
            return false;
        case Departure::Credits: menu = Screen::Credits; return true;
        case Departure::Run: context_.room_change = RoomChange::Load; return false;
    }
    return false;
}

void Menu::step_main_block() {
    if (!context_.text_request) step_resting();
}

void Menu::step_resting() {
    raise_forced_window();
    if (menu == Screen::PlaySetup || (menu == Screen::Store && store_.tab() == StoreTab::Upgrades))
        aura_.step(context_.random);
    const Screen before = menu;
    if (auto* exchange = win ? std::get_if<VoteExchange>(&*win) : nullptr) {
        // The exchange's work runs before the screen's pointer: when the counts close it, the vote screen
        // takes the pointer in the frame that first shows it uncovered.
        step_window(*exchange);
        if (win) {
            step_covered_screen();
        } else {
            step_screen();
        }
    } else if (win) {
        step_covered_screen();
        std::visit([this](auto& window) { step_window(window); }, *win);
    } else {
        step_screen();
    }
    if (menu != before && !win) step_opened_screen();
}

bool Menu::on_dark_screen() const {
    return menu == Screen::StartUp || menu == Screen::Credits || departure_ == Departure::Credits;
}

void Menu::draw(Canvas& canvas) const {
    const Settings& settings = context_.global.settings;
    const Painter painter{canvas, settings.lang};
    if (on_dark_screen()) {
        draw_dark_screen(canvas);
    } else {
        const bool live = menu == Screen::Main && !win;
        draw_backdrop(painter, events_.holidayevent);
        draw_main_menu(painter, live ? input_ : PressReleaseInput{}, events_, settings.tutorial,
                       win.has_value());
    }
    draw_screen(painter);
    if (win) draw_modal(painter, *win);
    fade_.draw(canvas);
    if (menu == Screen::Credits) credits_.draw(painter);
    start_up_.draw_ring(canvas);
}

}  // namespace pockmire
