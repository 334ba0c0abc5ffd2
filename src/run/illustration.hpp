#pragma once

#include "ui/context.hpp"

namespace pockmire {

struct Run;

enum class IllustrationStep {
    Intro,   // a black veil falls over the stage; also the value while the run goes on
    Reveal,  // it lifts from the picture
    Scroll,
    Outro,
    Finished,  // the picture stays under the game-over screen
};

/// The picture of a grown goddess that ends a run.
struct Illustration {
    static constexpr int kBlackOutFrames = 20;

    IllustrationStep cgaction = IllustrationStep::Intro;
    int cgaction_a = 0;    // the veil, in kBlackOutFrames-ths; it goes on beyond black and clear as a timer
    int cgaction_y = 0;    // how far the picture has scrolled
    bool cgdeath = false;  // the runner was crushed by the heel, not the sole

    [[nodiscard]] bool shown() const { return cgaction != IllustrationStep::Intro; }
    [[nodiscard]] bool hides_stage() const { return shown() || cgaction_a >= kBlackOutFrames; }
};

void step_illustration(Run& run, const Context& context);

}  // namespace pockmire
