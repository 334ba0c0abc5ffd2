/*
 * Draws a clip from the goddess's repertoire for each occasion and remembers it, so that the next
 * draw can avoid it. One piece of state crosses occasions: a certain power clip switches the stomp
 * lines to a laugh, until the next escape line switches them back.
 */
#include "run/voices.hpp"

#include <functional>
#include <utility>

namespace pockmire {
namespace {

constexpr Clip kZefaPowerLaugh = 71;
constexpr Clip kZefaStompLaugh = 50;
constexpr Clip kZefaEscapeLaugh = 70;
constexpr Clip kOressaHum = 84;

void play(const Context& context, Clip clip) {
    if (const auto sound = clip_sound(clip))
        context.platform.audio.play(*sound, context.global.settings.vvol);
}

/// Draws until the clip, as `amend` leaves it, differs from the last one, unless there is no other.
template <typename Amend = std::identity>
void say(Context& context, const Clips& clips, std::optional<Clip>& last, Amend amend = {}) {
    if (clips.empty()) return;
    Clip clip = kSilence;
    // The first draw always passes, as an empty `last` equals no clip. A list of several entries
    // needs two different results, or this would never end.
    do {
        clip = amend(context.random.choose(clips));
    } while (clip == last && clips.size() > 1);
    last = clip;
    play(context, clip);
}

void laugh_on(const Context& context, Clip laugh, std::optional<Clip>& last) {
    // Alternates the laugh with silence: 50, -1, 50 and so on.
    last = last == laugh ? kSilence : laugh;
    play(context, *last);
}

}  // namespace

void GoddessVoice::say_opening_line(Context& context) const {
    if (!clips_->opening.empty()) play(context, context.random.choose(clips_->opening));
}

void GoddessVoice::say_stomp_line(Context& context) {
    if (zefa_laught_c) return laugh_on(context, kZefaStompLaugh, voice_stomp);
    say(context, clips_->stomp, voice_stomp);
}

void GoddessVoice::say_escape_line(Context& context) {
    // Reads and clears the flag at once, so just this one escape gets the laugh.
    if (std::exchange(zefa_laught_c, false)) return laugh_on(context, kZefaEscapeLaugh, voice_escape);
    say(context, clips_->escape, voice_escape);
}

void GoddessVoice::say_power_line(Context& context) {
    say(context, clips_->power, voice_power, [&](Clip clip) {
        if (clip == kZefaPowerLaugh) zefa_laught_c = true;
        return clip;
    });
}

void GoddessVoice::say_kill_line(Context& context) {
    stop_voices(context.platform.audio, line_);
    // Clip 78 is in Oressa's stomp and kill lists. If it was her last stomp line, drawing it here
    // gives 84 instead.
    say(context, clips_->kill, voice_kill,
        [&](Clip clip) { return line_ == GoddessLine::Oressa && clip == voice_stomp ? kOressaHum : clip; });
}

}  // namespace pockmire
