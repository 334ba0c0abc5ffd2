#pragma once

#include "menu/breath.hpp"
#include "menu/meal.hpp"
#include "ui/painter.hpp"

namespace pockmire {

/// The close-up is drawn a little enlarged, so that no edge shows while it bobs.
inline constexpr Box kCloseUpView{0, 0, 1870, 1030};

/// The goddess, her mouth and what is in it. Wants the view kCloseUpView.
struct CloseUp {
    GoddessLine goddess;
    const Meal& meal;
    const Breath& breath;
    bool bobs;
    bool censored;

    void draw(const Painter& painter) const;
};

/// What each candy is worth to her, down the left edge.
void draw_tastes(Canvas& canvas, GoddessLine goddess);
void draw_meter(Canvas& canvas, int meter);

}  // namespace pockmire
