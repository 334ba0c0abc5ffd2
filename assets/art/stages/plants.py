"""Plants as something very small sees them. Each grows from its origin."""

from ..svg import circle, curve, ellipse, light, linear, mix, path, shade
from .brush import discs, edge, flat, limb, oval, pick, polar, put, scatter, stroke, toned

STALK = "#5fae4c"


def blade(height, lean, width, colour, line=2):
    """A blade of grass whose tip hangs `lean` to the side."""
    half, bend, knee = width / 2, lean * 0.1, -height * 0.72
    right = f"Q{bend + width:.1f} {knee:.1f} {half:.1f} 0Z"
    tip = f"{lean:.1f} {-height:.1f}"
    whole = f"M{-half:.1f} 0Q{bend - width:.1f} {knee:.1f} {tip}{right}"
    fill = linear(light(colour, 0.3), (0.5, colour), shade(colour, 0.25))
    fold = path(f"M0 0Q{bend:.1f} {knee:.1f} {tip}{right}", "#123a3a", fill_opacity=0.2)
    return path(whole, fill, line, edge(colour)) + fold


def sward(seed, count, area, height, colours, line=2):
    """A stand of grass rooted in an area."""
    return "".join(
        put(
            blade(
                height * (0.5 + chance / 2),
                height * (chance * 37 % 1 - 0.5) * 0.7,
                height * 0.062,
                pick(colours, chance),
                line,
            ),
            x,
            y,
        )
        for x, y, chance in scatter(seed, count, *area)
    )


def leaf(colour, line=1.5):
    """100 long, pointing up."""
    veins = stroke("M0 0V-84M0 -22L-15 -38M0 -22L15 -38M0 -46L-12 -60M0 -46L12 -60", light(colour, 0.35), 1.5)
    return toned("M0 0C-36 -20 -26 -70 0 -100C26 -70 36 -20 0 0Z", colour, 7, veins, line=line)


def _stem(height, lean, width):
    d = limb([(0, 0), (lean * 0.1, -height * 0.4), (lean * 0.45, -height * 0.75), (lean, -height)], width, width * 0.6)
    leaves = "".join(
        put(leaf(STALK, 1), lean * 0.04, -height * up, width / 9, turn) for up, turn in ((0.2, -48), (0.3, 52))
    )
    return leaves + toned(d, STALK, width * 0.3, line=width / 9)


def daisy(height, lean, size, petals="#fffaf0", heart="#ffc533"):
    petal = "M0 -16C-20 -50 -18 -100 0 -100C18 -100 20 -50 0 -16Z"
    head = "".join(put(flat(petal, shade(petals, 0.16), 1.2), 0, 0, 0.94, i * 36 + 18) for i in range(10))
    head += "".join(
        put(toned(petal, petals, 2, stroke("M0 -30V-62", shade(petals, 0.15), 1.5), line=0.7), 0, 0, 1, i * 36)
        for i in range(10)
    )
    seeds = path(discs((*polar(i * 137.5, 4.6 * i**0.5), 1.6) for i in range(32)), shade(heart, 0.25))
    head += toned(oval(0, 0, 30, 30), heart, 6, seeds, line=1)
    return _stem(height, lean, size * 0.13) + put(head, lean, -height, size / 100)


def bluebell(colour="#7f7be6"):
    """700 tall, nodding to the right."""
    cup = "M0 0C-34 0 -34 40 -38 66Q-44 82 -56 86Q-34 98 -22 82Q0 108 22 82Q34 98 56 86Q44 82 38 66C34 40 34 0 0 0Z"
    bell = toned(cup, colour, 12, stroke("M-8 14Q-20 44 -20 78M8 14Q20 44 20 78", shade(colour, 0.25), 2))
    stem = toned(limb([(0, 0), (-10, -300), (30, -560), (130, -690), (250, -690), (320, -630)], 18, 6), STALK, 4)
    spots = ((44, -580, 1.1, -24), (130, -686, 1.05, -8), (240, -690, 0.9, 4), (320, -634, 0.7, -16))
    return stem + "".join(put(bell, *spot) for spot in spots)


def clover(colour, line=1.5):
    """150 tall."""
    mark = stroke("M-16 -30L0 -20L16 -30", light(colour, 0.45), 3.5)
    lobe = toned("M0 0C-46 -24 -28 -68 0 -48C28 -68 46 -24 0 0Z", colour, 5, mark, line=line)
    stem = flat(limb([(0, 0), (-7, -50), (4, -100)], 7, 4), colour, line)
    return stem + "".join(put(lobe, 4, -100, 1, turn) for turn in (-105, 115, 5))


def toadstool(colour, line=1.5):
    """130 tall."""
    stalk = toned("M-20 0Q-10 -40 -13 -76H13Q12 -40 22 0Q0 7 -20 0Z", "#f4e3c1", 9, line=line)
    gills = flat(oval(0, -72, 60, 11), "#c9a58e", line)
    spots = ((-34, -97, 10, 8), (2, -114, 12, 8), (32, -93, 9, 8), (-4, -88, 6, 5), (-56, -80, 5, 4))
    marks = path("".join(oval(*spot) for spot in spots), "#fff3dc")
    return gills + stalk + toned("M-66 -72C-60 -146 60 -146 66 -72Q0 -84 -66 -72Z", colour, 9, marks, line=line)


def fern(colour):
    """A fan of fronds, 110 tall."""
    spine = [(i * i * 0.42, -i * 11 + i * i * 0.12) for i in range(12)]
    pairs = "".join(
        put(
            ellipse(0, 0, 19 - i * 1.4, 4.4, mix(colour, light(colour), i / 12), 0.8, shade(colour, 0.4)),
            x,
            y,
            1,
            i * 4,
        )
        for i, (x, y) in enumerate(spine[2:], 2)
    )
    frond = pairs + stroke(curve(spine), shade(colour, 0.35), 1.5)
    return "".join(put(frond, 0, 0, 1, turn * side, side < 0) for turn in (38, 2) for side in (1, -1))


def ladybird():
    """100 long, walking to the right."""
    legs = stroke("M-24 -8l-8 10M0 -8l-2 10M22 -8l8 10M52 -26q8 -16 20 -14", "#2d2440", 3)
    spots = path(discs([(-24, -26, 8), (2, -42, 8), (20, -20, 7), (-4, -14, 5)]), "#2d2440")
    head = circle(42, -18, 15, "#2d2440") + circle(48, -21, 4, "#ffffff")
    return (
        legs
        + head
        + toned("M-44 -7C-44 -70 40 -70 40 -7Z", "#e8402f", 6, spots, stroke("M-28 -40q8 -9 18 -11", "#ffffff", 3, 0.7))
    )


def snail():
    """130 long, creeping to the left."""
    body = toned("M60 0H-52C-74 -4 -72 -52 -54 -52C-38 -52 -42 -22 -24 -20Q40 -20 60 0Z", "#e8d3a2", 5, line=1.2)
    eyes = stroke("M-60 -50l-8 -20M-50 -50l3 -21", "#8a7358", 2.5) + path(
        discs([(-68, -71, 3.5), (-47, -72, 3.5)]), "#2d2440"
    )
    whorl = stroke(curve([polar(i * 50, 38 - i * 2.1) for i in range(18)]), "#8a4a2d", 2.5)
    return eyes + body + put(toned(oval(0, 0, 41, 39), "#dd8f45", 8, whorl, line=1.2), 6, -50)


def trunk(seed, width, height, bark):
    """The bole of a great tree, with its roots and two boughs."""
    half = width / 2
    left = [
        (-half * 2.1, 0),
        (-half * 1.25, -width * 0.45),
        (-half, -height * 0.42),
        (-half * 0.85, -height * 0.7),
        (-half * 1.1, -height),
    ]
    right = [(-x * 0.95 + half * 0.1 * i % 20, y) for i, (x, y) in enumerate(left)]
    d = curve(left) + "L" + curve(right[::-1])[1:] + "Z"
    for side, up in ((-1, 0.55), (1, 0.64)):
        y = -height * up
        d += limb(
            [(0, y), (side * width * 0.8, y - height * 0.12), (side * width * 1.35, y - height * 0.38)],
            width * 0.42,
            width * 0.14,
        )
    furrows = "".join(
        limb(
            [
                (x, y),
                (x + width * 0.03, y - height * 0.07),
                (x - width * 0.02, y - height * 0.15),
                (x, y - height * 0.24),
            ],
            width * 0.035,
            0,
        )
        for x, y, _ in scatter(seed, 22, -half, -height * 0.8, half, 0)
    )
    return toned(d, bark, width * 0.2, path(furrows, shade(bark, 0.35)), line=2.5)
