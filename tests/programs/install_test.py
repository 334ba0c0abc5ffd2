"""Installs the game to a new prefix, and starts it there as a desktop would: install_test.py BUILD_DIR

The installed launcher must bring up the installed game and server, and the game must take a click and
save it: the first launch's language.
"""

import configparser
import subprocess
import sys
import tempfile
from pathlib import Path

from real_game import RealGame, clicks, wait_for

ACCEPT = (960, 770)

with tempfile.TemporaryDirectory() as prefix, tempfile.TemporaryDirectory() as home:
    prefix = Path(prefix)
    subprocess.run(["cmake", "--install", sys.argv[1], "--prefix", prefix], check=True, capture_output=True)

    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(prefix / "share" / "applications" / "pockmire.desktop")
    desktop = entry["Desktop Entry"]
    launcher = Path(desktop["Exec"].strip('"'))
    assert launcher == prefix / "bin" / "pockmire", launcher
    assert (prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" / f"{desktop['Icon']}.png").is_file()

    game_folder = launcher.resolve().parent
    assert game_folder == prefix / "lib" / "pockmire", game_folder
    with RealGame(game_folder, home) as game:
        wait_for("a language", lambda: game.number("GOI", "GOL") == 1, clicks(ACCEPT))
print("the installed game runs")
