"""Six travellers, each with a vehicle and a beast to pull it. They go right, on the ground at y 96."""

import math
from typing import NamedTuple

from ..objects.chests import CHESTS, closed
from ..objects.toon import (
    BLUE, CREAM, GOLD, GREEN, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL, STRAW, TEAL, WHITE, WOOD,
    ball, dots, gem, mark, oval, polar, pumpkin, rimmed, solid, star, tube,
)
from ..svg import INK, circle, place, shade
from .rig import FRAMES, Look, head, torso
from .wardrobe import beard, belt, brim, dome, hair, hood, moustache, plume, stripes

CORONET = solid("M-18 -22L-22 -46L-9 -36L0 -50L9 -36L22 -46L18 -22Z", GOLD)


class Carriage(NamedTuple):
    traveller: Look
    vehicle: str  # in front of the traveller and the load
    canopy: str  # behind them
    wheel: str
    load: str  # the kind of chest
    hide: str  # the colour of the beast's legs
    beast: str  # its body and head, around the middle of the body
    legs: tuple = (-19, -11, 11, 19)


def _traveller(skin, coat, headgear, outfit=belt()):
    return Look(skin, coat, coat, coat, headgear, outfit, "")


def _eye(x, y):
    return circle(x, y, 4.5, WHITE, 1.2) + circle(x + 1, y, 2.6, INK)


def _hoofed(hide, muzzle, behind, over=""):
    """A four-footed beast; its horns or mane go `behind` the head."""
    body = tube("M-26 -6Q-38 -4 -36 14", muzzle, 5) + tube("M16 -6L25 -32", hide, 17) + oval(0, 0, 30, 20, hide)
    return body + behind + oval(29, -36, 17, 15, hide) + oval(42, -29, 11, 10, muzzle) + _eye(31, -39) + over


CARRIAGES = {
    # A farmer, his hay cart and a donkey.
    "traveler_a": Carriage(
        _traveller("#ffd7b0", GREEN, beard(WHITE) + dome(STRAW) + brim(STRAW, 42)),
        solid("M-120 18H16L8 62H-112Z", WOOD) + mark("M-116 33H12M-114 48H10M-86 18V62M-18 18V62"),
        star(-78, 4, 44, STRAW, 3, 12, 0.8), STRAW, "chest", "#a9a4b8",
        _hoofed("#a9a4b8", CREAM, oval(18, -58, 5, 15, "#a9a4b8") + oval(29, -60, 5, 15, "#a9a4b8"),
                solid("M-14 -19H10V6H-14Z", RED)),
    ),
    # A merchant, her covered wagon and an ox.
    "traveler_b": Carriage(
        _traveller("#b9784e", GOLD, hood(TEAL) + gem(8, -22, 8, RED)),
        solid("M-122 22H18V60H-122Z", RED) + mark("M-114 40" + "l9 -9l9 9" * 7, GOLD, 4),
        solid("M-120 24Q-132 -72 -76 -72Q-24 -72 -34 24Z", CREAM)
        + solid("M-110 24Q-116 -54 -77 -54Q-40 -54 -44 24Z", NIGHT),
        GOLD, "chest_silver", "#a8603a",
        _hoofed("#a8603a", PINK, tube("M22 -46Q6 -50 12 -66M36 -47Q50 -52 45 -66", CREAM, 5),
                dots(CREAM, 8, (-12, -4), (-2, 5)) + ball(28, -12, 6, GOLD)),
    ),
    # A duke, his gilded coach and a plumed horse.
    "traveler_c": Carriage(
        _traveller("#ffe2c8", RED, hair(WHITE) + moustache(WHITE) + CORONET),
        solid("M-124 6Q-60 34 20 12Q16 66 -50 66Q-118 66 -124 6Z", BLUE) + tube("M-122 8Q-60 34 18 13", GOLD, 4)
        + gem(-52, 44, 12, GOLD),
        tube("M-116 20V-62M-40 24V-62", GOLD, 4) + ball(-76, -88, 6, GOLD)
        + solid("M-122 -60Q-76 -110 -30 -60" + "q-11.5 14 -23 0" * 4 + "Z", BLUE),
        GOLD, "chest_golden", WHITE,
        _hoofed(WHITE, "#f3d9c4", tube("M22 -50Q6 -44 6 -20", GOLD, 8) + plume(RED, 30, -50, 35),
                solid("M-18 -18H10V10L-4 16L-18 10Z", BLUE) + star(-4, -2, 7)),
    ),
    # A tinker, her boiler wagon and a running bird.
    "traveler_d": Carriage(
        _traveller("#eab07c", PURPLE, hair(RED) + dome(NIGHT, 44) + brim(NIGHT) + ball(8, -27, 8, TEAL)),
        solid("M-120 20H16V46L2 62H-106L-120 46Z", "#3aa58a") + dots(GOLD, 3, *((x, 28) for x in range(-110, 12, 17)))
        + star(-52, 47, 13, GOLD, 2, 8, 0.72),
        tube("M-110 20V-56", ORANGE, 13) + solid("M-122 -68H-98L-102 -54H-118Z", GOLD) + ball(-100, -82, 9, WHITE)
        + ball(-80, -86, 6, WHITE),
        STEEL, "chest_emerald", ORANGE,
        plume(WHITE, -10, -8, 25) + tube("M16 -6Q32 -24 24 -56", PINK, 9) + oval(0, -2, 28, 20, PINK)
        + solid("M12 -8Q-4 18 -22 -6Z", WHITE) + solid("M34 -68L54 -59L34 -54Z", GOLD) + ball(26, -62, 13, PINK)
        + _eye(29, -64),
        legs=(-6, 6),
    ),
    # A boatman, his dinghy on wheels and a crab.
    "esummer_a": Carriage(
        _traveller("#eab07c", WHITE, beard(ORANGE) + dome(WHITE, 30) + brim(BLUE, 33), stripes(RED)),
        solid("M-124 18H-20Q10 18 26 4Q18 64 -24 64H-104Q-122 50 -124 18Z", WHITE)
        + mark("M-117 32H-18Q2 32 15 26", TEAL, 8),
        tube("M-78 20V-70", WOOD, 4) + solid("M-124 -58Q-78 -122 -32 -58Z", RED)
        + solid("M-94 -58Q-78 -122 -62 -58Z", WHITE),
        TEAL, "chest_diamond", RED,
        tube("M0 -8V-30M15 -8L18 -30M24 6Q42 2 41 -16", RED, 5) + oval(0, 4, 33, 20, RED)
        + solid("M41 -14Q22 -26 35 -46L41 -30L49 -44Q60 -22 41 -14Z", RED)
        + "".join(place(_eye(0, 0), x=x, y=-33, scale=1.7) for x in (0, 18)) + mark("M0 4Q10 14 20 3", width=3),
        legs=(-26, -16, -5, 5, 16, 26),
    ),
    # A hooded sexton, his pumpkin and a goat of bones.
    "ehalloween_a": Carriage(
        _traveller("#d5f2dc", PURPLE, hood(PURPLE, "L-40 -44L0 -32")),
        solid("M-122 10L-104 22L-88 12L-70 24L-52 14L-34 24L-16 14L0 22L18 10Q24 68 -52 68Q-128 68 -122 10Z", ORANGE)
        + mark("M-88 14Q-94 46 -78 64M-52 16V66M-16 16Q-10 46 -26 64", shade(ORANGE), 3),
        tube("M-116 16Q-128 -92 -74 -88", GREEN, 5) + place(pumpkin(), x=-72, y=-68, scale=0.6),
        PURPLE, "chest_spirit", CREAM,
        _hoofed(NIGHT, CREAM, tube("M26 -48Q16 -72 2 -54Q0 -44 9 -44", CREAM, 6),
                mark("M-22 -8H18M-15 -12V8M-5 -14V12M5 -14V12M14 -12V8", CREAM, 3.5)),
    ),
}


def _wheel(colour, x, frame):
    spokes = "".join("M0 0L{:.1f} {:.1f}".format(*polar(21, angle)) for angle in range(0, 360, 60))
    rim = circle(0, 0, 22, None, 11) + circle(0, 0, 22, None, 5.5, colour)
    return place(tube(spokes, colour, 2.5), rim, ball(0, 0, 6, GOLD), x=x, y=69, angle=frame * 60 / FRAMES)


def _legs(carriage, phase):
    picture = ""
    for index, x in enumerate(carriage.legs):
        turn = phase + math.pi * index + 0.9 * (x > 0)
        foot, ground = 70 + x + 12 * math.sin(turn), 91 - 10 * max(0, math.cos(turn))
        leg = f"M{70 + x} 54Q{(70 + x + foot) / 2 + 5:.1f} 72 {foot:.1f} {ground:.1f}"
        picture += tube(leg, shade(carriage.hide, 0.2 * (index % 2)), 7) + oval(foot + 1, ground, 7, 4.5, NIGHT, 2)
    return picture


def draw(carriage, frame):
    phase = frame * math.tau / FRAMES
    jolt = 1.5 * math.sin(2 * phase)
    look, chest = carriage.traveller, closed(CHESTS[carriage.load])
    load = place(chest, x=-79, y=3, scale=0.48) + place(chest, x=-77, y=-35 - jolt, scale=0.33, angle=3 * jolt - 4)
    hand = tube("M-4 10L26 14", look.coat, 8) + ball(28, 14, 5.5, look.skin)
    traveller = place(torso(look), hand, place(head(look), x=1, y=-23), x=-10, y=-12, scale=0.9)
    wagon = place(carriage.canopy, load, traveller, carriage.vehicle, y=jolt)
    harness = tube("M0 48H56", WOOD, 4) + mark("M16 1Q50 28 96 16", "#6b4026", 2.5)
    wheels = _wheel(carriage.wheel, -90, frame) + _wheel(carriage.wheel, -14, frame)
    return rimmed(harness + wagon + wheels + _legs(carriage, phase) + place(carriage.beast, x=70, y=46 - jolt), 2)
