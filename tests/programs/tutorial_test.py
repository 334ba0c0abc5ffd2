"""A new player who takes the tutorial, with the real game and server: tutorial_test.py BUILD_DIR

The guide's steps leave nothing in the save file; leaving the tutorial's run writes that it is done. Then
full screen is left and taken again, and the window must fill the display once more.
"""

import sys
import tempfile

from real_game import RealGame, alone, click, clicks, wait_for, xdotool

# Yes is pressed beside the pause screen's Settings, which lies under it.
ACCEPT, NAME_FIELD, YES = (960, 770), (960, 580), (680, 690)
INFORMATION, BACK, PLAY, TUTORIAL = (1150, 547), (320, 95), (895, 547), (1517, 985)
# Leaving a run is asked like the tutorial's offer, at the same place: no click here may hit its No.
LESSON_ACCEPT, LEAVE, QUIT = (960, 690), (1085, 770), YES


def give_name():
    click(*NAME_FIELD)
    xdotool("key", *"wenla", "Return")
    click(*ACCEPT)


def follow_the_guide_and_leave_the_run():
    """A round that can be made again and again: each click is lost on the screens that it isn't for, or
    is undone by the next one (the pause screen's Information by Back, its Resume by Escape)."""
    clicks(ACCEPT, YES, INFORMATION, BACK, PLAY, TUTORIAL, LESSON_ACCEPT)()
    xdotool("key", "Escape")
    clicks(*[LEAVE] * 8, QUIT)()  # while the pause screen comes in


def geometry(game):
    found = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", game.window()).split())
    return int(found["WIDTH"]), int(found["HEIGHT"])


def main(build):
    with tempfile.TemporaryDirectory() as home, RealGame(build, home) as game:
        # As in play_test.first_launch, an answer is given again only after the game has had time to save it.
        wait_for("a language", lambda: game.number("GOI", "GOL") == 1, clicks(ACCEPT), patience=2)
        wait_for("the name", lambda: game.text("GOI", "PDN") == "wenla", give_name, patience=2)
        # Only leaving the tutorial's run, or skipping the tutorial, which needs a No, writes this.
        wait_for("the tutorial's run to be left", lambda: game.number("GOI", "GTI") == 0,
                 follow_the_guide_and_leave_the_run)

        full = geometry(game)
        xdotool("key", "alt+Return")
        wait_for("a window", lambda: geometry(game) != full)
        xdotool("key", "alt+Return")
        wait_for("the full screen again", lambda: geometry(game) == full)


if __name__ == "__main__":
    if alone():
        main(sys.argv[1])
