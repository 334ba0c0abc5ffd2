#pragma once

#include "ui/painter.hpp"
#include "ui/press_release_input.hpp"

namespace pockmire {

/// The dialog in which the player types a name or a code. It edits the context's text request.
class TextDialog {
public:
    /// The answer, in the frame in which the dialog closes. The room that asked plays its sound.
    std::optional<TextReply> step(Context& context);
    void draw(const Painter& painter, const TextRequest& request) const;

private:
    PressReleaseInput input_;
    int idle_frames_ = 0;  // since the last key; the caret blinks by it
};

}  // namespace pockmire
