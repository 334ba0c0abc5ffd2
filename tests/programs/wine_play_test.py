"""The Windows game's first sittings under Wine, with the real server: wine_play_test.py BUILD_DIR

The first launch to the main menu, a run to the crush and its save, the usage report naming Windows, a
second game refused while the first runs, and a second launch that keeps what the first saved. The
game starts its stand-in server itself and ends it when it closes. It brings its own display.
"""

import shutil
import subprocess
import sys

from play_test import ACCEPT, best_run, close, first_launch, menu_on_top, press_until, run_to_game_over
from wine_game import WineGame, alone_with_a_display, focus_before_input, game_folder, server_listening, start, wait_for_the_server_to_end


def second_game_refused(build):
    second = start(build, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    _, said = second.communicate(timeout=120)
    assert second.returncode == 1, f"a second game ran alongside, ending with {second.returncode}"
    assert "Pockmire is already running." in said, said


def main(build):
    focus_before_input()
    folder = game_folder(build)
    shutil.rmtree(folder, ignore_errors=True)
    assert not server_listening(), "another server holds the stand-in's port"

    with WineGame(build) as game:
        first_launch(game)
        press_until("the main menu", menu_on_top, ACCEPT)
        second_game_refused(build)
        run_to_game_over(game)
        crushes, best = game.number("DPLI", "DPAD"), best_run(game)
        close(game)
    wait_for_the_server_to_end()

    report = (folder / "server" / "open.log").read_text()
    assert "device_os=Windows" in report, report
    assert "device=PC Device" in report, report
    print("the usage report:", report.splitlines()[0])

    with WineGame(build) as game:
        press_until("the main menu", menu_on_top, ACCEPT)  # past the update check
        assert game.number("DPLI", "DPAD") == crushes and best_run(game) == best, "the save was lost"
        run_to_game_over(game)
        assert game.number("DPLI", "DPAD") == crushes + 1
        assert game.text("GOI", "PDN") == "wenla"
        close(game)
    wait_for_the_server_to_end()


if __name__ == "__main__" and alone_with_a_display():
    main(sys.argv[1])
