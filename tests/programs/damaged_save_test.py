"""A damaged save file on a real disk, with the real game: damaged_save_test.py BUILD_DIR

The game must keep the file byte for byte while it asks for a language and a name and then whether
to delete the damaged data; "No" ends the game and leaves the file as it was. "Yes" deletes it with every
setting, and the restart is a first launch. Run it under xvfb-run.
"""

import sys
import tempfile
from pathlib import Path

from real_game import RealGame, alone, click, clicks, colour, wait_for, xdotool

# Where to press, in the display's 1920 x 1080.
JAPANESE, ACCEPT, NAME_FIELD, YES, NO = (825, 595), (960, 770), (960, 580), (750, 770), (1170, 770)


def grey(x, y):
    return colour(x, y)[0]


# The three windows, told apart by where their panels and fields lie.
def language_window():
    return grey(335, 400) < 35 and grey(960, 770) > 80


def name_window():
    return grey(335, 400) > 40 and grey(700, 580) > 80


def data_window():
    return grey(335, 400) > 40 and grey(700, 580) < 60 and grey(1170, 770) > 80


def damages(intact):
    header = intact.index(b"[PDI]")
    separator = intact.index(b"=", header)
    utf16 = b"\xff\xfe" + intact.decode("latin-1").encode("utf-16-le")
    return {
        "a NUL byte": intact[:100] + b"\0" + intact[100:],
        "cut short": intact[: len(intact) * 2 // 3],
        "CR-only line ends": intact.replace(b"\n", b"\r"),
        "UTF-16": utf16,
        "a commented-out header": intact[:header] + b";" + intact[header:],
        "a line with no separator": intact[:separator] + intact[separator + 1 :],
    }


def give_name():
    click(*NAME_FIELD)
    xdotool("key", *["BackSpace"] * 5, *"Ada", "Return")
    click(*ACCEPT)


def answer_the_questions(game):
    """From the launch to the question whether to delete the data, through the language and the name."""
    wait_for("the language window", language_window)
    wait_for("the name window", name_window, clicks(JAPANESE, ACCEPT), patience=2)
    wait_for("the data check", data_window, give_name, patience=2)


def first_launch_save(build, home, save):
    """The file that a real first launch writes, with neither a language nor a name yet."""
    with RealGame(build, home):
        wait_for("the language window", language_window)
    return save.read_bytes()


def main(build):
    with tempfile.TemporaryDirectory() as name:
        home = Path(name)
        save = home / "pockmire" / "HALCYdat.ini"
        intact = first_launch_save(build, home, save)

        for how, damaged in damages(intact).items():
            save.write_bytes(damaged)
            with RealGame(build, home) as game:
                wait_for("the language window", language_window)
                assert save.read_bytes() == damaged, f"{how}: the launch wrote the file"
                answer_the_questions(game)
                assert save.read_bytes() == damaged, f"{how}: the language or the name was written"
                wait_for("the game to end", lambda: not game.running(), clicks(NO), patience=2)
            assert save.read_bytes() == damaged, f"{how}: No changed the file"
            print(f"{how}: kept byte for byte")

        save.write_bytes(damages(intact)["a NUL byte"])
        with RealGame(build, home) as game:
            answer_the_questions(game)
            # The deletion takes four seconds, after which Accept stands clear of where Yes was.
            wait_for("the deletion", lambda: not save.exists(), clicks(YES), patience=6)
            # The restart writes the first save at once, before its language window takes a click.
            wait_for("the new file", save.exists, clicks(ACCEPT), patience=3)
            wait_for("the language window of a first launch", language_window)
            assert game.number("GOI", "GOL") == 0 and game.text("GOI", "PDN") == "", "a setting outlived the deletion"
        print("deleted: the restart is a first launch")


if __name__ == "__main__" and alone():
    main(sys.argv[1])
