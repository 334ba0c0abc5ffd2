"""The goddesses' boots: the one that stomps, and the one she stands on further back.

A design is a function of her row in `cast.GODDESSES` that returns her `Sole` and the layers above it,
back to front. The designs live in one module for each line and are listed in DESIGNS.
"""

import math
import re

from .. import svg
from ..cast import GODDESSES
from ..sprite import Box, Level, Sprite
from . import elf, oressa, rhosa, soles, yembi, zefa
from .lasts import last_of
from .upper import LEG_TOP

# fmt: off
DESIGNS = (
    elf.ranger, elf.coronation, elf.huntress, rhosa.knight, yembi.witch, yembi.alchemist,
    oressa.courtier, zefa.obsidian, elf.garland, rhosa.champion, zefa.tide, oressa.regatta,
    yembi.melon, elf.deadwood, rhosa.ghost, yembi.lantern, zefa.tomb, oressa.countess,
)
# fmt: on
LASTS = [last_of(goddess) for goddess in range(len(DESIGNS))]
BOOTB_GODDESSES = (3, 5, 8, 9, 10, 11, 12, 14)  # the others' back layer is in `boot_back`
GHOST_KNIGHT = 14

HEEL, TOE = min(last.heel_back for last in LASTS), max(last.toe for last in LASTS)
BOUNDS = Box(HEEL - 100, LEG_TOP, TOE + 25, 6)
BELOW_HEM = BOUNDS._replace(left=HEEL - 58)
BACK_SIZE = 0.86
BACK_BOUNDS = Box(-245, -950, 220, 8)
CLOAK_BOUNDS = Box(-440, LEG_TOP, 80, -95)
HAZE = "#5b5878"

# How far the top of the shaking view can be above each foot, and how far the stomping one can be tilted
# at that moment: it leaves the top of a raise at up to 25 degrees and loses one a frame.
STOMP_HEADROOM, BACK_HEADROOM = 1482 - 510, 1380 - 510
LANDING_TILT = 11


def growing(bounds, densities, headroom, tilt):
    """Levels from (density, up to scale) pairs, all but the first cropped to what can show of `bounds`."""
    levels, smallest = [], 1
    for density, up_to_scale in densities:
        lean = -bounds.left * math.sin(math.radians(tilt))
        top = -math.ceil((headroom / smallest + lean) / math.cos(math.radians(tilt)))
        levels.append(Level(density, up_to_scale, bounds._replace(top=top) if smallest > 1 else None))
        smallest = up_to_scale + 0.5
    return levels


def faded_at_top(drawing):
    """Only the cards show the top of the leg; there it fades out."""
    fade = svg.linear((0, "white", 0), (1, "white", 1), start=(0, LEG_TOP), end=(0, LEG_TOP + 70), user_space=True)
    mask = svg.tag("mask", svg.rect(-500, LEG_TOP, 800, 1200, fade), id="top")
    return mask + svg.group(drawing, mask="url(#top)")


def boot(goddess):
    sole, layers = DESIGNS[goddess](GODDESSES[goddess])
    return faded_at_top(soles.draw(sole, LASTS[goddess]) + soles.fitted(LASTS[goddess], *layers))


def distant(goddess):
    """Smaller and sunk in haze, so that nobody takes it for the foot to run from."""
    hazy = re.sub(r'(?<=")#[0-9a-f]{6}(?=")', lambda colour: svg.mix(colour[0], HAZE, 0.62), boot(goddess))
    shadow = svg.ellipse(8, -1, 205, 7, svg.radial((0.6, svg.INK, 0.35), (1, svg.INK, 0)))
    return shadow + svg.place(hazy, scale=BACK_SIZE)


CARD_LEVEL = Level(0.34, 0.3)
BOOT_LEVELS = [CARD_LEVEL, *growing(BELOW_HEM, ((1.5, 2), (3.2, 4), (5.75, 7)), STOMP_HEADROOM, LANDING_TILT)]
BACK_LEVELS = growing(BACK_BOUNDS, ((0.75, 2), (2, 7)), BACK_HEADROOM, 0)
CLOAK_LEVELS = growing(CLOAK_BOUNDS, ((1, 2.5), (2.5, 7)), STOMP_HEADROOM, LANDING_TILT)

SPRITES = [
    Sprite("boot", BOUNDS, len(DESIGNS), boot, BOOT_LEVELS, outlines=[last.outline() for last in LASTS]),
    Sprite("boot_back", BACK_BOUNDS, len(DESIGNS), lambda i: "" if i in BOOTB_GODDESSES else distant(i), BACK_LEVELS),
    Sprite("bootb", BACK_BOUNDS, len(BOOTB_GODDESSES), lambda i: distant(BOOTB_GODDESSES[i]), BACK_LEVELS),
    Sprite("rhosa_b", CLOAK_BOUNDS, 1, lambda _: rhosa.trailing_cloak(GODDESSES[GHOST_KNIGHT]), CLOAK_LEVELS),
]
