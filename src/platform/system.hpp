#pragma once

#include <cstdint>
#include <string>

namespace pockmire {

enum class PlatformCode { Unknown = -1, Windows, Android, Linux, MacOS, IOS };

/// What an iOS system says of its device; other systems tell no kind.
enum class DeviceKind { Unidentified = -1, Phone, SharpPhone, Tablet, SharpTablet };

struct SystemInfo {
    PlatformCode code = PlatformCode::Unknown;
    int version = 0;
    std::string language;  // "es"
    std::string region;    // "MX"
    DeviceKind device = DeviceKind::Unidentified;
};

/// Whether the device is asked to vibrate: tablets, and devices that the system doesn't identify,
/// are left alone but on Android.
constexpr bool may_vibrate(const SystemInfo& info) {
    using enum DeviceKind;
    return info.code == PlatformCode::Android ||
           (info.device != Unidentified && info.device != Tablet && info.device != SharpTablet);
}

struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int weekday = 0;  // 0 is Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class System {
public:
    virtual ~System() = default;

    [[nodiscard]] virtual SystemInfo info() const = 0;
    [[nodiscard]] virtual LocalTime now() const = 0;
    /// Since the program started.
    [[nodiscard]] virtual std::int64_t microseconds() const = 0;
    virtual std::uint64_t random_seed() = 0;

    /// Opens an http or https address in the browser, and nothing else.
    virtual void open_link(const std::string& url) = 0;
    /// Does nothing on a device that can't vibrate.
    virtual void device_vibrate(int milliseconds) = 0;
    /// Runs both motors of the pad in that slot until the next call; 0 stops them.
    virtual void rumble(int pad, double strength) = 0;
};

}  // namespace pockmire
