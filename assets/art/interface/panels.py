"""The main menu's event panels and the window icon. The panels are pale in the middle, where black titles go."""

from .. import svg
from ..cast import ELF, GODDESSES, ORESSA, RHOSA, YEMBI, ZEFA
from ..footwear.pen import around, cord, line, piece, spots, star
from ..footwear.trimmings import buckle, sparkle, stud
from ..sprite import centred
from ..svg import INK, light, shade

VOTE, FEEDING, WINDOW_ICON = centred(394, 234), centred(266, 310), centred(256, 256)
GOLD = "#f2bd3f"


def _framed(bounds, radius, rim, *scene):
    left, top, right, bottom = bounds.left + 6, bounds.top + 6, bounds.right - 6, bounds.bottom - 6
    edge = (
        f"M{left + radius} {top}H{right - radius}Q{right} {top} {right} {top + radius}V{bottom - radius}"
        f"Q{right} {bottom} {right - radius} {bottom}H{left + radius}Q{left} {bottom} {left} {bottom - radius}"
        f"V{top + radius}Q{left} {top} {left + radius} {top}Z"
    )
    return svg.clipped(edge, *scene) + line(edge, INK, 11) + line(edge, rim, 6)


def _sunburst(inner, outer):
    rays = around(svg.path("M0 0L-36 -300H36Z", "#ffffff", fill_opacity=0.2), 14)
    return svg.rect(-200, -200, 400, 400, svg.radial((0.15, inner), (1, outer), radius=0.6)) + rays


def _ballot(colour):
    tick = line("M-8 0L-2 7L9 -8", colour, 4.5)
    return piece("M-16 -20H16V20H-16Z", "#fffaf0", tick, depth=2, outline=2.4)


def vote_panel():
    """A crown waiting for its winner, bunting in the five lines' colours, ballots and their box."""
    flags = "".join(
        spots(piece("M-13 0H13L0 28Z", house.hair, depth=3, outline=2.2), (side * x, y, 1, side * angle))
        for side, lines in ((-1, (ELF, RHOSA, YEMBI, ZEFA)), (1, (YEMBI, ORESSA, ELF, RHOSA)))
        for house, (x, y, angle) in zip(lines, ((76, -99, 17), (107, -93, 6), (139, -93, -6), (170, -99, -17)))
    )
    string = line("M-196 -110Q-123 -74 -50 -110M196 -110Q123 -74 50 -110", INK, 2.4)
    crown = piece("M-36 22L-46 -20L-20 0L0 -28L20 0L46 -20L36 22Q0 30 -36 22Z", GOLD, depth=5, outline=3)
    crown += spots(stud("#e2463f", 5.5), (0, 12, 1.2), (-46, -21), (0, -28), (46, -21))
    slot = svg.rect(-24, -20, 48, 5, INK, rx=2)
    box = piece("M-38 -18H38V50H-38Z", "#c9504a", spots(svg.path(star(5, 14, 6), GOLD, 2), (0, 12)), outline=3)
    box += piece("M-43 -26H43V-10H-43Z", GOLD, slot, depth=3, outline=3)
    ballots = spots(_ballot("#3f9a55"), (-148, 50, 0.8, 10), (122, 82, 1, -22)) + spots(
        _ballot("#e2463f"), (156, 66, 1, 16)
    )
    glints = spots(sparkle("#ffffff", 9), (-66, -52), (70, -50, 0.8), (-164, -40, 0.7), (166, -36))
    scene = _sunburst("#fff6d8", "#58a8e8"), flags, string, spots(crown, (0, -70)), spots(box, (-146, 84, 0.8, -5))
    return _framed(VOTE, 22, GOLD, *scene, ballots, glints)


def _pumpkin():
    orange = "#f58a1f"
    lobes = "".join(
        svg.ellipse(x, 0, 19, 27, tone, 2.6)
        for x, tone in ((-19, light(orange, 0.12)), (19, shade(orange, 0.15)), (0, orange))
    )
    face = "M-21 -2L-13 -14L-6 -2ZM21 -2L13 -14L6 -2ZM-22 6L-8 10L-4 15L1 10L22 6Q16 22 0 22Q-16 22 -22 6Z"
    return cord("M0 -24Q0 -34 7 -37", "#5fae4e", 6) + lobes + svg.path(face, "#fff0a0", 1.8)


def _sweet(colour):
    twist = svg.path("M10 0L26 -10Q22 0 26 10Z", light(colour, 0.3), 2)
    stripes = line("M-7 -8Q-2 0 -6 9M3 -9Q8 0 4 9", "#ffffff", 3)
    return (
        twist
        + svg.place(twist, mirror=True)
        + svg.ellipse(0, 0, 14, 11, colour)
        + stripes
        + svg.ellipse(0, 0, 14, 11, None, 2.2)
    )


def feeding_panel():
    """A harvest moon with bats, over pumpkins and sweets."""
    night = svg.rect(-140, -160, 280, 320, svg.linear("#3a2470", "#8a3f9c", "#f08a4a"))
    craters = spots(svg.circle(0, 0, 12, "#f7d98c"), (-56, -52), (62, 10, 1.4), (30, -76, 0.7), (-60, 34, 0.8))
    moon = svg.circle(0, -8, 122, "#ffe9a8", fill_opacity=0.22) + svg.circle(0, -8, 106, "#ffedb4") + craters
    wing = svg.path("M0 -4L4 -11L6 -3Q16 -16 32 -6Q22 -4 22 6Q13 0 10 10Q4 6 0 14Z", INK, 0.6)
    bats = spots(wing + svg.place(wing, mirror=True), (-84, -112, 1, -18), (88, -104, 0.8, 20), (102, 24, 0.55, -10))
    stars = spots(sparkle("#fff6dc", 6), (-30, -134), (44, -132, 0.8), (-112, -66, 0.8), (112, -62), (-112, 50))
    hill = svg.path("M-140 112Q0 134 140 108V160H-140Z", "#3a2454", 3)
    pumpkins = spots(_pumpkin(), (-94, 114, 0.9, -8), (98, 118, 0.75, 8))
    sweets = "".join(
        spots(_sweet(colour), place)
        for colour, place in (
            ("#ef6fa8", (-38, 135, 0.8, 12)),
            ("#8fd14a", (6, 137, 0.7, -10)),
            ("#4fc8e3", (48, 134, 0.8, 16)),
        )
    )
    return _framed(FEEDING, 22, "#f58a1f", night, moon, stars, bats, hill, pumpkins, sweets)


def window_icon():
    """The first boot over a fleeing runner, in shapes bold enough for 32 pixels."""
    her = GODDESSES[0]
    upper = "M-84 -150H6L2 -44Q20 -18 62 -14Q100 -8 96 30H-86Q-96 0 -80 -40Z"
    cap = svg.path("M56 -20Q42 4 48 34H110V-20Z", light(her.second, 0.15), 5)
    boot = (
        piece("M-86 26H96V54H14V42H-42V62H-82Z", her.second, outline=9)
        + piece(upper, light(her.main, 0.05), cap, depth=9, outline=9)
        + piece("M-88 -80H8V-52H-86Z", her.second, outline=6)
        + spots(buckle(GOLD, 21), (-40, -66))
    )
    limbs = "M2 -8L-4 10L-20 20M-4 10L10 14L8 26M-16 -4L2 -6L18 0"
    runner = line(limbs, INK, 17) + line(limbs, "#e2463f", 9) + svg.circle(7, -22, 12, "#ffe0bd", 4.5)
    ground = svg.path("M-130 100Q0 88 130 100V130H-130Z", "#8a5a34", 6)
    scene = _sunburst("#fff3b8", "#f79a2e"), ground, spots(boot, (-8, -8, 1, -16)), spots(runner, (68, 78))
    return _framed(WINDOW_ICON, 52, INK, *scene)


# The same scene for 16 pixels, where the drawing above blurs into a smudge: one letter a pixel.
_SMALL_ICON = """
    .KKKKKKKKKKKKKK.
    KOKGGGGGKYYYYOOK
    KYKGGGGGKYYYYYOK
    KYKCCCCCKYYYYYYK
    KYKCAACCKYYYYYYK
    KYKGGGGGKKKYYYYK
    KYKGGGGGGGGKKYYK
    KYKGGGGGGGGGGKYK
    KYKggggggggggKYK
    KYKKKKKKKKKKKKYK
    KYKCCKYYYYKKYYYK
    KYKKKKYYYKSSKYYK
    KYYYYYYYKRRRRKYK
    KYYYYYYYYKRKRKYK
    KDDDDDDDKRKDKRKK
    .KKKKKKKKKKKKKK.
"""


def small_window_icon():
    """The window icon drawn pixel by pixel for its smallest size: the boot, its buckle and heel, and the
    runner fleeing on the ground, each with the game's outline."""
    her = GODDESSES[0]
    colours = {"K": INK, "Y": "#fff3b8", "O": "#f79a2e", "G": light(her.main, 0.05), "g": shade(her.main),
               "C": her.second, "A": GOLD, "R": "#e2463f", "S": "#ffe0bd", "D": "#8a5a34"}
    rows = _SMALL_ICON.split()
    side = WINDOW_ICON.width / len(rows)
    cells = []
    for y, row in enumerate(rows):
        # A run of one colour is one rectangle.
        x = 0
        while x < len(row):
            end = x
            while end < len(row) and row[end] == row[x]:
                end += 1
            if row[x] != ".":
                left, top = WINDOW_ICON.left + x * side, WINDOW_ICON.top + y * side
                cells.append(svg.rect(left, top, (end - x) * side, side, colours[row[x]]))
            x = end
    return "".join(cells)
