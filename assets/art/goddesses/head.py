"""The head rig. Its origin is between the eyes; the chin is at y 118 and the crown at -125."""

from typing import Callable, NamedTuple

from .. import svg
from ..cast import Line
from ..footwear.pen import sliver, spots
from ..svg import INK, light, mix, shade
from .brush import WHITE, both, form, symmetric, twinkle

FACE = symmetric("M0 -118C60 -118 96 -80 95 -15C95 25 90 52 70 78C52 101 24 118 0 118")
GAPING_FACE = symmetric("M0 -118C60 -118 96 -80 96 -15C97 25 99 52 84 86C68 122 34 141 0 141")
THROAT = "#5c1630"
TONGUE = "#ee7488"


class Mood(NamedTuple):
    mouth: str
    lid: float = 0  # how far the upper lids droop
    brows: tuple[float, float] = (0, 0)  # the tilt of each; positive frowns
    wink: bool = False


CALM = Mood("smile", 4, (-2, -2))
MERRY = Mood("laugh", 0, (-7, -7))
FIERCE = Mood("laugh", 3, (14, 14))
SLY = Mood("grin", 4, (12, -10))
WINKING = Mood("grin", 0, (-8, 6), True)
HAUGHTY = Mood("smirk", 8, (9, -12))
COLD = Mood("level", 7, (9, 9))
FANGED = Mood("fangs", 6, (13, 13))
EAGER = Mood("none", 1.5, (-7, -7))


class Look(NamedTuple):
    """What stays the same through all of one woman's costumes."""

    line: Line
    hair_back: Callable[[str], str]
    fringe: Callable[[str], str]
    lips: str
    marks: str = ""
    long_ears: bool = False


FRECKLES = both(spots(svg.circle(0, 0, 1.7, "#b8683f"), (40, 36), (51, 41), (60, 34), (68, 42), (45, 47), (57, 49)))
SCAR = sliver("M70 18Q66 42 52 62", 6, "#f0c4a4") + svg.path("M59 33L73 38M54 46L66 52", None, 2, "#8a4a38")
BEAUTY_SPOT = svg.circle(-52, 52, 2.6, INK)
STAR_MARKS = both(spots(twinkle("#9ff5f0", 7), (62, 38), (73, 29, 0.55), (51, 44, 0.45)))


def _eye(look, lid, gaze):
    upper = f"M21 9C24 {-19 + lid * 1.3} 58 {-25 + lid * 1.3} 72 -1"
    opening = upper + "C67 20 36 24 21 9Z"
    x, y = 45 + gaze[0], 1 + gaze[1]
    colour = look.line.eyes
    iris = svg.ellipse(x, y, 14.5, 16.5, svg.linear(shade(colour, 0.6), colour, light(colour, 0.45)), 1.6)
    iris += svg.ellipse(x, y, 6.5, 8, INK)
    lash = upper + f"L83 -10L74 -9C58 {-33 + lid * 1.3} 22 {-24 + lid * 1.3} 21 9Z"
    return (
        svg.path("M20 6C20 -30 62 -36 77 -6Z", mix(look.line.skin, shade(look.lips), 0.3))
        + svg.path(opening, WHITE, 1.3, shade(look.line.skin, 0.6))
        + svg.clipped(opening, iris, svg.path(upper, None, 10, INK, opacity=0.16))
        + svg.path(lash, INK, 1.4)
    )


def _eyes(look, mood, gaze):
    drawing = ""
    for side, tilt in zip((-1, 1), mood.brows):
        if mood.wink and side > 0:
            drawing += sliver("M20 10Q46 -16 78 6", 8, INK) + svg.path("M70 2L82 -4", None, 3)
        else:
            drawing += svg.place(_eye(look, mood.lid, (gaze[0] * side, gaze[1])), mirror=side < 0)
            drawing += svg.circle(45 * side + gaze[0] - 5, gaze[1] - 4 + mood.lid * 0.5, 3.8, "#ffffff")
        brow = svg.place(sliver("M-30 3Q4 -12 30 5", 7.5, shade(look.line.hair, 0.55)), x=47, y=-35, angle=-tilt)
        drawing += svg.place(brow, mirror=side < 0)
    return drawing


def open_mouth(d, lips, teeth, *inside):
    """A mouth with the outline `d`, its upper teeth reaching down to y `teeth`."""
    row = svg.path(f"M-70 -60H70V{teeth - 9}Q0 {teeth + 9} -70 {teeth - 9}Z", WHITE)
    lining = svg.path(d, THROAT, 7, lips) + svg.path(d, THROAT)
    return lining + svg.clipped(d, *inside, row) + svg.path(d, None, 1.8)


def mouth(kind, lips):
    """Drawn around the middle of the lips."""
    if kind == "laugh":
        return open_mouth("M-33 -9Q0 -1 33 -9C30 34 -30 34 -33 -9Z", lips, 4, svg.ellipse(0, 24, 19, 12, TONGUE))
    if kind == "grin":
        return open_mouth("M-33 -5Q0 2 36 -11C26 24 -20 26 -33 -5Z", lips, 9)
    if kind == "none":
        return ""
    left, right, sag = {"smile": (-5, -5, 10), "smirk": (0, -9, 8), "level": (1, 0, 2), "fangs": (-5, -8, 10)}[kind]
    seam = f"M-27 {left}Q0 {sag} 27 {right}"
    lower = svg.path(f"M-24 {left + 1}C-12 {sag + 13} 12 {sag + 13} 24 {right + 1}Z", lips)
    upper = svg.path(f"{seam}Q14 -5 7 -7L0 -4L-7 -7Q-14 -4 -27 {left}Z", shade(lips, 0.18))
    fangs = both(svg.path("M9 1L14 14L18 -1Z", WHITE, 1.2)) if kind == "fangs" else ""
    return lower + sliver("M-10 7Q-3 10 5 8", 2.6, WHITE, 0.5) + upper + fangs + sliver(seam, 3.2, INK)


def _ear(look):
    skin = look.line.skin
    if look.long_ears:
        return form(
            "M88 -6Q125 -18 168 -52Q150 20 88 44Z", skin, sliver("M96 20Q125 6 150 -30", 11, "#d9907a"), depth=5
        )
    return form("M88 -4C116 -18 118 36 86 42Z", skin, sliver("M96 28Q108 14 100 2", 5, shade(skin)), depth=4)


def head(look, mood, gaze=(0, 0), turn=0, outline=FACE):
    """Face and fringe. `turn` slides the features sideways, as if she looked that way."""
    skin = look.line.skin
    shadow = mix(skin, "#7a2f4a", 0.28)
    blush = both(svg.ellipse(58, 42, 30, 20, svg.radial((0, "#f0506a", 0.36), (1, "#f0506a", 0))))
    nose = svg.path("M4 8Q6 26 11 35Q6 44 -3 43Q8 34 4 8Z", shadow, opacity=0.7)
    nose += sliver("M-10 38Q0 47 11 37", 3.2, shade(shadow, 0.45)) + svg.ellipse(-2, 31, 3.5, 2.5, WHITE, opacity=0.45)
    fringe = look.fringe(look.line.hair)
    forehead = svg.ellipse(0, -95, 120, 52, shadow, opacity=0.45)
    features = blush, look.marks, svg.place(nose, x=turn * 0.3), svg.place(mouth(mood.mouth, look.lips), y=72)
    face = form(outline, skin, forehead, svg.place(*features, _eyes(look, mood, gaze), x=turn), depth=7, outline=3)
    return both(_ear(look)) + face + fringe
