"""The figure rig, in head units around a point between the hips."""

import math
from typing import NamedTuple

from .. import footwear, svg
from ..footwear.pen import SHADOW, sliver, stations
from ..svg import shade
from .arms import HANGING, hand_and_prop, sleeve
from .brush import GOLD, WHITE, band, between, both, folds, form, heading, limb, symmetric
from .garments import HEMS
from .head import head

HEAD_Y, HEAD_SCALE = -510, 0.82
WAIST = -110
HIP = 46
THIGH, SHIN = 300, 400
BOOT_KNEE, BOOT_AXIS, BOOT_WIDTH = 735, -92, 0.62  # where the knee is in the footwear's picture, and its scale here
TORSO = symmetric("M0 -398L36 -404Q70 -384 114 -372Q112 -330 110 -300C120 -240 78 -200 78 -130L80 -110L0 -110")


class Foot(NamedTuple):
    """The middle of the sole. A tilted foot is in the air."""

    x: float
    y: float
    facing: int
    tilt: float = 0


def _knee(hip, heel, facing):
    """Where thigh and shin meet; a leg that cannot reach is stretched straight."""
    reach = math.dist(hip, heel)
    if reach >= THIGH + SHIN:
        return between(hip, heel, THIGH / (THIGH + SHIN))
    along = (THIGH**2 - SHIN**2 + reach**2) / (2 * reach)
    out = math.sqrt(THIGH**2 - along**2) * facing / reach
    x, y = between(hip, heel, along / reach)
    return x + (heel[1] - hip[1]) * out, y - (heel[0] - hip[0]) * out


def _leg(goddess, hip, foot, cut=BOOT_KNEE):
    """The drawing and its knee. The boot is the one she stomps with, leaned so that it ends at the knee.

    It is cut off `cut` above its ground line: lower than the knee to go under trousers.
    """
    heel = foot.x + BOOT_AXIS * BOOT_WIDTH * foot.facing, foot.y
    knee = _knee(hip, heel, foot.facing)
    tilt = math.radians(foot.tilt)
    across = [BOOT_WIDTH * foot.facing * part for part in (math.cos(tilt), math.sin(tilt))]
    down = [(h - k) / BOOT_KNEE for h, k in zip(heel, knee)]
    matrix = " ".join(f"{value:.4f}" for value in (*across, *down, *heel))
    boot = svg.clipped(f"M-300 {-cut}H300V20H-300Z", footwear.boot(goddess))
    return svg.group(boot, transform=f"matrix({matrix}) translate({-BOOT_AXIS} 0)"), knee


def _drape(side, knee):
    """One side of a skirt: the bulge of the hip, the point where it leaves the knee, and the corner of the hem."""
    turn = math.radians(heading((HIP * side, 0), knee))
    lifted = abs(math.sin(turn))
    out = side * (128 - 62 * lifted)
    over = knee[0] + out * math.cos(turn), knee[1] + out * math.sin(turn) - 60 * (1 - lifted)
    corner = knee[0] + side * (150 - 72 * lifted), knee[1] + 34
    bulge = side * 70 + over[0] * 0.42, -70 + 10 * lifted
    turning = corner[0] - side * 8, over[1] + (corner[1] - over[1]) * 0.6 * (1 - lifted)
    return [f"{x:.0f} {y:.0f}" for x, y in (bulge, over, turning, corner)], corner


def skirt(costume, knees=((-84, 300), (84, 300))):
    """Hangs from the waist over both knees, wherever they are. A costume without a hem has trousers."""
    colour = costume.skirt or costume.cloth
    if not costume.hem:
        return limb((knees[0], (-28, -30), (28, -30), knees[1]), (84, 82, 82, 84), colour)
    (west, (left, left_y)), (east, (right, right_y)) = _drape(-1, knees[0]), _drape(1, knees[1])
    hem = f"M{west[3]}C{left * 0.6:.0f} {left_y * 0.4 + 245:.0f} {right * 0.6:.0f} {right_y * 0.4 + 245:.0f} {east[3]}"
    d = f"{hem}Q{east[2]} {east[1]}Q{east[0]} 82 -120H-82Q{west[0]} {west[1]}Q{west[2]} {west[3]}Z"
    ends = [(x * 0.22, x, y) for x, y, _ in stations(hem, 105)]
    pleats = [f"M{top:.0f} -110Q{x * 0.75:.0f} {y * 0.3 - 50:.0f} {x * 1.03:.0f} {y + 50:.0f}" for top, x, y in ends]
    gleams = svg.place(*(sliver(pleat, 12, WHITE, 0.16) for pleat in pleats), x=-18)
    middle = (left + right) * 0.45
    opening = f"M-26 -120Q{middle * 0.5 - 70:.0f} 120 {middle - 130:.0f} 460h260Q{middle * 0.5 + 70:.0f} 120 26 -120Z"
    inset = svg.path(opening, costume.inset) + band(opening, costume.trim, 9) if costume.inset else ""
    cloth = form(d, colour, costume.pattern, inset, folds(*pleats, width=20), gleams, depth=20)
    return cloth + HEMS[costume.hem](hem, costume.trim)


def cape(costume, wind):
    if not costume.cape:
        return ""
    xs = [round(-290 + 145 * step + wind * (0.7 + 0.1 * step)) for step in range(5)]
    ys = [round(470 - abs(x) * 0.3) for x in xs]
    hem = "".join(f"Q{(xs[i] + xs[i - 1]) / 2} {ys[i] + (70 if i % 2 else -50)} {xs[i]} {ys[i]}" for i in range(1, 5))
    d = f"M-130 -370Q{xs[0] * 0.5 - 110} -120 {xs[0]} {ys[0]}{hem}Q{xs[4] * 0.6 + 110} -160 130 -370Z"
    drapes = folds(*(f"M{x / 5} -360Q{x * 0.7} -60 {x * 0.94} {y + 90}" for x, y in zip(xs, ys)), width=46)
    return form(
        d, shade(costume.cape, 0.1), drapes, svg.path(f"M{xs[0]} {ys[0]}{hem}", None, 26, costume.trim), depth=24
    )


def hair_behind(costume, nod=0):
    return svg.place(costume.look.hair_back(costume.look.line.hair), y=HEAD_Y, angle=nod / 2, scale=HEAD_SCALE)


def bust(costume, arms=(HANGING, HANGING), nod=0, **expression):
    """Everything above the belt, except the hair behind. `expression` goes to the head rig."""
    neck = form(
        "M-27 -450L-29 -396Q0 -364 29 -396L27 -450Z",
        costume.look.line.skin,
        svg.ellipse(4, -424, 50, 28, SHADOW, opacity=0.25),
    )
    body = form(TORSO, costume.cloth, costume.front, both(folds("M104 -250Q76 -214 66 -130")), depth=16)
    belt = form("M-88 -134Q0 -118 88 -134L94 -96Q0 -78 -94 -96Z", "#5a3a2c", depth=5)
    buckle = band("M-19 -124H19V-90H-19Z", GOLD, 6)
    sleeves, hands = (
        svg.place(part(costume, arms[0]), mirror=True) + part(costume, arms[1]) for part in (sleeve, hand_and_prop)
    )
    face = head(costume.look, costume.mood, **expression) + costume.hat
    face = svg.place(face, y=HEAD_Y, angle=nod, scale=HEAD_SCALE)
    return body + costume.peplum + belt + buckle + neck + sleeves + costume.collar + hands + face


def figure(costume, goddess, feet, arms, lean=0, wind=0, toward=-1):
    """The whole woman, looking down to the side given by `toward`."""
    cut = BOOT_KNEE if costume.hem else BOOT_KNEE - 40
    legs, knees = zip(*(_leg(goddess, (HIP * side, 0), foot, cut) for side, foot in zip((-1, 1), feet)))

    def leaning(*parts):
        return svg.group(*parts, transform=f"rotate({lean} 0 {WAIST})")

    nod = 9 * toward - lean * 0.5
    above = bust(costume, arms, nod, gaze=(5 * toward, 5), turn=11 * toward)
    # Trousers go into the boots' legs, which cover their knees; a skirt falls over the boots.
    below = "".join(legs) + skirt(costume, knees) if costume.hem else skirt(costume, knees) + "".join(legs)
    return leaning(cape(costume, wind), hair_behind(costume, nod)) + below + leaning(above)
