"""The Windows game's first sittings under Wine, with the real server: wine_play_test.py BUILD_DIR

The game is played from its zip, unpacked into a folder whose name is not ASCII, as a new player would:
the first launch to the main menu, the executable's own icons on the window, a run to the crush and its
save, the usage report naming Windows, a second game refused while the first runs, and a second launch
that keeps what the first saved. The game starts its stand-in server itself, from the zip's server
folder, and ends it when it closes. It brings its own display.
"""

import shutil
import subprocess
import sys
import tempfile

from play_test import ACCEPT, best_run, close, first_launch, menu_on_top, press_until, run_to_game_over
from real_game import wait_for
from wine_game import (WineGame, alone_with_a_display, executable_icons, focus_before_input, game_folder,
                       server_listening, start, unpack_the_zip, wait_for_the_server_to_end, window_icons)


def second_game_refused(build, program):
    second = start(build, program, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    _, said = second.communicate(timeout=120)
    assert second.returncode == 1, f"a second game ran alongside, ending with {second.returncode}"
    assert "Pockmire is already running." in said, said


def the_executables_icons(game, build):
    """Windows shows the icon of the program file at each size; one picture set by the game would stand in
    for both, scaled."""
    built = executable_icons(build)
    try:
        # Until the game sets them, after its first frame, the window has Wine's own of the same sizes, and Wine
        # hands them on to X in its own time.
        wait_for("the executable's icons on the window",
                 lambda: window_icons(game.window()) == {size: built[size] for size in (16, 32)}, seconds=30)
    except TimeoutError:
        pass  # what differs is told below
    shown = window_icons(game.window())
    assert shown.keys() == {16, 32}, f"the window's icons are {sorted(shown)} pixels wide"
    for size, pixels in shown.items():
        assert pixels == built[size], f"the window's {size}-pixel icon is not the executable's"


def main(build):
    focus_before_input()
    folder = game_folder(build)
    shutil.rmtree(folder, ignore_errors=True)
    assert not server_listening(), "another server holds the stand-in's port"
    with tempfile.TemporaryDirectory(suffix=" é 日本") as unpacked:
        play(build, folder, unpack_the_zip(build, unpacked))


def play(build, folder, program):
    with WineGame(build, program) as game:
        first_launch(game)
        wait_for("the server that the game starts from its folder", server_listening, seconds=30)
        press_until("the main menu", menu_on_top, ACCEPT)
        the_executables_icons(game, build)
        second_game_refused(build, program)
        run_to_game_over(game)
        crushes, best = game.number("DPLI", "DPAD"), best_run(game)
        close(game)
    wait_for_the_server_to_end(build)

    report = (folder / "server" / "open.log").read_text()
    assert "device_os=Windows" in report, report
    assert "device=PC Device" in report, report
    print("the usage report:", report.splitlines()[0])

    with WineGame(build, program) as game:
        press_until("the main menu", menu_on_top, ACCEPT)  # past the update check
        assert game.number("DPLI", "DPAD") == crushes and best_run(game) == best, "the save was lost"
        run_to_game_over(game)
        assert game.number("DPLI", "DPAD") == crushes + 1
        assert game.text("GOI", "PDN") == "wenla"
        close(game)
    wait_for_the_server_to_end(build)


if __name__ == "__main__" and alone_with_a_display():
    main(sys.argv[1])
