"""Yembi's four pairs."""

from .. import svg
from ..svg import INK, light, shade
from . import legs, soles
from .pen import GLEAM, along, beside, cord, line, piece, sliver, spots, star, stitches, strewn, tiled
from .soles import Sole
from .trimmings import bubble, buckle, lacing, lobed_leaf, sparkle, spiral, stud
from .upper import BULB, CURLED, Upper, counter, grain, toe_cap, wrinkles


def _patch(colour, thread):
    shape = "M-19 -15L18 -18L20 16L-17 18Z"
    tacks = along(shape[:-1] + "L-19 -15", 9, line("M0 -3V3", thread, 1.1))
    return (
        piece(shape, colour, tiled(svg.circle(0, 0, 1.4, light(colour, 0.5)), (-20, -20, 20, 20), 8, 6), depth=2)
        + tacks
    )


def witch(her):
    """A curl-toed shoe with a great buckle, over striped hose."""
    shoe = Upper(-250, 8, CURLED)
    gold_star = svg.path(star(5, 9, 4), her.trim, 0.8)
    moon = piece("M6 -20A21 21 0 1 0 20 8A16 16 0 0 1 6 -20Z", her.trim, depth=2.5, outline=1.1)
    sky = spots(gold_star, (-52, -72, 1, 10), (70, -70, 1.1), (120, -62, 0.7, 30), (165, -64, 0.85), (200, -96, 0.6))
    sky += spots(moon, (-136, -96)) + strewn(sparkle(light(her.trim), 2.6), (-70, -130, 200, -48), 40, spin=0)
    tongue = piece(
        "M10 -160C44 -200 54 -250 40 -292Q10 -280 -22 -290Q-14 -220 -36 -180Z",
        shade(her.main, 0.12),
        depth=7,
        outline=2.4,
    )
    strap = "M44 -150Q-10 -120 -40 -48"
    points = [
        piece("M-26 -4H26Q16 34 0 58Q-16 34 -26 -4Z", tone) + spots(stud(her.trim, 6), (0, 60))
        for tone in ("#ef6fa8", light(her.main, 0.25))
    ]
    return Sole(light(her.second, 0.1), her.trim, soles.frieze(spots(gold_star, (0, 0, 0.75)), 21), soles.SPOOL), [
        legs.hose("#f4b6d2", legs.hoops(her.second, 32, 64)),
        legs.drape(
            her.main,
            -760,
            legs.frilled,
            strewn(spots(gold_star, (0, 0, 1.8)), (-240, -1100, 60, -790), 17),
            border=her.trim,
        ),
        tongue,
        shoe.draw(
            her.main,
            counter(her.second, her.trim),
            grain(),
            wrinkles(),
            sky,
            line(strap, INK, 43),
            line(strap, her.second, 40),
            *(stitches(beside(strap, side), her.trim) for side in (-16, 16)),
            sliver("M208 -80Q216 -126 186 -146", 5, GLEAM, 0.5),
            gloss=0.3,
        ),
        spots(buckle(her.trim, 36), (2, -116, 1, -48)),
        spots(stud(her.trim, 11) + line("M-6 4H6M0 4V10", INK, 1.3), (152, -122)),
        along(shoe.across(-250, out=4), 46, *points) + cord(shoe.across(-252, out=3), her.trim, 8),
    ]


def _vial(colour):
    flask = "M-7 -34V-18C-26 -10 -24 22 0 22C24 22 26 -10 7 -18V-34Z"
    potion = svg.path("M-26 -6Q-12 -12 0 -6T26 -6V26H-26Z", colour) + spots(
        bubble(3), (4, 8), (-6, 1, 0.6), (9, -1, 0.5)
    )
    cork = piece("M-6 -32L-8 -46H8L6 -32Z", "#c08d55", depth=2)
    return (
        cork
        + piece(flask, "#dff6f2", potion, sliver("M-9 -12Q-19 2 -10 14", 3.4), depth=3)
        + cord("M-9 -33H9", "#dff6f2", 3)
    )


def alchemist(her):
    """A platform lace-up with potions strapped to it and spilt on it."""
    boot = Upper(-520, 14, BULB)
    potions = her.trim, "#ef6fa8", "#a5e04a"
    hide = "#7a4e2d"
    spill = piece(
        "M128 -128H190Q200 -96 188 -92Q182 -70 175 -90Q168 -100 164 -80"
        "Q158 -60 152 -82Q148 -104 138 -98Q128 -96 128 -128Z",
        potions[2],
        depth=2,
        outline=1,
    )
    argyle = tiled(
        svg.path("M0 -34L24 0L0 34L-24 0Z", her.trim) + line("M-24 -34L24 34M24 -34L-24 34", her.main, 1.6),
        (-230, -900, 50, -500),
        96,
        34,
    )
    return Sole(
        her.second,
        her.trim,
        soles.frieze(bubble(5), 19, soles.layers(her.trim, her.second, "#ef6fa8", her.second, thickness=7)),
    ), [
        legs.hose(her.second, argyle),
        legs.drape(
            light(her.main, 0.2),
            -820,
            legs.plain,
            spots(_patch(her.trim, INK), (-130, -900, 1.8, 8)),
            border=her.second,
        ),
        boot.draw(
            her.main,
            counter(shade(her.main, 0.35), her.second),
            toe_cap(her.second, her.trim, punched=True),
            grain(),
            wrinkles(),
            spill,
            strewn(bubble(), (-60, -190, 90, -55), 22),
            gloss=0.25,
        ),
        lacing(boot.instep(-130, -500), her.second, her.trim, "#c9cede"),
        *(spots(_vial(colour), (-150 + 46 * index, -86, 0.85, 5 * index - 5)) for index, colour in enumerate(potions)),
        cord("M-186 -110Q-110 -100 -30 -108", hide, 7)
        + along("M-196 -110Q-110 -100 -12 -107", 46, stud(her.trim, 2.6)),
        spots(_vial(potions[1]), (-152, -352, 1.5, -6)) + spots(_vial(potions[2]), (-86, -346, 1.5, 5)),
        boot.strap(-394, 22, hide, her.second),
        boot.band(-524, 44, her.second, along(boot.across(-524), 12, line("M0 -24V24", shade(her.second), 2)), out=8),
    ]


def melon(her):
    """A rubber rain boot: rind below, fruit and pips above."""
    boot = Upper(-520, 26, BULB)
    pip = svg.path("M0 -9C7 0 6 7 0 7C-6 7 -7 0 0 -9Z", INK) + sliver("M-1.4 -3Q-3.6 2 -1.6 5", 1.4, GLEAM, 0.8)
    rind_top = "M-200 -86C-110 -84 -40 -68 60 -66C120 -66 170 -68 220 -80"
    stripe = svg.path(
        "M-4 -26l-4 9l4 8l-5 9l4 9l-3 9l4 12h9l-3 -12l4 -9l-4 -9l4 -9l-4 -8l3 -9Z", shade(her.second, 0.42)
    )
    rind = line(beside(rind_top, -11), light(her.main, 0.35), 12) + line(beside(rind_top, -3), her.trim, 12)
    rind += svg.path(rind_top + "V-30H-200Z", her.second) + svg.clipped(
        rind_top + "V-30H-200Z", along(beside(rind_top, 14), 26, stripe)
    )
    rind += line(rind_top, light(her.second, 0.45), 3)
    flesh = strewn(line("M0 0v2.6", light(her.main, 0.5), 1), (-200, -330, 200, -80), 380, spin=30)
    pips = spots(
        pip,
        *(
            (x, y, 0.95, 200 - x / 5)
            for x, y in ((-146, -122), (-98, -116), (-48, -108), (2, -104), (52, -100), (140, -100))
        ),
    )
    pips += tiled(spots(pip, (0, 0, 1.45, 180)), (-160, -470, 10, -176), 66, 62)
    drop = svg.path("M0 -7Q7 4 0 5Q-7 4 0 -7Z", "#dff6ff", 0.5, "#5f9fd0", fill_opacity=0.8)
    denim = "#4a78c0"
    return Sole(shade(her.second, 0.3), her.trim, soles.lugged(her.second)), [
        legs.breeches(
            denim,
            -520,
            stitches("M-100 -540Q-104 -800 -92 -1100", "#ffc860"),
            spots(_patch(her.main, her.trim), (-20, -760, 2, -10)),
        ),
        cord("M-196 -520C-224 -600 -180 -600 -184 -530", her.trim, 9),
        boot.draw(
            her.main,
            flesh,
            pips,
            rind,
            spots(drop, (176, -88), (100, -92, 0.8), (-120, -142), (-22, -132, 0.8)),
            gloss=0.6,
        ),
        boot.band(-486, 20, her.trim, out=2),
        boot.band(-520, 52, her.second, along(boot.across(-522), 28, spots(stripe, (0, 0, 1.2))), out=7),
    ]


def lantern(her):
    """A carved pumpkin with a candle inside, tied on with its own vine."""
    boot = Upper(-400, 14, CURLED)
    ribs = ""
    for x, bow in ((-150, -40), (-108, -22), (-58, 0), (-6, 26), (46, 40), (98, 38), (146, 30)):
        rib = f"M{min(x, -40 + x * 0.5) if x < 0 else x - 30} {-400 if x < 0 else -190}Q{x + bow} -130 {x} -30"
        ribs += line(rib, "#c9500f", 11, 0.35) + line(rib, "#9c3a10", 1.6) + line(beside(rib, -17), "#ffc860", 9, 0.35)
    holes = "M-62 -8L-40 -44L-16 -6ZM16 -6L40 -44L62 -8ZM0 -8L9 7H-9Z"
    holes += "M-78 4L-50 16L-44 26L-34 19L0 22L8 31L17 21L48 16L78 4"
    holes += "Q66 42 34 49L27 39L18 51Q-4 54 -22 50L-29 40L-38 47Q-68 36 -78 4Z"
    flame = svg.radial("#fffbd0", "#ffd23a", centre=(0, 10), radius=75, user_space=True)
    face = (
        line(holes, "#ffe680", 9, 0.3)
        + svg.path(holes, "#8a2f0c")
        + svg.clipped(holes, svg.place(svg.path(holes, flame), x=3, y=3))
        + line(holes, INK, 1.7)
    )
    tendril = cord("M-30 16Q-16 10 0 12L" + spiral(12, 2.1)[1:], her.trim, 2.4)
    tones = her.second, "#7443b8", shade(her.trim, 0.3), "#b8402a"
    quilt = "".join(
        spots(
            _patch(tones[(row + 2 * column) % 4], "#fff3cf"),
            (-190 + 96 * column, -770 - 84 * row, 2.6, 4 * (column - row % 3)),
        )
        for row in range(5)
        for column in range(3)
    )
    collar = boot.across(-408, out=6)
    teeth = (
        svg.path("M-8 9L0 -9L8 9Z", "#fff3cf", 0.9)
        + svg.path("M-8 9L-5.4 3H5.4L8 9Z", "#ffd23a")
        + svg.path("M-5.4 3L-2.7 -3H2.7L5.4 3Z", her.main)
    )
    return Sole(light(her.second, 0.08), her.trim, soles.frieze(teeth, 20), soles.SLANTED), [
        legs.hose(her.second, legs.hoops(her.trim, 9, 46)),
        legs.drape(her.second, -760, legs.tattered, quilt),
        boot.draw(her.main, ribs, grain(160), gloss=0.22),
        spots(face, (-66, -112, 0.95, 3)),
        cord("M-170 -300C-110 -250 -40 -250 -8 -214Q6 -176 60 -130", shade(her.trim, 0.2), 6),
        spots(tendril, (84, -110, 1, 30), (-70, -290, 1.5, -40))
        + spots(lobed_leaf(her.trim), (52, -138, 0.75, -10), (-130, -272, 0.9, 30)),
        spots(lobed_leaf(her.trim), (158, -136, 0.45, 30)),
        along(collar, 44, *(spots(lobed_leaf(tone), (0, 0, 1.35)) for tone in (shade(her.trim, 0.3), her.trim))),
        cord(collar, shade(her.trim, 0.4), 12),
    ]
