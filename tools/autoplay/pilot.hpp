#pragma once

#include "autoplay/plan.hpp"
#include "harness/driver.hpp"

namespace pockmire {

/// Plays a run by the keyboard: fetches loot, and tries its plans out on copies of the run first.
/// The copies draw from the pilot's own generator, so it knows the odds but never the next draw.
class Pilot {
public:
    enum class Decoys { Keep, Throw };

    Pilot(Driver& driver, Decoys decoys);

    /// Sets the keys and lets one frame pass.
    void play_frame();

private:
    [[nodiscard]] std::vector<Plan> candidates(const Run& run) const;
    /// How long the runner lasts in one imagined future; kHorizon when he outlives the stomp.
    int rehearse(const Run& run, Plan plan, int future);
    /// Takes the first plan that is safe in every future, else the best. False when even that is poor.
    bool replan(const Run& run);

    Driver& driver_;
    Decoys decoys_;
    FakePlatform nowhere_;  // takes the sounds of the rehearsals
    Context imagined_{nowhere_.platform()};
    Plan plan_;
    int frames_ = 0;
};

}  // namespace pockmire
