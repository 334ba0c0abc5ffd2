"""The menu's backdrops: a runner, his chest and the boot behind him, on a stage that suits the season.

The menu darkens them by 70 % and puts its title and buttons down the middle, so they are painted bright
and the action keeps to the right and the bottom.
"""

from ..footwear import boot
from ..objects import chests
from ..runners.rig import run
from ..runners.skins import SKINS
from ..sprite import top_left
from ..svg import clipped, ellipse
from . import beach, graveyard, kingdom
from .brush import block, brightened, glow, put, stroke
from .heavens import cloud, sparkle, sunburst

BOUNDS = top_left(1920, 1080)
CORNER = (544, 520)  # of the part of the room that is shown
GROUND = 1010
GAIN = 1.12

# The stage, the goddess, the runner's skin, the chest and the light.
SEASONS = (
    (kingdom, 0, "guard_a", "chest_golden", "#fff6dc"),
    (beach, 12, "guard_esummer_a", "chest_diamond", "#fff6dc"),
    (graveyard, 15, "guard_ehalloween_a", "chest_spirit", "#ffd9a0"),
)


def _shadow(x, y, reach):
    return ellipse(x, y, reach, reach * 0.1, "#2a1650", fill_opacity=0.35)


def _stomp(goddess, shine):
    """Her heel has landed and her toe is about to."""
    rays = clipped(block(0, 0, BOUNDS.width, 830), put(sunburst(1000, shine, 0.7), 1620, 830))
    dust = put(cloud(3, 240, "#fffaf0", "#e0cdb4"), 1880, GROUND - 66)
    return rays + _shadow(1540, GROUND - 76, 380) + put(boot(goddess), 1560, GROUND - 146, 1.7, 13, mirror=True) + dust


def _flight(skin, chest, shine):
    glints = "".join(put(sparkle(r, "#ffffff"), x, y) for x, y, r in ((450, 850, 20), (640, 830, 14), (560, 790, 26)))
    prize = glow(540, 920, 260, shine, 0.9) + _shadow(545, GROUND, 120) + put(chest, 540, GROUND - 80, 1.45) + glints
    wind = stroke("M1100 900h90M1120 935h120M1100 970h70", "#ffffff", 7, 0.9)
    runner = put(run(skin, 1), 1000, GROUND - 108, 1.45, -10, mirror=True)
    return prize + glow(1000, 910, 200, shine, 0.7) + _shadow(1005, GROUND, 70) + wind + runner


def draw(frame):
    stage, goddess, skin, chest, shine = SEASONS[frame]
    flight = _flight(SKINS[skin], chests.draw(chests.CHESTS[chest], 0), shine)
    return brightened(put(stage.whole(), -CORNER[0], -CORNER[1]) + _stomp(goddess, shine) + flight, GAIN)
