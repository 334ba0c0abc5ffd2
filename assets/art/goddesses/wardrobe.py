"""What everyone wears: the 18 costumes of `cast.GODDESSES`, and the six candidates of the vote."""

from typing import NamedTuple

from .. import cast, svg
from ..cast import Line
from ..footwear.pen import tiled
from . import garments as cut
from . import hair, hats, props
from . import head as face
from .brush import GOLD, WHITE, blossom, frond, twinkle
from .head import Look, Mood


class Costume(NamedTuple):
    look: Look
    mood: Mood
    hat: str
    cloth: str
    sleeve: str
    trim: str
    front: str  # drawn on the bodice
    collar: str
    skirt: str = ""  # its colour, when that is not `cloth`
    hem: str = "plain"  # a key of garments.HEMS; none for trousers
    pattern: str = ""
    cape: str = ""
    glove: str = ""
    prop: str = ""
    inset: str = ""  # the colour of a panel down the front of the skirt
    peplum: str = ""  # hangs from the belt


ELF = Look(cast.ELF, hair.long, hair.braided, "#d9706a", long_ears=True)
RHOSA = Look(cast.RHOSA, hair.mane, hair.swept, "#a8483f", face.SCAR)
YEMBI = Look(cast.YEMBI, hair.bunches, hair.choppy, "#d9527e", face.FRECKLES)
ORESSA = Look(cast.ORESSA, hair.piled, hair.rolled, "#c2284e", face.BEAUTY_SPOT)
ZEFA = Look(cast.ZEFA, hair.long, hair.blunt, "#5e2f5e", face.STAR_MARKS)


def _printed(motif, across=76, down=62):
    return tiled(motif, (-500, -240, 500, 420), across, down)


STARRY = _printed(twinkle("#ffe9a0", 11))
STRIPED = "".join(svg.path(f"M{x / 3} -130L{x} 420", None, 11, GOLD) for x in range(-720, 721, 80))
PATCHED = _printed(svg.rect(-24, -24, 48, 48, "#7443b8", 2.5) + svg.rect(24, 0, 44, 44, "#7fa848", 2.5), 140, 84)


def _costumes():
    """One entry for each goddess: a function of her three colours."""
    return (
        lambda main, second, trim: Costume(
            ELF, face.CALM, hats.circlet(trim, "#5fe0a0"), main, "#e9e2c2", trim,
            cut.laced(second, trim), cut.capelet("#2c6e48", trim), hem="dagged", cape="#2c6e48", prop=props.bow(second),
            peplum=cut.pouches(second, "#5fe0a0")),
        lambda main, second, trim: Costume(
            ELF, face.HAUGHTY, hats.crown(trim, "#4fd6b8"), main, main, trim,
            cut.frogged(second, trim), cut.epaulettes(trim, second), pattern=_printed(twinkle(trim, 8)), cape=second,
            prop=props.staff(trim, "#4fd6b8"), inset=second),
        lambda main, second, trim: Costume(
            ELF, face.COLD, hats.fur_cap(main, second), main, main, second,
            cut.frogged(main, trim), cut.fur_collar(second), hem="fur", pattern=_printed(twinkle(second, 8)),
            cape="#8fa8d6", glove=trim, prop=props.spear("#cfe6f5", "#e2463f")),
        lambda main, second, trim: Costume(
            RHOSA, face.FIERCE, hats.winged_band(main, WHITE), main, main, trim,
            cut.tabard(second, trim), cut.pauldrons(main, trim), second, "dagged", cape="#7d2430", glove=main,
            prop=props.sword("#dfe8f2"), inset=WHITE, peplum=cut.tassets(main, trim)),
        lambda main, second, trim: Costume(
            YEMBI, face.SLY, hats.witch_hat(main, second, hats.STAR_BADGE, hats.STARS), main, main, trim,
            cut.laced(second, trim), cut.capelet(second, trim), hem="frilled", pattern=STARRY, cape="#c8508c",
            prop=props.broom(), peplum=cut.pouches("#8a5a34", "#8fd14a")),
        lambda main, second, trim: Costume(
            YEMBI, face.MERRY, hats.goggles(GOLD, "#9ff5f0"), main, second, trim,
            cut.bib(second, trim), cut.neckerchief(trim), glove="#7a4e2d", prop=props.flask("#9be04a"),
            inset=second, peplum=cut.pouches("#8a5a34", "#f2607d")),
        lambda main, second, trim: Costume(
            ORESSA, face.HAUGHTY, hats.tiara(trim, main), main, main, trim,
            cut.laced(second, trim), cut.ruff(second, main), hem="frilled", pattern=_printed(twinkle(trim, 7)),
            cape="#8a1a3e", glove=second, prop=props.fan(second, trim), inset=second),
        lambda main, second, trim: Costume(
            ZEFA, face.COLD, hats.crescent("#dfe3f5", trim), "#4a3d92", "#4a3d92", trim,
            cut.tabard(second, trim), cut.pauldrons(main, trim), pattern=STARRY, cape=main,
            prop=props.staff("#b9bfe0", trim, below=420), inset=second),
        lambda main, second, trim: Costume(
            ELF, face.MERRY, hats.garland(trim, WHITE), second, second, trim,
            cut.laced(main, trim), cut.flower_collar(trim), hem="frilled", pattern=_printed(blossom(trim, 5)),
            peplum=cut.sash(trim)),
        lambda main, second, trim: Costume(
            RHOSA, face.MERRY, hats.laurel(GOLD), main, trim, GOLD,
            cut.tabard(main, trim), cut.pauldrons(main, trim), second, "dagged", STRIPED, second,
            prop=props.spear(GOLD, second), peplum=cut.tassets(main, trim)),
        lambda main, second, trim: Costume(
            ZEFA, face.CALM, hats.shell_crown(trim, "#f2806b"), main, main, trim,
            cut.laced(second, trim), cut.ruff(trim, main), second, "frilled",
            _printed(svg.path("M-22 0Q-11 -14 0 0T22 0", None, 4, "#8fe4e4")), "#2f96b8", prop=props.trident(GOLD),
            inset=main),
        lambda main, second, trim: Costume(
            ORESSA, face.WINKING, hats.boater(main, second, trim), main, main, second,
            cut.frogged(second, GOLD), cut.capelet(second, main) + cut.neckerchief(trim), glove=WHITE,
            prop=props.parasol(main, trim), peplum=cut.sash(trim)),
        lambda main, second, trim: Costume(
            YEMBI, face.WINKING, hats.witch_hat("#ecc878", main, blossom(WHITE, 13)), main, main, trim,
            cut.bib("#4876c0", GOLD), cut.neckerchief(second), "#4876c0", "", prop=props.melon()),
        lambda main, second, trim: Costume(
            ELF, face.SLY, hats.antlers("#d9c4a0", second), "#96503a", main, second,
            cut.laced(main, trim), cut.leaf_collar(second, GOLD), hem="leaves",
            pattern=_printed(frond(second), 110, 90), cape="#4c3a34", prop=props.staff(main, trim)),
        lambda main, second, trim: Costume(
            RHOSA, face.SLY, hats.horned_band(main, trim), second, second, trim,
            cut.ribs(main), cut.pauldrons(main, trim), "#565e7c", "dagged", cape="#3f6a70", glove=main,
            prop=props.sword("#c8ffe6", trim), peplum=cut.tassets(main, trim)),
        lambda main, second, trim: Costume(
            YEMBI, face.FIERCE, hats.witch_hat(second, trim, hats.PUMPKIN_BADGE), main, second, trim,
            cut.laced(second, trim), cut.leaf_collar(trim, "#5fa040"), hem="dagged", pattern=PATCHED, cape="#6a44a0",
            prop=props.lantern()),
        lambda main, second, trim: Costume(
            ZEFA, face.HAUGHTY, hats.headcloth(second, trim), main, main, trim,
            cut.wrappings(), cut.broad_collar(second, trim), second, pattern=STRIPED, cape="#1c8a8a",
            prop=props.wand(trim), inset=main),
        lambda main, second, trim: Costume(
            ORESSA, face.FANGED, hats.bat_comb(main, second), "#44345a", "#44345a", trim,
            cut.frogged(second, trim), cut.capelet(main, second) + cut.neckerchief(WHITE), hem="dagged", cape=second,
            glove=trim, inset=second),
    )


COSTUMES = [sew(her.main, her.second, her.trim) for sew, her in zip(_costumes(), cast.GODDESSES)]

WENLA = Look(
    Line("Wenla", "a baker", "#f6cfae", "#b5602e", "#4a8fd6"), hair.bob, hair.braided, "#d9605a", face.FRECKLES
)
BRISOLDE = Look(Line("Brisolde", "a frost queen", "#e4e6f5", "#9fd4f0", "#3468d0"), hair.long, hair.swept, "#7a7ac8")
NURI = Look(Line("Nuri", "a keeper of the sun", "#9a6040", "#3a2630", "#e8a22b"), hair.halo, hair.rolled, "#8a2f3a")
TARSI = Look(Line("Tarsi", "a forager", "#c4dca0", "#f4ecd8", "#c8642a"), hair.bob, hair.choppy, "#b8605a", "", True)
JORVAN = Look(Line("Jorvan", "a sea captain", "#d9a070", "#2f8a84", "#7a4a22"), hair.mane, hair.parted, "#b04440")
CORVAIL = Look(Line("Corvail", "a raven seer", "#ecd8d4", "#3c3050", "#b060e0"), hair.long, hair.parted, "#6a2f62")

CANDIDATES = (
    Costume(WENLA, face.MERRY, hats.toque(WHITE), "#e8809a", WHITE, "#b5602e", cut.bib(WHITE, "#e8809a"),
            cut.neckerchief("#4a8fd6"), pattern=_printed(svg.circle(0, 0, 7, WHITE))),
    Costume(BRISOLDE, face.COLD, hats.crown("#dff5ff", "#3468d0"), "#5a8fd8", "#5a8fd8", WHITE,
            cut.tabard("#dff5ff", "#5a8fd8"), cut.fur_collar(WHITE), pattern=_printed(twinkle(WHITE)), cape="#34589c"),
    Costume(NURI, face.CALM, hats.sun_disc(GOLD), "#f08a2a", "#fbeecb", GOLD, cut.tabard("#c8402f", GOLD),
            cut.broad_collar("#c8402f", GOLD), pattern=STRIPED),
    Costume(TARSI, face.WINKING, hats.toadstool("#d9402f"), "#8a6a44", "#e9e2c2", "#8fce5e",
            cut.laced("#56604a", WHITE), cut.leaf_collar("#5fb04e", "#8fce5e"), "#56804a"),
    Costume(JORVAN, face.FIERCE, hats.tricorne("#2b2848", GOLD), "#b8322f", "#b8322f", GOLD,
            cut.frogged("#2b2848", GOLD), cut.epaulettes(GOLD, WHITE)),
    Costume(CORVAIL, face.HAUGHTY, hats.beaked_hood("#34305c"), "#5a4488", "#34305c", "#c9cede",
            cut.laced("#24203c", "#c9cede"), cut.leaf_collar("#34305c", "#50508c"), cape="#24203c"),
)
