/*
 * Runs the game as one room at a time and swaps the room only at the start of a step. Rooms steer
 * it through the shared context_: they leave a room_change or a text_request there, and step()
 * acts on the first before the room runs and on the second after it.
 */
#include "app/game.hpp"

#include <utility>

#include "app/load_room.hpp"
#include "gamedata/start_up.hpp"
#include "menu/menu.hpp"
#include "run/control.hpp"

namespace pockmire {

Game::Game(const Platform& platform) : context_{platform} {
    launch();
}

void Game::launch() {
    const Platform& platform = context_.platform;
    platform.audio.stop_all();
    platform.canvas.flush_textures();
    // On this return room_ keeps what it held, which is null at the first launch; draw() therefore
    // tests it.
    if (refused(game_start(platform, context_.global))) return;
    Menu::prefetch(context_);
    context_.random = Random(platform.system.random_seed());
    enter_menu(MenuEntry::Launch);
}

void Game::enter_menu(MenuEntry entry) {
    const SaveCheck save = reload_gamedata(context_.platform, context_.global);
    if (refused(save)) return;
    room_ = std::make_unique<Menu>(context_, entry, save);
}

void Game::change_room() {
    // The request is cleared before it is acted on, so one made while the new room is set up
    // survives. End must not get here, as it would be cleared too; step() returns before that.
    switch (std::exchange(context_.room_change, RoomChange::None)) {
        case RoomChange::Load: room_ = std::make_unique<LoadRoom>(context_); break;
        case RoomChange::Enter:
            if (context_.global.rm == RoomId::Menu) {
                enter_menu(MenuEntry::FromRun);
            } else {
                room_ = std::make_unique<Control>(context_);
            }
            break;
        case RoomChange::Restart: launch(); break;
        case RoomChange::None:
        case RoomChange::End: break;
    }
}

bool Game::refused(const SaveCheck& save) {
    if (save.found != SaveCheck::Found::Refused) return false;
    context_.fail(unreadable_save_message(*save.refusal));
    return true;
}

std::optional<std::string> Game::close() {
    const auto lost = settle_save_debt(context_.platform.files, context_.global);
    if (!lost) return context_.failure;
    if (!context_.failure) return lost;
    return *context_.failure + "\n" + *lost;
}

void Game::step_text_dialog() {
    if (!text_dialog_) return;
    const auto reply = text_dialog_->step(context_);
    if (!reply) return;
    // Dialog and request go before the room gets the reply, so on_text_reply() can ask for another
    // text, which the end of the same step() then opens.
    text_dialog_.reset();
    context_.text_request.reset();
    context_.platform.window.set_text_input(false);
    room_->on_text_reply(*reply);
}

void Game::step() {
    if (ended()) return;
    change_room();
    if (ended()) return;
    for (const WebReply& reply : context_.platform.web.poll()) room_->on_web_reply(reply);
    step_text_dialog();
    sync_fullscreen(context_.platform, context_.global);
    room_->step();
    if (context_.text_request && !text_dialog_) {
        text_dialog_.emplace();
        context_.platform.window.set_text_input(true);
    }
}

void Game::draw(Canvas& canvas) const {
    if (!room_ || failure()) return;  // it shows nothing more once it couldn't go on
    room_->draw(canvas);
    // The request must stay set while the dialog is open, since it is dereferenced here.
    if (text_dialog_) text_dialog_->draw({canvas, context_.global.settings.lang}, *context_.text_request);
}

int Game::frames_per_second() const {
    return context_.global.mobilever == PlatformCode::Windows ? 26 : 25;
}

}  // namespace pockmire
