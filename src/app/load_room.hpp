#pragma once

#include "ui/context.hpp"

namespace pockmire {

/// Two black, silent frames between rooms, in which the old pictures go and the new ones load.
class LoadRoom final : public Room {
public:
    explicit LoadRoom(Context& context);

    void step() override;
    void draw(Canvas&) const override {}

private:
    Context& context_;
    int frames_left_ = 2;
};

}  // namespace pockmire
