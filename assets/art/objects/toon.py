"""The look of everything small: toned fills, thick outlines and a pale rim that shows on any floor."""

import math
import re

from ..svg import INK, circle, ellipse, light, linear, path, polygon, shade

LINE = 3
GOLD, STEEL, WOOD, STRAW = "#ffc83a", "#c3d0e4", "#b06f35", "#f3cf6b"
CREAM, WHITE, RED, BLUE, GREEN = "#fff3d6", "#ffffff", "#ec3f45", "#3483f0", "#4cbf56"
ORANGE, PINK, PURPLE, TEAL, NIGHT = "#ff8c22", "#ff80b0", "#9256e6", "#25cfc4", "#483a70"


def tone(colour):
    """A fill lit from the upper left."""
    stops = (0, light(colour, 0.4)), (0.35, colour), (0.66, colour), (0.7, shade(colour, 0.16)), (1, shade(colour))
    return linear(*stops, start=(0.2, 0), end=(0.75, 1))


def solid(d, colour, line=LINE):
    return path(d, tone(colour), line)


def oval(x, y, rx, ry, colour, line=LINE):
    return ellipse(x, y, rx, ry, tone(colour), line)


def ball(x, y, r, colour, line=LINE):
    return oval(x, y, r, r, colour, line)


def mark(d, colour=INK, width=2, **attributes):
    """A drawn line with no outline of its own."""
    return path(d, None, width, colour, **attributes)


def tube(d, colour, width):
    """A thick outlined line: a limb, a pole, a strap."""
    return mark(d, INK, width + 2 * LINE - 1) + mark(d, colour, width)


def dots(colour, radius, *points):
    return "".join(circle(x, y, radius, colour) for x, y in points)


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def star(x, y, radius, colour=GOLD, line=2, points=5, waist=0.5):
    corners = [polar(radius * (waist if i % 2 else 1), i * 180 / points - 90, x, y) for i in range(2 * points)]
    return path(polygon(corners), colour, line)


def sparkle(x, y, radius, colour=WHITE):
    return star(x, y, radius, colour, 0, 4, 0.28)


def gem(x, y, size, colour):
    def facet(*corners):
        return polygon([(x + across * size, y + down * size) for across, down in corners])

    stone = facet((-1, -0.2), (-0.55, -0.8), (0.55, -0.8), (1, -0.2), (0, 1))
    return solid(stone, colour, 2.5) + path(facet((-0.4, -0.2), (0, -0.7), (0.4, -0.2), (0, 0.7)), WHITE, opacity=0.55)


def pumpkin(lit="#fff07a"):
    """A carved pumpkin, 64 across."""
    return (
        tube("M0 -22Q0 -30 6 -32", GREEN, 5)
        + oval(0, 1, 32, 26, ORANGE)
        + mark("M-8 -23Q-30 0 -10 25M8 -23Q30 0 10 25M0 -23V26", shade(ORANGE, 0.25))
        + path("M-19 -1L-11 -13L-4 -1ZM5 -1L12 -13L20 -1ZM-19 6L-9 10L-5 6L0 11L6 6L10 10L20 6Q0 33 -19 6Z", lit, 2)
    )


def rimmed(picture, width=2.5):
    """The picture over a copy of itself whose dark outlines are pale and wider."""

    def widen(outline):
        return f'stroke="{CREAM}" stroke-width="{float(outline[1]) + 2 * width}"'

    return re.sub(f'stroke="{INK}" stroke-width="([0-9.]+)"', widen, picture) + picture
