/*
 * Starts, stops and sets the loudness of the music from one table of tracks and their own gains.
 * Playing, volume changes and stopping all walk that table, so a new track needs a row there to
 * take part.
 */
#include "ui/music.hpp"

namespace pockmire {
namespace {

struct Track {
    Sound sound;
    double gain;
};

constexpr Track kTracks[] = {
    {Sound::Menu, 0.7},           {Sound::EventSummer, 0.7}, {Sound::EventHalloween, 0.7},
    {Sound::Battle, 0.5},         {Sound::MegaBattle, 0.5},  {Sound::GigaBattle, 0.4},
    {Sound::SuperBattle, 0.6},    {Sound::UltraBattle, 0.8}, {Sound::OmegaBattle, 1.0},
    {Sound::InfinityBattle, 0.7},
};

// Battle at 0.5 with a volume of 0.8 and a divider of 2 plays at 0.2. The divider must not be 0.
double gain_of(const Track& track, const Context& context, double divider) {
    return track.gain * context.global.settings.mvol / divider;
}

}  // namespace

// A sound without a row in the table starts nothing.
void play_music(const Context& context, Sound track, double divider) {
    for (const Track& known : kTracks) {
        if (known.sound == track) context.platform.audio.play(track, gain_of(known, context, divider));
    }
}

void music_volume_change(const Context& context, double divider) {
    for (const Track& track : kTracks)
        context.platform.audio.set_gain(track.sound, gain_of(track, context, divider));
}

void stop_musics(Audio& audio) {
    for (const Track& track : kTracks) audio.stop(track.sound);
    audio.stop(Sound::GameOver);
    audio.stop(Sound::GameOver2);
}

Sound menu_track(Holiday holiday) {
    constexpr Sound kByHoliday[] = {Sound::Menu, Sound::EventSummer, Sound::EventHalloween};
    // The array must follow the order of the Holiday enumerators, as the value is its index.
    return kByHoliday[index_of(holiday)];
}

}  // namespace pockmire
