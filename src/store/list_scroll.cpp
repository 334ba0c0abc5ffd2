/*
 * Keeps the list's offset between 0 and a negative limit, and moves it by notches, jumps or a
 * drag. Each frame step() first continues a drag, then polls the pointer, then acts on the bar's
 * presses. All controls are known to the input by fixed boxes, even the thumb, whose hit area and
 * drawing move. A list with nothing to scroll leaves step() and draw() at once, which also keeps
 * thumb() from dividing by zero.
 */
#include "store/list_scroll.hpp"

#include "store/list_area.hpp"

namespace pockmire {
namespace {

constexpr Box kUp{1855, 235, 1875, 285};
constexpr Box kDown{1855, 925, 1875, 975};
constexpr Box kTrack{1855, 286, 1875, 924};
constexpr Box kThumb{1855, 286, 1875, 386};  // at the top; the pointer knows it by this box wherever it is
constexpr double kBarRadius = 8;
constexpr double kNotch = 25;

}  // namespace

Box ListScroll::thumb() const {
    // The thumb has 538 of the track's 638 to travel, so halfway down the list it stands 269
    // lower. Both offsets are negative, so their ratio is positive.
    return kThumb.moved({0, (kTrack.height() - kThumb.height()) * store_itemsy / scroll_maxy});
}

void ListScroll::move(double by) {
    // Positive moves towards the top. The limit must not be above 0, as std::clamp needs its
    // bounds in order.
    store_itemsy = std::clamp(store_itemsy + by, scroll_maxy, 0.0);
}

void ListScroll::step_notches(const Input& input, bool up_arrow, bool down_arrow) {
    // Arrow, wheel and key together still make one notch for each direction.
    if (up_arrow || input.wheel > 0 || input.keys[Key::Up].held) move(kNotch);
    if (down_arrow || input.wheel < 0 || input.keys[Key::Down].held) move(-kNotch);
}

void ListScroll::jump_towards(double y) {
    // About half the distance, in steps of 5: a pointer 87 above the thumb moves the list by 45.
    // Inside the thumb both distances are negative and nothing moves.
    const auto jump = [](double distance) { return distance > 0 ? 5 * std::ceil(distance / 10) : 0; };
    const Box from = thumb();
    move(jump(from.top - y) - jump(y - from.bottom));
}

void ListScroll::drag(double y) {
    if (!anchor_) anchor_ = {y, store_itemsy};
    // Measured from where the drag began and not from the last frame: begun at y 500 with offset
    // -100, a pointer at 440 gives -160.
    const double wanted = anchor_->scroll_yso + y - anchor_->scroll_ysn;
    store_itemsy = std::clamp(wanted, scroll_maxy, 0.0);
    // Held against an end, the list must follow as soon as the pointer turns back.
    if (wanted > 0 || wanted < scroll_maxy) anchor_ = {y, store_itemsy};
}

void ListScroll::step(const Context& context) {
    if (!scrolls()) return;
    const Input& input = context.platform.input;
    const double y = input.pointer().at.y;
    // This asks for the press as the last poll left it, so a drag starts the frame after the
    // press.
    if (input.pointer().held && input_.pressed(kListBand)) {
        drag(y);
    } else {
        anchor_.reset();
    }

    input_.poll(context, [&](PointerPass& pointer) {
        pointer.test({kUp, kUp});
        pointer.test({kDown, kDown});
        pointer.test({.box = kThumb, .hit = thumb(), .keeps_press = true});
        pointer.test({.box = kTrack, .hit = kTrack, .hovers = false});
        pointer.test(
            {.box = kListBand, .hit = kListBand, .hovers = false, .keeps_press = true, .silent = true});
    });

    // Held, the thumb goes on jumping after the pointer each frame. Meanwhile the wheel and the
    // keys do nothing.
    if (input_.pressed(kThumb)) {
        jump_towards(y);
    } else if (input_.pressed(kTrack)) {
        jump_towards(y);
        input_.cancel_press();  // one jump a press
    } else {
        step_notches(input, input_.pressed(kUp), input_.pressed(kDown));
    }
}

void ListScroll::step_covered(const Context& context) {
    // The notches below may move the list, and a drag resumed from the old anchor would throw it
    // back.
    anchor_.reset();
    input_.cover(context);
    step_notches(context.platform.input, false, false);
}

void ListScroll::draw(Canvas& canvas) const {
    if (!scrolls()) return;
    const Paint faint{kGrey, 0.6};
    canvas.fill_box(Box::around(kTrack.centre(), 2.5, kTrack.height() / 2), 0, faint);
    for (const auto& [box, pointing] : {std::pair{kUp, -1.0}, {kDown, 1.0}}) {
        const Vec2 centre = box.centre();
        const Vec2 tip{0, 10 * pointing};
        canvas.fill_box(box, kBarRadius, faint);
        canvas.fill_triangle({centre + tip, centre - tip - Vec2{8, 0}, centre - tip + Vec2{8, 0}}, {kGrey});
    }
    canvas.fill_box(thumb(), kBarRadius, {kGrey});

    // The state belongs to the fixed box, the tint to the place where the control is drawn now.
    for (const auto& [control, drawn] : {std::pair{kUp, kUp}, {kDown, kDown}, {kThumb, thumb()}}) {
        if (input_.pressed(control)) canvas.fill_box(drawn, kBarRadius, {kBlack, 0.5});
        if (input_.hovered(control)) canvas.fill_box(drawn, kBarRadius, {kSilver, 0.5});
    }
}

}  // namespace pockmire
