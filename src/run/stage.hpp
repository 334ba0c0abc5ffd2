#pragma once

#include "platform/geometry.hpp"

namespace pockmire {

// The layout that all six stages share, in room units.

enum class StageId { Kingdom = 1, Forest, YembiRoom, Grass, Beach, Graveyard };

inline constexpr Box kStageRoom{0, 0, 3000, 2000};
/// What the screen shows while nothing shakes. Its sides are the walls.
inline constexpr Box kStageView{544, 560, 2464, 1640};

// The tutorial depends on these two: from here its first chest falls clear of the runner, on his side of the
// resting foot, and its second on the far side.
inline constexpr Vec2 kRunnerStart{990, 1300};
inline constexpr Vec2 kFootStart{1190, 382};

/// The centre of whatever stands on the floor.
inline constexpr double kStandingY = 1456;
inline constexpr double kFloorY = 1472;

/// A runner who stays outside this band for long is punished for camping.
inline constexpr double kMiddleBandLeft = 1315;
inline constexpr double kMiddleBandRight = 1790;

/// The scale of the runner, and the measure of everything else that is small.
inline constexpr double plshsz = 0.3;

}  // namespace pockmire
