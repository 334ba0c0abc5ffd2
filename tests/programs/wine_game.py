"""The Windows game under Wine, driven as real_game.py drives Linux's.

Its Windows lives in the build folder (wine-play), made on the first run; the game keeps its files in that
Windows's %APPDATA%\\Pockmire, as on a real one.
"""

import os
import socket
import subprocess
import sys
import time
from pathlib import Path

from real_game import RealGame, alone, wait_for, xdotool

STAND_IN_PORT = 47615


def alone_with_a_display():
    """As real_game.alone, and in that network an X display of its own: Wine takes no pointer events from
    a display that listens outside the network. True in that run."""
    if not alone() or os.environ.get("POCKMIRE_DISPLAY"):
        return True
    display = ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1080x24"]
    environment = os.environ | {"POCKMIRE_DISPLAY": "1"}
    sys.exit(subprocess.run([*display, sys.executable, "-B", *sys.argv], env=environment).returncode)


def environment(build):
    # Not the Windows that the test program runs in, whose processes would keep to the machine's network.
    prefix = Path(build).resolve() / "wine-play"
    # Wine would offer to download its .NET and browser parts; the game needs neither.
    wine = {"WINEPREFIX": str(prefix), "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
    return os.environ | wine | {"SDL_AUDIODRIVER": "dummy", "LANG": "C"}


def ready(build):
    """The environment of a Windows that has been made. Its Windows is its own, and so is the process that
    keeps it, started in the test's own network (see real_game.alone)."""
    wine = environment(build)
    if not (Path(wine["WINEPREFIX"]) / "system.reg").exists():
        subprocess.run(["wine", "wineboot", "--init"], env=wine, check=True, capture_output=True)
        subprocess.run(["wineserver", "--wait"], env=wine, check=True)
    return wine


def game_folder(build):
    """%APPDATA%\\Pockmire of the Windows's one user."""
    users = Path(ready(build)["WINEPREFIX"]) / "drive_c" / "users"
    roaming = [folder for folder in users.glob("*/AppData/Roaming") if folder.parent.parent.name != "Public"]
    assert len(roaming) == 1, f"no single user in {users}"
    return roaming[0] / "Pockmire"


def start(build, **options):
    return subprocess.Popen(["wine", Path(build).resolve() / "pockmire.exe"], env=ready(build), **options)


def server_listening():
    with socket.socket() as probe:
        probe.settimeout(1)
        return probe.connect_ex(("127.0.0.1", STAND_IN_PORT)) == 0


def wait_for_the_server_to_end():
    wait_for("the stand-in server to end with the game", lambda: not server_listening(), seconds=20)


def focus_before_input():
    """Without a window manager Wine's window loses the keyboard now and then, so every press and key goes
    to it after focusing it, as a window manager would keep it focused."""
    import play_test  # pylint: disable=import-outside-toplevel
    import real_game  # pylint: disable=import-outside-toplevel

    plain = real_game.xdotool

    def focused(*arguments):
        if arguments and arguments[0] in ("mousemove", "key", "type"):
            window = RealGame.window().split("\n")[0]
            if window:
                plain("windowfocus", "--sync", window)
        return plain(*arguments)

    real_game.xdotool = play_test.xdotool = focused


class WineGame(RealGame):
    """The game as a player starts it on Windows: no launcher, the game sees to its folder and server."""

    def __init__(self, build):  # pylint: disable=super-init-not-called
        self.build, self.folder = Path(build), game_folder(build)
        self.launcher = start(build, start_new_session=True)

    def __enter__(self):
        super().__enter__()
        # A press made while Wine still moves the window to full screen can be lost halfway, and the
        # game would then wait for a release that never comes.
        wait_for("the window in full screen", lambda: "1920x1080" in xdotool("getwindowgeometry", self.window()))
        time.sleep(2)
        return self
