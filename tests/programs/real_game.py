"""Drives the real game in the X display that it is run in, with real pointer and key events."""

import configparser
import ctypes
import os
import signal
import struct
import subprocess
import sys
import time
import zlib
from pathlib import Path


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True, timeout=60).stdout


class _Screen:
    """Reads single pixels of the X display, which is how a test knows which screen is showing."""

    def __init__(self):
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.c_void_p
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, *[ctypes.c_int] * 2, *[ctypes.c_uint] * 2,
                                  ctypes.c_ulong, ctypes.c_int]
        x11.XGetPixel.restype = ctypes.c_ulong
        x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display to read")
        self.root = x11.XDefaultRootWindow(self.display)

    def png(self, width=1920, height=1080):
        """The whole display, for a person to look at when a test fails."""

        class Image(ctypes.Structure):
            _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                        ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                        *[(name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order",
                                                            "bitmap_pad", "depth", "bytes_per_line",
                                                            "bits_per_pixel")]]

        image = self.x11.XGetImage(self.display, self.root, 0, 0, width, height, 0xFFFFFFFF, 2)
        fields = Image.from_address(image)
        raw = ctypes.string_at(fields.data, fields.bytes_per_line * height)
        rows = bytearray()
        for y in range(height):
            start = y * fields.bytes_per_line
            row, pixels = raw[start:start + width * 4], bytearray(width * 3)
            pixels[0::3], pixels[1::3], pixels[2::3] = row[2::4], row[1::4], row[0::4]
            rows += b"\0" + pixels
        self.x11.XDestroyImage(image)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")

    def colour(self, x, y):
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x11.XGetImage(self.display, self.root, x, y, 1, 1, all_planes, z_pixmap)
        pixel = self.x11.XGetPixel(image, 0, 0)
        self.x11.XDestroyImage(image)
        return (pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255


_screen = []


def screen():
    """The display, opened at the first look and held until the test ends.

    Held open before the first game starts, it also keeps the X server from starting afresh, which it does
    whenever its last client leaves, as a killed game may be: a game that starts then can't open the display.
    Nor can this, so it tries again."""
    if not _screen:
        _screen.append(wait_for("the X display to open", _opened_screen, seconds=30))
    return _screen[0]


def _opened_screen():
    try:
        return _Screen()
    except RuntimeError:
        return None


def colour(x, y):
    """The red, green and blue of the pixel at x, y."""
    return screen().colour(x, y)


def screenshot(path):
    Path(path).write_bytes(screen().png())


def looks(x, y, rgb, leeway=12):
    return all(abs(a - b) <= leeway for a, b in zip(colour(x, y), rgb))


def click(x, y):
    xdotool("mousemove", x, y, "click", 1)
    time.sleep(0.25)


def clicks(*places):
    """For `wait_for`: clicks these places in turn."""
    return lambda: [click(*place) for place in places]


def wait_for(what, holds, meanwhile=lambda: time.sleep(0.1), seconds=90, patience=0):
    """Nothing here counts on the machine's speed: `meanwhile` is done again until it has had its effect.
    Returns what `holds` gave when it held.

    Where doing it twice would undo it, `patience` is how long each time has to show its effect."""
    deadline = time.monotonic() + seconds
    while not (held := holds()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        meanwhile()
        settled = time.monotonic() + patience
        while time.monotonic() < min(settled, deadline) and not (held := holds()):
            time.sleep(0.05)
    return held


def shown_windows():
    """The ids of the game's windows that are on the screen at this moment.

    xdotool's search gives up, with no ids, when some other window goes while it looks through them all, as
    Wine's windows of its own come and go: then it is asked again."""
    for _ in range(100):
        search = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pockmire$"], capture_output=True,
                                text=True, timeout=60)
        if "X Error" not in search.stderr:
            return search.stdout.split()
    raise RuntimeError(f"xdotool can't look through the windows: {search.stderr}")


class RealGame:
    """The game and its stand-in server, started as a player would, with `home` as the data folder."""

    def __init__(self, build, home, **environment):
        screen()
        self.build, self.folder = Path(build), Path(home) / "pockmire"
        environment = os.environ | {"XDG_DATA_HOME": str(home), "SDL_AUDIODRIVER": "dummy", "LANG": "C"} | environment
        self.launcher = subprocess.Popen([Path(build) / "launch"], env=environment, start_new_session=True)

    def __enter__(self):
        try:
            self.window()
        except TimeoutError:
            self.__exit__()
            raise
        xdotool("windowfocus", self.window())
        return self

    def __exit__(self, failure=None, *_):
        if failure and self.running():
            shot = self.build.resolve() / "real_game-failure.png"
            screenshot(shot)
            print(f"the screen when it failed is in {shot}")
        if self.running():
            os.killpg(self.launcher.pid, signal.SIGKILL)
        self.launcher.wait()
        wait_for("the window to close", lambda: not shown_windows())

    @staticmethod
    def window():
        """The id of the game's window, once there is one to be seen."""
        return wait_for("the window", lambda: (found := shown_windows()) and len(found) == 1 and found[0])

    def running(self):
        return self.launcher.poll() is None

    def number(self, section, key):
        return float(self.text(section, key) or "nan")

    def text(self, section, key):
        save = configparser.ConfigParser(interpolation=None, strict=False)  # as the game, it takes a section twice
        save.read(self.folder / "HALCYdat.ini")
        return save.get(section, key, fallback="").strip('"')


def alone():
    """Runs the calling script again in a network of its own, so that no other server on the machine
    answers its game. True in that run, or where the system can't give it one."""
    isolated = ["unshare", "--net", "--map-root-user"]
    if os.environ.get("POCKMIRE_ALONE"):
        subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
        return True
    try:
        subprocess.run([*isolated, "ip", "link", "set", "lo", "up"], check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError):
        print("no network of its own here: the game shares the machine's loopback", file=sys.stderr)
        return True
    environment = os.environ | {"POCKMIRE_ALONE": "1"}
    sys.exit(subprocess.run([*isolated, sys.executable, "-B", *sys.argv], env=environment).returncode)
