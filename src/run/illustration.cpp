/*
 * Plays the closing scene, one step per frame, from the dark through the picture to the results. A
 * single counter, `cgaction_a`, times the sounds: it rises during the intro, falls back to 0 in
 * the reveal and runs below 0 in the outro. At the end the run's death phase passes to the
 * game-over screen.
 */
#include "run/illustration.hpp"

#include "run/run.hpp"
#include "ui/music.hpp"

namespace pockmire {
namespace {

// Values of `cgaction_a`.
constexpr int kMusicStops = 2;
constexpr int kIntroEnds = 40;
// Met on the way down, 16 frames after the intro has ended at 40.
constexpr int kCrushSounds = 24;
constexpr int kLastSting = -5;
constexpr int kOutroEnds = -10;

/// What is heard in the dark, before the picture appears.
struct Catch {
    Sound sound = Sound::Stomp;
    double gain = 0.5;
    std::optional<Sound> then = Sound::Crush;
};

Catch catch_of(const Item& goddess) {
    switch (goddess.index) {
        case 3: return {Sound::Grab, 0.6, std::nullopt};
        // Keeps the default sound and gain and drops only the second sound.
        case 9: return {.then = std::nullopt};
        case 14: return {Sound::Grab, 0.6, Sound::SoftThud};
        default: return {};
    }
}

}  // namespace

void step_illustration(Run& run, const Context& context) {
    Illustration& scene = run.illustration;
    Audio& audio = context.platform.audio;
    const Settings& settings = context.global.settings;
    const Catch sounds = catch_of(*run.setup.goddess);

    switch (scene.cgaction) {
        case IllustrationStep::Intro:
            // The counter advances in this condition, so it must run every frame. The tests for
            // equality then fire once each.
            if (++scene.cgaction_a == kMusicStops) stop_musics(audio);
            if (scene.cgaction_a == Illustration::kBlackOutFrames) {
                // The supplier is cleared only now, when the blackout is complete.
                run.supplier = {};
                audio.play(Sound::preStomp, 0.3 * settings.svol);
            }
            if (scene.cgaction_a == kIntroEnds) {
                audio.play(sounds.sound, sounds.gain * settings.svol);
                scene.cgaction = IllustrationStep::Reveal;
            }
            break;
        case IllustrationStep::Reveal:
            // Tested before the decrement, so the scroll starts with the counter at 0, where the
            // outro picks it up.
            if (scene.cgaction_a == 0) {
                audio.play(Sound::GameOver2, settings.mvol);
                scene.cgaction = IllustrationStep::Scroll;
            } else if (--scene.cgaction_a == kCrushSounds && sounds.then) {
                audio.play(*sounds.then, 0.6 * settings.svol);
            }
            break;
        case IllustrationStep::Scroll:
            // Moves in tens and may end past the limit: one of 95 stops at 100. The counter rests
            // meanwhile.
            if (scene.cgaction_y < run.setup.footwear.cgaction_ym) {
                scene.cgaction_y += 10;
            } else {
                scene.cgaction = IllustrationStep::Outro;
            }
            break;
        case IllustrationStep::Outro:
            if (scene.cgaction_a == kOutroEnds) {
                scene.cgaction = IllustrationStep::Finished;
                // Further calls change nothing once the scene is finished.
                run.death = DeathPhase::GameOverScreen;
            } else if (--scene.cgaction_a == kLastSting) {
                audio.play(Sound::GameOver, settings.mvol);
            }
            break;
        case IllustrationStep::Finished: break;
    }
}

}  // namespace pockmire
