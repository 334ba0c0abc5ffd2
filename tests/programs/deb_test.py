"""Makes the .deb with cpack, installs it with apt-get as a player would, and plays it from its menu entry:
deb_test.py BUILD_DIR

apt-get must find every dependency the package names, the menu entry must start the installed launcher,
and the game it brings up must take a click and save it. The package is removed again at the end.
Needs root, as apt-get does; skipped otherwise.
"""

import configparser
import fcntl
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from real_game import RealGame, clicks, wait_for

ACCEPT = (960, 770)
SKIPPED = 77

if os.geteuid() != 0:
    print("installing a package needs root")
    sys.exit(SKIPPED)


def apt_get(*arguments):
    """apt-get as a player runs it, which waits while another apt-get or an upgrade in the background holds the
    package system."""
    environment = os.environ | {"DEBIAN_FRONTEND": "noninteractive"}
    done = subprocess.run(["apt-get", "-o", "DPkg::Lock::Timeout=600", *arguments], capture_output=True, text=True,
                          env=environment)
    assert done.returncode == 0, f"apt-get {arguments[0]} failed: {done.stdout}{done.stderr}"


build = Path(sys.argv[1]).resolve()
# The package is the machine's own: a second run of this test beside the first, from another build, would
# remove it under the first one's feet, so they take turns.
turns = open(Path(tempfile.gettempdir()) / "pockmire-package-test.lock", "w")  # pylint: disable=consider-using-with
fcntl.flock(turns, fcntl.LOCK_EX)
with tempfile.TemporaryDirectory() as packages, tempfile.TemporaryDirectory() as home:
    subprocess.run(["cpack", "-G", "DEB", "--config", build / "CPackConfig.cmake", "-B", packages],
                   check=True, capture_output=True)
    (package,) = Path(packages).glob("pockmire_*.deb")
    fields = subprocess.run(["dpkg-deb", "--field", package, "Depends"], check=True, capture_output=True, text=True)
    assert "libsdl2-2.0-0" in fields.stdout and "libcurl4" in fields.stdout, fields.stdout

    apt_get("install", "--yes", "--no-install-recommends", package)
    try:
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read("/usr/share/applications/pockmire.desktop")
        desktop = entry["Desktop Entry"]
        launcher = Path(desktop["Exec"].strip('"'))
        assert launcher == Path("/usr/bin/pockmire"), launcher
        assert Path(f"/usr/share/icons/hicolor/256x256/apps/{desktop['Icon']}.png").is_file()
        with RealGame(launcher.resolve().parent, home) as game:
            wait_for("a language", lambda: game.number("GOI", "GOL") == 1, clicks(ACCEPT))
    finally:
        apt_get("remove", "--yes", "pockmire")
print("the packaged game installs and runs")
