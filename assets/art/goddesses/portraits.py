"""The store's medallions and the vote's arched panels."""

from .. import svg
from ..cast import GODDESSES
from ..footwear.pen import around
from ..svg import light, mix, shade
from .arms import HANGING, ON_HIP, Arm
from .brush import GOLD, WHITE, band, oval
from .figure import HEAD_Y, bust, cape, hair_behind, skirt
from .wardrobe import CANDIDATES, COSTUMES

FACE_GROUNDS = (
    "#58b088", "#4f86c0", "#f0b84a", "#7a3a78", "#8a78d8", "#f2a08a",
    "#58b4e4", "#48b8a8", "#5c4a80", "#e8782a", "#c8642f", "#a02a48",
)
GREETING = Arm((178, -196), (146, -312), "open", -8)
AKIMBO = ON_HIP._replace(elbow=(176, -206), wrist=(118, -120))
AT_REST = HANGING._replace(elbow=(146, -186), wrist=(150, -46), bend=4)
CANDIDATE_POSES = (
    ("#f2c060", AKIMBO, GREETING), ("#6a58b0", AT_REST, AT_REST), ("#2f9ea8", GREETING, AT_REST),
    ("#e8a878", AT_REST, GREETING), ("#5ab0e0", AKIMBO, AKIMBO), ("#b0608a", AKIMBO, AKIMBO),
)


def sunburst(colour, radius):
    ray = svg.path(f"M0 0L{-radius * 0.1} {-radius}H{radius * 0.1}Z", WHITE, opacity=0.13)
    return svg.circle(0, 0, radius, svg.radial(light(colour, 0.6), colour, shade(colour, 0.35))) + around(ray, 16)


def _framed(d, *picture):
    return svg.clipped(d, *picture) + band(d, GOLD, 4) + svg.path(d, None, 1.2, mix(GOLD, WHITE, 0.7))


def medallion(frame):
    costume = next(costume for costume, her in zip(COSTUMES, GODDESSES) if her.face == frame)
    portrait = svg.place(hair_behind(costume), bust(costume, nod=-4, turn=4), y=7 - HEAD_Y * 0.53, scale=0.53)
    return _framed(oval(0, 0, 84), sunburst(FACE_GROUNDS[frame], 110), portrait)


def candidate(frame):
    costume = CANDIDATES[frame]
    ground, *arms = CANDIDATE_POSES[frame]
    side = 1 if frame % 2 else -1
    woman = cape(costume, 0), hair_behind(costume), skirt(costume), bust(costume, arms, 4 * side, turn=4 * side)
    arch = "M-148 262V-130A148 132 0 0 1 148 -130V262Z"
    return _framed(arch, svg.place(sunburst(ground, 420), y=-100), svg.place(*woman, y=236, scale=0.68))
