"""Headwear, in head units."""

from .. import svg
from ..footwear.pen import along, sliver, spots, star
from ..svg import light, shade
from .brush import GOLD, WHITE, ball, band, billow, blossom, both, folds, form, frond, oval, symmetric, twinkle

BROW = "M-102 -66Q0 -128 102 -66"


def circlet(metal, jewel):
    wing = spots(frond(metal), (10, -72, 0.8, -112), (42, -82, 0.7, -118))
    return band("M-98 -62Q-50 -98 0 -72Q50 -98 98 -62", metal, 5) + both(wing) + ball(0, -71, 10, jewel)


def crown(metal, jewel):
    d = symmetric("M0 -200Q14 -160 32 -148L56 -182Q58 -148 72 -136L102 -158L84 -92Q40 -112 0 -110")
    return form(d, metal, depth=7) + ball(0, -136, 12, jewel) + both(ball(54, -124, 7, jewel), ball(56, -184, 6, WHITE))


def fur_cap(cloth, fur):
    roll = [(x, -98 + x * x / 330, 27) for x in range(-100, 101, 25)]
    return form("M-96 -90C-96 -200 96 -200 96 -90Z", cloth) + billow([(0, -184, 20)], fur) + billow(roll, fur)


def garland(*petals):
    leaves = along(BROW, 20, spots(frond("#5fb04e"), (0, 0, 0.8, 200)), spots(frond("#3f9a55"), (0, 0, 0.7, -30)))
    return leaves + along(BROW, 36, *(blossom(colour, 11) for colour in petals))


def antlers(bone, leaves):
    d = (
        "M44 -108Q58 -150 48 -196Q72 -176 72 -146Q100 -162 104 -222"
        "Q124 -190 112 -160Q146 -166 172 -200Q164 -134 72 -98Z"
    )
    wreath = (spots(frond(colour), (0, 8, 1, turn)) for colour, turn in ((leaves, 160), (GOLD, 215), ("#b8402a", 30)))
    return both(form(d, bone, depth=6)) + along(BROW, 17, *wreath)


def winged_band(metal, wing):
    d = "M94 -46Q98 -120 164 -166Q168 -130 150 -112L166 -112Q160 -84 138 -76L148 -70Q128 -44 94 -46Z"
    feathers = form(d, wing, folds("M104 -60Q124 -100 152 -114", "M108 -56L142 -76", width=4), depth=5)
    plate = form(symmetric("M0 -112L18 -96Q64 -96 100 -72L98 -48Q54 -76 0 -62"), metal, depth=4)
    return both(feathers) + plate + both(ball(98, -56, 10, GOLD)) + ball(0, -83, 9, "#e2463f")


def horned_band(bone, glow):
    horn = form("M84 -92C140 -96 150 -140 132 -196C196 -140 176 -54 94 -52Z", bone, folds("M126 -104L150 -78"))
    return both(horn) + band(BROW, bone, 18) + ball(0, -98, 15, glow)


def laurel(colour):
    return both(along("M104 -50Q80 -104 8 -104", 20, spots(frond(colour), (0, 0, 0.8, -55), (0, 0, 0.8, -125))))


def witch_hat(cloth, ribbon, badge, *pattern):
    cone = (
        "M-84 -104Q-52 -170 -24 -222Q10 -268 70 -252Q118 -238 136 -186"
        "Q96 -214 56 -200Q62 -150 86 -104Q0 -78 -84 -104Z"
    )
    brim = "M-196 -52Q-130 -134 0 -134Q130 -138 200 -82Q140 -56 90 -72Q0 -98 -90 -66Q-140 -44 -196 -52Z"
    sash = band("M-90 -122Q0 -94 90 -122", ribbon, 24)
    creases = folds("M56 -200Q30 -214 6 -204", "M-44 -168Q-10 -156 30 -170")
    hat = form(brim, cloth, *pattern, depth=6) + form(cone, cloth, *pattern, sash, creases, depth=14)
    return svg.place(hat, spots(badge, (-14, -112)), ball(136, -180, 9, GOLD), angle=-4, y=-2)


def goggles(metal, glass):
    lens = svg.circle(38, -104, 32, metal, 3.4) + ball(38, -104, 22, glass)
    return band(BROW, "#6b4a36", 15) + both(lens)


def tiara(metal, jewel):
    d = symmetric("M0 -172L16 -136L36 -152L44 -126L68 -132L62 -102Q30 -116 0 -114")
    return form(d, metal, depth=4) + ball(0, -131, 10, jewel) + earrings(jewel)


def earrings(jewel):
    return both(ball(98, 44, 5, GOLD), svg.path("M98 50Q114 72 98 78Q82 72 98 50Z", jewel, 2.4))


def boater(straw, ribbon, bow):
    top = form(
        "M-70 -112L-64 -176Q0 -194 64 -176L70 -112Q0 -92 -70 -112Z", straw, band("M-80 -128Q0 -106 80 -128", ribbon, 22)
    )
    knot = both(form("M0 0Q44 -40 46 0Q44 34 0 0Z", bow, depth=5)) + ball(0, 0, 9, bow)
    return (
        svg.place(form(oval(0, -112, 160, 34), straw, depth=7), top, spots(knot, (56, -124)), angle=8)
        + earrings(bow)
    )


def bat_comb(wing, jewel):
    d = "M8 -124Q50 -196 142 -196Q120 -172 128 -146Q100 -156 88 -126Q66 -140 50 -110Z"
    ribs = svg.path("M14 -124Q70 -176 128 -148M14 -124Q56 -150 88 -128", None, 2.5, jewel)
    return both(form(d, wing, ribs, depth=4)) + ball(0, -122, 16, jewel) + earrings(jewel)


def crescent(metal, jewel):
    moon = form("M-34 -190C-86 -150 -52 -92 0 -92C52 -92 86 -150 34 -190C62 -112 -62 -112 -34 -190Z", metal, depth=5)
    return band(BROW, metal, 5) + moon + spots(svg.path(star(4, 26, 8), jewel, 2.5), (0, -168)) + ball(0, -92, 9, jewel)


def shell_crown(shell, coral):
    ribs = folds(*(f"M0 -96L{x} -180" for x in (-48, -16, 16, 48)), width=4)
    scallop = symmetric("M0 -182Q18 -188 24 -172Q46 -176 46 -154Q66 -150 58 -130L20 -94L0 -94")
    branch = band("M66 -96Q96 -122 98 -166M90 -128Q116 -130 128 -150M84 -116Q72 -138 76 -152", coral, 9)
    return both(branch) + form(scallop, shell, ribs, depth=5) + along(BROW, 17, ball(0, 0, 8, WHITE), turn=False)


def headcloth(cloth, metal):
    stripes = "".join(
        svg.path(f"M-200 {y + 30}Q0 {y - 40} 200 {y + 30}", None, 12, metal) for y in range(-140, 200, 28)
    )
    d = symmetric("M0 -146Q80 -148 112 -104Q156 -20 168 84L122 122L116 190L82 190Q98 40 86 -54Q40 -72 0 -70")
    scarab = both(spots(frond(metal), (8, -92, 1, -105))) + ball(0, -94, 15, "#4fe3e0")
    return form(d, cloth, stripes) + band("M-88 -56Q0 -88 88 -56", metal, 12) + scarab


def toque(cloth):
    puff = billow([(-62, -160, 44), (62, -160, 44), (0, -182, 54)], cloth)
    pleats = folds(*(f"M{x} -146L{x} -90" for x in (-50, -17, 17, 50)), width=5)
    return puff + form("M-82 -140Q0 -156 82 -140L88 -80Q0 -104 -88 -80Z", cloth, pleats)


def tricorne(cloth, edge):
    d = symmetric("M0 -186Q60 -186 84 -142Q130 -140 172 -96Q120 -62 80 -82Q30 -94 0 -62")
    plume = form("M50 -140Q70 -226 160 -216Q140 -150 50 -140Z", WHITE, folds("M60 -146Q100 -190 150 -210", width=4))
    return plume + form(d, cloth) + both(band("M0 -70Q36 -150 166 -98", edge, 6))


def toadstool(cap):
    dots = spots(svg.circle(0, 0, 17, WHITE), (-96, -112), (-36, -160, 1.3), (36, -124), (90, -156), (124, -96, 0.8))
    return form("M-168 -62C-150 -240 150 -240 168 -62Q0 -116 -168 -62Z", cap, dots, depth=14)


def sun_disc(metal):
    rays = along("M-84 -88Q0 -150 84 -88", 24, svg.path("M-11 0L0 -56L11 0Z", light(metal), 3))
    return rays + band("M-96 -76Q0 -146 96 -76", metal, 13) + earrings(metal)


def beaked_hood(cloth):
    d = symmetric("M0 -166Q100 -160 128 -60Q146 30 124 120L92 96Q112 0 88 -58Q40 -92 0 -84")
    beak = form("M-24 -116Q0 -136 24 -116L0 -50Z", GOLD, depth=5)
    sheen = sliver("M-106 -50Q-90 -130 -20 -150", 10, light(cloth))
    return form(d, cloth, sheen) + both(ball(48, -118, 11, GOLD), svg.circle(48, -118, 5, shade(cloth, 0.8))) + beak


STAR_BADGE = svg.path(star(5, 24, 11), GOLD, 3)
STARS = spots(twinkle(GOLD), (-20, -180), (34, -160, 0.7), (40, -228, 0.8), (-130, -84, 0.7), (140, -96, 0.7))
PUMPKIN_BADGE = form(
    oval(0, 0, 28, 23), "#f58a1f", both(svg.path("M5 -2L12 -12L18 -2ZM0 6L18 4L10 14L0 12Z", svg.INK)), depth=4
)
