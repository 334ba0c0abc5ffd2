/*
 * Plays effects on mixer channels and one looping music track, both addressed by Sound. Effects
 * are decoded into chunks_, one per tend() or at their first play(), and stay there until the end;
 * music is loaded anew at each play(). channels_ notes which sound last went to each channel, and
 * this is how later calls find the channels to change or halt.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cmath>

namespace pockmire {
namespace {

bool open_device() {
    constexpr int kBufferSamples = 1024;
    // No change of format is allowed: the files are made for this one, and converting them costs time.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
}

int volume(double gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(const AssetFiles& files) : files_(files), open_(open_device()) {
    if (open_) Mix_AllocateChannels(kChannels);
}

// Music and chunks go before the mixer closes; left to the members' own destructors, they would be
// freed after it.
SdlAudio::~SdlAudio() {
    if (!open_) return;
    music_.reset();
    chunks_ = {};
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::tend() {
    if (!open_) return;
    // Music and effects that fail to load are passed over within the same call. The first chunk
    // obtained ends it, even one that play() had already decoded.
    while (next_to_decode_ < kSoundCount) {
        const auto sound = static_cast<Sound>(next_to_decode_++);
        if (!sound_info(sound).music && decoded(sound) != nullptr) break;
    }
}

Mix_Chunk* SdlAudio::decoded(Sound sound) {
    auto& chunk = chunks_[static_cast<std::size_t>(sound)];
    if (!chunk) chunk.reset(Mix_LoadWAV(files_.sound(sound).c_str()));
    return chunk.get();
}

void SdlAudio::play(Sound sound, double gain) {
    if (!open_) return;
    if (sound_info(sound).music) {
        music_.reset(Mix_LoadMUS(files_.sound(sound).c_str()));
        Mix_VolumeMusic(volume(gain));
        track_ = music_ && Mix_PlayMusic(music_.get(), -1) == 0 ? std::optional(sound) : std::nullopt;
        return;
    }
    Mix_Chunk* chunk = decoded(sound);
    // With every channel busy this is -1, and the new sound is dropped rather than cutting off
    // another.
    const int channel = Mix_GroupAvailable(-1);
    if (chunk == nullptr || channel < 0) return;
    Mix_Volume(channel, volume(gain));
    Mix_PlayChannel(channel, chunk, 0);
    channels_.at(channel) = sound;
}

// An entry in channels_ outlives its sound, so the mixer has to confirm that the channel still
// plays.
bool SdlAudio::plays_on(int channel, Sound sound) const {
    return channels_[channel] == sound && Mix_Playing(channel) != 0;
}

void SdlAudio::set_gain(Sound sound, double gain) {
    if (track_ == sound) Mix_VolumeMusic(volume(gain));
    for (int channel = 0; channel < kChannels; ++channel) {
        if (plays_on(channel, sound)) Mix_Volume(channel, volume(gain));
    }
}

void SdlAudio::stop(Sound sound) {
    if (track_ == sound) {
        music_.reset();
        track_.reset();
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (plays_on(channel, sound)) Mix_HaltChannel(channel);
    }
}

bool SdlAudio::is_playing(Sound sound) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (plays_on(channel, sound)) return true;
    }
    return track_ == sound;
}

void SdlAudio::stop_all() {
    if (track_) stop(*track_);
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace pockmire
