/*
 * Keeps a colour as three bytes from 0 to 255 and names a palette of them; opacity is no part of
 * it and travels separately, as the alpha in Paint and the styles.
 */
#pragma once

#include <cstdint>

namespace pockmire {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // Compares all three channels, and provides != too.
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kDarkGrey{64, 64, 64};
inline constexpr Colour kGrey{128, 128, 128};
inline constexpr Colour kSilver{192, 192, 192};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kDarkRed{128, 0, 0};
inline constexpr Colour kOrange{255, 160, 64};
inline constexpr Colour kYellow{255, 255, 0};
// Half strength, like kTeal and kNavy; full green would be {0, 255, 0}.
inline constexpr Colour kGreen{0, 128, 0};
inline constexpr Colour kTeal{0, 128, 128};
inline constexpr Colour kCyan{0, 255, 255};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kNavy{0, 0, 128};
inline constexpr Colour kPurple{128, 0, 128};
inline constexpr Colour kMagenta{255, 0, 255};

}  // namespace pockmire
