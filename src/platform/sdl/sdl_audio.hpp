#pragma once

#include <SDL_mixer.h>

#include <array>
#include <optional>

#include "platform/audio.hpp"
#include "platform/sdl/asset_files.hpp"
#include "platform/sdl/handles.hpp"

namespace pockmire {

/// Sound through SDL_mixer. Without an audio device every call does nothing.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(const AssetFiles& files);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    /// Once a frame: decodes one more effect or voice line ahead of its use. Decoding a voice line when
    /// it starts would take up to a fifth of a frame; all of them take some 22 MB once decoded.
    void tend();

    void play(Sound sound, double gain) override;
    void set_gain(Sound sound, double gain) override;
    void stop(Sound sound) override;
    [[nodiscard]] bool is_playing(Sound sound) const override;
    void stop_all() override;

private:
    static constexpr int kChannels = 48;

    Mix_Chunk* decoded(Sound sound);
    [[nodiscard]] bool plays_on(int channel, Sound sound) const;

    const AssetFiles& files_;
    bool open_;
    std::array<Handle<Mix_Chunk, Mix_FreeChunk>, kSoundCount> chunks_;
    std::array<std::optional<Sound>, kChannels> channels_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::optional<Sound> track_;
    int next_to_decode_ = 0;
};

}  // namespace pockmire
