"""Seven chests. Each is a body below y -6 and a lid above it; the three states are built from those."""

from typing import NamedTuple

from ..svg import INK, ellipse, group, path, place, shade
from .toon import (
    BLUE, CREAM, GOLD, GREEN, NIGHT, PINK, PURPLE, RED, STEEL, WHITE, WOOD,
    ball, dots, gem, mark, oval, rimmed, solid, sparkle, star, tube,
)

ICE, WISP = "#8fe6ff", "#b4ffe0"
CRATE = "M-68 -6H68L64 52H-64Z"
BARREL_LID = "M-70 -6Q-72 -52 -40 -52H40Q72 -52 70 -6Z"


class Chest(NamedTuple):
    colour: str
    body: str
    lid: str
    clasp: str


def _keyhole(colour):
    plate = solid("M-15 -18H15V10L0 22L-15 10Z", colour, 4)
    return plate + dots(INK, 5, (0, -3)) + mark("M0 0V9", width=4)


CHESTS = {
    # Planks and brass straps.
    "chest": Chest(
        WOOD,
        solid(CRATE, WOOD, 5) + mark("M-66 14H66M-65 33H65", shade(WOOD), 3) + tube("M-44 -2V48M44 -2V48", GOLD, 10),
        solid(BARREL_LID, "#d08a42", 5) + mark("M-66 -29H66", shade(WOOD), 3)
        + tube("M-44 -11V-47M44 -11V-47", GOLD, 10),
        _keyhole(GOLD),
    ),
    # A riveted strongbox with a dial.
    "chest_silver": Chest(
        STEEL,
        solid("M-68 -6H68V52H44V46H-44V52H-68Z", STEEL, 5) + solid("M-50 8H50V34H-50Z", "#8497bd")
        + dots(NIGHT, 3, (-59, 6), (59, 6), (-59, 40), (59, 40)),
        tube("M-20 -38V-50H20V-38", STEEL, 5) + solid("M-72 -6V-26L-58 -40H58L72 -26V-6Z", "#e8eefa", 5)
        + dots(NIGHT, 3, *((x, -20) for x in (-56, -36, 36, 56))),
        ball(0, 2, 19, WHITE, 4) + ball(0, 2, 11, BLUE, 2) + mark("M0 2L6 -6", WHITE, 4),
    ),
    # A crowned casket on ball feet.
    "chest_golden": Chest(
        GOLD,
        ball(-52, 44, 10, GOLD) + ball(52, 44, 10, GOLD) + solid("M-66 -6H66Q78 44 46 44H-46Q-78 44 -66 -6Z", GOLD, 5)
        + mark("M-20 28q-34 10 -34 -10q6 -12 16 0M20 28q34 10 34 -10q-6 -12 -16 0", WOOD, 4),
        solid("M-68 -6L-70 -46L-36 -30L0 -52L36 -30L70 -46L68 -6Z", GOLD, 5) + ball(-42, -18, 6, RED)
        + ball(42, -18, 6, RED),
        gem(0, 0, 21, RED),
    ),
    # Cut like a jewel.
    "chest_diamond": Chest(
        ICE,
        solid("M-73 -6H73L46 52H-46Z", "#55bdf5", 5) + path("M-36 -3L-44 49H-20ZM36 -3L20 49H44Z", WHITE, opacity=0.5),
        solid("M-73 -6L-44 -50H44L73 -6Z", ICE, 5) + path("M-43 -47L-34 -9L0 -47L34 -9L43 -47Z", WHITE, opacity=0.7),
        star(0, -2, 26, WHITE, 4, 4, 0.45) + sparkle(56, -40, 17),
    ),
    # A leaf-roofed shrine bound with vines.
    "chest_emerald": Chest(
        GREEN,
        solid(CRATE, "#179a62", 5) + tube("M-60 40Q-40 0 -24 28T0 38Q14 44 24 28T60 40", GOLD, 4),
        solid("M-74 -6Q-72 -40 -36 -38Q-14 -40 0 -54Q14 -40 36 -38Q72 -40 74 -6Z", "#4be07c", 5)
        + mark("M-60 -16Q-24 -16 0 -42Q24 -16 60 -16M-36 -20l-6 -10M36 -20l6 -10", "#127a4c", 3),
        oval(0, 0, 22, 23, GOLD) + gem(0, 1, 16, "#3cf5a0"),
    ),
    # A round-bellied box of stars, with a moon for a lock.
    "chest_magical": Chest(
        PURPLE,
        tube("M-40 36L-54 49M40 36L54 49", GOLD, 8) + solid("M-70 -6H70Q70 50 0 50Q-70 50 -70 -6Z", PURPLE, 5)
        + star(-40, 16, 10, PINK) + star(40, 16, 10, PINK),
        solid("M-70 -6Q-64 -54 0 -54Q64 -54 70 -6Z", "#d060e8", 5) + sparkle(-34, -28, 12) + sparkle(32, -31, 9)
        + tube("M-68 -7H68", GOLD, 5),
        solid("M8 -26A23 23 0 1 0 22 10A19 19 0 0 1 8 -26Z", GOLD, 4),
    ),
    # Haunted: it has eyes, teeth and a trailing hem.
    "chest_spirit": Chest(
        WISP,
        solid("M-68 -6H68L70 52L48 40L24 53L0 41L-24 53L-48 40L-70 52Z", "#5fd6bd", 5),
        solid("M-70 -6Q-74 -36 -62 -54Q-52 -42 -36 -44Q0 -56 36 -44Q52 -42 62 -54Q74 -36 70 -6Z", WISP, 5)
        + ellipse(-26, -27, 11, 12, INK) + ellipse(26, -27, 11, 12, INK) + dots(WHITE, 4, (-23, -29), (29, -29)),
        path("M-50 -5" + "l10 18l10 -18" * 5 + "Z", CREAM, 3),
    ),
}


def closed(chest):
    return chest.body + chest.lid + chest.clasp


def opened(chest):
    """The lid is thrown back on a dark and empty inside."""
    lid = place(place(chest.lid, x=58, y=6, scale=0.85), x=-64, y=-12, angle=-32)
    return lid + path("M-68 -6L-56 -24H56L68 -6Z", shade(chest.colour, 0.85), 5) + chest.body


def crushed(chest):
    halves = place(chest.body, x=-6, angle=-7) + place(chest.lid, x=10, y=8, angle=12)
    splinters = solid("M-58 40l-16 -30l30 22ZM42 34l28 -24l-8 30ZM-16 30l6 -26l14 26Z", chest.colour)
    return splinters + group(halves, transform="translate(0 33) scale(1 0.42)")


def draw(chest, frame):
    return rimmed((closed, opened, crushed)[frame](chest), 4)
