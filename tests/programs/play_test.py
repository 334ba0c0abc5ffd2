"""A new player's first sitting, with the real game and server: play_test.py BUILD_DIR"""

import sys
import tempfile

from real_game import RealGame, click, wait_for, xdotool
