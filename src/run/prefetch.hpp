#pragma once

#include "run/run.hpp"

namespace pockmire {

// Each drops every loaded picture and loads what comes next. That takes a moment: call them while the
// screen is covered.

/// The stage, with the goddess at her present size.
void prefetch_stage(Canvas& canvas, const Run& run);
void prefetch_illustration(Canvas& canvas, const Run& run);

}  // namespace pockmire
