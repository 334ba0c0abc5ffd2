#pragma once

#include <chrono>

#include "platform/sdl/sdl_pads.hpp"
#include "platform/system.hpp"

namespace pockmire {

/// The system's major version number; 0 where the system doesn't tell.
int system_version();

/// Hands a web address to the system's browser.
void open_in_browser(const std::string& url);

class SdlSystem final : public System {
public:
    using OpenLink = void (*)(const std::string& url);

    /// `open` takes the links that pass the rule of open_link.
    explicit SdlSystem(SdlPads& pads, OpenLink open = open_in_browser) : pads_(pads), open_(open) {}

    [[nodiscard]] SystemInfo info() const override;
    [[nodiscard]] LocalTime now() const override;
    [[nodiscard]] std::int64_t microseconds() const override;
    std::uint64_t random_seed() override;
    void open_link(const std::string& url) override;
    void device_vibrate(int milliseconds) override;
    void rumble(int pad, double strength) override { pads_.rumble(pad, strength); }

private:
    SdlPads& pads_;
    OpenLink open_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    Handle<SDL_Haptic, SDL_HapticClose> vibrator_;
};

}  // namespace pockmire
