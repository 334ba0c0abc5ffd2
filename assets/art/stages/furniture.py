"""The witch's belongings. Each stands on its origin."""

from ..svg import circle, clipped, ellipse, light, linear, path, place, shade
from .brush import arch, block, cast_shadow, discs, flat, glow, limb, oval, pick, put, scatter, stroke, toned, wash
from ..sprite import Box
from .heavens import clouds, moon, sparkle, stars

WOOD = "#7d4c3c"
BRASS = "#e6b44a"
BINDINGS = ("#b8405a", "#2f8a8a", "#5a56b8", "#d98a3a", "#4f8a4c")
BREWS = ("#6fe6a0", "#ff7fb8", "#5fd0f0", "#ffc04a")
FLASKS = (
    "M-11 -112V-80C-62 -62 -52 0 -22 0H22C52 0 62 -62 11 -80V-112Z",
    "M-10 -112V-76L-42 -12Q-46 0 -32 0H32Q46 0 42 -12L10 -76V-112Z",
    "M-11 -112V-96Q-27 -92 -27 -76V-8Q-27 0 -18 0H18Q27 0 27 -8V-76Q27 -92 11 -96V-112Z",
)


def potion(kind):
    """125 tall."""
    brew = BREWS[kind % len(BREWS)]
    inside = path(block(-60, -54, 120, 60), linear(light(brew), brew, shade(brew))) + ellipse(
        0, -54, 50, 4, light(brew, 0.6)
    )
    inside += path(discs([(8, -20, 4), (-6, -34, 3), (13, -40, 2)]), light(brew, 0.7)) + stroke(
        "M-17 -46Q-23 -30 -20 -14", "#ffffff", 4, 0.6
    )
    cork = flat(block(-8, -126, 16, 16), "#c08a56") + flat(oval(0, -111, 15, 4), "#cfc8ee")
    return glow(0, -36, 100, brew, 0.4) + toned(FLASKS[kind % len(FLASKS)], "#a9a0d6", 5, inside, line=1.5) + cork


def book(width, thickness, colour):
    """Lying down with its spine to the viewer."""
    half = width / 2
    d = f"M{-half} 0q-10 {-thickness / 2} 0 {-thickness}H{half}q10 {thickness / 2} 0 {thickness}Z"
    bands = stroke(
        "".join(f"M{half * along} 0v{-thickness}" for along in (-0.8, -0.7, 0.7, 0.8)), BRASS, thickness * 0.08
    )
    label = flat(block(-half * 0.4, -thickness * 0.76, half * 0.8, thickness * 0.5), shade(colour, 0.4), 1)
    return toned(d, colour, thickness * 0.2, bands, label, put(sparkle(thickness * 0.2, BRASS), 0, -thickness / 2))


def book_pile(seed, count):
    """300 wide and 60 tall for each book."""
    return cast_shadow(10, 0, 190) + "".join(
        put(book(300 - i * 18, 58, BINDINGS[(seed + i) % len(BINDINGS)]), (seed + i) * 23 % 40 - 20, -60 * i)
        for i in range(count)
    )


def candle():
    """130 tall."""
    drips = path("M-20 -86H20V-62q-5 10 -9 0v-8q-5 -6 -8 2v18q-5 9 -9 0v-20q-6 -6 -14 2Z", "#fffaf0")
    flame = path("M0 -128C16 -106 12 -90 0 -90C-12 -90 -14 -106 0 -128Z", "#ffb43c") + ellipse(
        0, -100, 4.5, 9, "#fffbe0"
    )
    wax = toned(block(-16, -84, 32, 80), "#f0d9b0", 8, drips, line=1.3)
    return (
        glow(0, -104, 170, "#ffc86a", 0.55) + wax + flame + toned("M-34 -10H34Q28 2 0 2T-34 -10Z", BRASS, 4, line=1.3)
    )


def shelf(seed, width):
    """A wall shelf that runs right from its origin, with books at one end and potions at the other."""
    things = "".join(
        put(book(130 + i * 17 % 40, 34, BINDINGS[(seed + i) % 5]), 60 + i * 38, -69 - i * 17 % 40 / 2, 1, -90)
        for i in range(4)
    )
    things += "".join(put(potion(seed + i), x, 0, 0.95 - i % 2 * 0.2) for i, x in enumerate(range(240, width - 30, 84)))
    brackets = "".join(toned(f"M{x} 20h44q-4 36 -26 40v22h-18Z", shade(WOOD, 0.15), 5) for x in (40, width - 84))
    return things + brackets + toned(block(0, 0, width, 22), WOOD, 7)


def window():
    """380 wide and 500 tall, with the night outside and curtains."""
    pane, area = arch(0, 0, 380, 500), Box(-200, -510, 200, 0)
    night = wash(area, -510, 0, "#1c2466", "#3f5cb8", "#8fb0e6") + stars(2, 30, *area) + put(moon(66), -62, -340)
    night += clouds([(90, -170, 260), (-110, 4, 360)], "#b9c8f4", "#7f92d8")
    bars = pane + "M0 0V-500M-190 -130H190M-190 -290H190"
    folds = stroke("M-250 -530Q-246 -300 -274 -150L-262 40M-200 -530Q-196 -320 -258 -160", "#6f1f4a", 7, 0.6)
    drape = toned("M-300 -540H-110Q-130 -290 -244 -150Q-206 -60 -214 50Q-260 66 -300 50Z", "#b23a6a", 14, folds)
    drape += flat("M-304 -166Q-270 -150 -238 -164V-140Q-270 -126 -304 -142Z", BRASS)
    frame = stroke(bars, shade(WOOD, 0.6), 20) + stroke(bars, WOOD, 14) + toned(block(-226, 0, 452, 30), WOOD, 9)
    rod = toned(block(-320, -552, 640, 16) + discs([(-326, -544, 17), (326, -544, 17)]), BRASS, 5)
    return glow(0, -250, 520, "#9fb8ff", 0.35) + clipped(pane, night) + frame + drape + place(drape, mirror=True) + rod


def cauldron():
    """400 wide, on the boil."""
    brew, iron = BREWS[0], "#4a4466"
    flames = "M-110 0Q-140 -50 -96 -90Q-84 -50 -60 -60L0 -110L60 -60Q84 -50 100 -94Q140 -46 110 0Z"
    fire = glow(0, -30, 280, "#ff9a3c", 0.6, 0.6) + path(flames, "#ff7a2f") + put(path(flames, "#ffd65a"), 0, 0, 0.62)
    feet = "".join(
        toned(limb([(side * 110, -110), (side * 150, -50), (side * 146, 0)], 56, 26), iron, 8) for side in (-1, 1)
    )
    shine = stroke("M-150 -250Q-176 -190 -140 -130", "#b9b4e0", 10, 0.5) + put(sparkle(44, BRASS), 0, -170)
    pot = toned("M-150 -320C-260 -220 -190 -56 0 -56C190 -56 260 -220 150 -320Z", iron, 34, shine, line=3)
    rim = toned("M-170 -346H170a19 19 0 0 1 0 38H-170a19 19 0 0 1 0 -38Z", light(iron, 0.12), 9, line=3)
    froth = discs((x, -350, 22 + x * 7 % 17) for x in range(-130, 131, 37)) + arch(-70, -340, 30, 20)
    froth += "M-100 -346H-40V-300q-9 14 -18 0v-8q-6 -10 -12 0v40q-12 18 -24 0Z"
    bubbles = "".join(
        circle(x, y, 8 + 16 * chance, brew, 2.5, light(brew), fill_opacity=0.35)
        for x, y, chance in scatter(3, 8, -110, -590, 110, -410)
    )
    return (
        cast_shadow(0, 0, 230)
        + glow(0, -380, 330, brew, 0.45)
        + fire
        + feet
        + pot
        + rim
        + toned(froth, brew, 7)
        + bubbles
    )


def stool():
    """420 wide and 430 tall."""
    legs = toned(block(-150, -170, 300, 26), shade(WOOD, 0.15), 8)
    for side in (-1, 1):
        legs += toned(limb([(side * 130, -400), (side * 152, -200), (side * 176, 0)], 54, 38), WOOD, 14)
    seat = toned("M-196 -430H196a24 24 0 0 1 0 48H-196a24 24 0 0 1 0 -48Z", light(WOOD, 0.1), 12)
    return cast_shadow(10, 0, 240) + legs + seat


def cat(fur="#3a3158"):
    """Sitting, 270 tall, and watching the floor with interest."""
    tail = toned(limb([(60, -20), (130, -10), (160, 60), (130, 130), (156, 176)], 34, 20), fur, 7)
    body = toned(
        "M-70 0C-100 -60 -70 -130 -44 -160H40C100 -110 116 -30 80 0Z",
        fur,
        18,
        stroke("M-30 0V-60M12 0V-60", shade(fur, 0.6), 3),
    )
    head = toned("M-74 -196L-78 -278L-30 -242Q-6 -248 18 -242L66 -278L62 -196C76 -118 -88 -118 -74 -196Z", fur, 10)
    face = path("M-68 -258L-44 -238L-66 -222ZM56 -258L32 -238L54 -222ZM-13 -174H1L-6 -165Z", "#e68aa8")
    for x in (-36, 24):
        face += ellipse(x, -194, 18, 15, "#ffe05a") + ellipse(x + 4, -190, 5, 11, "#1d1433")
    face += stroke(
        "M-6 -165q-6 11 -16 4M-6 -165q6 11 16 4M-46 -168l-52 -6M-46 -160l-48 10M34 -168l52 -6M34 -160l48 10",
        "#b9b4e0",
        2,
    )
    return tail + body + head + face


def broom():
    """900 tall."""
    straws = stroke("".join(f"M{x * 0.3} -250Q{x * 0.9} -130 {x} 0" for x in range(-80, 81, 20)), "#9a6a2f", 3)
    head = toned(
        "M-26 -270C-80 -190 -96 -90 -100 0l30 -10l20 12l26 -10l26 10l24 -10l24 10l20 -12L100 0C96 -90 80 -190 26 -270Z",
        "#dcae58",
        18,
        straws,
    )
    handle = toned(limb([(0, -250), (-8, -480), (10, -700), (-4, -900)], 26, 20), light(WOOD, 0.15), 7)
    return handle + head + toned(block(-46, -246, 92, 26), BINDINGS[0], 7)


def yarn(colour):
    """A ball 120 across, with a loose end."""
    turns = "".join(f"M-70 {y}Q0 {y - 36} 70 {y + 24}" for y in range(-124, 0, 14))
    across = "".join(f"M{x} 6Q{x - 34} -50 {x + 14} -126" for x in range(10, 70, 13))
    wound = (
        stroke(turns, shade(colour, 0.3), 2.5)
        + stroke(across, shade(colour, 0.35), 13)
        + stroke(across, shade(colour, 0.08), 9)
    )
    end = stroke("M-20 -4C-90 10 -110 -22 -150 -8S-210 6 -240 -4", colour, 5)
    return cast_shadow(8, 0, 70) + end + toned(oval(0, -60, 60, 60), colour, 12, wound)


def button(colour):
    """Lying flat, 100 across."""
    holes = path("".join(oval(x, y, 5, 2) for x in (-10, 10) for y in (-16, -8)), shade(colour, 0.5))
    face = path(oval(0, -12, 50, 18), colour) + path(oval(0, -12, 37, 12), None, 2.5, shade(colour, 0.2))
    return path(oval(0, -5, 50, 18), shade(colour, 0.3)) + face + holes


def herbs(chance):
    """A bunch hung up to dry, 200 below its origin."""
    colour = pick(("#6f9a5c", "#9a7fd0", "#c98a4a"), chance)
    sprig = toned(
        "M0 0C-20 40 -16 84 0 112C16 84 20 40 0 0Z", colour, 5, stroke("M0 0V96", shade(colour, 0.35), 2), line=1.3
    )
    bunch = "".join(put(sprig, 0, 90, 1 - abs(turn) / 160, turn) for turn in (-32, 32, -15, 15, 0))
    return stroke("M0 0V92", "#d9c4a0", 2.5) + bunch + flat(block(-8, 88, 16, 10), BINDINGS[0])
