#pragma once

#include "platform/canvas.hpp"

namespace pockmire {

/// The black layer over the menu. It moves by a tenth a frame.
class Fade {
public:
    static constexpr int kClear = 0;
    static constexpr int kOpaque = 10;
    /// Going on past opaque makes a short pause in the dark between two screens.
    static constexpr int kDeep = 15;

    explicit Fade(int tenths) : alp(tenths) {}

    /// Each of these moves one step, or returns true when there is none left to make.
    bool darken(int depth = kDeep) {
        if (alp >= depth) return true;
        ++alp;
        return false;
    }
    bool clear() {
        if (alp == kClear) return true;
        --alp;
        return false;
    }

    /// At the end of a fade to black between two screens.
    [[nodiscard]] bool deep() const { return alp >= kDeep; }

    void draw(Canvas& canvas) const { canvas.cover(kBlack, static_cast<double>(alp) / kOpaque); }

private:
    int alp;  // opacity in tenths
};

}  // namespace pockmire
