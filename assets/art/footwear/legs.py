"""What she wears above the boot: hose or trousers, and the hem of her coat or gown."""

from .. import svg
from ..svg import INK
from .pen import BOLD, GLEAM, SHADOW, crease, flatten, line, piece, scalloped, sliver, stations
from .upper import LEG_TOP, Limb

LEG = Limb()
CLOTH = (-270, LEG_TOP, 100, -220)  # an area that covers any garment, for patterns


def hose(colour, *pattern):
    shape = svg.polygon(LEG.lengthwise(0.96) + LEG.lengthwise(0.04)[::-1])
    knee = crease("M-184 -742Q-150 -726 -110 -738", 7) + crease("M-184 -712Q-160 -704 -132 -712", 6)
    return svg.path(shape, colour) + svg.clipped(shape, *pattern, knee, LEG.roundness(0.08)) + line(shape, INK, BOLD)


def hoops(colour, width, step):
    return "".join(line(LEG.across(y, out=20), colour, width) for y in range(-230, LEG_TOP, -step))


def _folds(bottom, shares):
    lines = (
        f"M{-205 + 230 * s} {LEG_TOP - 150}Q{-225 + 270 * s} {bottom - 120} {-250 + 325 * s} {bottom + 90}"
        for s in shares
    )
    return "".join(sliver(d, 22, SHADOW, 0.22) + svg.place(sliver(d, 12, GLEAM, 0.14), x=-19) for d in lines)


def breeches(colour, bottom, *pattern):
    """Full trousers, gathered in at `bottom`."""
    back, front = LEG.edges(bottom)
    shape = (
        f"M-228 {LEG_TOP - 20}C-240 {bottom - 190} -262 {bottom - 30} {back} {bottom}"
        f"Q-95 {bottom + 24} {front} {bottom}"
        f"C76 {bottom - 30} 60 {bottom - 190} 48 {LEG_TOP - 20}Z"
    )
    gathers = (
        crease(f"M{x} {bottom + 14}Q{x + bend} {bottom - 50} {x + bend} {bottom - 170}", 11)
        for x, bend in ((-165, -34), (-120, -14), (-70, 10), (-28, 32))
    )
    return piece(shape, colour, *pattern, *gathers, depth=22, outline=BOLD)


def hemline(bottom):
    return f"M-244 {bottom + 14}C-170 {bottom + 50} -20 {bottom + 36} 68 {bottom - 22}"


def plain(edge):
    return "".join(f"L{x:.1f} {y:.1f}" for x, y in flatten(edge))


def frilled(edge):
    return scalloped(edge, 40, 13)


def dagged(edge):
    return _points(edge, (38, 0))


def tattered(edge):
    return _points(edge, (70, -10, 34, 4, 96, -24, 48, 0))


def _points(edge, lengths):
    tips = (f"L{x:.1f} {y + lengths[index % len(lengths)]:.1f}" for index, (x, y, _) in enumerate(stations(edge, 25)))
    return "".join(tips) + "L{} {}".format(*flatten(edge)[-1])


def drape(colour, bottom, cut=plain, *pattern, border=None):
    """A skirt, coat or cloak that hangs to `bottom`, its edge cut in one of the ways above."""
    edge = hemline(bottom)
    start = f"-244 {bottom + 14}"
    hem = cut(edge)
    shape = f"M-222 {LEG_TOP - 20}Q-224 {bottom - 110} {start}{hem}Q44 {bottom - 130} 40 {LEG_TOP - 20}Z"
    trim = line(f"M{start}{hem}", INK, 33) + line(f"M{start}{hem}", border, 30) if border else ""
    leg = svg.polygon(LEG.lengthwise(0.96) + LEG.lengthwise(0.04)[::-1])
    cast = svg.clipped(leg, svg.place(svg.path(shape, SHADOW, fill_opacity=0.25), y=26))
    return cast + piece(shape, colour, *pattern, trim, _folds(bottom, (0.22, 0.52, 0.8)), depth=9, outline=BOLD)
