"""Saves that the system, not the file, keeps from the game, with the real game: refused_save_test.py BUILD_DIR

A save that the game's user may not read, one above the size that the game reads, and an old save in a
folder where the conversion can make no file: each time the game tells why in a window, names the file,
ends with status 1 and leaves every file byte for byte as it was, with nothing asked or offered on the way.
A second game started beside a first is refused in a window too. Run it under xvfb-run.
"""

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from play_test import ACCEPT, close, menu_on_top, new_player, press_until
from real_game import RealGame, wait_for, xdotool

YES = (750, 770)
LARGEST_FILE = 4 << 20
# Root may read and write anything: the game then runs without that power, as a player's game does.
POWERLESS = ["setpriv", "--bounding-set=-all", "--inh-caps=-all"] if os.geteuid() == 0 else []
NOBODY = 65534


def message_boxes():
    """The game's message boxes: windows of its name without the class that the game's own window has.

    xwininfo gives up when a window goes while it looks through them all, as the game's own does just before
    the box shows: then it is asked again."""
    for _ in range(100):
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, timeout=60)
        if tree.returncode == 0:
            return re.findall(r'(0x[0-9a-f]+) "Pockmire": \(\)', tree.stdout)
    raise RuntimeError(f"xwininfo can't look through the windows: {tree.stderr}")


def take_away(path, mode):
    """Sets the mode, and as root makes another user the owner, so that the mode counts for the game."""
    if os.geteuid() == 0:
        os.chown(path, NOBODY, -1)
    os.chmod(path, mode)


class Telling:
    """The game as a player starts it, with what it says on its error output."""

    def __init__(self, build, home):
        environment = os.environ | {"XDG_DATA_HOME": str(home), "SDL_AUDIODRIVER": "dummy", "LANG": "C"}
        self.process = subprocess.Popen([*POWERLESS, Path(build) / "launch"], env=environment,
                                        stderr=subprocess.PIPE, text=True, start_new_session=True)

    def told(self, *words):
        """Waits for the message box, reads it away with Return, and gives what the game said and its status."""
        wait_for("the message box", message_boxes)
        (box,) = message_boxes()
        wait_for("the game to end", lambda: self.process.poll() is not None,
                 lambda: xdotool("windowfocus", box, "key", "Return"), patience=2)
        said = self.process.stderr.read()
        for word in words:
            assert word in said, f"{word!r} is not in what the game said: {said!r}"
        assert self.process.returncode == 1, f"the game ended with {self.process.returncode}"
        wait_for("the box to close", lambda: not message_boxes())
        return said


def snapshot(folder):
    return {path.name: path.read_bytes() for path in folder.iterdir() if path.is_file()}


def refused(build, home, folder, case, *words):
    before = snapshot(folder)
    game = Telling(build, home)
    if case == "an old save in a folder where no file can be made":
        # No window may come between the data check and the message but the conversion's.
        press_until("the conversion to give up", lambda: game.process.poll() is not None or message_boxes(), YES)
    said = game.told(*words)
    assert snapshot(folder) == before, f"{case}: the files changed"
    print(f"{case}: {said.strip()}")


def main(build):
    with tempfile.TemporaryDirectory() as name:
        home = Path(name)
        os.chmod(home, 0o755)
        save = new_player(build, home)
        folder = save.parent
        sound = save.read_bytes()

        take_away(save, 0o000)
        refused(build, home, folder, "a save that the game's user may not read", f"can't read the save file {save}",
                "Permission denied", "It is left as it is")
        os.chown(save, os.geteuid(), -1)
        os.chmod(save, 0o644)

        save.write_bytes(sound + b"[Mine]\nnotes=" + b"n" * LARGEST_FILE + b"\n")
        refused(build, home, folder, "a save above the size that the game reads", f"can't read the save file {save}",
                "more than the 4194304 that the game reads")

        old = re.sub(rb'(?m)^GOO="?0\.1"?$', b"GOO=0.09", sound)
        assert old != sound, "no data version in the save"
        save.write_bytes(old)
        take_away(folder, 0o555)
        refused(build, home, folder, "an old save in a folder where no file can be made",
                f"because {folder / 'ub_HALCYdat.ini'} can't be written", "Permission denied",
                "The save file and its backup are left as they were")
        os.chown(folder, os.geteuid(), -1)
        os.chmod(folder, 0o755)
        assert save.read_bytes() == old and not (folder / "ub_HALCYdat.ini").exists()

        save.write_bytes(sound)
        with RealGame(build, home) as game:
            press_until("the main menu", menu_on_top, ACCEPT)  # past the update check
            Telling(build, home).told("Pockmire is already running.")
            assert game.running(), "the first game ended with the second"
            close(game)
        assert save.read_bytes() == sound, "the second game touched the save"


if __name__ == "__main__":
    main(sys.argv[1])
