"""A save that another program holds open, sharing it with no one, and the Windows game under Wine:
wine_held_save_test.py BUILD_DIR

Virus scanners and sync tools hold files so. The game tries again for a moment, then must say which file it
can't read and why, end with status 1 and leave the file byte for byte as it was. It brings its own display.
"""

import select
import shutil
import subprocess
import sys
from pathlib import Path

from wine_game import alone_with_a_display, game_folder, ready, start, wait_for_the_server_to_end

SAVE = b"[GOI]\r\nGOL=1\r\nPDN=wenla\r\n[PDI]\r\nGPDM=400\r\n"  # what it holds counts for nothing here


def windows_path(build, path):
    said = subprocess.run(["wine", "winepath", "-w", path], env=ready(build), capture_output=True, text=True,
                          check=True, timeout=120).stdout
    return said.strip()


def main(build):
    folder = game_folder(build)
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    save = folder / "HALCYdat.ini"
    save.write_bytes(SAVE)
    shown = windows_path(build, save)

    holder = subprocess.Popen(["wine", Path(build) / "pockmire-hold.exe", shown], env=ready(build),
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        readable, _, _ = select.select([holder.stdout], [], [], 120)
        assert readable and holder.stdout.readline().strip() == "held", "the other program never held the save"

        game = start(build, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        _, said = game.communicate(timeout=180)
        assert game.returncode == 1, f"the game ended with {game.returncode}: {said}"
        assert f"can't read the save file {shown} (" in said, said
        assert "It is left as it is" in said, said
        print("the game said:", said.strip())
        assert save.read_bytes() == SAVE, "the held save changed"
        assert sorted(path.name for path in folder.iterdir() if path.is_file()) == ["HALCYdat.ini", "pockmire.lock"]
    finally:
        holder.stdin.close()
        holder.wait(timeout=120)
    wait_for_the_server_to_end(build)


if __name__ == "__main__" and alone_with_a_display():
    main(sys.argv[1])
