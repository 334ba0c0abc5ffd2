"""Saves that the system, not the file, keeps from the game, with the real game: refused_save_test.py BUILD_DIR

Each row starts from a copy of one player's folder, has the system refuse the save in some way, at the launch
or while the game runs, and has the game tell why in a window and on its error output, name the file, end with
status 1 and leave every file of the folder byte for byte as it was, with its mode, with nothing asked or
offered on the way. A second game started beside a first is refused in a window too. Run it under xvfb-run, as
any user: where the test may override the files' modes, the game runs without that power, as a player's does.
"""

import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from play_test import (ACCEPT, BACK, CLOSE_GAME, DIALOG_FIRST, PLAY, close, menu_on_top, new_player, press_until,
                       window_over_menu)
from real_game import RealGame, alone, looks, wait_for, xdotool

YES = (750, 770)
NAME_BOX = (337, 232)  # in the play set-up
LARGEST_FILE = 4 << 20


def overrides_modes():
    """Whether this process may read and write files whatever their modes say, as root may, or the owner of
    a user namespace over its own files."""
    status = Path("/proc/self/status").read_text()
    return int(re.search(r"^CapEff:\s*([0-9a-f]+)$", status, re.MULTILINE).group(1), 16) != 0


# The game runs without that power, so that a mode counts for it as for a player's game.
POWERLESS = ["setpriv", "--bounding-set=-all", "--inh-caps=-all"] if overrides_modes() else []


def message_boxes():
    """The game's message boxes: windows of its name without the class that the game's own window has.

    xwininfo gives up when a window goes while it looks through them all, as the game's own does just before
    the box shows: then it is asked again."""
    for _ in range(100):
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, timeout=60)
        if tree.returncode == 0:
            return re.findall(r'(0x[0-9a-f]+) "Pockmire": \(\)', tree.stdout)
    raise RuntimeError(f"xwininfo can't look through the windows: {tree.stderr}")


def setup_on_top():
    return looks(1700, 150, (24, 26, 27)) and looks(1560, 1040, (89, 89, 89))


def text_field_over_setup():
    return looks(1700, 150, (7, 8, 8)) and looks(1560, 1040, (27, 27, 27))


class Telling:
    """The game as a player starts it, with what it says on its error output."""

    def __init__(self, build, home, **environment):
        environment = os.environ | {"XDG_DATA_HOME": str(home), "SDL_AUDIODRIVER": "dummy", "LANG": "C"} | environment
        self.process = subprocess.Popen([*POWERLESS, Path(build) / "launch"], env=environment,
                                        stderr=subprocess.PIPE, text=True, start_new_session=True)

    def running(self):
        return self.process.poll() is None

    def told(self, *words):
        """Waits for the message box, reads it away with Return, and gives what the game said and its status."""
        (box,) = wait_for("the message box", message_boxes)
        wait_for("the game to end", lambda: not self.running(), lambda: xdotool("windowfocus", box, "key", "Return"),
                 patience=2)
        said = self.process.stderr.read()
        for word in words:
            assert word in said, f"{word!r} is not in what the game said: {said!r}"
        assert self.process.returncode == 1, f"the game ended with {self.process.returncode}"
        wait_for("the box to close", lambda: not message_boxes())
        return said


def snapshot(folder):
    """What is in the folder: each thing's mode, and what a file holds, read whatever the mode."""

    def content(path, mode):
        if not stat.S_ISREG(mode):
            return None
        try:
            return path.read_bytes()
        except PermissionError:  # the test's own file, which it may let itself read for a moment
            os.chmod(path, stat.S_IMODE(mode) | stat.S_IRUSR)
            try:
                return path.read_bytes()
            finally:
                os.chmod(path, stat.S_IMODE(mode))

    return {path.name: (mode := path.lstat().st_mode, content(path, mode)) for path in folder.iterdir()}


def rename_player(game):
    """Gives the player another name in the play set-up, which saves the settings, and closes the game from
    the main menu, where it can tell what it couldn't save."""
    press_until("the play set-up", setup_on_top, PLAY)
    press_until("the name's text field", text_field_over_setup, NAME_BOX)
    xdotool("key", *["BackSpace"] * 5, *"mirka", "Return")
    wait_for("the text field to close", setup_on_top)
    press_until("the main menu", menu_on_top, BACK)
    press_until("the question whether to close", window_over_menu, CLOSE_GAME)
    press_until("the game to close", lambda: not game.running() or message_boxes(), DIALOG_FIRST)


def refused_from(build, n):
    """Has the system refuse the save from the game's nth open of it on."""
    return {"LD_PRELOAD": str(Path(build).resolve() / "libpockmire-refuse-open.so"), "POCKMIRE_REFUSE_FROM": str(n)}


def unreadable(save):
    os.chmod(save, 0o000)


def too_large(save):
    save.write_bytes(save.read_bytes() + b"[Mine]\nnotes=" + b"n" * LARGEST_FILE + b"\n")


def piped(save):
    save.unlink()
    os.mkfifo(save)


def old_in_a_shut_folder(save):
    sound = save.read_bytes()
    old = re.sub(rb'(?m)^GOO="?0\.1"?$', b"GOO=0.09", sound)
    assert old != sound, "no data version in the save"
    save.write_bytes(old)
    shut_folder(save)


def shut_folder(save):
    os.chmod(save.parent, 0o555)


def read_only(save):
    os.chmod(save, 0o444)


@dataclass
class Row:
    case: str
    words: Callable  # of the save's path
    before: Callable = lambda save: None  # done to the copy before the launch
    meanwhile: Callable = None  # done to it once the main menu shows; the player then saves and closes
    refusing: Callable = lambda build: {}  # the game's environment
    converts: bool = False


# The game opens the save at the launch, then at the menu's room start, and then at each save.
ROWS = [
    Row("a save that the game's user may not read", lambda save: [
        f"can't read the save file {save} (Permission denied)", "It is left as it is"], before=unreadable),
    Row("a save above the size that the game reads", lambda save: [
        f"can't read the save file {save}", "more than the 4194304 that the game reads"], before=too_large),
    Row("a pipe in the save's place", lambda save: [
        f"can't read the save file {save} (it is a pipe, not a file)",
        "It is left as it is: put the save file back in its place"], before=piped),
    Row("an old save in a folder where no file can be made", lambda save: [
        f"because {save.parent / 'ub_HALCYdat.ini'} can't be written", "Permission denied",
        "The save file and its backup are left as they were"], before=old_in_a_shut_folder, converts=True),
    Row("a save refused from the menu's room start on", lambda save: [
        f"can't read the save file {save} (Permission denied)", "start the game again once it can be read"],
        refusing=lambda build: refused_from(build, 2)),
    Row("a save refused from the first save during play on", lambda save: [
        f"can't save the game, because the save file {save} can't be read (Permission denied)",
        "It is left as it is, and what changed in the settings since the last save that could be written is lost."],
        meanwhile=lambda save: None, refusing=lambda build: refused_from(build, 3)),
    Row("a folder where no file can be made during play", lambda save: [
        f"can't save the game, because the save file {save} can't be written (Permission denied)",
        "what changed in the settings since the last save that could be written is lost"], meanwhile=shut_folder),
    Row("a save that its owner made read-only during play", lambda save: [
        f"can't save the game, because the save file {save} can't be written (it is read-only)",
        "It is left as it is"], meanwhile=read_only),
]


def refused(build, player, row):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as name:
        home = Path(name)
        folder = home / "pockmire"
        shutil.copytree(player, folder, symlinks=True)
        save = folder / "HALCYdat.ini"
        game = None
        try:
            row.before(save)
            launched = before = snapshot(folder)
            game = Telling(build, home, **row.refusing(build))
            if row.converts:
                # No window may come between the data check and the message but the conversion's.
                press_until("the conversion to give up", lambda: not game.running() or message_boxes(), YES)
            if row.meanwhile:
                press_until("the main menu", menu_on_top, ACCEPT)  # past the update check
                row.meanwhile(save)
                before = snapshot(folder)
                rename_player(game)
            said = game.told(*row.words(save))
            assert snapshot(folder) == before, f"{row.case}: the files changed"
            assert before[save.name][1] == launched[save.name][1], f"{row.case}: the launch changed the save"
            print(f"{row.case}: {said.strip()}")
        finally:
            if game and game.running():
                os.killpg(game.process.pid, signal.SIGKILL)
                game.process.wait()
            os.chmod(folder, 0o755)


def main(build):
    with tempfile.TemporaryDirectory() as name:
        home = Path(name)
        os.chmod(home, 0o755)
        save = new_player(build, home)
        sound = save.read_bytes()

        # Each row starts afresh, so that one that fails still lets the others tell what they find.
        failed = []
        for row in ROWS:
            try:
                refused(build, save.parent, row)
            except (AssertionError, TimeoutError) as failure:
                print(f"{row.case}: FAILED: {failure}")
                failed.append(row.case)
        assert not failed, f"failed: {failed}"

        with RealGame(build, home) as game:
            press_until("the main menu", menu_on_top, ACCEPT)  # past the update check
            Telling(build, home).told("Pockmire is already running.")
            assert game.running(), "the first game ended with the second"
            close(game)
        assert save.read_bytes() == sound, "the second game touched the save"


if __name__ == "__main__" and alone():
    main(sys.argv[1])
