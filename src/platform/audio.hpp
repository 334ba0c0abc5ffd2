#pragma once

#include "platform/assets.hpp"

namespace pockmire {

class Audio {
public:
    virtual ~Audio() = default;

    /// Starts one more instance of the sound. Music loops, and replaces the track that was playing.
    virtual void play(Sound sound, double gain) = 0;
    /// These three act on every playing instance of the sound.
    virtual void set_gain(Sound sound, double gain) = 0;
    virtual void stop(Sound sound) = 0;
    [[nodiscard]] virtual bool is_playing(Sound sound) const = 0;
    virtual void stop_all() = 0;
};

}  // namespace pockmire
