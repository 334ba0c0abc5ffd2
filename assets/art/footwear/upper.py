"""The part of a boot above its sole, and the leg inside it.

Every upper is drawn on one standard foot, heel at x -180 and toe at 200, standing on SEAM.
`soles.fitted` then stretches it to the goddess's own last.
"""

from dataclasses import dataclass

from .. import svg
from ..svg import INK, light, shade
from .pen import BOLD, GLEAM, MEDIUM, SHADOW, along, beside, crease, flatten, line, piece, polyline, sliver
from .pen import stitches, strewn

LEG_TOP = -1100
ANKLE = -200
SEAM = "M-180 -57C-110 -57 -60 -45 40 -40C110 -37 160 -36 198 -41"
HEEL_CUP = "C-172 -165 -198 -110 -180 -57"
LOWER_FOOT = (-190, -200, 205, -38)  # all that is seen of a grown goddess, so it gets the finest detail

# From the front of the seam over the toes to the front of the ankle.
ROUND = "C210 -70 194 -102 156 -105C120 -107 98 -108 66 -130C36 -152 10 -170 -2 -200"
BULB = "C216 -76 198 -122 150 -123C122 -124 104 -114 78 -127C44 -146 10 -168 -2 -200"
ALMOND = "C208 -60 190 -80 154 -88C118 -96 96 -104 66 -127C36 -150 10 -170 -2 -200"
SQUARE = "L203 -76Q203 -87 188 -90C130 -98 100 -104 66 -130C36 -152 10 -170 -2 -200"
POINTED = "Q208 -46 215 -58C180 -76 112 -88 68 -124C36 -150 10 -170 -2 -200"
CURLED = (
    "C222 -62 226 -120 200 -146C180 -164 150 -152 154 -130C164 -142 184 -138 185 -118"
    "C186 -84 118 -88 70 -125C36 -150 10 -170 -2 -200"
)

_BACK = flatten(svg.curve([(-166, ANKLE), (-168, -280), (-190, -430), (-202, -570), (-186, -750), (-212, LEG_TOP)]))
_FRONT = flatten(svg.curve([(-2, ANKLE), (-14, -275), (-10, -450), (0, -660), (18, -810), (28, LEG_TOP)]))


def _x_at(edge, y):
    for (ax, ay), (bx, by) in zip(edge, edge[1:]):
        if by <= y:
            return ax + (bx - ax) * (y - ay) / (by - ay)
    return edge[-1][0]


@dataclass(frozen=True)
class Limb:
    """The leg's two edges from the ankle up to `top`, where they stand `flare` further out."""

    top: float = LEG_TOP
    flare: float = 0

    def edges(self, y):
        extra = self.flare * ((y - ANKLE) / (self.top - ANKLE)) ** 2
        return _x_at(_BACK, y) - extra, _x_at(_FRONT, y) + extra

    def lengthwise(self, share, bottom=ANKLE, top=None):
        """Points up the leg, `share` of the way from its back to its front."""
        top = top or self.top
        heights = [bottom + (top - bottom) * step / 40 for step in range(41)]
        return [(back + (front - back) * share, y) for y in heights for back, front in [self.edges(y)]]

    def across(self, y, tilt=0, out=0):
        """A line round the leg from back to front, its front end `tilt` lower."""
        back, front = self.edges(y - tilt / 2)[0] - out, self.edges(y + tilt / 2)[1] + out
        return f"M{back:.1f} {y - tilt / 2}Q{(back + front) / 2:.1f} {y + 22} {front:.1f} {y + tilt / 2}"

    def band(self, y, height, colour, *details, tilt=0, out=4):
        """A strap or cuff round the leg."""
        upper, lower = (flatten(self.across(y + side * height / 2, tilt, out)) for side in (-1, 1))
        return piece(svg.polygon(upper + lower[::-1]), colour, *details, depth=min(7, height / 5), outline=2)

    def strap(self, y, height, colour, thread, tilt=0):
        seams = (stitches(self.across(y + side * (height / 2 - 5), tilt, 4), thread) for side in (-1, 1))
        return self.band(y, height, colour, *seams, tilt=tilt)

    def shin(self):
        """The front edge, run on past both ends so that the shade along it tapers out of sight."""
        return "M76 -122C36 -152 10 -170 -2 -200L" + polyline(self.lengthwise(1, top=self.top - 300))[1:]

    def roundness(self, gloss):
        """Shade down the shin and light down the calf, to lay over whatever covers them."""
        shin = (sliver(self.shin(), width, SHADOW, 0.16) for width in (120, 62))
        calf = polyline(self.lengthwise(0.2, -215, self.top + 10))
        return "".join(shin) + sliver(calf, 44, GLEAM, 0.13) + sliver(calf, 13, GLEAM, gloss)


@dataclass(frozen=True)
class Upper(Limb):
    toe: str = ROUND

    def profile(self):
        """The front edge, from the toe up to the top of the shaft."""
        return f"M198 -41{self.toe}L{polyline(self.lengthwise(1))[1:]}"

    def instep(self, bottom, top):
        """The front edge between two heights, above the toes."""
        marks = [(x, y) for x, y in flatten(self.profile()) if x < 110 and top <= y <= bottom]
        return polyline(marks[::4])

    def shape(self):
        rim = flatten(self.across(self.top))[::-1]
        sides = polyline(self.lengthwise(1) + rim + self.lengthwise(0)[::-1])
        return f"{SEAM}{self.toe}L{sides[1:]}{HEEL_CUP}Z"

    def draw(self, colour, *panels, gloss=0.15):
        """The upper in one colour with panels and patterns laid on it, all lit as one form."""
        hide = svg.linear(
            light(colour, 0.1), colour, shade(colour, 0.1), start=(0, -330), end=(0, -40), user_space=True
        )
        toes = beside(polyline(p for p in flatten(f"M198 -41{self.toe}") if -175 < p[1] < -62 and p[0] < 188), -11)
        lighting = (
            self.roundness(gloss),
            line(SEAM, SHADOW, 30, 0.13) + line(SEAM, SHADOW, 11, 0.18),
            sliver("M-168 -72Q-180 -112 -160 -168", 8, GLEAM, gloss + 0.08),
            "" if self.toe == CURLED else sliver(toes, 18, GLEAM, 0.12) + sliver(toes, 6, GLEAM, gloss + 0.1),
        )
        shape = self.shape()
        return svg.path(shape, hide) + svg.clipped(shape, *panels, *lighting) + line(shape, INK, BOLD)


def grain(count=260):
    """The pores and scuffs of leather."""
    pores = line("M0 0q1.2 -.8 2.6 0M4 3.5h.3", SHADOW, 0.6, 0.3) + line("M-4 3q1 -.6 2 0", GLEAM, 0.5, 0.25)
    return strewn(pores, LOWER_FOOT, count, spin=35)


def wrinkles():
    """Where a soft boot bends: behind the toes and round the ankle."""
    folds = ("M92 -116Q76 -100 78 -78", "M76 -124Q62 -110 62 -94", "M-172 -196Q-140 -180 -108 -188")
    return "".join(map(crease, (*folds, "M-170 -222Q-146 -210 -122 -214", "M-4 -204Q-30 -190 -58 -196")))


TOE_CAP = "M132 -130C112 -100 106 -66 112 -34"
COUNTER = "M-192 -152C-130 -150 -88 -112 -78 -44"


def panel(edge, closing, colour, thread, punched=False):
    """A second layer of leather. `edge` is its stitched side, which has the layer to its right."""
    rows = (3.5, 13 if punched else 7)
    hole = svg.circle(0, 0, 2, shade(colour, 0.75), 0.5, light(colour, 0.3))
    pair = "".join(svg.circle(0, y, 0.8, shade(colour, 0.75)) for y in (-1.7, 1.7))
    return (
        line(edge, SHADOW, 7, 0.22)
        + svg.path(edge + closing, colour)
        + line(beside(edge, 1.4), light(colour, 0.4), 1.2)
        + line(edge, INK, MEDIUM)
        + "".join(stitches(beside(edge, row), thread) for row in rows)
        + (along(beside(edge, 8.2), 4.6, hole, pair) if punched else "")
    )


def toe_cap(colour, thread, punched=False):
    return panel(polyline(flatten(TOE_CAP)[::-1]), "H240V-30Z", colour, thread, punched)


def counter(colour, thread, punched=False):
    return panel(COUNTER, "H-200Z", colour, thread, punched)
