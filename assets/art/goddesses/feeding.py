"""The trick-or-treat close-ups. The mouths are sprites of their own, laid on a face that has none."""

from .. import svg
from ..footwear.pen import along, sliver, spots, strewn
from ..svg import shade
from . import props
from .arms import Arm
from .brush import GOLD, WHITE, ball, both, twinkle
from .figure import HEAD_SCALE, HEAD_Y, bust, hair_behind
from .head import EAGER, GAPING_FACE, TONGUE, open_mouth
from .portraits import sunburst
from .wardrobe import COSTUMES

GUESTS = [COSTUMES[goddess] for goddess in (0, 3, 4, 6, 7)]
GROUNDS = ("#2f8a78", "#3f62a8", "#d9782a", "#7a3a78", "#7a62c8")
ZOOM = 3.9
FACE_X, FACE_Y = 971, 372
CLAPPING = Arm((170, -220), (140, -376), "open", 20)
# Her hands beside her face, by guest: the left of the picture, then the right.
HANDS = (
    (CLAPPING, CLAPPING),
    (CLAPPING._replace(hand="fist"), CLAPPING._replace(hand="fist")),
    (CLAPPING, CLAPPING._replace(hand="fist")),
    (CLAPPING._replace(hand="pinch"), CLAPPING._replace(hand="pinch")),
    (CLAPPING._replace(hand="pinch"), CLAPPING),
)


def _decorations():
    string = "M-20 60Q240 260 620 40"
    flags = (svg.path("M-38 0H38L0 92Z", colour, 5) for colour in ("#f58a1f", "#fff3cf", "#8fd14a", "#f2607d"))
    lanterns = svg.path("M250 140V240", None, 5) + spots(props.lantern(), (250, 236, 1.15))
    side = lanterns + svg.path(string, None, 6) + along(string, 92, *flags)
    return strewn(twinkle("#ffe9a0", 20), (0, 0, 1920, 1080), 70, 0) + side + svg.place(side, x=2 * FACE_X, mirror=True)


def close_up(frame):
    costume = GUESTS[frame]._replace(mood=EAGER)
    woman = hair_behind(costume) + bust(costume, HANDS[frame], gaze=(0, 0), outline=GAPING_FACE)
    backdrop = svg.place(sunburst(GROUNDS[frame], 1250), x=FACE_X, y=540) + _decorations()
    scale = ZOOM / HEAD_SCALE
    return backdrop + svg.place(woman, x=FACE_X, y=FACE_Y - HEAD_Y * scale, scale=scale)


def closed_mouth(frame):
    look = GUESTS[frame].look
    smile = "M-40 -10Q0 16 40 -10"
    lips = svg.path("M-37 -8Q-14 -5 -7 -6L0 -4L7 -6Q14 -5 37 -8C20 20 -20 20 -37 -8Z", look.lips)
    dimples = both(sliver("M35 -15Q43 -13 44 -5", 2.2, shade(look.line.skin, 0.5)))
    gleam = sliver("M-12 7Q-3 10 7 8", 2.4, WHITE, 0.5)
    return svg.place(lips, gleam, sliver(smile, 3.4, svg.INK), dimples, scale=ZOOM, y=-14)


def gaping_mouth(frame):
    d = "M-54 -14Q0 -23 54 -14C72 -10 56 60 0 60C-56 60 -72 -10 -54 -14Z"
    throat = svg.ellipse(0, 14, 30, 22, "#38101f")
    tongue = (
        svg.ellipse(0, 48, 46, 27, svg.linear(TONGUE, shade(TONGUE, 0.2)), 1.2)
        + sliver("M0 24Q2 36 0 50", 2, "#b84862")
    )
    return svg.place(open_mouth(d, GUESTS[frame].look.lips, -7, throat, tongue), scale=ZOOM)


def crumbs(_):
    sugar = (
        strewn(ball(0, 0, 9, colour), (-150, 60, 150, 160), count)
        for colour, count in ((WHITE, 7), (GOLD, 6), ("#8fd14a", 5), ("#7fd4f0", 4))
    )
    glints = (-262, -70, 1.2), (270, -30), (-236, 110, 0.7), (232, 140, 1.1), (290, 50, 0.5), (-290, 20, 0.5)
    return "".join(sugar) + spots(twinkle("#ffffff", 34), *glints)
