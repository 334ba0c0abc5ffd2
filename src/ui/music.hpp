#pragma once

#include "ui/context.hpp"

namespace pockmire {

// `divider` is the run's sound divider; in the menu it is 1.

/// Starts a track at its own gain times the music volume.
void play_music(const Context& context, Sound track, double divider = 1);
/// Applies a changed music volume to the track that is playing.
void music_volume_change(const Context& context, double divider = 1);
/// Stops the music and the game-over stings; voices and effects go on.
void stop_musics(Audio& audio);

Sound menu_track(Holiday holiday);

}  // namespace pockmire
