#include "autoplay/plan.hpp"

namespace pockmire {
namespace {

using enum GoddessAction;

constexpr double kFar = 1e6;
constexpr double kClearance = 25;  // between the runner's middle and her boot
constexpr double kWorthADash = 200;

struct Span {
    double left;
    double right;
};

/// The room that a shelter leaves, measured from the foot's x.
Span room_in(Shelter shelter, const Instance& foot) {
    // The outline touches the ground at the heel's back, at both ends of the arch and at the toe.
    std::array<double, 4> ground{};
    std::size_t found = 0;
    for (const Vec2 corner : sprite_info(foot.sprite).outlines[foot.frame()]) {
        if (corner.y >= 0) ground.at(found++) = corner.x * foot.scale.x;
    }
    if (shelter == Shelter::BehindHeel) return {-kFar, ground[0] - kClearance};
    if (shelter == Shelter::PastToe) return {ground[3] + kClearance, kFar};
    return {ground[1] + kClearance, ground[2] - kClearance};
}

/// The spot nearest to `wish` that stays sheltered through the foot's next move, or does so longest.
double safe_spot(const Goddess& goddess, Shelter shelter, double wish) {
    const Span room = room_in(shelter, goddess.foot);
    const double x = goddess.foot.at.x;
    const double move = goddess.enemy_side_move + goddess.enemy_side_speed;
    if (goddess.eact == SlideLeft || goddess.eact == SlideRight) {
        const double reach = goddess.punishes_camping() ? kFar / 2 : move;
        if (goddess.eact == SlideLeft)
            return std::max(std::min(wish, goddess.xstop - reach + room.right), x + room.left);
        return std::min(std::max(wish, goddess.xstop + reach + room.left), x + room.right);
    }
    // The landing gives time to see which way she will slide, so half the room is margin enough.
    const double margin = std::min(move, (room.right - room.left) / 4);
    return std::min(std::max(wish, x + room.left + margin), x + room.right - margin);
}

}  // namespace

RunnerInput Plan::steer(const Run& run) {
    const Runner& runner = run.runner;
    const double step = stride(run.setup.stats, Gait::Walk);
    if (errand && std::abs(*errand - runner.at.x) < step) errand.reset();

    const bool threatened = run.goddess.eact >= Raise && run.goddess.eact <= SlideRight;
    const double wish = errand.value_or(home);
    const double ahead = (threatened ? safe_spot(run.goddess, shelter, wish) : wish) - runner.at.x;
    if (std::abs(ahead) <= step / 2) return {};

    const bool rested = runner.playerstam > run.setup.stats.full_stamina() - kStaminaSegment;
    const bool flees =
        threatened && std::abs(safe_spot(run.goddess, shelter, runner.at.x) - runner.at.x) > step;
    return {.key_left = (ahead < 0),
            .key_right = (ahead > 0),
            .sprint = flees ? effort != Gait::Walk : errand && rested && !threatened,
            .dash = flees && effort == Gait::Dash && ahead * runner.facing() > kWorthADash};
}

}  // namespace pockmire
