"""The tiles that the Kingdom and the Forest share. The game lays them side by side, every other one mirrored.

The Forest draws them tinted green, so they hold only what grows; each stage's own `sky` shows in the gap
between the hills and the meadow, and as the lane between the two verges.
"""

import math

from ..sprite import Box
from ..svg import circle, clipped, light, linear, path, shade
from .brush import block, discs, put, scatter, slope, wash
from .land import conifer, grit, tuft
from .layout import GROUND_LINE, HORIZON, SCENE

HILLS = Box(0, -24, 608, 200)
HILLS_Y = 1024
VERGES = Box(-2, 6, 502, 364)  # a little wider than their spacing, to close the joins
VERGES_Y = 1328
GRASS = "#7ca756"


def _wooded_ridge(seed, level, rise, colour, tree_size):
    """Level at both ends, with a tree on each end, so that any two tiles meet in a whole tree."""

    def height(x):
        along = x / HILLS.width
        return level - rise * math.sin(math.pi * along) ** 2 * (1 + 0.55 * math.sin(5 * along + seed))

    skyline = [(x, height(x)) for x in range(0, HILLS.right + 1, 16)]
    land = path(slope(skyline, 180), linear(colour, light(colour, 0.16), start=(0, level), end=(0, level + 50), user_space=True))
    trees = [(0, 2, 0.5), (HILLS.right, 2, 0.5), *scatter(seed, 46, 18, 0, HILLS.right - 18, 16)]
    return land + "".join(
        put(conifer(colour), x, height(x) + 4 + down, tree_size * (0.7 + chance * 0.5)) for x, down, chance in trees
    )


def hills(frame):
    ridges = ((98, 62 - 22 * frame, "#6c9c94", 0.55), (134, 18 + 24 * frame, "#528a76", 0.7), (168, 12, "#40785c", 0.85))
    hedge = [(x, 178, 13 + 4 * math.cos(x * math.pi / 38)) for x in range(0, HILLS.right + 1, 19)]
    picture = "".join(_wooded_ridge(7 * frame + row, *ridge) for row, ridge in enumerate(ridges))
    return picture + path(discs(hedge), "#35664e") + path(discs((x, y - 5, r - 3) for x, y, r in hedge), "#4c8450")


def _fringe(y, swing):
    return [(x, y + swing * math.cos(x * math.pi / 125) + 2 * math.cos(x * math.pi / 25)) for x in range(-25, 526, 25)]


def verges(_frame):
    far_top, lane_top, lane_bottom = HORIZON - VERGES_Y, GROUND_LINE - VERGES_Y - 12, 288
    far = path(slope(_fringe(far_top, 3), lane_top), linear(light(GRASS, 0.12), GRASS, shade(GRASS, 0.06)))
    far += path(discs((x, lane_top - 5, 9) for x in range(0, 501, 10)), shade(GRASS, 0.06))
    near = path(slope(_fringe(lane_bottom, 4), 370), linear(shade(GRASS, 0.1), shade(GRASS, 0.36)))
    for x, y, chance in scatter(1, 26, 14, far_top + 12, 486, lane_top - 10):
        far += put(tuft(shade(GRASS, 0.1) if chance > 0.4 else light(GRASS, 0.18)), x, y, 0.3 + y / 400)
    for x, y, chance in scatter(2, 34, 16, lane_bottom + 2, 484, 350):
        near += put(tuft(shade(GRASS, 0.12 + chance * 0.25)), x, y, 0.7 + chance * 0.4)
    for x, y, chance in scatter(3, 9, 16, lane_bottom + 12, 484, 345):
        near += circle(x, y, 3.2, "#f4ecd0" if chance > 0.4 else "#f0c95a")
    return far + near


def lane(earth):
    """The road between the verges, in room coordinates."""
    ruts = "".join(path(block(SCENE.left, y, SCENE.width, 7), shade(earth, 0.06)) for y in (1540, 1590))
    road = wash(SCENE, 1440, SCENE.bottom + 10, shade(earth, 0.22), (0.2, earth), (0.5, light(earth, 0.06)), shade(earth, 0.2))
    return road + ruts + grit(5, 110, (SCENE.left, 1492, SCENE.right, 1606), earth)


def laid_hills():
    """The hills as the game lays them, for pictures that show a whole stage."""
    cut = block(0, HILLS.top, HILLS.width + 1, HILLS.height)
    copies = ((0, 0, False), (608, 1, False), (1824, 1, True), (2432, 0, True), (2432, 0, False))
    return "".join(put(clipped(cut, hills(frame)), x, HILLS_Y, mirror=mirror) for x, frame, mirror in copies)


def laid_verges():
    return "".join(put(verges(0), x, VERGES_Y, mirror=mirror) for x in (500, 1500, 2500) for mirror in (True, False))
