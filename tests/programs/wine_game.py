"""The Windows game under Wine, driven as real_game.py drives Linux's.

Its Windows lives in the build folder (wine-play), made on the first run; the game keeps its files in that
Windows's %APPDATA%\\Pockmire, as on a real one.
"""

import os
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

from real_game import RealGame, alone, screen, shown_windows, wait_for, xdotool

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
    # English, and file names in UTF-8: in the C locale Wine can't reach a folder whose name is not ASCII.
    return os.environ | wine | {"SDL_AUDIODRIVER": "dummy", "LANG": "C.UTF-8"}


def ready(build):
    """The environment of a Windows that has been made. Its Windows is its own, and so is the process that
    keeps it, started in the test's own network (see real_game.alone). The display is held from before any of
    its programs starts (see real_game.screen)."""
    screen()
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


def start(build, folder=None, **options):
    """The game in `folder`, by default the build folder, which holds it as the zip does."""
    program = Path(folder or build).resolve() / "pockmire.exe"
    return subprocess.Popen(["wine", program], env=ready(build), **options)


def unpack_the_zip(build, into):
    """Makes the zip with cpack and unpacks it into `into`, as a player would. The game's folder in it."""
    with tempfile.TemporaryDirectory() as packages:
        subprocess.run(["cpack", "-G", "ZIP", "--config", Path(build) / "CPackConfig.cmake", "-B", packages],
                       check=True, capture_output=True)
        (package,) = Path(packages).glob("pockmire-*-windows-x64.zip")
        with zipfile.ZipFile(package) as archive:
            archive.extractall(into)
    (folder,) = Path(into).iterdir()
    assert folder.name == package.stem, folder
    return folder


def window_icons(window):
    """The pictures that the window gives the desktop, by size: ARGB numbers, row by row."""
    said = subprocess.run(["xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"],
                          check=True, capture_output=True, text=True).stdout
    numbers = [int(number) for number in said.partition("=")[2].split(",") if number.strip()]  # none: not set
    icons = {}
    while numbers:
        width, height = numbers[:2]
        icons[width], numbers = numbers[2 : 2 + width * height], numbers[2 + width * height :]
    return icons


def executable_icons(build):
    """The bitmaps of the icon built into the game's executable, as window_icons gives them."""
    icon = (Path(build) / "generated" / "pockmire.ico").read_bytes()
    (count,) = struct.unpack_from("<H", icon, 4)
    icons = {}
    for entry in range(count):
        size, _, _, _, _, _, _, offset = struct.unpack_from("<BBBBHHII", icon, 6 + 16 * entry)
        if icon[offset : offset + 4] != struct.pack("<I", 40):
            continue  # a PNG
        rows = [icon[offset + 40 + 4 * size * row : offset + 40 + 4 * size * (row + 1)] for row in range(size)]
        icons[size] = [blue | green << 8 | red << 16 | alpha << 24
                       for row in reversed(rows) for blue, green, red, alpha in struct.iter_unpack("4B", row)]
    return icons


def server_listening():
    with socket.socket() as probe:
        probe.settimeout(1)
        return probe.connect_ex(("127.0.0.1", STAND_IN_PORT)) == 0


def wait_for_the_server_to_end(build):
    wait_for("the stand-in server to end with the game", lambda: not server_listening(), seconds=20)
    # With the game's last process its Windows shuts down too; the next game starts in a fresh one, not in one
    # that is ending.
    subprocess.run(["wineserver", "--wait"], env=environment(build), check=True, timeout=120)


def focus_before_input():
    """Without a window manager Wine's window loses the keyboard now and then, so every press and key goes
    to it after focusing it, as a window manager would keep it focused."""
    import play_test  # pylint: disable=import-outside-toplevel
    import real_game  # pylint: disable=import-outside-toplevel

    plain = real_game.xdotool

    def focused(*arguments):
        if arguments and arguments[0] in ("mousemove", "key", "type"):
            # A click that closes the game is made again until it has, so a window is not waited for here.
            for window in shown_windows()[:1]:
                plain("windowfocus", "--sync", window)
        return plain(*arguments)

    real_game.xdotool = play_test.xdotool = focused


class WineGame(RealGame):
    """The game as a player starts it on Windows: no launcher, the game sees to its folder and server."""

    def __init__(self, build, folder=None):  # pylint: disable=super-init-not-called
        self.build, self.folder = Path(build), game_folder(build)
        self.launcher = start(build, folder, start_new_session=True)

    def __enter__(self):
        super().__enter__()
        # A press made while Wine still moves the window to full screen can be lost halfway, and the
        # game would then wait for a release that never comes.
        wait_for("the window in full screen", lambda: "1920x1080" in xdotool("getwindowgeometry", self.window()))
        time.sleep(2)
        return self
