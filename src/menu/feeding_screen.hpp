#pragma once

#include "menu/breath.hpp"
#include "menu/meal.hpp"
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
    struct PlusText {
        int plus;
        int age = 0;
    };

    [[nodiscard]] int meter(const Progress& progress) const;
    [[nodiscard]] bool unlocked(const Progress& progress) const;

    void step_plus_text();
    void score(Context& context, int worth);
    void turn(const Context& context, int by);
    Wishes step_controls(const Context& context, Holiday holiday);

    void draw_picture(const Painter& painter, const GlobalState& global) const;
    void draw_controls(const Painter& painter, const Progress& progress, Holiday holiday) const;

    GoddessLine voreevent_g = GoddessLine::Elf;
    Meal meal_;
    Breath breath_;
    std::optional<PlusText> plus_text_;
    PressReleaseInput input_;
};

}  // namespace pockmire
