#pragma once

#include <chrono>

#include "platform/sdl/sdl_pads.hpp"
#include "platform/system.hpp"

namespace pockmire {

class SdlSystem final : public System {
public:
    explicit SdlSystem(SdlPads& pads) : pads_(pads) {}

    [[nodiscard]] SystemInfo info() const override;
    [[nodiscard]] LocalTime now() const override;
    [[nodiscard]] std::int64_t microseconds() const override;
    std::uint64_t random_seed() override;
    void open_link(const std::string& url) override;
    void device_vibrate(int milliseconds) override;
    void rumble(int pad, double strength) override { pads_.rumble(pad, strength); }

private:
    SdlPads& pads_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    Handle<SDL_Haptic, SDL_HapticClose> vibrator_;
};

}  // namespace pockmire
