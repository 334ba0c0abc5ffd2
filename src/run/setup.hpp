#pragma once

#include "run/stage.hpp"
#include "ui/context.hpp"

namespace pockmire {

/// Stamina counts in hundredths of a segment of its bar.
inline constexpr int kStaminaSegment = 100;

/// What the upgrades are worth in a run. The defaults are a player's without any.
struct RunStats {
    int stvel = 7;           // walking speed, units a frame
    int maxstam = 1;         // stamina segments
    int carriagelv = 0;      // makes chests drop sooner
    int powerupsluck = 1;    // rolls for each crushed closed chest
    int playerrecovery = 2;  // stamina regained a frame

    [[nodiscard]] int full_stamina() const { return maxstam * kStaminaSegment; }
};

/// How a goddess's footwear behaves and is shown.
struct Footwear {
    std::optional<int> bootb;  // her other foot is this frame of `bootb`, else her own of `boot_back`
    double shadow_xpos;
    double shadow_xsize;
    int cgaction_ym;                    // how far her illustration scrolls
    std::optional<double> heel_offset;  // a runner further left of the foot's x is crushed by the heel
    bool long_slides;                   // her slides lengthen as she grows
    double emaxl = 206;                 // how far to each side she counts her target as under the foot
    double emaxr = 206;
};

/// What stays the same for a whole run.
struct RunSetup {
    explicit RunSetup(const Context& context);

    bool tutorial;  // ignores the upgrades and the chosen goddess, skin and carriage
    StageId stage;
    const Item* goddess;
    const Item* skin;
    const Item* carriage;
    DecoyKind player_decoy;
    TotemKind player_totem;
    RunStats stats;
    Footwear footwear;
    Holiday holidayevent;
    double sound_divider;  // Oressa speaks softly, so the music and effects make room for her

    /// A sound effect at `factor` times the sound volume, over the divider.
    void play(const Context& context, Sound sound, double factor = 1) const;
};

}  // namespace pockmire
