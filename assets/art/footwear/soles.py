"""Heel, arch and sole. Their shape comes from the last, so the gap drawn is the gap the runner has."""

from typing import Callable, NamedTuple

from .. import svg
from ..svg import INK, light, shade
from .pen import BOLD, FINE, GLEAM, MEDIUM, SHADOW, along, beside, cord, line, piece, rope, sliver, spots, stitches
from .pen import strewn, tiled
from .trimmings import stud
from .upper import SEAM

STANDARD_HEEL, STANDARD_TOE, STANDARD_ARCH_HEIGHT = -180, 200, 28

# The back of a heel: how far it is drawn in at its waist and on the ground.
BLOCK, SLANTED, SPOOL = (-2, 0), (3, 9), (17, 0)


class Sole(NamedTuple):
    colour: str
    welt: str  # also lines the arch, so it should stand out from `colour`
    finish: Callable[[float, float], str]  # decorates heel or sole, given its left and right ends
    heel: tuple[float, float] = BLOCK


def fitted(last, *drawing):
    """Stretches something drawn on the standard foot to a last."""
    stretch = (last.toe - last.heel_back) / (STANDARD_TOE - STANDARD_HEEL)
    shift, lift = last.toe - STANDARD_TOE * stretch, STANDARD_ARCH_HEIGHT - last.arch_height
    return svg.group(*drawing, transform=f"matrix({stretch:.4f} 0 0 1 {shift:.2f} {lift})")


def draw(sole, last):
    # The outline's inner edge, not its middle, lies on the collision shape.
    back, front, roof = last.arch_back - BOLD / 2, last.arch_front + BOLD / 2, -last.arch_height - BOLD / 2
    heel, toe = last.heel_back, last.toe
    waist, foot = (min(inset, (back - heel) / 2) for inset in sole.heel)
    arch = f"{back} 0V{roof + 4}q0 -4 4 -4H{front - 4}q4 0 4 4V0"
    shape = (
        f"M{heel - 1} {roof - 26}Q{heel + waist} -20 {heel + foot} -5V0L{arch}"
        f"H{toe - 14}Q{toe + 1} -1 {toe + 1} -18V{roof - 10}L{toe - 30} {roof - 18}L{heel + 20} {roof - 36}Z"
    )
    tread = shade(sole.colour, 0.62)
    surface = (
        sole.finish(heel, back),
        sole.finish(front, toe),
        svg.rect(heel - 5, -4, toe - heel + 10, 5, tread, FINE),
        along(f"M{heel} -2.4L{toe} -2.4", 5, line("M-.6 1.4L.6 -.8", light(tread, 0.35))),
        svg.rect(back, roof - 40, front - back, 40, shade(sole.colour, 0.25), FINE),
        fitted(last, line(SEAM, SHADOW, 23, 0.25)),
        sliver(f"M{heel + 7} {roof - 18}Q{heel + waist + 7} -20 {heel + foot + 7} -5", 4, GLEAM, 0.35),
        svg.rect(toe - 12, roof - 20, 20, -roof + 20, SHADOW, fill_opacity=0.18),
        line(f"M{arch}", INK, 9.4) + line(f"M{arch}", light(sole.welt, 0.25), 8),
    )
    welt = beside(SEAM, 3.8)
    return (
        svg.path(shape, svg.linear(light(sole.colour, 0.12), shade(sole.colour, 0.12)))
        + svg.clipped(shape, *surface)
        + line(shape, INK, BOLD)
        + fitted(last, cord(welt, sole.welt, 6.4), stitches(beside(SEAM, 4.4), shade(sole.welt, 0.5)))
    )


def _level(left, right, y):
    return f"M{left} {y}L{right} {y}"


def frieze(motif, step, *under):
    """A finish: a row of one motif, over any other finishes."""

    def finish(left, right):
        ground = "".join(other(left, right) for other in under)
        return ground + along(_level(left + 9, right - 6, -17), step, motif)

    return finish


def layers(*colours, thickness=6):
    def finish(left, right):
        return "".join(
            svg.rect(
                left - 5, -4 - thickness * (row + 1), right - left + 8, thickness, colours[row % len(colours)], 0.5
            )
            for row in range(60 // thickness)
        )

    return finish


def stacked(colour, nail):
    """Layers of leather, nailed together."""
    leather = layers(colour, light(colour, 0.16), shade(colour, 0.14))
    scuff = line("M0 0h7M3 1.5h6", SHADOW, 0.4, 0.4)

    def finish(left, right):
        nails = along(_level(left + 6, right - 5, -8), 11, stud(nail, 1.8))
        return leather(left, right) + strewn(scuff, (left, -50, right, -5), int(right - left) // 3, spin=3) + nails

    return finish


def lugged(colour):
    """The deep tread of a boot for snow or mud."""
    lug = piece("M-9 17L-7 1Q-7 -1 -5 -1H5Q7 -1 7 1L9 17Z", colour, line("M-3 4v7M3 4v7", SHADOW, 1, 0.4), depth=2)

    def groove(left, right):
        ribs = along(_level(left, right, -34), 3.4, line("M0 -16V11", SHADOW, 0.8, 0.3))
        return ribs + svg.rect(left - 5, -22, right - left + 8, 22, shade(colour, 0.55), MEDIUM)

    return frieze(lug, 21, groove)


def roped(colour):
    def finish(left, right):
        return "".join(rope(_level(left - 4, right + 4, y), colour, 7) for y in range(-8, -60, -8))

    return finish


def wooden(colour):
    def finish(left, right):
        rings = "".join(svg.ellipse(0, 0, size * 2.4, size, None, 0.6, shade(colour, 0.55)) for size in (1, 2.6, 4.4))
        veins = line("M-22 0q11 -3 22 0t22 0", shade(colour, 0.5)) + line("M-14 2q9 -2 20 0", light(colour, 0.3), 0.6)
        knot = svg.ellipse(0, 0, 12, 5.5, colour) + rings
        return tiled(veins, (int(left), -58, int(right), -7), 44, 5) + spots(knot, ((left + right) / 2, -17))

    return finish


def speckled(motif, spacing):
    def finish(left, right):
        return strewn(motif, (left, -50, right, -6), int((right - left) / spacing), spin=20)

    return finish
