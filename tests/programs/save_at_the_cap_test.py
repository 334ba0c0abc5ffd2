"""A save just under the largest size that the game reads, launched twice: save_at_the_cap_test.py BUILD_DIR

The game keeps the sections that it doesn't know. A save padded with one of them up to a byte short of the
largest readable file must load at each launch, keep that section whole, and stay, from the first launch
that rewrites it to the second, the same file byte for byte.
"""

import re
import sys
import tempfile

from play_test import ACCEPT, close, menu_on_top, new_player, press_until
from real_game import RealGame, alone

LARGEST_FILE = 4 << 20  # bytes: the game counts a larger save as unreadable


def pad(save):
    """Fills the save with a section of its own, written plainly as people write by hand, to one byte short of
    the largest file. Returns the section's lines."""
    text = save.read_bytes()
    notes = [b"[Notes]"]
    room = LARGEST_FILE - 1 - len(text) - len(b"[Notes]\n") - len(b"last=\n")
    while room >= len(b"n0000000=ok\n"):
        notes.append(b"n%07d=ok" % (len(notes) - 1))
        room -= len(notes[-1]) + 1
    notes.append(b"last=" + b"x" * room)
    save.write_bytes(text + b"\n".join(notes) + b"\n")
    assert save.stat().st_size == LARGEST_FILE - 1
    return notes


def launch(build, home, save):
    """Starts the game on the save, goes to the main menu and closes it. Returns the save that it leaves."""
    with RealGame(build, home) as game:
        press_until("the main menu", menu_on_top, ACCEPT)  # past the update check
        assert game.text("GOI", "PDN") == "wenla", "the save was not read"
        close(game)
    after = save.read_bytes()
    assert len(after) <= LARGEST_FILE, f"the game wrote a save of {len(after)} bytes, which it won't read"
    return after


def main(build):
    with tempfile.TemporaryDirectory() as home:
        save = new_player(build, home)
        notes = pad(save)

        first = launch(build, home, save)
        kept = re.search(rb"^\[Notes\]\n(?:[^\[\n][^\n]*\n)*", first, re.MULTILINE)
        assert kept and sorted(kept.group(0).splitlines()) == sorted(notes), "the section of its own was not kept whole"
        second = launch(build, home, save)
        assert second == first, "a second launch changed the save"
        print(f"padded to {LARGEST_FILE - 1} bytes; {len(first)} after the first launch, the same after the second")


if __name__ == "__main__" and alone():
    main(sys.argv[1])
