"""Strokes for leatherwork: seams, cords, shaded pieces and motifs repeated along a line.

A `d` here is SVG path data. Whatever is measured or followed must be one absolute M, L, Q, C line.
"""

import math
import random
import re

from .. import svg
from ..svg import INK, light, shade

# Line widths. They are thin for the size of the picture because it is drawn up to seven times as large.
BOLD, MEDIUM, FINE = 2.8, 1.5, 0.7
SHADOW = "#2a1650"
GLEAM = "#fffaf0"


def flatten(d):
    """The line as closely spaced points."""
    points = []
    for command, text in re.findall(r"([MLQC])([^MLQCZ]*)", d):
        numbers = [float(number) for number in text.split()]
        controls = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            points += controls
        else:
            start = points[-1]
            points += [_bezier([start, *controls], step / 16) for step in range(1, 17)]
    return points


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(controls, controls[1:])]
    return controls[0]


def polyline(points):
    return svg.polygon(points)[:-1]


def stations(d, step):
    """(x, y, heading in degrees) at even distances of about `step`, half a step in from both ends."""
    points = flatten(d)
    segments = [(a, b, math.dist(a, b)) for a, b in zip(points, points[1:]) if a != b]
    total = sum(length for _, _, length in segments)
    step = total / max(1, round(total / step))
    found, ahead = [], step / 2
    for a, b, length in segments:
        while ahead < length:
            found.append((*_bezier([a, b], ahead / length), math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))))
            ahead += step
        ahead -= length
    return found


def _aside(x, y, heading, distance):
    return x - math.sin(math.radians(heading)) * distance, y + math.cos(math.radians(heading)) * distance


def beside(d, distance):
    """A parallel line, to the right of the direction of travel."""
    return polyline(_aside(*station, distance) for station in stations(d, 4))


def along(d, step, *motifs, turn=True):
    """The motifs in turn along a line, each with its x axis on the line unless `turn` is off."""
    return "".join(
        svg.place(motifs[index % len(motifs)], x=x, y=y, angle=heading if turn else 0)
        for index, (x, y, heading) in enumerate(stations(d, step))
    )


def spots(motif, *places):
    """A motif at each (x, y), (x, y, scale) or (x, y, scale, angle)."""
    return "".join(svg.place(motif, **dict(zip(("x", "y", "scale", "angle"), place))) for place in places)


def tiled(motif, area, across, down):
    """Rows of a motif over an area (left, top, right, bottom), every other row shifted by half."""
    left, top, right, bottom = area
    rows = enumerate(range(bottom, top, -down))
    return spots(motif, *((x + row % 2 * across / 2, y) for row, y in rows for x in range(left, right, across)))


def strewn(motif, area, count, spin=180):
    """A motif scattered over an area in various sizes, the same way at every bake."""
    left, top, right, bottom = area
    draw = random.Random(count).uniform
    places = [(draw(left, right), draw(top, bottom), draw(0.55, 1.15), draw(-spin, spin)) for _ in range(count)]
    return spots(motif, *places)


def line(d, colour=INK, width=FINE, opacity=None):
    return svg.path(d, None, width, colour, opacity=opacity)


def sliver(d, width, colour=GLEAM, opacity=None):
    """A brush stroke that swells in the middle: a gleam, a crease or a fold."""
    marks = stations(d, 2.5)
    swell = [math.sin(math.pi * index / max(1, len(marks) - 1)) * width / 2 for index in range(len(marks))]
    sides = [[_aside(*mark, side * half) for mark, half in zip(marks, swell)] for side in (1, -1)]
    return svg.path(svg.polygon(sides[0] + sides[1][::-1]), colour, fill_opacity=opacity)


def crease(d, width=4):
    return sliver(d, width, SHADOW, 0.4) + svg.place(sliver(d, width * 0.6, GLEAM, 0.25), x=1.5, y=width * 0.7)


def cord(d, colour, width=3.5):
    gleam = svg.place(line(d, light(colour, 0.55), width * 0.28), x=-width * 0.13, y=-width * 0.17)
    return line(d, INK, width + min(2.6, 0.9 + width * 0.16)) + line(d, colour, width) + gleam


def rope(d, colour, width=7):
    twist = line(f"M{-width * 0.3} {width * 0.45}Q{width * 0.2} 0 {width * 0.3} {-width * 0.45}", shade(colour, 0.6))
    return cord(d, colour, width) + along(d, width * 0.65, twist)


def glow(d, colour, width=2):
    halo = "".join(line(d, colour, width * spread, 0.16) for spread in (5, 3))
    return halo + line(d, colour, width) + line(d, GLEAM, width * 0.35)


def stitches(d, colour):
    dashes = dict(stroke_dasharray="3.2 2.8")
    holes = svg.path(d, None, 1.7, SHADOW, stroke_opacity=0.45, **dashes)
    return svg.place(holes, x=0.2, y=0.3) + svg.path(d, None, 0.95, colour, **dashes)


def piece(d, colour, *details, depth=4, outline=MEDIUM):
    """A raised shape in three tones that casts a small shadow. The details are cut to it."""

    def rim(shift, tone, opacity):
        return svg.group(
            svg.path(f"M-900 -1400H900V900H-900Z{d}", tone, fill_rule="evenodd", fill_opacity=opacity),
            transform=f"translate({shift:.1f} {shift:.1f})",
        )

    cast = svg.place(svg.path(d, SHADOW, fill_opacity=0.28), x=depth * 0.25, y=min(depth * 0.7, 6))
    inside = svg.clipped(d, *details, rim(depth * 0.6, GLEAM, 0.36), rim(-depth, SHADOW, 0.27))
    return cast + svg.path(d, colour) + inside + line(d, INK, outline)


def disc(radius):
    """Path data for a circle around the origin."""
    return f"M{-radius} 0A{radius} {radius} 0 1 1 {radius} 0A{radius} {radius} 0 1 1 {-radius} 0Z"


def star(points, outer, inner):
    """Path data for a star around the origin, one point straight up."""
    turns = ((math.pi * index / points, inner if index % 2 else outer) for index in range(2 * points))
    return svg.polygon((math.sin(turn) * radius, -math.cos(turn) * radius) for turn, radius in turns)


def around(motif, count):
    return "".join(svg.place(motif, angle=360 * index / count) for index in range(count))


def scalloped(d, step, bulge):
    """Path commands that follow a line in arcs, bulging to its right. They continue a path that is at its start."""
    marks = stations(d, step)
    half = math.dist(flatten(d)[0], marks[0][:2])
    commands = ""
    for x, y, heading in marks:
        end = _aside(x, y, heading - 90, half)
        commands += "Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*_aside(x, y, heading, bulge * 2), *end)
    return commands
