"""The one list of all sprites."""

import importlib

FAMILIES = ("footwear", "goddesses", "runners", "objects", "interface", "stages")


def all_sprites(families=FAMILIES):
    modules = (importlib.import_module(f"{__package__}.{family}") for family in families)
    return [sprite for module in modules for sprite in module.SPRITES]
