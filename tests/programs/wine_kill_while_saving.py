"""Kills the Windows game under Wine in the middle of a save: wine_kill_while_saving.py BUILD_DIR [TIMES]

As kill_while_saving.py does on Linux, with the game in its own %APPDATA%\\Pockmire. After each kill the
stand-in server that the game started must end too. It brings its own display.
"""

import shutil
import sys

from kill_while_saving import kill_again_and_again
from wine_game import alone_with_a_display, focus_before_input, game_folder, start, wait_for_the_server_to_end


def main(build, times="50"):
    focus_before_input()
    folder = game_folder(build)
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    outcomes = kill_again_and_again(lambda: start(build), folder, times, lambda: wait_for_the_server_to_end(build))
    return outcomes["damaged"] > 0


if __name__ == "__main__" and alone_with_a_display():
    sys.exit(main(*sys.argv[1:]))
