/*
 * Tells the game about the machine, its language and the time, and carries out links and
 * vibration. Three clocks are in use: local calendar time for now(), a steady clock for
 * microseconds() and the system clock's raw count for the seed. The vibrator is opened at its
 * first use and then kept.
 */
#include "platform/sdl/sdl_system.hpp"

#include <ctime>

#include "platform/link.hpp"

namespace pockmire {
namespace {

PlatformCode platform_code() {
    constexpr std::pair<std::string_view, PlatformCode> kKnown[] = {
        {"Windows", PlatformCode::Windows}, {"WinRT", PlatformCode::Windows},
        {"Android", PlatformCode::Android}, {"Linux", PlatformCode::Linux},
        {"Mac OS X", PlatformCode::MacOS},  {"iOS", PlatformCode::IOS},
    };
    for (const auto& [name, code] : kKnown) {
        if (name == SDL_GetPlatform()) return code;
    }
    return PlatformCode::Unknown;
}

}  // namespace

SystemInfo SdlSystem::info() const {
    // English without a region is what remains when SDL reports no preferred locale.
    SystemInfo info{platform_code(), system_version(), "en", ""};
    if (info.code == PlatformCode::IOS)
        info.device = SDL_IsTablet() == SDL_TRUE ? DeviceKind::Tablet : DeviceKind::Phone;
    // The list is one allocation, freed as a whole, with the most preferred locale first.
    const Handle<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
    if (locale && locale->language != nullptr) {
        info.language = locale->language;
        if (locale->country != nullptr) info.region = locale->country;
    }
    return info;
}

LocalTime SdlSystem::now() const {
    const std::time_t seconds = std::time(nullptr);
    const std::tm* local = std::localtime(&seconds);
    if (local == nullptr) return {};
    // std::tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_wday,
            local->tm_hour,        local->tm_min,     local->tm_sec};
}

std::int64_t SdlSystem::microseconds() const {
    // Time since this object was made; being steady, it doesn't jump when the system's clock is
    // set.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started_)
        .count();
}

std::uint64_t SdlSystem::random_seed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void SdlSystem::open_link(const std::string& url) {
    if (is_web_address(url)) open_(url);
}

void SdlSystem::device_vibrate(int milliseconds) {
    // SDL offers a phone's own motor as the last haptic device.
    if (!vibrator_ && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        vibrator_.reset(SDL_HapticOpen(SDL_NumHaptics() - 1));
        if (vibrator_) SDL_HapticRumbleInit(vibrator_.get());
    }
    if (vibrator_) SDL_HapticRumblePlay(vibrator_.get(), 1, static_cast<Uint32>(milliseconds));
}

}  // namespace pockmire
