#pragma once

#include "ui/painter.hpp"
#include "ui/press_release_input.hpp"

namespace pockmire {

/// Each language's name, in that language.
inline constexpr Text kLanguageName{"English", "Español", "日本語"};

/// A choice is in force at once. True when the player accepts it, which saves it.
bool step_language_window(Context& context, PressReleaseInput& input);
void draw_language_window(const Painter& painter, const PressReleaseInput& input, bool mobile);

}  // namespace pockmire
