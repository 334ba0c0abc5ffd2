"""A new player's first sittings, with the real game and server: play_test.py BUILD_DIR

The first launch, a run to game over, a gift code and a purchase in the store, and a second launch
that still has the purchase. Each step is known to be done by what it leaves in the save file or by
the colour of a few pixels on the screen, never by a guess at how long it takes.
"""

import sys
import tempfile

from real_game import RealGame, alone, click, clicks, colour, looks, wait_for, xdotool

# Where to press, in the display's 1920 x 1080.
ACCEPT, NAME_FIELD, NO, PLAY, START = (960, 770), (960, 580), (1115, 690), (895, 547), (400, 985)
MAIN_MENU, STORE, CLOSE_GAME, BACK = (1270, 817), (830, 717), (1087, 717), (235, 95)
UPGRADES_TAB, REDEEM_TAB, CODE_FIELD, SUBMIT = (145, 275), (145, 695), (1050, 376), (1050, 527)
SPEED_PRICE, GIFT_ACCEPT = (1680, 373), (960, 790)
DIALOG_FIRST, DIALOG_SINGLE, SKIP_SHARE = (760, 690), (960, 690), (1115, 690)

GIFT_CODE = "WELCOMETOPOCKMIRE001"  # comes with a new server folder, for 100 chests
SPEED_PRICE_CHESTS = 50


# What is on top, told by spots that nothing else paints in these colours.
def menu_on_top():
    # The sky beside the title, and the Check Updates button over the ground.
    return looks(1700, 150, (36, 56, 73)) and looks(1560, 1040, (105, 101, 96))


def window_over_menu():
    return looks(1700, 150, (60, 64, 68)) and looks(1560, 1040, (76, 75, 74))


def store_on_top():
    return looks(1700, 150, (24, 26, 27))  # the store's header, undimmed


def window_over_store():
    return looks(1700, 150, (7, 8, 8))


def redeem_tab_shown():
    return store_on_top() and sum(colour(640, 330)) > 3 * 80  # the code field


def upgrades_tab_shown():
    return store_on_top() and looks(1600, 373, (100, 100, 100))  # the speed upgrade's price


def press_until(what, holds, *places):
    """Presses those places in turn until `holds`, giving the game time to answer each press, since a
    second press where the first has opened a window would press something in that window."""
    wait_for(what, holds, clicks(*places), patience=2)


def give_name():
    click(*NAME_FIELD)
    xdotool("key", *["BackSpace"] * 5, *"wenla", "Return")
    click(*ACCEPT)


def first_launch(game):
    # Each answer is given again only after the game has had time to save it: given again on the window that
    # follows, it would press there, as No does the main menu's Close.
    press_until("a language", lambda: game.number("GOI", "GOL") == 1, ACCEPT)
    wait_for("the name", lambda: game.text("GOI", "PDN") == "wenla", give_name, patience=2)
    press_until("the tutorial to be declined", lambda: game.number("GOI", "GTI") == 0, ACCEPT, NO)


def best_run(game):
    return [game.text("PDI", key) for key in ("GPDHC", "GPDHM", "GPDHS")]


def run_to_game_over(game):
    deaths, best = game.number("DPLI", "DPAD"), best_run(game)
    press_until("a crush", lambda: game.number("DPLI", "DPAD") == deaths + 1, PLAY, START)
    # A run that picked up a chest beats the record, and the game first offers to share it.
    record = best_run(game) != best
    press_until("the main menu after the game over", menu_on_top, *([SKIP_SHARE] if record else []), MAIN_MENU)


def redeem_and_buy(game):
    chests, speed = game.number("PDI", "GPDM"), game.text("PDI", "GPDV")
    press_until("the store", store_on_top, STORE)
    press_until("the redeem tab", redeem_tab_shown, REDEEM_TAB)
    press_until("the code's text field", window_over_store, CODE_FIELD)
    xdotool("key", *["BackSpace"] * 20)
    xdotool("type", "--delay", "20", GIFT_CODE)
    xdotool("key", "Return")
    wait_for("the code's text field to close", store_on_top)
    press_until("the gift", lambda: game.number("PDI", "GPDM") == chests + 100, SUBMIT)
    press_until("the gift's window to close", store_on_top, GIFT_ACCEPT)

    press_until("the upgrades tab", upgrades_tab_shown, UPGRADES_TAB)
    press_until("the purchase window", window_over_store, SPEED_PRICE)
    paid = chests + 100 - SPEED_PRICE_CHESTS
    press_until("the purchase", lambda: game.number("PDI", "GPDM") == paid, DIALOG_FIRST)
    press_until("the purchase's window to close", store_on_top, DIALOG_SINGLE)
    assert game.text("PDI", "GPDV") != speed, "paid, but the upgrade wasn't saved"
    return game.text("PDI", "GPDV")


def close(game):
    press_until("the main menu", menu_on_top, BACK)
    press_until("the question whether to close", window_over_menu, CLOSE_GAME)
    press_until("the game to close", lambda: not game.running(), DIALOG_FIRST)


def new_player(build, home):
    """Plays a first launch in `home` and closes the game. Returns the path of the save that it leaves."""
    with RealGame(build, home) as game:
        first_launch(game)
        close(game)
    return game.folder / "HALCYdat.ini"


def main(build):
    with tempfile.TemporaryDirectory() as home:
        with RealGame(build, home) as game:
            first_launch(game)
            run_to_game_over(game)
            speed = redeem_and_buy(game)
            chests = game.number("PDI", "GPDM")
            close(game)
        assert GIFT_CODE in (game.folder / "server" / "redeemed.ini").read_text()

        with RealGame(build, home) as game:
            press_until("the main menu", menu_on_top, ACCEPT)  # past the update check
            run_to_game_over(game)
            # The crush saved again, from what this second launch had loaded.
            assert game.text("PDI", "GPDV") == speed, "the upgrade was lost"
            assert game.number("PDI", "GPDM") >= chests, "the chests were lost"
            assert game.text("GOI", "PDN") == "wenla"


if __name__ == "__main__":
    if alone():
        main(sys.argv[1])
