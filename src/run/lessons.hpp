#pragma once

#include "run/run.hpp"
#include "ui/dialog.hpp"

namespace pockmire {

// The tutorial's message boxes.

void step_lesson(Run& run, Context& context, PressReleaseInput& input);
void draw_lesson(const Painter& painter, TutorialStep step, const PressReleaseInput& input);

}  // namespace pockmire
