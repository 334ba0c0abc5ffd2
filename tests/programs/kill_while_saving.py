"""Kills the real game in the middle of a save, again and again: kill_while_saving.py BUILD_DIR [TIMES]

Each time the file must be, byte for byte, the old one or the new one. Run it under xvfb-run.
"""

import collections
import os
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from real_game import RealGame, alone, screen, shown_windows, wait_for, xdotool


def save_once(start, folder, kill_after):
    """Has the game that `start` starts save, by leaving full screen. Kills it `kill_after` seconds into that,
    or after it."""
    screen()
    game = start()
    save, draft = folder / "HALCYdat.ini", folder / "HALCYdat.ini.tmp"
    wait_for("the window", lambda: game.poll() is not None or len(shown_windows()) == 1)
    assert game.poll() is None, f"the game ended as it started, with {game.returncode}"
    wait_for("the save file of the launch", lambda: save.exists() and not draft.exists())
    before = save.stat().st_mtime_ns
    saving = lambda: draft.exists() or save.stat().st_mtime_ns != before  # noqa: E731
    presses = []
    deadline = time.monotonic() + 90
    while not saving():
        # Pressed again only if the game took no notice, as while it is still loading.
        presses.append(threading.Thread(target=xdotool, args=("windowfocus", RealGame.window(), "key", "alt+Return")))
        presses[-1].start()
        again = time.monotonic() + 2
        while not saving() and time.monotonic() < again:
            pass
        if time.monotonic() > deadline:
            raise TimeoutError("the game never saved")
    time.sleep(kill_after)
    game.send_signal(signal.SIGKILL)
    game.wait()
    for keys in presses:
        keys.join()
    wait_for("the window to close", lambda: not shown_windows())
    draft.unlink(missing_ok=True)
    return save.read_bytes()


def kill_again_and_again(start, folder, times, after_each=lambda: None):
    """The number of old, new and damaged files that the kills leave."""
    old = save_once(start, folder, 0.5)
    new = save_once(start, folder, 0.5)
    assert old != new
    outcomes = collections.Counter()
    for _ in range(int(times)):
        (folder / "HALCYdat.ini").write_bytes(old)
        found = save_once(start, folder, random.uniform(0, 0.002))
        outcomes[{old: "old", new: "new"}.get(found, "damaged")] += 1
        after_each()
    print(f"{outcomes['old']} old files, {outcomes['new']} new, {outcomes['damaged']} damaged")
    return outcomes


def main(build, times="200"):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name) / "pockmire"
        folder.mkdir()
        game = Path(build).resolve() / "pockmire"
        environment = os.environ | {"SDL_AUDIODRIVER": "dummy", "XDG_DATA_HOME": name}
        start = lambda: subprocess.Popen([game], env=environment)  # noqa: E731
        return kill_again_and_again(start, folder, times)["damaged"] > 0


if __name__ == "__main__" and alone():
    sys.exit(main(*sys.argv[1:]))
