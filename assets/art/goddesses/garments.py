"""Bodice fronts, collars and hems. The origin is between the hips; the waist is at y -110 and the neck at -400."""

from .. import svg
from ..footwear.pen import along, sliver, spots, star, stations
from ..svg import shade
from .brush import GOLD, WHITE, ball, band, billow, blossom, both, folds, form, frond, oval, symmetric

YOKE = "M-146 -366Q0 -290 146 -366"


def laced(panel, cord):
    crosses = "".join(f"M-20 {y}L20 {y + 28}M20 {y}L-20 {y + 28}" for y in range(-290, -140, 30))
    return (
        form(symmetric("M0 -400L58 -400Q52 -240 32 -100L0 -100"), panel, depth=5)
        + svg.path(crosses, None, 4.5, cord)
    )


def frogged(panel, braid):
    rows = (band(f"M-36 {y}H36", braid, 5) + both(ball(38, y, 7, braid)) for y in range(-310, -140, 42))
    return form(symmetric("M0 -400L66 -400L46 -100L0 -100"), panel, depth=5) + "".join(rows)


def tabard(cloth, emblem):
    edges = both(band("M74 -400Q76 -240 54 -100", emblem, 6))
    sun = spots(svg.path(star(8, 46, 22), emblem, 3) + ball(0, 0, 14, cloth), (0, -252))
    return form(symmetric("M0 -400L74 -400Q76 -240 54 -100L0 -100"), cloth, depth=5) + edges + sun


def bib(cloth, button):
    pocket = form("M-34 -240H34V-196Q0 -172 -34 -196Z", shade(cloth, 0.12), depth=3)
    apron = form(symmetric("M0 -292L68 -292Q70 -190 110 -150L110 -90L0 -90"), cloth, pocket)
    return both(band("M52 -286L72 -400", cloth, 20)) + apron + both(ball(52, -276, 10, button))


def ribs(bone):
    bars = (
        band(f"M0 {y}Q46 {y + 20} {88 - step * 9} {y - 4}", bone, 13) for step, y in enumerate(range(-310, -160, 38))
    )
    return both(*bars) + band("M0 -350V-170", bone, 17)


def wrappings():
    return folds(*(f"M-130 {y}L130 {y + (34 if y % 3 else -26)}" for y in range(-340, -100, 22)), width=5)


def capelet(cloth, edge):
    d = "M0 -372L34 -420Q70 -398 122 -386Q176 -368 184 -300Q90 -268 0 -372Z"
    return both(form(d, cloth, band("M184 -300Q90 -268 0 -372", edge, 14), folds("M56 -392Q110 -360 130 -300"))) + ball(
        0, -368, 16, GOLD
    )


def epaulettes(braid, stock):
    tassels = along("M104 -362Q150 -366 176 -340", 13, band("M0 0V34", braid, 6), turn=False)
    board = svg.place(form(oval(0, 0, 50, 19), braid, depth=5), x=132, y=-370, angle=18)
    return both(tassels, board, form("M0 -374L36 -428L62 -394L30 -352Z", stock, depth=4)) + ball(0, -370, 11, braid)


def fur_collar(fur):
    return billow([(x, y - 6, 38) for x, y, _ in stations("M-166 -356Q-90 -400 0 -340Q90 -400 166 -356", 38)], fur)


def pauldrons(metal, edge):
    plate = form("M-58 10C-54 -58 54 -58 62 22Q0 0 -58 10Z", metal, sliver("M-40 -8Q-14 -38 24 -26", 9, WHITE, 0.7))
    plate += band("M-58 10Q0 0 62 22", edge, 6)
    gorget = form(symmetric("M0 -398L38 -412L80 -388Q56 -338 0 -332"), metal, depth=6)
    return gorget + both(spots(plate, (154, -314, 0.85, 36), (136, -356, 1.05, 22))) + ball(0, -360, 10, edge)


def neckerchief(cloth):
    tail = form("M0 -368Q44 -346 34 -292Q2 -316 0 -368Z", cloth, depth=5)
    return (
        both(tail)
        + form("M-42 -412Q0 -386 42 -412L54 -390Q0 -346 -54 -390Z", cloth, depth=5)
        + ball(0, -368, 13, cloth)
    )


def ruff(lace, cloth):
    puff = form(oval(140, -336, 58, 54), cloth, folds("M116 -384Q104 -336 124 -286", "M152 -386Q172 -336 156 -284"))
    frill = along("M-92 -398Q0 -318 92 -398", 22, form(oval(0, 0, 16, 26), lace, depth=4, outline=2.6))
    return both(puff) + frill + ball(0, -350, 14, cloth)


def flower_collar(petal):
    return along("M-96 -390Q0 -260 96 -390", 32, blossom(petal, 13), blossom(GOLD, 11), blossom(WHITE, 12))


def leaf_collar(first, second):
    rows = ((first, "M-164 -372Q0 -330 164 -372", 2.1), (second, "M-128 -392Q0 -364 128 -392", 1.6))
    return "".join(along(d, 30, spots(frond(colour), (0, 0, size))) for colour, d, size in rows)


def broad_collar(enamel, metal):
    beads = along("M-104 -386Q0 -226 104 -386", 19, *(svg.rect(-7, -16, 14, 32, c, 2) for c in (enamel, "#d9502f")))
    return form("M-40 -406Q0 -372 40 -406L134 -378C100 -244 -100 -244 -134 -378Z", metal, beads, depth=5)


def tassets(metal, edge):
    lames = (form(f"M{30 + row * 7} {row * 42 - 110}H{90 + row * 20}l24 48q-40 22 {-78 - row * 13} 12Z", metal, depth=7)
             + ball(84 + row * 20, row * 42 - 74, 5, edge) for row in (2, 1, 0))
    return both(*lames)


def pouches(leather, vial):
    flap = form("M44 -92H112V-56Q78 -34 44 -56Z", shade(leather, 0.15), depth=4) + ball(78, -52, 6, GOLD)
    bag = form("M46 -90H110Q126 -10 78 -8Q30 -10 46 -90Z", leather, depth=7) + flap
    return bag + band("M-62 -96V-58", WHITE, 10) + ball(-62, -40, 21, vial)


def sash(cloth):
    return form("M-60 -100Q-124 0 -116 116L-86 92L-62 124Q-70 0 -44 -100Z", cloth) + form(
        "M-52 -100Q-56 -10 -30 70L-10 44L16 60Q-24 -10 -36 -100Z", cloth, depth=6
    )


# Each hem is drawn along a line that runs from left to right, given the trim's colour.
HEMS = {
    "plain": lambda d, trim: band(d, trim, 16),
    "dagged": lambda d, trim: along(d, 40, svg.path("M-21 -4L0 40L21 -4Z", trim, 3)) + band(d, trim, 8),
    "frilled": lambda d, trim: along(d, 30, form(oval(0, 12, 19, 24), WHITE, depth=5, outline=2.6)) + band(d, trim, 11),
    "fur": lambda d, trim: billow([(x, y, 26) for x, y, _ in stations(d, 30)], trim),
    "leaves": lambda d, trim: along(d, 22, *(spots(frond(c), (0, -14, 1.6)) for c in (trim, GOLD, "#b8402a"))),
}
