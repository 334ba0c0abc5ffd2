"""A new player's first sitting, with the real game and server: play_test.py BUILD_DIR

The screen can't be read from here, so each step is known to be done by what it leaves in the save file.
"""

import sys
import tempfile

from real_game import RealGame, click, clicks, wait_for, xdotool

DECOYS = ("PDI", "GPDD")
CHESTS = ("PDI", "GPDM")


def first_launch(game):
    wait_for("a language", lambda: game.number("GOI", "GOL") == 1, clicks(ACCEPT_LANGUAGE))

    def give_name():
        click(*NAME_FIELD)
        xdotool("key", *["BackSpace"] * 5, *"Wenla", "Return")
        click(*ONLY_BUTTON)

    wait_for("the name", lambda: game.text("GOI", "PDN") == "Wenla", give_name)
    wait_for("the tutorial to be declined", lambda: game.number("GOI", "GTI") == 0, clicks(SECOND_BUTTON))
