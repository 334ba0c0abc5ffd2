"""Rhosa's three suits of leg armour, and the ghost knight's cloak."""

from .. import svg
from ..svg import INK, light, shade
from . import legs, soles
from .pen import GLEAM, SHADOW, along, beside, cord, glow, line, piece, polyline, sliver, spots, star, stitches
from .pen import strewn, tiled
from .soles import Sole
from .trimmings import boss, buckle, scroll, stud
from .upper import ALMOND, LOWER_FOOT, POINTED, SQUARE, Upper, grain, toe_cap


def _mail(colour):
    return tiled(line("M-7 0A7 7 0 0 0 7 0", colour, 2.4), (-220, -920, 40, -560), 14, 9)


def _lames(count):
    """The front edges of plates that overlap down the foot, toe first."""
    return [f"M{x + 26} -190C{x + 30} -120 {x + 4} -80 {x - 14} -34" for x in range(160, 160 - 42 * count, -42)]


def knight(her):
    """A riveted steel sabaton, greave and knee plate."""
    boot = Upper(-660, 2, POINTED)
    rivet = stud(her.trim, 2.8)
    plates = "".join(
        line(edge, SHADOW, 15, 0.25)
        + svg.path(edge + "H-220V-190Z", her.main)
        + line(beside(edge, 24), GLEAM, 13, 0.25)
        + cord(edge, light(her.main, 0.45), 3)
        + along(beside(edge, 9), 17, rivet)
        for edge in _lames(6)
    )
    greave_edge = "M-196 -150C-130 -110 -60 -120 30 -172"
    greave = (
        line(greave_edge, SHADOW, 22, 0.25)
        + svg.path(greave_edge + "V-300H-196Z", her.main)
        + cord(greave_edge, her.trim, 7)
    )
    hinge = polyline(boot.lengthwise(0.42))
    scratches = strewn(line("M0 0l9 -3", SHADOW, 0.45, 0.45) + line("M0 .6l9 -3", GLEAM, 0.4, 0.6), LOWER_FOOT, 70)
    wing = piece(
        "M0 0C-30 -60 -96 -56 -112 -30Q-86 -22 -120 0Q-86 20 -108 34C-80 60 -26 50 0 0Z",
        her.main,
        line("M0 0L-96 -28M0 0H-100M0 0L-92 30", her.trim, 3),
        depth=7,
        outline=2.4,
    )
    knee = piece(
        "M-50 -66C20 -84 62 -40 66 0C58 44 10 76 -50 62Q-74 0 -50 -66Z",
        light(her.main, 0.15),
        sliver("M-20 -56Q30 -50 46 -10", 10, GLEAM, 0.7),
        depth=12,
        outline=2.8,
    )
    emblem = piece(star(4, 17, 6), her.second, depth=1.5, outline=1)
    plate = (
        svg.rect(-12, -11, 24, 22, "#78849c", 0.9, rx=2) + line("M-10 8V-9H9", GLEAM, 0.8, 0.5) + stud(her.trim, 3.4)
    )
    return Sole("#5d6780", her.trim, soles.frieze(plate, 27)), [
        legs.hose("#4b536b", _mail("#b9c4d6")),
        boot.draw(
            her.main,
            plates,
            spots(scroll(her.trim), (-128, -84, 1.1, 8)),
            greave,
            scratches,
            line(hinge, INK, 1.5),
            along(beside(hinge, 9), 26, rivet),
            gloss=0.6,
        ),
        *(boot.strap(y, 26, her.second, her.trim) + spots(buckle(her.trim, 17), (-140, y + 9)) for y in (-330, -520)),
        spots(boss(her.trim, 31, emblem), (-88, -150)),
        boot.band(-650, 40, her.main, along(boot.across(-650), 24, rivet)),
        spots(knee, (-18, -722)) + spots(wing, (-64, -722)) + spots(boss(her.trim, 28, emblem), (-62, -722)),
        legs.drape(her.second, -890, legs.dagged, border=her.trim),
    ]


def champion(her):
    """Bronze straps and a sun-faced greave over blue leather."""
    boot = Upper(-600, 4, SQUARE)
    rivet = stud(light(her.main, 0.5), 2.6)
    hide = shade(her.main, 0.32)
    crossing = [
        "M104 -124L58 -34",
        "M48 -156L-8 -38",
        "M8 -190L-76 -44",
        "M-186 -130L-120 -50",
        "M-196 -104Q-40 -84 120 -76",
    ]
    straps = "".join(
        line(d, SHADOW, 24, 0.25)
        + line(d, INK, 19)
        + line(d, hide, 16.5)
        + along(d, 17, rivet)
        + stitches(beside(d, 6), her.trim)
        + stitches(beside(d, -6), her.trim)
        for d in crossing
    )
    hammered = strewn(svg.ellipse(0, 0, 3, 2, GLEAM, fill_opacity=0.22), (120, -100, 205, -42), 50)
    sun = piece(star(12, 30, 17), her.trim, depth=2, outline=1) + stud(her.main, 13)
    border = polyline(boot.lengthwise(0.34, -220, -610))
    greave = piece(
        f"{border}Q-80 -690 -10 -700Q34 -690 18 -600C2 -480 -8 -330 6 -214Q-50 -186 -110 -220Z",
        her.main,
        line(beside(border, 9), her.trim, 3),
        along(beside(border, 20), 22, rivet),
        sliver("M-84 -620Q-84 -420 -68 -240", 16, GLEAM, 0.45),
        depth=12,
        outline=2.6,
    )
    key = line("M-9 8H9V-8H-5V3H4V-3H0", her.trim, 1.7)
    strips = [
        piece(
            f"M-19 -300H19V{length}L0 {length + 20}L-19 {length}Z",
            tone,
            spots(stud(her.main, 8), (0, length - 12)),
            depth=5,
            outline=2,
        )
        for tone, length in ((hide, 50), (her.second, 30))
    ]
    return Sole(shade(her.second, 0.4), her.main, soles.frieze(key, 18.5)), [
        legs.hose(her.trim),
        legs.breeches(her.trim, -620),
        along("M-240 -850Q-90 -820 60 -860", 38, *strips, turn=False),
        boot.draw(her.second, grain(), straps, toe_cap(her.main, her.trim), hammered, gloss=0.25),
        *(
            boot.strap(y, 24, hide, her.trim) + spots(buckle(her.main, 14), (-150, y + 7))
            for y in (-270, -380, -490, -588)
        ),
        greave + spots(sun, (-52, -590, 1.6), (-54, -400, 0.9)),
        spots(boss(her.main, 34, spots(sun, (0, 0, 0.72))), (-104, -116)),
    ]


def _bone(length, colour):
    half = length / 2
    end = f"M{-half} -4C{-half - 5} -13 {-half - 17} -7 {-half - 10} 0C{-half - 17} 7 {-half - 5} 13 {-half} 4"
    other = f"C{half + 5} 13 {half + 17} 7 {half + 10} 0C{half + 17} -7 {half + 5} -13 {half} -4"
    crack = line("M-4 -4l2 3l-2 2", shade(colour, 0.6), 0.5)
    return piece(f"{end}Q0 2 {half} 4{other}Q0 -2 {-half} -4Z", colour, crack, depth=2.4, outline=1.2)


def _skull(colour, fire):
    head = "M-30 -2C-36 -46 36 -46 30 -2Q30 12 18 15V29Q0 34 -18 29V15Q-30 12 -30 -2Z"
    eye = svg.path("M4 -6L23 -13Q26 6 13 6Q4 5 4 -6Z", INK) + glow("M14 -2h.1", fire, 4.4)
    marks = line("M-9 20V31M0 21V32M9 20V31M-18 20Q0 24 18 20M6 -35l-4 8l5 5l-2 5", INK, 1)
    return piece(head, colour, eye, svg.place(eye, mirror=True), svg.path("M0 6L5 15H-5Z", INK), marks)


def ghost(her):
    """Bones over haunted pewter, lit from within."""
    boot = Upper(-620, 8, ALMOND)
    iron = svg.mix(her.second, "#9fb4d0", 0.5)
    seams = "".join(line(edge, INK, 4) + glow(edge, her.trim, 1.1) for edge in _lames(5))
    toes = spots(
        _bone(44, her.main),
        (6, -142, 1, 42),
        (66, -104, 0.95, 24),
        (-8, -104, 1, 26),
        (56, -76, 0.95, 16),
        (-16, -68, 1, 10),
        (124, -82, 0.75, 14),
        (118, -56, 0.8, 8),
    )
    claw = piece("M0 -8Q30 -12 46 12Q22 4 0 8Q-5 0 0 -8Z", her.main, depth=2.5)
    ribs = "".join(cord(boot.across(y, 34, 2), her.main, 17) for y in range(-270, -560, -52))
    vertebra = piece("M-13 -12Q0 -8 13 -12V10L5 12L-2 -0L-6 12L-13 10Z", her.main, depth=3) + piece(
        "M-6 -10L-2 -30L7 -10Z", her.main, depth=2
    )
    fang = piece("M-7 -14H7Q7 2 0 11Q-7 2 -7 -14Z", her.main, depth=2, outline=1)
    return Sole(her.second, her.trim, soles.frieze(fang, 16), soles.SLANTED), [
        legs.hose(svg.mix(her.second, "#9fb4d0", 0.25), _mail("#a8b4cc")),
        boot.draw(iron, seams, grain(), glow(polyline(boot.lengthwise(0.55)), her.trim, 6), gloss=0.2),
        toes + spots(claw, (158, -74, 1, 6), (154, -52, 1, -8)) + ribs,
        along(polyline(boot.lengthwise(0.04)), 29, vertebra),
        spots(_bone(70, her.main), (-112, -108, 1.1, 38), (-112, -108, 1.1, -38))
        + spots(_skull(her.main, her.trim), (-112, -108, 0.95)),
        boot.band(-612, 34, her.main, along(boot.across(-612), 24, stud(her.trim, 5))),
        spots(_skull(her.main, her.trim), (-40, -668, 1.9, 6)),
        legs.drape("#566078", -880, legs.tattered),
    ]


def trailing_cloak(her):
    """Ribbons of ghostly cloth and a few corpse-lights, all well above the runner's head."""
    cloth = svg.linear((0, "#566078", 0.85), (0.55, shade(her.trim, 0.35), 0.5), (1, her.trim, 0.4))
    ribbons = ""
    for x, width, tip in ((-190, 62, -400), (-272, 40, -590), (-350, 52, -470), (-10, 34, -700)):
        spine = f"M{x} -1110C{x + 20} -900 {x - 70} {tip - 260} {x - 44} {tip - 130}"
        shape = (
            f"{spine}Q{x - 34} {tip - 50} {x - 84} {tip}Q{x - 16} {tip - 30} {x - 22} {tip - 120}l14 46"
            f"C{x + width - 70} {tip - 260} {x + width + 30} -900 {x + width} -1110Z"
        )
        ribbons += svg.path(shape, cloth, 1.6, her.trim, stroke_opacity=0.6) + sliver(beside(spine, -14), 7, GLEAM, 0.2)
    flame = "M0 9C-14 8 -12 -6 -5 -13Q-2 -20 -10 -30C8 -22 15 7 0 9Z"
    wisp = svg.circle(0, -4, 26, svg.radial((0, her.trim, 0.5), (1, her.trim, 0))) + svg.path(
        flame, her.trim, fill_opacity=0.8
    )
    wisp += svg.place(svg.path(flame, GLEAM), y=2, scale=0.5)
    return ribbons + spots(wisp, (-236, -118, 0.7), (-330, -210), (-404, -122, 0.5), (-250, -320, 1.2), (44, -290, 0.8))
