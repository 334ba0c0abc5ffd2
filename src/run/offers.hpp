#pragma once

#include "run/run.hpp"
#include "ui/dialog.hpp"

namespace pockmire {

// The two dialogs that offer to spend something from the player's stock.

/// At the runner's landing: spend time skips, and the goddess starts that many tiers up.
class TimeSkipOffer {
public:
    void open_if_due(Run& run, const Progress& progress);
    void step(Run& run, Context& context);
    void draw(const Painter& painter, const Progress& progress) const;

private:
    int starttimeskipq = 0;  // how many to spend
    PressReleaseInput input_;
};

/// After a crush: spend a totem and play on.
void step_revive_offer(Run& run, Context& context, PressReleaseInput& input);
void draw_revive_offer(const Painter& painter, const Run& run, const Progress& progress,
                       const PressReleaseInput& input);

}  // namespace pockmire
