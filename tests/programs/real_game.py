"""Drives the real game in the X display that it is run in, with real pointer and key events."""

import configparser
import os
import signal
import subprocess
import time
from pathlib import Path


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True, timeout=60).stdout


def click(x, y):
    xdotool("mousemove", x, y, "click", 1)
    time.sleep(0.25)


def clicks(*places):
    """For `wait_for`: clicks these places in turn."""
    return lambda: [click(*place) for place in places]


def wait_for(what, holds, meanwhile=lambda: time.sleep(0.1), seconds=90):
    """Nothing here counts on the machine's speed: `meanwhile` is done again until it has had its effect."""
    deadline = time.monotonic() + seconds
    while not holds():
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        meanwhile()


class RealGame:
    """The game and its stand-in server, started as a player would, with `home` as the data folder."""

    def __init__(self, build, home, **environment):
        self.folder = Path(home) / "pockmire"
        environment = os.environ | {"XDG_DATA_HOME": str(home), "SDL_AUDIODRIVER": "dummy", "LANG": "C"} | environment
        self.launcher = subprocess.Popen([Path(build) / "launch"], env=environment, start_new_session=True)

    def __enter__(self):
        try:
            wait_for("the window", self.window)
        except TimeoutError:
            self.__exit__()
            raise
        xdotool("windowfocus", self.window())
        return self

    def __exit__(self, *_):
        if self.running():
            os.killpg(self.launcher.pid, signal.SIGKILL)
        self.launcher.wait()
        wait_for("the window to close", lambda: not self.window())

    @staticmethod
    def window():
        return xdotool("search", "--onlyvisible", "--name", "^Pockmire$").strip()

    def running(self):
        return self.launcher.poll() is None

    def number(self, section, key):
        return float(self.text(section, key) or "nan")

    def text(self, section, key):
        save = configparser.ConfigParser(interpolation=None)
        save.read(self.folder / "HALCYdat.ini")
        return save.get(section, key, fallback="").strip('"')
