"""Makes the Windows zip with cpack and checks that it stands on its own: windows_zip_test.py BUILD_DIR WINE_RUN

Every DLL that a program in it loads is either in its own folder or part of every Windows; the assets,
the licences, the credits and the readme are there; the stand-in server is in a folder of its own; and
that server, unpacked to a folder whose name is not ASCII, starts under Wine and answers.
"""

import re
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request
from pathlib import Path

from wine_game import unpack_the_zip

# Part of every Windows the game runs on.
SYSTEM = {"advapi32", "bcrypt", "crypt32", "gdi32", "imm32", "iphlpapi", "kernel32", "msvcrt", "ole32", "oleaut32",
          "setupapi", "shell32", "user32", "version", "winmm", "ws2_32"}
SOURCE = Path(__file__).resolve().parents[2]


def programs_in(folder):
    return {path.name.lower(): path for path in folder.iterdir() if path.suffix in (".exe", ".dll")}


def each_loads_what_it_finds(folder):
    """Windows looks for a program's DLLs in the program's own folder first, then in its own."""
    programs = programs_in(folder)
    for name, path in programs.items():
        dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], check=True, capture_output=True, text=True)
        for needed in re.findall(r"DLL Name: (\S+)", dump.stdout):
            needed = needed.lower()
            assert needed in programs or needed.removesuffix(".dll") in SYSTEM, f"{name} needs {needed}"


def plain_text(path):
    """A text file as Notepad reads it: every line ending in CR LF."""
    text = path.read_bytes().decode()
    assert text.count("\n") == text.count("\r\n") > 0, f"{path.name} has lines that don't end in CR LF"
    return text.replace("\r\n", "\n")


def documents(folder):
    readme = " ".join(plain_text(folder / "README.txt").split())
    for told in ("pockmire.exe", r"%APPDATA%\Pockmire", "HALCYdat.ini", "Alt+Enter", "server",
                 "sends nothing over the network"):
        assert told in readme, f"the readme doesn't say {told}"
    credits = plain_text(folder / "licences" / "credits.txt")
    page = (SOURCE / "docs" / "sound.md").read_text().partition("\n## Credits\n")[2]
    lines = [line.replace("`", "") for line in page.splitlines() if line.startswith("- ")]
    assert len(lines) == 3 and all(line in credits.splitlines() for line in lines), credits


def server_answers(folder, wine_run, unpacked):
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    # As the game starts it: in the player's data folder, named relative to it.
    data = Path(unpacked) / "Pockmire"
    data.mkdir()
    server = subprocess.Popen([wine_run, folder / "server" / "pockmire-server.exe", "server", str(port)], cwd=data,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        deadline = time.monotonic() + 60
        while True:
            try:
                urllib.request.urlopen(f"http://127.0.0.1:{port}/", timeout=5)
                break
            except urllib.error.HTTPError:
                break  # an answer, if not a page
            except OSError:
                if server.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError(f"the server from the zip never answered: {server.stderr.read()}")
                time.sleep(0.2)
    finally:
        server.kill()
        server.wait()


def main(build, wine_run):
    with tempfile.TemporaryDirectory(suffix=" é 日本") as unpacked:
        folder = unpack_the_zip(build, unpacked)
        # The player finds one program to start at the top.
        top = programs_in(folder)
        assert {"pockmire.exe", "sdl2.dll", "libstdc++-6.dll"} <= top.keys(), top
        assert [name for name in top if name.endswith(".exe")] == ["pockmire.exe"], top
        assert programs_in(folder / "server").keys() == {"pockmire-server.exe"}
        each_loads_what_it_finds(folder)
        each_loads_what_it_finds(folder / "server")
        assert (folder / "assets" / "font.otf").is_file()
        for licence in ("libsdl2/copyright", "curl/COPYING", "fonts-mplus/copyright", "mingw-w64"):
            assert (folder / "licences" / licence).exists(), licence
        documents(folder)
        server_answers(folder, wine_run, unpacked)
        print(f"{folder.name}.zip stands on its own")


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve(), sys.argv[2])
