"""Who the 18 goddesses are. Footwear, faces and illustrations all take their colours from here."""

from typing import NamedTuple


class Line(NamedTuple):
    name: str
    character: str
    skin: str
    hair: str
    eyes: str


class Goddess(NamedTuple):
    line: Line
    costume: str
    footwear: str
    main: str
    second: str
    trim: str
    face: int  # her frame of `faces`


ELF = Line("Elf", "a calm ranger-queen, long ears, braids", "#f6d2ae", "#f2c85b", "#2f9e62")
RHOSA = Line("Rhosa", "a broad, laughing warrior with a scar", "#c98a5e", "#c63d2f", "#d9962b")
YEMBI = Line("Yembi", "a grinning, freckled witch", "#f3c9b0", "#ef6fa8", "#7a4fd1")
ORESSA = Line("Oressa", "a haughty noble with piled curls", "#f8e0d0", "#d9d6ea", "#b8284a")
ZEFA = Line("ZEFA", "a cold sorceress of the stars", "#8a5a48", "#232a5c", "#4fe3e0")

GODDESSES = (
    Goddess(ELF, "ranger's tunic and cloak", "laced suede boot, leaf cuff", "#3f9a55", "#7a4e2d", "#f0cf6a", 0),
    Goddess(ELF, "coronation coat", "filigreed riding boot", "#f3ead2", "#2f7f78", "#e2ac35", 0),
    Goddess(ELF, "winter hunting furs", "fur-trimmed boot with toggles", "#34589c", "#eef2f8", "#b98348", 0),
    Goddess(RHOSA, "plate armour and tabard", "riveted sabaton and greave", "#aab6c8", "#b8322f", "#e2ac35", 1),
    Goddess(YEMBI, "robe and pointed hat", "curl-toed buckle shoe, striped hose", "#7443b8", "#2d2440", "#ffd04a", 2),
    Goddess(YEMBI, "alchemist's smock", "platform lace-up with potion vials", "#1fa3a0", "#f4e3c1", "#ff8a3d", 2),
    Goddess(ORESSA, "court gown and fan", "velvet button boot with lace", "#b01f45", "#fbeee0", "#e8b949", 3),
    Goddess(ZEFA, "star-lined mantle", "obsidian boot with glowing runes", "#352a6b", "#14122b", "#4fe3e0", 4),
    Goddess(ELF, "linen and garlands", "woven boot with flowers", "#e3bb6f", "#f7f2df", "#f2607d", 0),
    Goddess(RHOSA, "bronze games armour", "strapped bronze arena boot", "#c9853a", "#2f86c9", "#fbeecb", 1),
    Goddess(ZEFA, "robes of the tide", "sea-glass boot with shells and pearls", "#3fc1c9", "#1d5fa6", "#ffe1e6", 5),
    Goddess(ORESSA, "regatta dress and parasol", "two-tone sailing boot with a bow", "#f8f5ee", "#233f7d", "#e2463f", 6),
    Goddess(YEMBI, "dungarees and straw witch hat", "watermelon rain boot", "#f2566b", "#3aa652", "#fff3cf", 7),
    Goddess(ELF, "antlers and dead leaves", "gnarled bark boot with toadstools", "#6b4a36", "#d9702a", "#b6e86a", 8),
    Goddess(RHOSA, "ghost knight's armour", "bone-plated boot, trailing cloak", "#e6dfc8", "#3b3550", "#7df2c0", 1),
    Goddess(YEMBI, "pumpkin witch's patchwork", "jack-o'-lantern boot", "#f58a1f", "#3a2454", "#8fd14a", 9),
    Goddess(ZEFA, "tomb queen's regalia", "wrapped boot with a gold scarab", "#dccfa6", "#1f4f9c", "#f0bc3c", 10),
    Goddess(ORESSA, "vampire countess's cape", "bat-winged boot with a ruby", "#2b2038", "#b3173a", "#c9cede", 11),
)
