#pragma once

#include <optional>

#include "ui/press_release_input.hpp"

namespace pockmire {

/// How far the store's list is scrolled, and every way of moving it: the wheel, the keys, the bar's
/// arrows, thumb and track, and a drag on the list itself.
class ListScroll {
public:
    /// At the top of a list that can move up as far as `extent`.
    explicit ListScroll(double extent = 0) : scroll_maxy(extent) {}

    [[nodiscard]] double offset() const { return store_itemsy; }

    /// One frame with the pointer; the wheel and the keys work too.
    void step(const Context& context);
    /// One frame behind a window, where only the wheel and the keys reach.
    void step_covered(const Context& context);

    void draw(Canvas& canvas) const;

private:
    struct Anchor {
        double scroll_ysn;  // the pointer's y
        double scroll_yso;  // the list's offset
    };

    [[nodiscard]] bool scrolls() const { return scroll_maxy < 0; }
    [[nodiscard]] Box thumb() const;
    void move(double by);
    void step_notches(const Input& input, bool up_arrow, bool down_arrow);
    void jump_towards(double y);
    void drag(double y);

    double store_itemsy = 0;  // from 0 at the top to scroll_maxy at the bottom
    double scroll_maxy;
    std::optional<Anchor> anchor_;  // of the drag that is under way
    PressReleaseInput input_;
};

}  // namespace pockmire
