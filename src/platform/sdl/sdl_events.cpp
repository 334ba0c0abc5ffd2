/*
 * Empties SDL's event queue once a frame and folds the events into a single Input. next_frame()
 * first clears what counts for one frame only and applies positions held back from the last one,
 * then polls. Keys, the mouse and fingers are handled here, while pad events go on to SdlPads.
 * Mouse and fingers both end up in the touch slots through move() and touch(), the mouse in slot
 * 0. What the platform itself must react to is returned as News.
 */
#include "platform/sdl/sdl_events.hpp"

#include <utility>

namespace pockmire {
namespace {

// By position, so that A and D lie under the same fingers on every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_AC_BACK, Key::Backspace},
};

}  // namespace

SdlEvents::News SdlEvents::next_frame() {
    News news;
    input_.wheel = 0;
    input_.typed.clear();
    // Places held back in the last frame take effect before polling, so that a newer motion can
    // still replace them.
    for (std::size_t slot = 0; slot < late_places_.size(); ++slot) {
        if (const auto place = std::exchange(late_places_[slot], std::nullopt))
            input_.touches[slot].at = *place;
    }
    // Has to be cleared before polling, or this frame's first motion would be held back as well.
    changed_ = {};
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, news);
    input_.focused = window_.focused();
    // Comes after the polling, when all of the frame's reports are in.
    input_.next_frame();
    return news;
}

void SdlEvents::handle(const SDL_Event& event, News& news) {
    switch (event.type) {
        case SDL_QUIT: news.quit = true; break;
        case SDL_WINDOWEVENT:
        case SDL_RENDER_TARGETS_RESET: news.repaint = true; break;
        case SDL_RENDER_DEVICE_RESET: news.textures_lost = true; break;
        case SDL_APP_WILLENTERBACKGROUND: input_.suspended = true; break;
        case SDL_APP_DIDENTERFOREGROUND: input_.suspended = false; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(event.key); break;
        case SDL_TEXTINPUT: input_.typed += event.text.text; break;
        case SDL_MOUSEWHEEL: input_.wheel += event.wheel.y; break;
        case SDL_MOUSEMOTION:
            move(0, window_.points_to_screen({1.0 * event.motion.x, 1.0 * event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touch(0, window_.points_to_screen({1.0 * event.button.x, 1.0 * event.button.y}),
                  event.button.state == SDL_PRESSED);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: finger(event.tfinger); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: pads_.handle(event, input_); break;
        default: break;
    }
}

void SdlEvents::key(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Stands before the check for repeats: holding Backspace goes on deleting text, while the
    // game's keys see only the first press.
    if (down && SDL_IsTextInputActive() == SDL_TRUE) edit_text(event.keysym);
    if (event.repeat != 0) return;
    // Returning here keeps this press of Enter from reaching the game.
    if (down && event.keysym.sym == SDLK_RETURN && (event.keysym.mod & KMOD_ALT) != 0) {
        window_.set_fullscreen(!window_.fullscreen());
        return;
    }
    for (const auto& [theirs, ours] : kKeys) {
        if (event.keysym.scancode == theirs) input_.keys[ours].report(down);
    }
}

void SdlEvents::edit_text(const SDL_Keysym& key) {
    const bool paste = (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
                       (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
    // SDL sends no text event for Backspace, so it joins the typed text as a character, in order
    // with the letters around it.
    if (key.sym == SDLK_BACKSPACE) input_.typed += '\b';
    if (!paste) return;
    constexpr std::size_t kLongestPaste = 256;
    const Handle<char, SDL_free> clipboard(SDL_GetClipboardText());
    if (clipboard) input_.typed += std::string_view(clipboard.get()).substr(0, kLongestPaste);
}

void SdlEvents::move(std::size_t slot, Vec2 place) {
    // Once a touch has gone down or up in this frame, the frame sees it where that happened: a quick
    // tap counts where it was made, and a finger that takes a slot just let go of waits a frame.
    if (changed_[slot]) {
        late_places_[slot] = place;
    } else {
        input_.touches[slot].at = place;
    }
}

void SdlEvents::touch(std::size_t slot, Vec2 place, bool down) {
    // The order matters: move() must see changed_ as it was before this event. For a tap that goes
    // down at P and up at Q within one frame, the press sets the place to P, and the release puts
    // Q in late_places_. The frame sees both reports at P, and Q follows in the next.
    move(slot, place);
    input_.touches[slot].report(down);
    changed_[slot] = true;
}

void SdlEvents::finger(const SDL_TouchFingerEvent& event) {
    // A finger going down fits the first free slot; one that moves or lifts fits only the slot
    // holding its id.
    const auto fits = [&](const std::optional<SDL_FingerID>& holder) {
        return event.type == SDL_FINGERDOWN ? !holder : holder == event.fingerId;
    };
    const auto slot =
        static_cast<std::size_t>(std::find_if(fingers_.begin(), fingers_.end(), fits) - fingers_.begin());
    // Either all slots are taken, or this finger found none when it went down. It is then ignored
    // until it lifts and touches again.
    if (slot == fingers_.size()) return;
    // SDL gives a finger's place as shares of the window, from 0 to 1, but the mouse's in window
    // points.
    const Vec2 place = window_.shares_to_screen({event.x, event.y});
    if (event.type == SDL_FINGERMOTION) {
        move(slot, place);
        return;
    }
    const bool down = event.type == SDL_FINGERDOWN;
    fingers_[slot] = down ? std::optional(event.fingerId) : std::nullopt;
    touch(slot, place, down);
}

}  // namespace pockmire
