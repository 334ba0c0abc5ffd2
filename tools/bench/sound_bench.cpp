#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <optional>

#include "platform/sdl/sdl_audio.hpp"

namespace pockmire {
namespace {

/// Starting a sound, as a frame does it, once the game has decoded what it decodes ahead: an effect,
/// the longest voice line and a track.
void StartSound(benchmark::State& state) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    const Sound sound = std::array{Sound::Stomp, Sound::ZEFA_Myspine, Sound::Menu}[state.range(0)];
    const AssetFiles files;
    SdlAudio audio(files);
    for (int frame = 0; frame < kSoundCount; ++frame) audio.tend();
    for ([[maybe_unused]] auto round : state) {
        audio.play(sound, 1);
        audio.stop(sound);
    }
}
BENCHMARK(StartSound)->ArgName("effect, voice, track")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

/// What the longest voice line would cost its frame if it were decoded only when it starts.
void StartUndecodedVoice(benchmark::State& state) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    const AssetFiles files;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        std::optional<SdlAudio> audio(std::in_place, files);
        state.ResumeTiming();
        audio->play(Sound::ZEFA_Myspine, 1);
        state.PauseTiming();
        audio.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUndecodedVoice)->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pockmire
