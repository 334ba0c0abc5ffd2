"""Arms, hands and their poses, in the figure's units."""

import math
from typing import NamedTuple

from .. import svg
from ..footwear.pen import sliver
from ..sprite import Point
from ..svg import shade
from .brush import between, form, heading, limb

SHOULDER = (114, -338)

# A hand hangs from its wrist with the thumb to the left: its outline, and the lines between its fingers.
HANDS = {
    "open": (
        "M-17 -8C-19 8 -28 14 -36 28Q-44 42 -53 52C-56 60 -47 63 -41 57Q-30 49 -24 39Q-27 70 -28 96"
        "C-28 106 -17 106 -15 97L-10 64L-9 106C-8 116 3 116 4 106L6 64L13 100C15 109 25 107 25 98L20 60L32 82"
        "C36 90 45 86 42 77Q34 56 29 42C28 22 19 10 17 -8Z",
        ("M-24 39Q-21 32 -16 28", "M-10 66L-9 54", "M6 66L5 54", "M20 62L17 52"),
    ),
    "fist": (
        "M-17 -8C-20 8 -34 16 -36 34Q-38 50 -28 56Q-30 72 -17 71Q-10 80 -1 73Q8 79 14 70Q27 72 28 58"
        "C34 34 20 12 17 -8Z",
        ("M-28 56Q-16 48 -22 30", "M-15 72L-13 50", "M0 74L0 50", "M14 71L13 48"),
    ),
    "point": (
        "M-17 -8C-20 8 -33 18 -35 36Q-36 50 -26 56L-26 108C-25 118 -14 118 -13 108L-9 68Q-2 77 4 68Q13 74 17 63"
        "Q28 64 28 52C31 32 20 12 17 -8Z",
        ("M-26 58Q-18 46 -23 30", "M-9 70L-8 50", "M4 69L4 50", "M17 64L16 48"),
    ),
    # Hanging loose: the fingers together and a little curled, the thumb alongside.
    "relaxed": (
        "M-17 -8C-20 8 -27 14 -31 24Q-40 44 -36 66C-35 74 -27 74 -27 66Q-27 56 -22 48Q-21 74 -17 94"
        "C-15 102 -7 102 -7 94L-6 84L-5 100C-4 110 6 110 6 100L6 86L8 96C9 104 18 103 17 94L17 84"
        "L19 88C22 94 28 90 27 84C28 62 24 28 17 -8Z",
        ("M-22 48Q-19 42 -13 40", "M-6 86L-7 70", "M6 88L6 70", "M17 86L16 68"),
    ),
    # Thumb and forefinger meet round a little gap, the middle and ring fingers fold and the little one stands off.
    "pinch": (
        "M-17 -8C-20 8 -30 16 -36 28Q-47 46 -45 62C-44 74 -40 82 -34 86Q-30 96 -22 96Q-15 95 -13 86Q-10 76 -8 64"
        "Q-2 76 7 68Q15 72 21 60L36 80C41 88 50 83 46 75L33 50C30 30 20 12 17 -8Z"
        "M-29 65Q-22 66 -21 74Q-23 81 -28 79Q-33 73 -29 65Z",
        ("M-34 38Q-27 48 -27 58", "M-26 80Q-27 88 -32 92", "M-8 66L-7 54", "M7 68L8 58", "M22 60L21 50"),
    ),
}


class Arm(NamedTuple):
    """Given for the right of the picture, and mirrored for the left."""

    elbow: Point
    wrist: Point
    hand: str
    bend: float = 0
    holds: bool = False
    slant: float = 5  # of the thing held


ON_HIP = Arm((238, -214), (136, -122), "fist", 10)
HANGING = Arm((178, -186), (214, -46), "relaxed", -12)
HOLDING = Arm((196, -196), (318, -262), "fist", 26, True)
BRANDISHING = Arm((262, -286), (330, -410), "fist", 50, True, 12)
SHOULDERING = Arm((206, -196), (196, -318), "fist", 20, True, 26)
FANNING = Arm((214, -214), (168, -330), "fist", 10, True, 24)
WAVING = Arm((252, -262), (306, -396), "open", 6)
SALUTING = Arm((262, -420), (166, -536), "open", -42)
MUSING = Arm((150, -190), (72, -326), "point", 4)
CHEERING = Arm((236, -440), (262, -584), "fist", -14)
FLEXING = Arm((274, -330), (262, -470), "fist", -50)
SWEEPING = Arm((232, -230), (366, -196), "relaxed", -22)
CASTING = Arm((262, -290), (396, -250), "point", 22)
POINTING = Arm((228, -222), (334, -124), "point", 12)
DANGLING = Arm((212, -226), (246, -94), "pinch", 8)


def _turn(arm):
    return heading(arm.elbow, arm.wrist) + arm.bend


def _beyond_wrist(arm, distance):
    turn = math.radians(_turn(arm))
    return arm.wrist[0] - distance * math.sin(turn), arm.wrist[1] + distance * math.cos(turn)


def fingertip(arm):
    return _beyond_wrist(arm, 118)


def hand(costume, arm):
    colour = costume.glove or costume.look.line.skin
    outline, lines = HANDS[arm.hand]
    drawing = form(outline, colour, depth=4, outline=3) + "".join(sliver(d, 3, shade(colour, 0.7)) for d in lines)
    turn = _turn(arm)
    palm_out = arm.hand in ("open", "pinch", "relaxed") and abs(turn) > 90
    return svg.place(drawing, x=arm.wrist[0], y=arm.wrist[1], angle=turn, mirror=palm_out)


def sleeve(costume, arm):
    return limb((SHOULDER, arm.elbow, between(arm.elbow, arm.wrist, 0.86)), (36, 28, 21), costume.sleeve)


def hand_and_prop(costume, arm):
    cuff = form("M-29 0H29L23 34Q0 42 -23 34Z", costume.trim, depth=6)
    x, y = _beyond_wrist(arm, 48)
    return (
        (svg.place(costume.prop, x=x, y=y, angle=arm.slant) if arm.holds else "")
        + hand(costume, arm)
        + svg.place(svg.place(cuff, y=-32), x=arm.wrist[0], y=arm.wrist[1], angle=heading(arm.elbow, arm.wrist))
    )
