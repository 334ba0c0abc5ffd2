"""Oressa's three boots."""

from .. import svg
from ..svg import INK, light, shade
from . import legs, soles
from .pen import (
    GLEAM,
    SHADOW,
    along,
    beside,
    cord,
    disc,
    flatten,
    line,
    piece,
    polyline,
    rope,
    scalloped,
    sliver,
    spots,
)
from .pen import stitches, tiled
from .soles import Sole
from .trimmings import bow, flower, gem, lace_edge, lacing, scroll, stud
from .upper import ALMOND, POINTED, ROUND, SEAM, Upper, counter, panel, wrinkles


def courtier(her):
    """Tufted velvet, a buttoned spat and tiers of lace."""
    boot = Upper(-500, 4, ALMOND)
    tuft = line("M-15 -12L0 0L15 -12", shade(her.main, 0.45), 0.9) + sliver("M-10 -12L0 -20", 2.4, GLEAM, 0.25)
    tufting = tiled(tuft + stud(her.trim, 1.5), (-210, -520, 230, -30), 30, 12)
    flap = "M-98 -510C-84 -380 -92 -250 -72 -180C-56 -124 -10 -96 44 -84"
    spat = piece(
        f"M-98 -510{scalloped(flap, 36, 8)}Q76 -96 96 -130L40 -510Z", her.second, stitches(beside(flap, -22), her.trim)
    )
    cap = "M124 -34Q112 -66 134 -104"
    tip = lace_edge(polyline(flatten(cap)[::-1]), her.second, 7) + panel(
        cap, "H240V-30Z", her.trim, light(her.trim, 0.6)
    )
    frill = (lace_edge(boot.across(y, out=14), her.second, 19) for y in (-466, -486, -506))
    tiers = (
        legs.drape(tone, y, legs.frilled, border=edge)
        for tone, y, edge in (
            (her.second, -700, None),
            (her.main, -750, her.trim),
            (shade(her.main, 0.15), -900, her.second),
        )
    )
    return Sole(
        shade(her.main, 0.35), her.trim, soles.frieze(spots(scroll(her.trim), (6, 0, 0.66)), 27), soles.SPOOL
    ), [
        legs.hose(shade(her.main, 0.62), tiled(svg.circle(0, 0, 3, her.trim), (-220, -760, 40, -480), 24, 20)),
        *tiers,
        boot.draw(
            her.main,
            tufting,
            lace_edge(polyline(flatten(beside(SEAM, -1))[::-8]), her.second, 7),
            spat,
            tip,
            spots(scroll(her.main), (170, -58, 0.8, 10)),
            gloss=0.1,
        ),
        along(beside(flap, -5), 36, stud(her.trim, 7.5), turn=False),
        spots(flower(her.main, her.trim), (96, -106, 0.95)),
        *frill,
        cord(boot.across(-508, out=12), her.trim, 9) + spots(gem("#f06a8a", her.trim, 12), (-96, -497)),
    ]


def regatta(her):
    """A navy and white brogue with rope, an anchor and a big bow."""
    boot = Upper(-400, 8, ROUND)
    brass = "#e8b949"
    wing_tip = panel("M30 -34C70 -60 110 -58 116 -76Q104 -96 112 -124", "H240V-30Z", her.second, her.main, punched=True)
    medallion = spots(
        "".join(svg.place(svg.circle(0, -r, 1.2, her.main), angle=a) for a in range(0, 360, 45) for r in (6, 11)),
        (168, -68),
    )
    anchor = cord("M0 -18V22M-11 -10H11M-21 6Q-16 22 0 23Q16 22 21 6M-25 12L-21 5L-14 9M25 12L21 5L14 9", brass, 3.6)
    anchor += spots(cord(disc(5), brass, 2.6), (0, -23))
    canvas = tiled(line("M0 0h3M4.5 -1.5v3", SHADOW, 0.4, 0.2), (-190, -200, 120, -38), 6, 5)
    stripes = "".join(line(boot.across(y, out=10), her.second, 13) for y in range(-250, -380, -34))
    pleats = "".join(
        line(f"M{-215 + x * 0.82} -1100L{-244 + x} -660", shade(her.main, 0.3), 2) for x in range(0, 330, 30)
    )
    wave = line("M-10 4Q-2 4 0 -5Q2 4 10 4", her.second, 2)
    return Sole(
        her.main,
        her.trim,
        soles.frieze(wave, 20, soles.layers(her.second, her.main, her.main, her.main, her.main, thickness=5)),
    ), [
        legs.hose(light(her.second, 0.12)),
        legs.drape(her.main, -720, legs.plain, pleats, line(legs.hemline(-760), her.trim, 9), border=her.second),
        boot.draw(
            her.main,
            canvas,
            stripes,
            counter(her.second, her.main, punched=True),
            wing_tip,
            medallion,
            wrinkles(),
            gloss=0.3,
        ),
        lacing(boot.instep(-126, -250), her.second, her.main, brass),
        spots(anchor, (-36, -92, 1.05, -10)),
        boot.band(-400, 40, her.second, along(boot.across(-400), 30, stud(brass, 6)))
        + rope(boot.across(-422, out=5), "#ecd6a4", 12),
        spots(bow(her.trim, her.main), (-14, -246, 1.35, 14)),
    ]


def _bat_wing(membrane, bone):
    """Spreads up and to the left of its root."""
    shape = "M0 0Q-10 -60 -44 -96Q-84 -100 -122 -76Q-96 -66 -104 -40Q-76 -42 -72 -12Q-46 -26 -34 6Q-18 -8 0 0Z"
    fingers = "M-44 -96Q-84 -72 -104 -40M-44 -96Q-66 -56 -72 -12M-44 -96Q-44 -44 -34 6"
    arm = cord("M0 0Q-10 -60 -44 -96Q-84 -100 -122 -76M-44 -96l2 -12", bone, 4.5)
    return piece(shape, membrane, line(fingers, shade(membrane, 0.6), 2.4), depth=6, outline=2) + arm


def countess(her):
    """Plum patent under a black cape, with a silver point, crimson bat wings and a ruby."""
    boot = Upper(-620, 12, POINTED)
    cape, patent = svg.mix(her.main, "#8a78b8", 0.2), svg.mix(her.main, "#8e4fb0", 0.55)
    spokes = "".join(f"M-190 -56L{x} {y}" for x, y in ((-170, -190), (-120, -170), (-76, -124), (-56, -70)))
    threads = "".join(
        svg.place(
            line("M20 -134Q40 -108 70 -114Q80 -78 114 -68Q108 -36 134 -14", her.trim, 0.7 / size),
            x=-190,
            y=-56,
            scale=size,
        )
        for size in (0.3, 0.5, 0.7, 0.9)
    )
    web = svg.group(line(spokes, her.trim), threads, opacity=0.7)
    half_bat = svg.path("M0 -2L2 -6L3 -2Q8 -8 16 -3Q11 -2 11 3Q6 0 5 5Q2 3 0 7", her.second, 0.5, light(her.second))
    bat = half_bat + svg.place(half_bat, mirror=True)
    point = panel("M128 -34L146 -58L122 -66L136 -100", "H240V-30Z", her.trim, shade(her.trim, 0.5)) + spots(
        scroll(her.trim), (178, -54, 0.6, 8)
    )
    lancet = svg.path("M-5.5 10V-1Q-5.5 -7 0 -11Q5.5 -7 5.5 -1V10Z", her.second, 0.9, her.trim) + line(
        "M0 -10V10M-5 1H5", INK, 0.6
    )
    wing = _bat_wing(her.second, her.trim)
    spikes = piece(
        "M-30 0H30Q8 20 0 74Q-8 20 -30 0Z", her.second, line("M0 0V60", shade(her.second, 0.5), 2), depth=5, outline=2
    )
    return Sole(her.main, her.trim, soles.frieze(lancet, 16), soles.SPOOL), [
        legs.hose("#8d86a8", *(line(polyline(legs.LEG.lengthwise(step / 8)), her.main, 5) for step in range(8))),
        legs.drape(her.second, -800, lambda edge: scalloped(edge, 78, -20), border=her.trim),
        legs.drape(cape, -850, lambda edge: scalloped(edge, 78, -20)),
        boot.draw(
            patent,
            web,
            point,
            spots(bat, (20, -70, 1.2, -10), (62, -84, 0.8, 14), (96, -60, 0.95, -6)),
            line(polyline(boot.lengthwise(0)), her.trim, 9, 0.6),
            gloss=0.5,
        ),
        lacing(boot.instep(-140, -570), her.main, light(her.second, 0.15), her.trim),
        spots(wing, (-62, -122, 1.1, 4)) + spots(gem("#f0234e", her.trim, 17), (-52, -112)),
        spots(wing, (-140, -590, 0.9, 10)),
        along(boot.across(-620, out=4), 56, spikes) + cord(boot.across(-622, out=4), her.trim, 10),
        spots(gem("#f0234e", her.trim, 13), (-100, -610)),
    ]
