"""Small signs: the white button icons, the padlock, the check mark, the clock and the filter patch."""

from .. import svg
from ..svg import INK, light, shade

WHITE = "#ffffff"
GOLD, STEEL = "#f2bd3f", "#c3ccdc"


def _stroke(d, width, colour=WHITE):
    return svg.path(d, None, width, colour)


def _around(motif, count):
    return "".join(svg.place(motif, angle=360 * index / count) for index in range(count))


def store():
    """A market stall with a striped awning."""
    awning = "".join(
        svg.path(f"M{x * 0.8 - 30} -180H{x * 0.8 + 30}L{x + 38} -62A38 38 0 0 1 {x - 38} -62Z", WHITE)
        for x in range(-176, 177, 88)
    )
    front = "M-182 -2H182V176H126V36H40V176H-182ZM-134 36V120H-6V36Z"
    return awning + svg.path(front, WHITE, fill_rule="evenodd") + _stroke("M-200 180H200", 28)


def leave():
    """An arrow out of a door."""
    door = _stroke("M40 -110V-180H-170V180H40V110", 44)
    return door + _stroke("M-50 0H120", 52) + svg.path("M112 -84L204 0L112 84Z", WHITE, 24, WHITE)


def settings():
    tooth = svg.path("M-42 -150L-28 -212H28L42 -150Z", WHITE, 20, WHITE)
    return _around(tooth, 8) + svg.circle(0, 0, 122, None, 92, WHITE)


def information():
    letter = svg.circle(0, -102, 35, WHITE) + svg.path("M-48 -36H28V92H54V122H-54V92H-28V-6H-48Z", WHITE, 10, WHITE)
    return svg.circle(0, 0, 204, None, 36, WHITE) + letter


ICONS = (store, leave, settings, information)


def lock():
    """Small enough at full size to sit between a face and a boot under the goddess's name."""
    shackle = "M-42 -10V-44A42 42 0 0 1 42 -44V-10"
    body = "M-60 -20H60Q72 -20 72 -8V46Q72 94 0 94Q-72 94 -72 46V-8Q-72 -20 -60 -20Z"
    lit = svg.place(svg.path(body, svg.linear(light(GOLD, 0.4), GOLD)), x=-10, y=-9)
    rivets = "".join(svg.circle(x, y, 5, light(GOLD, 0.6), 2.5) for x in (-52, 52) for y in (0, 52))
    return svg.place(
        _stroke(shackle, 30, INK)
        + _stroke(shackle, 18, STEEL)
        + _stroke("M-45 -34V-44A45 45 0 0 1 -8 -88", 5)
        + svg.path(body, shade(GOLD))
        + svg.clipped(body, lit)
        + svg.path(body, None, 6)
        + rivets
        + svg.circle(0, 22, 16, INK)
        + svg.path("M-6 26L-11 62H11L6 26Z", INK, 3),
        scale=0.68,
    )


def check_mark():
    return _stroke("M-11.5 1L-4 9.5L11.5 -10", 6.4)


def clock():
    """A pocket watch."""
    dial = svg.circle(0, 0, 22, svg.linear(light(GOLD, 0.4), shade(GOLD, 0.2), end=(1, 1)), 2.6)
    dial += svg.circle(0, 0, 16.5, "#fffaf0", 1.4) + _around(_stroke("M0 -14V-12.4", 1.2, INK), 12)
    hands = _stroke("M0 -10.5V0L7 4.5", 2.6, INK) + svg.circle(0, 0, 2.2, "#e2463f")
    return svg.rect(-5.5, -26.5, 11, 8, GOLD, 2.2, rx=2.5) + svg.place(dial, hands, y=3.5)


def censure():
    """A sewn-on patch with a face that would rather not look. Its lower half is left for the caption."""
    cloth = "#7a5cc8"
    patch = svg.rect(-322, -322, 644, 644, svg.linear(light(cloth, 0.12), shade(cloth, 0.25)), 14, rx=110)
    seam = svg.rect(-286, -286, 572, 572, None, 10, light(cloth, 0.7), rx=80, stroke_dasharray="30 26")
    half = _stroke("M-78 -46L-32 -22L-78 2", 14, INK) + svg.ellipse(-88, 36, 24, 15, "#f7917c")
    face = (
        svg.circle(0, 0, 140, svg.radial("#ffe98f", "#f7bd3c", centre=(0.35, 0.3), radius=0.8), 12)
        + half
        + svg.place(half, mirror=True)
        + _stroke("M-45 66Q-30 48 -15 66T15 66T45 66", 12, INK)
        + svg.path("M128 -122Q170 -62 138 -50Q100 -52 128 -122Z", "#a8e4ff", 9)
    )
    return patch + seam + svg.place(face, y=-100)
