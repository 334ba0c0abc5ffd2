"""A save set back to an older version by hand, with forged coins: forged_old_save_test.py BUILD_DIR

The coins are copied in under copies that agree, but without the markers of their size, which only the game
can write. The conversion, through "Yes" and "Accept", must not make them genuine, and must keep the rest.
"""

import re
import sys
import tempfile

from play_test import ACCEPT, close, menu_on_top, new_player, press_until
from real_game import RealGame, alone

YES, NOTES_ACCEPT = (750, 770), (1115, 690)
COPIES = (-1, 3, 0.5, 7, 1.25)  # the factors of the five copies
FORGED = 5000


def number(value):
    return str(int(value)) if value == int(value) else str(value)


def forge(save):
    """Sets the save back to 0.09 and gives it halloween coins, as a player would by hand."""
    text = save.read_text()
    text, found = re.subn(r'(?m)^GOO="?0\.1"?$', "GOO=0.09", text)
    assert found == 1, "no data version in the save"
    text += f"[PDI]\nGPDMEHP={FORGED}\n"
    text += "".join(f"[CPD{copy}]\nCPDMEHP={number(FORGED * factor)}\n" for copy, factor in enumerate(COPIES, 1))
    save.write_text(text)


def main(build):
    with tempfile.TemporaryDirectory() as home:
        save = new_player(build, home)
        forge(save)

        with RealGame(build, home) as game:
            press_until("the conversion", lambda: game.text("GOI", "GOO") == "0.1", YES)
            backup = game.folder / "ub_HALCYdat.ini"
            assert backup.exists(), "no backup was taken"
            # The success, the update check, and the menu takes the backup as the sign to show the release notes.
            press_until("the release notes", lambda: not backup.exists(), ACCEPT)
            press_until("the main menu", menu_on_top, NOTES_ACCEPT)
            assert game.number("PDI", "GPDMEHP") == 0, "the forged coins were taken as genuine"
            assert game.text("GOI", "PDN") == "wenla"
            close(game)


if __name__ == "__main__" and alone():
    main(sys.argv[1])
