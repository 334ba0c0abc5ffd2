#pragma once

#include "menu/breath.hpp"
#include "menu/meal.hpp"
#include "menu/plus_text.hpp"
#include "store/purchase_request.hpp"
#include "ui/button.hpp"

namespace pockmire {

/// "Trick Or Treat": the player buys sweets for five goddesses, and each full meter unlocks the next.
class FeedingScreen {
public:
    struct Wishes {
        bool leave = false;
        std::optional<PurchaseRequest> purchase;
    };

    Wishes step(Context& context, Holiday holiday);
    /// One frame under a window: the meal waits, but she breathes on.
    void step_covered(const Context& context);
    void draw(const Painter& painter, const GlobalState& global, Holiday holiday) const;

    /// Starts the meal that has been paid for.
    void serve(const PurchaseRequest& paid) { meal_.order(static_cast<Dish>(paid.winitem)); }

private:
    [[nodiscard]] int meter(const Progress& progress) const;
    [[nodiscard]] bool unlocked(const Progress& progress) const;

    void score(Context& context, int worth);
    void turn(const Context& context, int by);
    Wishes step_controls(const Context& context, Holiday holiday);

    void draw_picture(const Painter& painter, const GlobalState& global) const;
    void draw_controls(const Painter& painter, const Progress& progress, Holiday holiday) const;

    GoddessLine voreevent_g = GoddessLine::Elf;
    Meal meal_;
    Breath breath_;
    PlusTexts plus_texts_;
    PressReleaseInput input_;
};

}  // namespace pockmire
