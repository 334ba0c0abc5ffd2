"""Hair styles: what hangs behind the head, and the fringes that lie over the face."""

from .. import svg
from ..footwear.pen import sliver, spots
from ..svg import light, shade
from .brush import GOLD, both, form, oval, symmetric


def _tress(d, colour, strands=(), gleams=()):
    dark = (sliver(strand, 4.5, shade(colour, 0.38)) for strand in strands)
    bright = (sliver(gleam, 8, light(colour, 0.45), 0.85) for gleam in gleams)
    return form(d, colour, *bright, *dark, depth=6, outline=3.2)


def _curl(colour):
    return _tress(oval(0, 0, 30), colour, ["M14 14C-14 28 -24 -8 0 -10Q12 -8 6 4"], ["M-22 -4Q-16 -24 8 -22"])


def long(colour):
    d = symmetric("M0 -135C90 -135 122 -80 122 -10C122 70 160 130 146 210Q140 270 104 310Q104 280 92 262L0 250")
    strands = "M108 30Q140 150 118 262", "M84 70Q108 160 94 250"
    return form(d, shade(colour, 0.16), both(*(sliver(strand, 6, shade(colour, 0.45)) for strand in strands)))


def mane(colour):
    d = symmetric(
        "M0 -142Q60 -150 96 -122L128 -128Q122 -104 134 -84Q146 -60 172 -54Q156 -36 144 -32Q152 16 186 36"
        "Q168 52 152 50Q156 100 184 128Q160 138 140 128Q142 170 122 204Q106 180 90 174L0 170"
    )
    strands = "M104 -90Q132 -30 128 10Q130 60 160 116", "M100 40Q122 110 118 176"
    return form(d, shade(colour, 0.14), both(*(sliver(strand, 7, shade(colour, 0.45)) for strand in strands)))


def bunches(colour):
    d = "M84 -40C150 -60 182 10 168 66C160 104 176 124 196 122Q176 160 138 146Q138 176 152 190C70 180 66 80 84 -40Z"
    strands = "M116 -10Q150 40 138 90Q136 124 156 140", "M100 40Q100 130 130 172"
    bunch = _tress(d, shade(colour, 0.08), strands, ["M134 -22Q162 10 156 54"])
    return form(oval(0, 0, 112, 130), shade(colour, 0.3)) + both(bunch)


def piled(colour):
    heap = (104, 132, 0.7), (108, 100, 0.85), (110, 62, 0.95), (108, -40), (96, -92, 1.15), (66, -136, 1.2), (34, -172)
    return form(oval(0, -20, 104, 140), shade(colour, 0.3)) + both(spots(_curl(colour), *heap)) + spots(
        _curl(colour), (0, -192, 1.05), (0, -146, 1.35)
    )


def bob(colour):
    return form(symmetric("M0 -136C96 -136 128 -70 128 10Q132 90 104 116L0 110"), shade(colour, 0.18))


def halo(colour):
    ring = svg.place(_curl(colour), y=-118, scale=1.35)
    return "".join(svg.place(ring, y=-24, angle=turn) for turn in range(-125, 126, 25))


def parted(colour):
    d = "M0 -134C74 -138 116 -84 106 -6Q104 30 90 56C92 -10 62 -44 34 -58Q10 -72 0 -96Z"
    strands = "M6 -108Q40 -76 66 -56Q92 -32 96 10", "M16 -124Q84 -100 100 -34"
    return both(_tress(d, colour, strands, ["M22 -110Q62 -98 84 -58"]))


def braided(colour):
    link = _tress("M-4 -18C22 -22 28 6 -6 24Q-14 4 -4 -18Z", colour, gleams=["M2 -14Q16 -8 8 8"])
    plait = "".join(
        svg.place(link, x=96 - step * 1.6, y=54 + step * 16, mirror=step % 2, scale=1.1) for step in range(11, -1, -1)
    )
    tuft = _tress("M70 250H88Q106 286 78 318Q56 286 70 250Z", colour, ["M80 258Q86 284 78 306"])
    return both(tuft, plait, svg.rect(65, 244, 28, 13, GOLD, 3, rx=5)) + parted(colour)


def swept(colour):
    short = "M-30 -130C-96 -128 -118 -60 -102 -10Q-98 20 -86 40Q-88 -40 -40 -84Z"
    d = (
        "M-44 -88Q-66 -128 -24 -142C60 -158 124 -90 108 -10Q104 24 88 48Q92 0 78 -26Q76 -16 78 -8Q58 -50 22 -58"
        "Q28 -48 38 -42Q-20 -50 -44 -88Z"
    )
    strands = "M-34 -100Q-10 -70 24 -60", "M-30 -114Q50 -96 78 -28", "M0 -132Q92 -106 98 -16"
    side = _tress(short, colour, ["M-52 -110Q-98 -70 -94 0"])
    return side + _tress(d, colour, strands, ["M-24 -124Q30 -120 66 -84", "M-22 -98Q10 -80 40 -74"])


def choppy(colour):
    d = (
        "M0 -134C80 -134 116 -80 106 -10Q102 34 82 62Q92 0 76 -46Q70 -40 68 -32Q48 -46 40 -74Q30 -48 6 -34"
        "Q10 -52 4 -72Q-10 -50 -34 -44Q-30 -58 -34 -74Q-52 -46 -78 -36Q-92 10 -82 62Q-102 34 -106 -10"
        "C-116 -80 -80 -134 0 -134Z"
    )
    strands = "M20 -124Q40 -100 40 -70", "M0 -122Q6 -96 4 -68", "M-18 -124Q-34 -100 -34 -70", "M46 -116Q76 -84 77 -42"
    return _tress(
        d, colour, strands, ["M-84 -56Q-72 -88 -46 -100", "M-24 -72Q-20 -92 -10 -102", "M20 -66Q24 -84 18 -102"]
    )


def rolled(colour):
    d = "M0 -66Q-8 -140 44 -136C100 -130 116 -60 94 4Q90 -40 66 -60Q36 -84 0 -66Z"
    strands = "M8 -74Q14 -116 44 -124", "M34 -78Q48 -108 72 -108", "M64 -66Q78 -84 94 -76"
    return both(_tress(d, colour, strands, ["M20 -84Q28 -108 52 -116", "M52 -78Q64 -96 82 -94"]))


def blunt(colour):
    d = symmetric("M0 -136C80 -136 114 -84 112 -10L114 128L84 146Q92 40 80 -48Q40 -56 0 -44")
    strands = both(*(sliver(s, 4, shade(colour, 0.6)) for s in ("M20 -122Q40 -90 38 -50", "M60 -110Q104 -50 98 130")))
    sheen = sliver("M-88 -68Q0 -122 88 -68", 13, svg.mix(colour, "#b8d8ff", 0.4))
    return form(d, colour, sheen, strands, depth=6, outline=3.2)
