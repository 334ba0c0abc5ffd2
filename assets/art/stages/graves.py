"""Things of the graveyard. Each stands on its origin."""

from ..svg import circle, light, path, polygon, shade
from .brush import arch, block, cast_shadow, discs, flat, glow, limb, oval, put, stroke, toned

STONE = "#b0aec4"
MOSS = "#5f9a86"
IRON = "#241c44"
GHOST_LIGHT = "#8ff5c8"
HEADSTONES = (
    arch(0, 0, 110, 170),
    "M-18 0V-120H-58V-156H-18V-204H18V-156H58V-120H18V0Z",
    "M-54 0V-128H-42Q-36 -170 0 -188Q36 -170 42 -128H54V0Z",
    "M-36 0L-24 -200L0 -236L24 -200L36 0Z",
)


def skull(colour, hollow):
    """44 across, around its centre."""
    bone = path(oval(0, -4, 22, 19) + block(-12, 6, 24, 17), colour)
    return (
        bone + path(discs([(-9, -2, 6), (9, -2, 6)]) + "M0 5l3 7h-6Z", hollow) + stroke("M-4 17v6M4 17v6", hollow, 1.6)
    )


def headstone(kind):
    """About 200 tall."""
    carving = shade(STONE, 0.4)
    marks = path(discs([(-44, -22, 24), (-14, -14, 16), (40, -16, 14)]), MOSS) + stroke(
        "M30 -160l-12 22l10 10l-8 18", carving, 2
    )
    if kind % 2 == 0:
        marks += put(skull(carving, STONE), -4, -116, 0.8) + stroke("M-32 -78H24M-26 -62H18", carving, 4)
    plinth = toned(block(-66, -16, 132, 18), shade(STONE, 0.12), 5)
    return cast_shadow(14, 2, 90) + toned(HEADSTONES[kind % len(HEADSTONES)], STONE, 10, marks) + plinth


def crypt():
    """400 wide and 440 tall, with a light behind its gate."""
    joints = "".join(
        f"M-170 {y}H170" + "".join(f"M{x + y % 80} {y}v40" for x in range(-200, 170, 80)) for y in range(-280, -20, 40)
    )
    walls = toned(block(-160, -280, 320, 280), shade(STONE, 0.18), 20, stroke(joints, shade(STONE, 0.4), 2))
    door = path(arch(0, -36, 130, 200), GHOST_LIGHT, 12, shade(STONE, 0.5)) + glow(0, -110, 240, GHOST_LIGHT, 0.5)
    door += stroke(
        "".join(f"M{x} -36V{-232 + x * x / 100}" for x in range(-44, 45, 22)) + "M-62 -80H62M-62 -166H62", IRON, 5
    )
    columns = "".join(
        toned(block(x - 19, -270, 38, 236), STONE, 11) + toned(block(x - 27, -278, 54, 18), STONE, 5)
        for x in (-132, 132)
    )
    roof = toned("M-200 -300L0 -410L200 -300Z", STONE, 8, path("M-134 -312L0 -386L134 -312Z", shade(STONE, 0.3)))
    roof += toned(block(-196, -302, 392, 26), light(STONE, 0.1), 8) + put(skull("#d9d8ee", IRON), 0, -342)
    steps = "".join(toned(block(-half, y, 2 * half, 20), STONE, 6) for half, y in ((180, -38), (204, -18)))
    return (
        cast_shadow(20, 2, 260)
        + walls
        + door
        + columns
        + put(flat(HEADSTONES[1], STONE, 5), 0, -400, 0.3)
        + roof
        + steps
    )


def dead_tree(colour):
    """720 tall, reaching to the right."""
    boughs = (
        ([(0, 0), (20, -140), (-14, -300), (30, -460), (0, -600), (40, -720)], 104),
        ([(0, -290), (110, -390), (220, -400), (320, -480), (400, -470)], 50),
        ([(200, -398), (236, -500), (210, -570)], 22),
        ([(310, -474), (330, -550), (376, -590)], 14),
        ([(4, -340), (-100, -440), (-130, -550), (-200, -610)], 46),
        ([(-104, -450), (-190, -460), (-240, -510)], 18),
        ([(22, -480), (110, -570), (120, -660), (176, -700)], 30),
        ([(4, -590), (-60, -650), (-56, -716)], 18),
        ([(0, -70), (-60, -14), (-130, 4)], 64),
        ([(10, -70), (70, -12), (140, 4)], 64),
    )
    hollow = path(oval(0, -200, 17, 32), shade(colour, 0.7)) + path(discs([(-7, -202, 4), (6, -202, 4)]), "#ffd65a")
    return toned("".join(limb(points, width, 2) for points, width in boughs), colour, 12, hollow)


def railings(left, right, height):
    bars = (
        "".join(f"M{x} 0V{-height}" for x in range(left, right, 26))
        + f"M{left} {-height * 0.25}H{right}M{left} {-height * 0.82}H{right}"
    )
    spikes = "".join(polygon([(x - 6, -height), (x, -height - 20), (x + 6, -height)]) for x in range(left, right, 26))
    return stroke(bars, IRON, 4.5) + path(spikes, IRON)


def lantern():
    """Hanging 110 below its origin."""
    cage = path("M-18 62H18L13 106H-13Z", "#ffd978", 3.5, IRON) + path("M-24 62L0 42L24 62Z", IRON)
    return glow(0, 84, 170, "#ffc86a", 0.5) + stroke("M0 0V44", IRON, 3) + cage + circle(0, 88, 7, "#fffbe0")


def pumpkin():
    """A grinning lantern 110 wide."""
    ribs = stroke(oval(0, -42, 36, 44) + oval(0, -42, 14, 44), "#c25a1f", 2.5)
    face = path(
        "M-34 -46L-20 -64L-10 -46ZM34 -46L20 -64L10 -46ZM-36 -34l14 6l7 -6l8 8l7 -7l7 7l8 -8l7 6l14 -6Q0 14 -36 -34Z",
        "#fff0a0",
        1.5,
        "#8a3a1a",
    )
    rind = toned(oval(-20, -42, 36, 41) + oval(20, -42, 36, 41), "#f58a1f", 9, ribs, face)
    return glow(0, -40, 140, "#ffa23c", 0.45) + flat("M-6 -78Q-8 -96 4 -104L12 -96Q4 -90 7 -78Z", "#5f8a3c") + rind


def ghost():
    """90 tall, around its centre."""
    sheet = path(
        "M-28 0C-34 -60 32 -60 30 -6Q32 20 50 34Q30 42 22 30Q14 48 0 34Q-12 46 -20 30Q-30 24 -28 0Z",
        "#e6fff6",
        fill_opacity=0.75,
    )
    return (
        glow(0, 0, 90, GHOST_LIGHT, 0.3)
        + sheet
        + path(oval(-13, -18, 4, 7) + oval(5, -18, 4, 7) + oval(-4, 0, 4, 5), IRON)
    )


def bone():
    """Lying flat, 100 long."""
    return toned(block(-40, -14, 80, 11) + discs((x, y, 8) for x in (-42, 42) for y in (-15, -3)), "#d9d8ee", 3)
