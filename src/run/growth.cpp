/*
 * Settles when the goddess grows and hides the change behind a white flash. giantess_getbig picks
 * the tier and starts the flash, raise_growth_flash swaps her size at its height, and
 * fade_growth_flash clears the screen and starts the new music. Between the first two, `enemy_bt`
 * is already ahead of `shown_tier`.
 */
#include "run/growth.hpp"

#include <utility>

#include "ui/music.hpp"

namespace pockmire {
namespace {

struct Tier {
    Amount chests;               // the score that pays for it
    std::optional<Sound> track;  // none: the music plays on
};

// The index is the tier, and the scores must rise, as only the next row is ever compared.
constexpr Tier kTiers[kTopTier + 1] = {
    {0, Sound::Battle},
    {25},
    {50, Sound::MegaBattle},
    {175},
    {300, Sound::GigaBattle},
    {550},
    {800, Sound::SuperBattle},
    {1425},
    {2050, Sound::UltraBattle},
    {3300},
    {4550, Sound::OmegaBattle},
    {6425},
    {8300, Sound::InfinityBattle},
};

/// From this score on a fully grown goddess slides further and faster after every stomp.
constexpr Amount kEndlessChests = 9000;
constexpr int kFirstFastTier = 3;
constexpr int kGrowthFlashFrames = 30;

/// The tier that she grows to now, if any. Spends what pays for it.
std::optional<int> pay_for_tier(Goddess& goddess, Amount pointchest) {
    // Needs no score and jumps over the tiers between. The exchange sets it to 0, so it counts
    // once.
    if (goddess.starttimeskip > 0) return std::exchange(goddess.starttimeskip, 0);
    if (goddess.enemy_bt == kTopTier) return std::nullopt;
    const int next = goddess.enemy_bt + 1;
    // The score is a threshold and is not reduced. It is asked first, so a time skip is kept when
    // the score suffices. A score of 400 at tier 1 gives tier 2 now and tier 3 at the next call.
    if (pointchest >= kTiers[next].chests) return next;
    if (goddess.timeskip == 0) return std::nullopt;
    --goddess.timeskip;
    return next;
}

}  // namespace

Amount chests_for_tier(int tier) {
    // There is no bounds check: the tier must lie between 0 and kTopTier.
    return kTiers[tier].chests;
}

void giantess_getbig(Run& run, Context& context) {
    Goddess& goddess = run.goddess;
    const auto tier = pay_for_tier(goddess, run.score.pointchest);
    if (!tier) {
        if (goddess.enemy_bt == kTopTier && run.score.pointchest >= kEndlessChests) {
            goddess.enemy_side_move += 20;
            goddess.enemy_side_speed += 0.2;
        }
        return;
    }
    goddess.enemy_bt = *tier;
    goddess.eact = GoddessAction::GrowthFlashRise;
    // Silence has to come before GetBig is played, or it would cut that sound off as well.
    if (kTiers[*tier].track) {
        context.platform.audio.stop_all();
    } else {
        stop_voices(context.platform.audio);
    }
    run.setup.play(context, Sound::GetBig);
    if (*tier >= kFirstFastTier) {
        // Tier 5 gives 400 to each side where the footwear allows long slides, and a speed of 14
        // in any case.
        if (run.setup.footwear.long_slides) goddess.enemy_side_move = 100 * (*tier - 1);
        goddess.enemy_side_speed = 9 + *tier;
    }
    run.voice.say_power_line(context);
}

void raise_growth_flash(Goddess& goddess) {
    // Runs on to 30, past the 20 frames that make the screen white, so the new size appears only
    // when nothing of her can be seen.
    if (goddess.growth_flash < kGrowthFlashFrames) {
        ++goddess.growth_flash;
        return;
    }
    goddess.tseactt = 0;
    goddess.eact = GoddessAction::GrowthFlashFade;
    goddess.shown_tier = goddess.enemy_bt;
    goddess.foot.scale = scale_of_tier(goddess.enemy_bt);
}

bool fade_growth_flash(Run& run, const Context& context) {
    if (run.goddess.growth_flash > 0) {
        --run.goddess.growth_flash;
        return false;
    }
    // The growth silenced the old music if this tier has a track, so its own starts here. This
    // call reports true, and the caller must then leave the action.
    if (const auto track = kTiers[run.goddess.enemy_bt].track)
        play_music(context, *track, run.setup.sound_divider);
    return true;
}

}  // namespace pockmire
