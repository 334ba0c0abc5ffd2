"""The tiles that the Kingdom and the Forest share. The game lays them side by side, every other one mirrored.

The Forest's tint takes all the blue out of them, which turns any broad, light surface garish. So they hold only
a dark line of firs and loose tufts, and each stage paints its own hills and turf in its `sky`.
"""

import math

from ..sprite import Box
from ..svg import clipped, curve, light, linear, path, shade
from .brush import block, discs, pick, put, scatter, slope, stroke
from .land import conifer, flower, grit, tuft
from .layout import GROUND_LINE, HORIZON, SCENE

HILLS = Box(0, 104, 608, 196)
HILLS_Y = 1024
VERGES = Box(-2, 6, 502, 364)  # a little wider than their spacing, to close the joins
VERGES_Y = 1328
LANE_TOP, LANE_BOTTOM = 1412, 1594
FIRS = "#487060"
TUFTS = "#74904e"


def wooded_ridge(seed, width, level, rise, colour, tree_size):
    """From x 0 and down to y 180. Level at both ends, with a tree on each, so that two tiles meet in a whole tree."""

    def height(x):
        along = x / width
        return level - rise * math.sin(math.pi * along) ** 2 * (1 + 0.55 * math.sin(5 * along + seed))

    skyline = [(x, height(x)) for x in range(0, width + 1, 16)]
    fill = linear(colour, light(colour, 0.16), start=(0, level), end=(0, level + 50), user_space=True)
    trees = [(0, 2, 0.5), (width, 2, 0.5), *scatter(seed, width // 13, 18, 0, width - 18, 12)]
    return path(slope(skyline, 180), fill) + "".join(
        put(conifer(colour), x, height(x) + 4 + down, tree_size * (0.7 + chance * 0.5)) for x, down, chance in trees
    )


def hills(frame):
    hedge = discs((x, 180, 9 + 3 * math.cos(x * math.pi / 38)) for x in range(-19, HILLS.right + 20, 19))
    return wooded_ridge(7 * frame, HILLS.width, 170, 8 + 6 * frame, FIRS, 0.8) + path(hedge, shade(FIRS, 0.15))


def verges(_frame):
    picture = ""
    for x, y, chance in scatter(1, 26, 14, 34, 486, LANE_TOP - VERGES_Y - 6):
        picture += put(tuft(shade(TUFTS, chance * 0.15)), x, y, 0.3 + y / 300)
    for x, y, chance in scatter(2, 30, 16, LANE_BOTTOM - VERGES_Y + 6, 484, 350):
        picture += put(tuft(shade(TUFTS, 0.2 + chance * 0.25)), x, y, 0.8 + chance * 0.6)
    return picture


def _fringe(y):
    return [(x, y + 4 * math.sin(x / 83) + 2 * math.sin(x / 9)) for x in range(SCENE.left - 20, SCENE.right + 40, 20)]


def _flowers(seed, top, bottom, size):
    return "".join(
        put(flower(pick(("#fffaf0", "#ffd65a", "#f7a6c4"), chance)), x, y, size * (0.7 + chance / 2))
        for x, y, chance in scatter(seed, 44, SCENE.left, top, SCENE.right, bottom)
    )


def lane(earth, grass):
    """The road between its two verges, in room coordinates. It is pale, to set off the runner and the chests."""
    bottom = SCENE.bottom + 10
    far = path(slope(_fringe(HORIZON), bottom), linear(light(grass, 0.15), (0.2, grass)))
    soil = linear(shade(earth, 0.2), (0.05, earth), (0.25, light(earth, 0.2)), shade(earth, 0.15))
    ruts = "".join(stroke(curve(_fringe(y)[::6]), shade(earth, 0.1), 5, 0.5) for y in (1524, 1566))
    road = path(slope(_fringe(LANE_TOP), bottom), soil) + ruts
    road += grit(5, 110, (SCENE.left, GROUND_LINE + 16, SCENE.right, LANE_BOTTOM), earth)
    near = path(slope(_fringe(LANE_BOTTOM), bottom), linear(shade(grass, 0.08), shade(grass, 0.4)))
    return far + _flowers(1, 1364, LANE_TOP - 10, 0.45) + road + near + _flowers(2, LANE_BOTTOM + 10, 1680, 1)


def laid_hills():
    """The hills as the game lays them, for pictures that show a whole stage."""
    cut = block(0, HILLS.top, HILLS.width + 1, HILLS.height)
    copies = ((0, 0, False), (608, 1, False), (1824, 1, True), (2432, 0, True), (2432, 0, False))
    return "".join(put(clipped(cut, hills(frame)), x, HILLS_Y, mirror=mirror) for x, frame, mirror in copies)


def laid_verges():
    return "".join(put(verges(0), x, VERGES_Y, mirror=mirror) for x in (500, 1500, 2500) for mirror in (True, False))
