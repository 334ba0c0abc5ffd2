"""The one figure that all runners and decoys share, facing right with its feet on y 65."""

import math
from typing import NamedTuple

from ..objects.toon import LINE, WHITE, ball, mark, polar, rimmed, solid, tube
from ..svg import INK, clipped, ellipse, path, place, shade

FRAMES = 8
TORSO = "M-14 -4Q-22 18 -20 38Q0 45 20 38Q21 16 14 -4Z"
HIP = 35
# One leg through a stride: the thigh's and the shin's angles, forward of straight down.
# The legs are well apart in frames 3 and 5, whose silhouettes label the touch buttons.
STRIDE = ((70, 55), (45, 30), (0, -20), (-55, -65), (-65, -90), (-55, -95), (-10, -95), (70, 10))
HOP = (-7, 1, 0, -3)


class Look(NamedTuple):
    """What is hung on the rig. The parts are SVG, each around the origin named beside it."""

    skin: str
    coat: str
    legs: str
    boots: str
    headgear: str  # the centre of the head, which is 54 x 48
    outfit: str  # the neck; cut to the torso
    prop: str  # the leading hand
    back: str = ""  # the neck; behind the body, and streaming when running
    front: str = ""  # the neck; over the torso, uncut
    has_face: bool = True


def face(running, blinking):
    picture = ellipse(-6, 11, 6, 4, "#ff6a70", opacity=0.45)
    for x, width in ((2, 5.6), (18, 4.6)):
        if blinking:
            picture += mark(f"M{x - 4} 2q4 4 8 0", width=2.4)
        else:
            picture += ellipse(x, 1, width, 7, WHITE, 1.2) + ellipse(x + 1.2, 1.4, 3.4, 5, INK)
            picture += ellipse(x + 0.2, -0.8, 1.4, 1.6, WHITE)
    mouth = path("M5 13Q11 11 17 13Q16 21 10 20Q6 19 5 13Z", "#a82a44", 1.8) if running else mark("M5 14Q11 19 17 13")
    return picture + mouth


def head(look, running=False, blinking=False, features=None):
    if not look.has_face:
        return look.headgear
    skull = ellipse(0, 0, 27, 24, shade(look.skin, 0.13), LINE) + ellipse(0, -2, 24.5, 20.5, look.skin)
    features = face(running, blinking) if features is None else features
    return skull + ball(-22, 6, 5.5, look.skin, 2) + features + look.headgear


def torso(look):
    return solid(TORSO, look.coat) + clipped(TORSO, look.outfit) + path(TORSO, None, LINE) + look.front


def _limb(x, y, angles, length, colour, width):
    """The limb's picture, and where it ends."""
    joint = polar(length, 90 - angles[0], x, y)
    end = polar(length, 90 - angles[1], *joint)
    return tube("M{} {}L{:.1f} {:.1f}L{:.1f} {:.1f}".format(x, y, *joint, *end), colour, width), end


def _leg(look, hip, angles, darkness):
    leg, (x, y) = _limb(hip, HIP, angles, 11.5, shade(look.legs, darkness), 10)
    boot = solid("M-7 -6H6V-2Q15 -2 15 6H-7Z", shade(look.boots, darkness))
    return leg + place(boot, x=x, y=y, angle=-angles[1] * 0.8)


def _arm(look, shoulder, angles, held=""):
    arm, (x, y) = _limb(shoulder, 8, angles, 11.5, look.coat, 8)
    return arm + place(held, x=x, y=y) + ball(x, y, 5.5, look.skin, 2.5)


def _upper_body(look, swing, flutter, nod, face_picture):
    return (
        place(look.back, angle=flutter)
        + _arm(look, 14, (70, 95), place(look.prop, angle=7 - flutter * 0.25))
        + torso(look)
        + _arm(look, -11, swing)
        + place(face_picture, x=1, y=-23 + nod)
    )


def idle(look, frame):
    breath = math.sin(frame * math.tau / FRAMES)
    body = _upper_body(look, (-28 - 4 * breath, 0), 2 * breath, breath, head(look, blinking=frame == 6))
    return rimmed(_leg(look, 8, (4, 0), 0.2) + _leg(look, -9, (-4, 0), 0) + place(body, y=breath))


def run(look, frame):
    near, far = STRIDE[frame], STRIDE[(frame + FRAMES // 2) % FRAMES]
    swing = -near[0] - 15
    body = _upper_body(look, (swing, swing + 70), 14 + 2 * (frame % 4), frame % 2, head(look, running=True))
    leaning = place(place(body, y=-HIP), x=-2, y=HIP, angle=10)
    return rimmed(place(_leg(look, 2, far, 0.2), _leg(look, -4, near, 0), leaning, y=HOP[frame % 4]))
