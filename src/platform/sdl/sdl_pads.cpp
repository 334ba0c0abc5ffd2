/*
 * Keeps the open gamepads in pads_ and writes their state to the same index of Input::pads. An
 * added device is opened into a free slot, later events find that slot by the pad's id, and
 * removal clears both sides. Rumble goes the other way, from a slot to its motors.
 */
#include "platform/sdl/sdl_pads.hpp"

namespace pockmire {
namespace {

constexpr std::pair<SDL_GameControllerButton, PadButton> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::Bottom},
    {SDL_CONTROLLER_BUTTON_B, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_X, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

// The game renews the rumble every frame; should it stop doing so, the motors stop by themselves.
constexpr Uint32 kRumbleMilliseconds = 120;

bool has_shapes(SDL_GameControllerType type) {
    return type == SDL_CONTROLLER_TYPE_PS3 || type == SDL_CONTROLLER_TYPE_PS4 ||
           type == SDL_CONTROLLER_TYPE_PS5;
}

}  // namespace

std::size_t SdlPads::slot_of(SDL_JoystickID id) const {
    const SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // An id without an open pad yields null; testing `held` first keeps that from matching an
    // empty slot.
    const auto found =
        std::find_if(pads_.begin(), pads_.end(), [&](const auto& held) { return held && held.get() == pad; });
    return static_cast<std::size_t>(found - pads_.begin());
}

void SdlPads::connect(int device, Input& input) {
    // The event for an added device carries an index, not the id that later events use. A pad that
    // already has a slot is left as it is.
    if (slot_of(SDL_JoystickGetDeviceInstanceID(device)) < pads_.size()) return;
    // The search only runs upwards, so other pads may go on into the slots from kFirstShapesPad
    // when the lower ones are full.
    std::size_t slot = has_shapes(SDL_GameControllerTypeForIndex(device)) ? kFirstShapesPad : 0;
    while (slot < pads_.size() && pads_[slot]) ++slot;
    if (slot == pads_.size()) return;
    pads_[slot].reset(SDL_GameControllerOpen(device));
    // A pad that fails to open leaves its slot free and marked as not connected.
    input.pads[slot] = {.connected = pads_[slot] != nullptr};
}

void SdlPads::handle(const SDL_Event& event, Input& input) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        connect(event.cdevice.which, input);
        return;
    }
    // Every other pad event begins like this one, with the pad's id.
    const std::size_t slot = slot_of(event.cdevice.which);
    if (slot == pads_.size()) return;
    Pad& pad = input.pads[slot];
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        pads_[slot].reset();
        pad = {};
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // SDL's axis runs from -32768 to 32767, so the far left comes out a hair beyond -1.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stick_x = event.caxis.value / 32767.0;
    } else {
        for (const auto& [theirs, ours] : kButtons) {
            if (event.cbutton.button == theirs) pad.buttons[ours].report(event.cbutton.state == SDL_PRESSED);
        }
    }
}

void SdlPads::rumble(int slot, double strength) {
    // Clamped before the cast, so it fits 16 bits: 0.5 gives 32767.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0, 1.0) * 0xFFFF);
    if (pads_.at(slot)) SDL_GameControllerRumble(pads_[slot].get(), level, level, kRumbleMilliseconds);
}

}  // namespace pockmire
