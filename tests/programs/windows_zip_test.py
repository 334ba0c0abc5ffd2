"""Makes the Windows zip with cpack and checks that it stands on its own: windows_zip_test.py BUILD_DIR WINE_RUN

Every DLL that a program in the zip loads is either in the zip or part of every Windows, the assets and
licences are there, and the server, unpacked to a folder whose name is not ASCII, starts under Wine and
answers.
"""

import re
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request
import zipfile
from pathlib import Path

# Part of every Windows the game runs on.
SYSTEM = {"advapi32", "bcrypt", "crypt32", "gdi32", "imm32", "iphlpapi", "kernel32", "msvcrt", "ole32", "oleaut32",
          "setupapi", "shell32", "user32", "version", "winmm", "ws2_32"}

build, wine_run = Path(sys.argv[1]).resolve(), sys.argv[2]
with tempfile.TemporaryDirectory() as packages, tempfile.TemporaryDirectory(suffix=" é 日本") as unpacked:
    subprocess.run(["cpack", "-G", "ZIP", "--config", build / "CPackConfig.cmake", "-B", packages],
                   check=True, capture_output=True)
    (package,) = Path(packages).glob("pockmire-*-windows-x64.zip")
    with zipfile.ZipFile(package) as archive:
        archive.extractall(unpacked)
    (folder,) = Path(unpacked).iterdir()
    assert folder.name == package.stem, folder

    programs = {path.name.lower(): path for path in folder.iterdir() if path.suffix in (".exe", ".dll")}
    assert {"pockmire.exe", "pockmire-server.exe", "sdl2.dll", "libstdc++-6.dll"} <= programs.keys(), programs
    for name, path in programs.items():
        dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], check=True, capture_output=True, text=True)
        for needed in re.findall(r"DLL Name: (\S+)", dump.stdout):
            needed = needed.lower()
            assert needed in programs or needed.removesuffix(".dll") in SYSTEM, f"{name} needs {needed}"
    assert (folder / "assets" / "font.otf").is_file()
    for licence in ("libsdl2/copyright", "curl/COPYING", "fonts-mplus/copyright", "mingw-w64"):
        assert (folder / "licences" / licence).exists(), licence

    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    # As the game starts it: in the player's data folder, named relative to it.
    data = Path(unpacked) / "Pockmire"
    data.mkdir()
    server = subprocess.Popen([wine_run, folder / "pockmire-server.exe", "server", str(port)], cwd=data,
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
print(f"{package.name} stands on its own")
