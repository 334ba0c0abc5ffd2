"""The 18 game-over illustrations.

The game puts the splat, or the runner, at fixed points of each picture, so her soles, her spells and the things
she has trodden on meet at those points. It scrolls from her face down to her boots.
"""

from functools import partial
from typing import NamedTuple, Optional

from .. import svg
from ..sprite import Point
from .arms import (
    BRANDISHING, CASTING, CHEERING, DANGLING, FANNING, FLEXING, HOLDING, MUSING, ON_HIP, POINTING, SALUTING,
    SHOULDERING, SWEEPING, WAVING, Arm, fingertip, hand,
)
from .figure import WAIST, Foot, figure
from .scenery import (
    barrel, bolt, books, boulder, cage, column, dent, dust, footstool, getaway, pumpkins, shadow, stump, toadstool,
    tower,
)
from .wardrobe import COSTUMES

LEFT, RIGHT = -1, 1
DANGLER, CHASER, JAILER = 3, 9, 14

ICE = partial(boulder, rock="#9fd4f0", crust="#f4f8ff")
REEF = partial(boulder, rock="#e8907c", crust="#58b890")
ICE_TOWER = partial(tower, stone="#cfe6f5", window="#3468d0")
DARK_TOWER = partial(tower, stone="#8a84ac", window="#ffd04a")
PILLAR = partial(column, stone="#e6c88a", paint="#1f4f9c")
SWATTING = ON_HIP._replace(wrist=(156, -150))  # a fist at her waist, on what she has swatted


class Scene(NamedTuple):
    hips: Point
    scale: float
    feet: tuple[Foot, Foot]
    arms: tuple[Arm, Arm]
    perches: tuple = ()  # (function, x, y of its top, y of its base), back to front
    lean: float = 0
    wind: float = 0
    toward: int = LEFT
    spell: Optional[tuple[Point, str]] = None  # where it strikes, and its colour; cast by the hand on that side


SCENES = (
    Scene((960, 985), 1.22, (Foot(696, 1795, LEFT), Foot(1400, 1315, RIGHT)), (HOLDING, SALUTING),
          ((stump, 1430, 1315, 1780),), 9, -220, RIGHT),
    Scene((1130, 1040), 1.36, (Foot(800, 1945, LEFT), Foot(1330, 1945, RIGHT)), (CASTING, HOLDING),
          ((tower, 190, 1170, 1830),), -3, 240, spell=((190, 1160), "#4fd6b8")),
    Scene((900, 1080), 1.34, (Foot(420, 1775, LEFT), Foot(1090, 2020, RIGHT)), (CASTING, SHOULDERING),
          ((ICE_TOWER, 275, 1070, 1800), (ICE, 400, 1775, 2000)), 4, 260, spell=((275, 1060), "#9fe4ff")),
    Scene((1262, 1290), 1.4, (Foot(1020, 2220, LEFT), Foot(1560, 2220, RIGHT)), (DANGLING, SHOULDERING), wind=90),
    Scene((900, 945), 1.14, (Foot(930, 1705, LEFT), Foot(1300, 1465, RIGHT)), (HOLDING, MUSING),
          ((books, 1310, 1465, 1890), (books, 940, 1705, 1930)), 7, -240, RIGHT),
    Scene((680, 1130), 1.36, (Foot(540, 2080, LEFT), Foot(1060, 1585, RIGHT)), (ON_HIP, BRANDISHING),
          ((barrel, 1040, 1585, 2020), (books, 1290, 1845, 2070)), -5, 0, RIGHT),
    Scene((1140, 1010), 1.22, (Foot(700, 1475, LEFT), Foot(1260, 1850, RIGHT)), (SWATTING, FANNING),
          ((footstool, 680, 1475, 1830),), 6, 220),
    Scene((850, 930), 1.18, (Foot(700, 1735, LEFT), Foot(1010, 1735, RIGHT)), (HOLDING, CASTING),
          ((DARK_TOWER, 1300, 1140, 1700),), -5, -320, RIGHT, ((1300, 1130), "#4fe3e0")),
    Scene((1130, 990), 1.24, (Foot(750, 1472, LEFT), Foot(1020, 1825, RIGHT)), (SWEEPING, WAVING),
          ((toadstool, 720, 1472, 1810),), 8),
    Scene((1200, 1080), 1.38, (Foot(790, 1830, LEFT, 18), Foot(1330, 2030, RIGHT)), (FLEXING, HOLDING), (), -8, 220),
    Scene((1170, 1310), 1.55, (Foot(800, 2045, LEFT), Foot(1110, 2395, RIGHT)), (SWEEPING, HOLDING),
          ((REEF, 770, 2045, 2300),), -3, 100),
    Scene((1210, 1130), 1.38, (Foot(810, 1637, LEFT), Foot(1110, 2090, RIGHT)), (SALUTING, SHOULDERING),
          ((barrel, 780, 1637, 2030),), -7),
    Scene((1130, 1130), 1.36, (Foot(620, 2025, LEFT), Foot(1400, 2025, RIGHT)), (POINTING, BRANDISHING),
          ((tower, 660, 1135, 1800),), -8),
    Scene((800, 930), 1.18, (Foot(670, 1735, LEFT), Foot(990, 1735, RIGHT)), (HOLDING, POINTING),
          ((toadstool, 1330, 1140, 1720),), 5, -240, RIGHT),
    Scene((1020, 1290), 1.55, (Foot(660, 2330, LEFT), Foot(1380, 2330, RIGHT)), (MUSING, SHOULDERING), (), 3, -240),
    Scene((1090, 1080), 1.3, (Foot(860, 1968, LEFT), Foot(1400, 1800, RIGHT, 24)), (CHEERING, BRANDISHING),
          ((pumpkins, 560, 1215, 1900),), -8, 260),
    Scene((1290, 860), 1.16, (Foot(880, 1183, LEFT), Foot(1380, 1650, RIGHT)), (CASTING, BRANDISHING),
          ((partial(PILLAR, radius=70), 410, 675, 1580), (PILLAR, 861, 1183, 1640)), 4, 200,
          spell=((410, 665), "#ffd04a")),
    Scene((1120, 1080), 1.4, (Foot(790, 2030, LEFT), Foot(1290, 2030, RIGHT)), (CASTING, MUSING),
          ((DARK_TOWER, 190, 1170, 1850),), 5, 300, spell=((190, 1160), "#ff5a7a")),
)


def _posed(scene, drawing):
    return svg.place(drawing, x=scene.hips[0], y=scene.hips[1], scale=scene.scale)


def _grounded(scene):
    """The feet that are neither in the air nor on a perch."""
    tops = [top for _, _, top, _ in scene.perches]
    return [foot for foot in scene.feet if foot.tilt == 0 and foot.y not in tops]


def _spell(scene):
    if not scene.spell:
        return ""
    target, colour = scene.spell
    side = RIGHT if target[0] > scene.hips[0] else LEFT
    x, y = fingertip(scene.arms[side == RIGHT])
    tip = complex(x * side, y - WAIST) * 1j ** (scene.lean / 90) + WAIST * 1j
    return bolt((scene.hips[0] + tip.real * scene.scale, scene.hips[1] + tip.imag * scene.scale), target, colour)


def illustration(goddess):
    scene = SCENES[goddess]
    x, y = scene.hips
    feet = [foot._replace(x=(foot.x - x) / scene.scale, y=(foot.y - y) / scene.scale) for foot in scene.feet]
    woman = figure(COSTUMES[goddess], goddess, feet, scene.arms, scene.lean, scene.wind, scene.toward)
    land = "".join(shadow(foot.x, foot.y, 380) + dent(foot.x, foot.y) for foot in _grounded(scene))
    for perch, at, top, base in scene.perches:
        land += shadow(at, base, 250) + svg.place(perch(base - top), x=at, y=top)
    if goddess == CHASER:
        land += getaway(810, 2000)
    return land + _posed(scene, woman) + _spell(scene)


def foreground(goddess):
    scene = SCENES[goddess]
    if goddess == CHASER:
        return ""
    drawing = "".join(dust(foot.x, foot.y) for foot in _grounded(scene))
    if goddess == DANGLER:
        drawing += _posed(scene, svg.place(hand(COSTUMES[goddess], DANGLING), mirror=True))
    return drawing + (cage(1015, 2278) if goddess == JAILER else "")
