#pragma once

#include <optional>
#include <string>

#include "platform/canvas.hpp"
#include "platform/web.hpp"

namespace pockmire {

struct TextReply {
    RequestId id = 0;
    std::optional<std::string> text;  // nothing when the dialog was cancelled
};

/// What the game shows at one time. Each frame is its replies, then its step, then its draw.
class Room {
public:
    virtual ~Room() = default;

    virtual void on_web_reply(const WebReply&) {}
    virtual void on_text_reply(const TextReply&) {}
    virtual void step() = 0;
    virtual void draw(Canvas& canvas) const = 0;
};

/// What a room asks of the game. It is done between frames, when no room is at work.
enum class RoomChange {
    None,
    Load,     // enter the load room, which leads to `rm`
    Enter,    // enter `rm`
    Restart,  // start over as at a launch
    End,
};

}  // namespace pockmire
