"""The trick-or-treat close-ups. The mouths are sprites of their own, laid on a face that has none."""

from .. import svg
from ..footwear.pen import along, sliver, spots, strewn
from ..svg import shade
from . import props
from .brush import GOLD, WHITE, ball, both, twinkle
from .figure import HEAD_SCALE, HEAD_Y, Arm, bust, hair_behind
from .head import EAGER, GAPING_FACE, TONGUE, mouth, open_mouth
from .portraits import sunburst
from .wardrobe import COSTUMES

GUESTS = [COSTUMES[goddess] for goddess in (0, 3, 4, 6, 7)]
GROUNDS = ("#2f8a78", "#3f62a8", "#d9782a", "#7a3a78", "#7a62c8")
ZOOM = 3.9
FACE_X, FACE_Y = 971, 372
CLAPPING = Arm((170, -220), (140, -376), "open", 20)


def _decorations():
    string = "M-20 60Q240 260 620 40"
    flags = (svg.path("M-38 0H38L0 92Z", colour, 5) for colour in ("#f58a1f", "#fff3cf", "#8fd14a", "#f2607d"))
    lanterns = svg.path("M330 160V330", None, 5) + spots(props.lantern(), (330, 320, 1.15))
    side = lanterns + svg.path(string, None, 6) + along(string, 92, *flags)
    return strewn(twinkle("#ffe9a0", 20), (0, 0, 1920, 1080), 70, 0) + side + svg.place(side, x=2 * FACE_X, mirror=True)


def close_up(frame):
    costume = GUESTS[frame]._replace(mood=EAGER)
    woman = hair_behind(costume) + bust(costume, (CLAPPING, CLAPPING), gaze=(0, 0), outline=GAPING_FACE)
    backdrop = svg.place(sunburst(GROUNDS[frame], 1250), x=FACE_X, y=540) + _decorations()
    scale = ZOOM / HEAD_SCALE
    return backdrop + svg.place(woman, x=FACE_X, y=FACE_Y - HEAD_Y * scale, scale=scale)


def closed_mouth(frame):
    look = GUESTS[frame].look
    dimples = both(sliver("M23 -11Q30 -8 30 0", 1.8, shade(look.line.skin, 0.5)))
    return svg.place(mouth("smile", look.lips), dimples, scale=ZOOM * 1.45, y=-8)


def gaping_mouth(frame):
    d = "M-54 -14Q0 -23 54 -14C72 -10 56 60 0 60C-56 60 -72 -10 -54 -14Z"
    throat = svg.ellipse(0, 14, 30, 22, "#38101f")
    tongue = svg.ellipse(0, 48, 46, 27, svg.linear(TONGUE, shade(TONGUE, 0.2)), 1.2) + sliver("M0 24Q2 36 0 50", 2, "#b84862")
    return svg.place(open_mouth(d, GUESTS[frame].look.lips, -7, throat, tongue), scale=ZOOM)


def crumbs(_):
    sugar = (
        strewn(ball(0, 0, 9, colour), (-150, 60, 150, 160), count)
        for colour, count in ((WHITE, 7), (GOLD, 6), ("#8fd14a", 5), ("#7fd4f0", 4))
    )
    glints = (-262, -70, 1.2), (270, -30), (-236, 110, 0.7), (232, 140, 1.1), (290, 50, 0.5), (-290, 20, 0.5)
    return "".join(sugar) + spots(twinkle("#ffffff", 34), *glints)
