"""The runners on sale: eight everyday looks, five for summer and five for halloween."""

from ..objects.toon import (
    BLUE, CREAM, GOLD, GREEN, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL, STRAW, TEAL, WHITE, WOOD,
    ball, dots, gem, mark, oval, pumpkin, solid, star, tube,
)
from ..svg import INK, circle, ellipse, path, place, rect
from .rig import Look
from .wardrobe import beard, belt, brim, cape, dome, hair, hood, long_ear, moustache, plume, pole, stripes, tail

FAIR, TAN, BROWN, GOBLIN = "#ffd7b0", "#eab07c", "#b9784e", "#a5dd6a"
LEATHER, GINGER, LEMON = "#7a4a2b", "#e2682a", "#ffe45c"

EVERYDAY = {
    # The recruit: kettle hat and spear.
    "guard_a": Look(
        FAIR, BLUE, CREAM, LEATHER,
        hair(WOOD) + ball(0, -40, 4, GOLD) + dome(STEEL, 38) + brim(STEEL) + dots(GOLD, 2, (-14, -22), (14, -24)),
        rect(-2, 0, 14, 44, WHITE) + star(5, 14, 7, GOLD, 1.5) + belt(),
        pole(solid("M0 -26Q12 -6 0 3Q-12 -6 0 -26Z", STEEL) + solid("M2 5L20 10L2 17Z", RED, 2)),
    ),
    # The sergeant: plumed helm, breastplate and halberd.
    "guard_b": Look(
        TAN, RED, NIGHT, STEEL,
        plume(RED, 2, -33, 8) + hood(STEEL) + tube("M-12 -12Q10 -22 29 -10", GOLD, 4) + moustache("#5a3524"),
        oval(4, 11, 17, 16, STEEL, 2) + belt(),
        pole(solid("M-3 -8L0 -24L3 -8L17 -15Q27 0 17 14L3 6H-3Z", STEEL)),
        back=cape(GOLD),
    ),
    # The archer: feathered cap, braid and bow.
    "guard_c": Look(
        BROWN, GREEN, STRAW, LEATHER,
        tube("M-24 0Q-38 8 -34 24", NIGHT, 7) + hair(NIGHT) + plume(LEMON, -8, -26, 30)
        + solid("M-32 -8Q-24 -44 -2 -40Q14 -34 37 -13Z", GREEN) + mark("M-26 -15L26 -17", GOLD, 3),
        mark("M-14 0L18 28", LEATHER, 6) + belt(),
        mark("M-6 -36V34", CREAM, 1.5) + tube("M-6 -36Q18 0 -6 34", WOOD, 4),
        back=tube("M-30 8L-39 -4", RED, 7) + tube("M-19 28L-30 8", WOOD, 10),
    ),
    # Wistrel, a long-eared courier: flying cap, goggles and a sealed letter.
    "wistrel_a": Look(
        FAIR, ORANGE, TEAL, LEATHER,
        hair("#f7f0ff") + long_ear(FAIR) + place(dome(WOOD, 32), y=-6) + tube("M-27 -19L26 -23", LEATHER, 3)
        + "".join(ball(x, -25, 9, GOLD) + ball(x, -25, 5, "#9ff0ff", 1.5) for x in (0, 18)),
        mark("M16 0L-16 32", CREAM, 5) + dots(GOLD, 2.2, (11, 18), (11, 28)),
        solid("M-4 -24H26V-3H-4Z", WHITE) + mark("M-4 -24L11 -11L26 -24") + ball(11, -11, 4, RED, 1),
        back=solid("M-8 -3Q-30 -4 -50 10L-42 14L-46 23Q-26 10 -8 8Z", TEAL),
        front=tube("M-14 2Q0 9 14 2", TEAL, 7),
    ),
    # Wistrel as a stargazer's apprentice.
    "wistrel_b": Look(
        FAIR, PURPLE, WHITE, GOLD,
        hair("#f7f0ff") + long_ear(FAIR) + solid("M-22 -14Q-18 -36 -34 -44Q6 -60 22 -17Z", PURPLE)
        + brim(BLUE) + star(0, -32, 8),
        mark("M6 0V44M-24 37Q0 44 24 37", GOLD, 5) + star(-5, 26, 4, WHITE, 0),
        pole(star(0, -8, 15, LEMON, 3), 34),
        back=cape(BLUE),
    ),
    # Kovra, a smith from the north.
    "kovra_a": Look(
        TAN, "#2fa6b8", RED, CREAM,
        tube("M-25 2Q-36 14 -30 30", GINGER, 9) + hair(GINGER)
        + solid("M-22 -18Q-46 -24 -37 -48Q-32 -32 -16 -30ZM20 -20Q42 -28 33 -50Q28 -34 14 -31Z", CREAM)
        + place(dome(GOLD, 30), y=-6) + tube("M-28 -14L27 -17", LEATHER, 4),
        solid("M-6 6H14L18 44H-10Z", LEATHER, 2) + belt(RED),
        pole(solid("M-11 -16H21V6H-11Z", STEEL) + mark("M-4 -15V5M14 -15V5", GOLD, 3), 24),
        front=tube("M-16 2Q0 10 16 2", CREAM, 8),
    ),
    # Jastro, the court's fool.
    "jastro_a": Look(
        FAIR, PINK, LEMON, PURPLE,
        solid("M-4 -16Q6 -58 36 -36Q22 -34 27 -12Z", TEAL) + solid("M-28 -8Q-26 -28 -44 -24Q-22 -60 6 -16Z", PINK)
        + tube("M-27 -9Q0 -18 26 -12", LEMON, 4) + ball(-44, -20, 5, GOLD) + ball(36, -34, 5, GOLD)
        + ball(12, 9, 4, RED, 1.5),
        path("M2 0H24V22H2ZM-24 22H2V46H-24Z", TEAL),
        tube("M0 0L12 -34", LEATHER, 4) + oval(0, 8, 12, 15, GOLD) + circle(2, 8, 4, INK),
        front=solid("M-18 0L-15 13L-6 6L1 15L8 6L17 12L17 0Z", WHITE, 2),
    ),
    # Quarn, a goblin miner with a candle on his hat.
    "quarn_a": Look(
        GOBLIN, GINGER, BLUE, LEATHER,
        long_ear(GOBLIN) + beard(WHITE) + dome(LEMON, 32) + brim(LEMON, 32) + solid("M6 -20V-38H16V-20Z", CREAM)
        + solid("M11 -53Q22 -40 11 -39Q2 -41 11 -53Z", ORANGE, 2),
        rect(-24, 20, 48, 26, BLUE, 2) + mark("M-8 0V20M12 0V20", BLUE, 5),
        pole(solid("M-16 6Q2 -18 26 8Q2 -2 -16 6Z", STEEL), 36),
        back=oval(-27, 20, 14, 16, STRAW),
    ),
}

SUMMER = {
    # Straw hat, flowered shirt and an ice cream.
    "guard_esummer_a": Look(
        FAIR, TEAL, WHITE, ORANGE,
        hair(WOOD) + place(dome(STRAW, 38), scale=0.85, y=-6) + mark("M-21 -21L21 -23", RED, 6) + brim(STRAW, 44),
        "".join(star(x, y, 6, WHITE, 0) + circle(x, y, 2, PINK) for x, y in ((8, 12), (-4, 28), (14, 32))),
        solid("M-7 -18H13L2 8Z", STRAW) + ball(3, -24, 11, PINK) + ball(4, -38, 9, CREAM) + ball(5, -49, 3, RED, 2),
    ),
    # Melon helmet, bathing suit and life ring.
    "guard_esummer_b": Look(
        TAN, WHITE, RED, TAN,
        dome(GREEN, 40) + mark("M-16 -12Q-16 -30 -6 -38M0 -12V-38M16 -13Q16 -30 6 -38", "#1f7a3c", 4)
        + tube("M-28 -10L27 -12", RED, 4) + moustache("#5a3524"),
        stripes(BLUE),
        pole(solid("M0 -14H25L18 -4L25 6H0Z", RED)),
        front=tube("M-23 27Q0 38 23 27", ORANGE, 12) + mark("M-9 27v9M11 27v9", WHITE, 5),
    ),
    # Dark glasses, a flower and a surfboard.
    "guard_esummer_c": Look(
        BROWN, LEMON, PINK, WHITE,
        ball(-12, -31, 12, NIGHT) + hair(NIGHT) + star(-20, -13, 12, PINK, 2, waist=0.7) + circle(-20, -13, 3, LEMON)
        + path("M-7 -5H27Q27 9 18 8Q12 7 11 0Q9 9 1 8Q-7 7 -7 -5Z", INK) + mark("M-2 2l4 -4M16 2l4 -4", TEAL),
        mark("M-24 28q6 -8 12 0t12 0t12 0t12 0", TEAL, 6),
        solid("M6 -66Q32 -20 16 40H-4Q-20 -20 6 -66Z", WHITE) + mark("M6 -56V37", RED, 6),
    ),
    # A sailor with a shrimping net.
    "wistrel_esummer_a": Look(
        FAIR, WHITE, BLUE, RED,
        hair("#f7f0ff") + long_ear(FAIR) + ball(-2, -42, 6, RED) + oval(-2, -29, 30, 11, WHITE)
        + tube("M-22 -19Q0 -23 21 -20", BLUE, 5),
        path("M-22 0L4 20L22 0Z", BLUE) + solid("M4 16L-3 29H11Z", RED, 2),
        pole(oval(4, -10, 13, 15, "#bff3ff") + star(4, -9, 9, ORANGE), 34),
    ),
    # A diver with flippers, snorkel and trident.
    "quarn_esummer_a": Look(
        GOBLIN, BLUE, BLUE, LEMON,
        hood(ORANGE) + long_ear(GOBLIN) + beard(WHITE) + rect(-8, -10, 37, 20, "#9ff0ff55", 3, rx=9)
        + tube("M4 17Q-16 20 -16 0V-40q0 -7 -8 -6", PINK, 4),
        mark("M-24 34H24", LEMON, 6),
        pole(tube("M-9 -14Q-10 2 0 2Q11 2 10 -14M0 2V-20", GOLD, 3), 44, GOLD),
        back=tube("M-26 8V28", LEMON, 15),
    ),
}

HALLOWEEN = {
    # A pumpkin for a helmet, and a pitchfork.
    "guard_ehalloween_a": Look(
        STRAW, GREEN, PURPLE, LEATHER,
        place(pumpkin(), x=2, y=-3),
        rect(2, 10, 11, 11, ORANGE, 1.5) + belt(STRAW),
        pole(tube("M-6 -20V0H10V-20M2 0V-20", STEEL, 2)),
        back=cape(PURPLE), has_face=False,
    ),
    # A skeleton suit under a pirate's hat.
    "guard_ehalloween_b": Look(
        "#f6f2e6", NIGHT, WHITE, RED,
        solid("M-38 -8Q-24 -18 -18 -38Q0 -48 18 -38Q24 -20 36 -13Q0 -18 -38 -8Z", RED) + ball(0, -30, 7, WHITE, 1.5)
        + dots(INK, 1.8, (-2.5, -30), (3, -30)) + circle(2, 1, 8, INK) + mark("M-20 -8L2 0M7 13v6M12 14v6"),
        mark("M4 2V36M-8 10H16M-8 18H16M-5 26H13", WHITE, 3.5),
        solid("M-3 -6Q0 -34 16 -54Q22 -26 5 -6Z", STEEL) + tube("M-7 -7H10", GOLD, 3),
    ),
    # A cat, with a pail for sweets.
    "guard_ehalloween_c": Look(
        BROWN, PURPLE, ORANGE, WHITE,
        solid("M-28 -16L-27 -47L-4 -29ZM6 -30L25 -47L27 -14Z", PINK) + hood(PURPLE)
        + mark("M-2 11l-12 -2M-2 14l-11 4M22 10l11 -3M22 13l11 3", WHITE, 1.5),
        ellipse(6, 24, 10, 15, CREAM),
        mark("M-9 14Q2 -14 13 14") + place(pumpkin(), x=2, y=20, scale=0.48),
        back=tail(PURPLE), front=tube("M-13 3Q0 8 13 3", RED, 3) + ball(5, 9, 4, GOLD, 2),
    ),
    # A vampire with bat's wings and a candle.
    "wistrel_ehalloween_a": Look(
        "#e6defa", RED, NIGHT, WHITE,
        hair(NIGHT) + long_ear("#e6defa") + solid("M-16 -24L-19 -50H17L15 -24Z", NIGHT) + mark("M-14 -31H13", RED, 5)
        + tube("M-25 -23H24", NIGHT, 3) + path("M6 15l2 6l3 -5M13 16l3 5l1 -7", WHITE, 1),
        path("M-4 0L5 26L14 0Z", WHITE) + gem(5, 10, 5, TEAL),
        solid("M-3 -6V-28H7V-6Z", CREAM) + solid("M2 -46Q14 -30 2 -29Q-8 -31 2 -46Z", GOLD, 2),
        back=solid("M-8 6Q-30 -14 -56 4Q-46 12 -49 26Q-37 20 -33 34Q-24 24 -10 32Z", PURPLE),
    ),
    # A mummy with a crook.
    "quarn_ehalloween_a": Look(
        GOBLIN, CREAM, CREAM, STRAW,
        hood(CREAM) + long_ear(GOBLIN) + tube("M-16 14Q6 22 24 14", CREAM, 8)
        + mark("M-28 -14L14 -29M-18 -27L24 -16", WOOD, 1.5) + gem(6, -28, 9, TEAL),
        mark("M-22 6L22 14L-22 22L22 30L-22 38", WOOD, 1.5),
        pole(tube("M0 0C-2 -24 22 -22 17 -3", GOLD, 4), 40, GOLD),
        back=tube("M-12 8q-14 12 -22 4t-14 6M-14 26q-12 12 -26 8", CREAM, 4),
    ),
}

SKINS = EVERYDAY | SUMMER | HALLOWEEN
