"""A new player's first sitting, with the real game and server: play_test.py BUILD_DIR

The screen can't be read from here, so each step is known to be done by what it leaves in the save file.
"""

import sys
import tempfile

from real_game import RealGame, click, clicks, wait_for, xdotool

ACCEPT, NAME_FIELD, NO, PLAY, START = (960, 770), (960, 580), (1115, 690), (895, 547), (400, 985)


def give_name():
    click(*NAME_FIELD)
    xdotool("key", *["BackSpace"] * 5, *"wenla", "Return")
    click(*ACCEPT)


with tempfile.TemporaryDirectory() as home, RealGame(sys.argv[1], home) as game:
    wait_for("a language", lambda: game.number("GOI", "GOL") == 1, clicks(ACCEPT))
    wait_for("the name", lambda: game.text("GOI", "PDN") == "wenla", give_name)
    wait_for("the tutorial to be declined", lambda: game.number("GOI", "GTI") == 0, clicks(ACCEPT, NO))
    wait_for("a crush", lambda: game.number("DPLI", "DPAD") == 1, clicks(PLAY, START))
