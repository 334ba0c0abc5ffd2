"""Weighs the real game against the bare window, in one X display: weigh.py BUILD_DIR [ROUNDS [RUNS]]

Run it under Xvfb at 1920 x 1080 (see docs/performance.md). Each round times the bare window, then starts
the game as a player would (the launcher, with a new data folder that holds the save of a first
launch played at the start), times its first frame, its menu and one run. A last game plays RUNS runs in a row and prints its memory after each.
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "programs"))
from real_game import RealGame, click, clicks, wait_for, xdotool  # noqa: E402

SECONDS = 20  # of each measurement
SETTLE = 3  # seconds left out at the start of each
ACCEPT, NAME_FIELD, NO = (960, 770), (960, 580), (1115, 690)
PLAY, START, RETRY = (895, 547), (400, 985), (650, 817)
TICK = os.sysconf("SC_CLK_TCK")


class Process:
    def __init__(self, pid):
        self.pid = pid

    def cpu_seconds(self):
        fields = Path(f"/proc/{self.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK

    def memory(self, key):
        """VmRSS now or VmHWM, the peak, in MiB."""
        for line in Path(f"/proc/{self.pid}/status").read_text().splitlines():
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
        raise KeyError(key)

    def cores(self, seconds=SECONDS, until=lambda: False):
        """The share of one core that it takes, over `seconds` or until `until` holds."""
        cpu, start = self.cpu_seconds(), time.monotonic()
        deadline = start + seconds
        while time.monotonic() < deadline and not until():
            time.sleep(0.2)
        return (self.cpu_seconds() - cpu) / (time.monotonic() - start)


def bare(build, picture):
    window = subprocess.Popen([build / "pockmire-bare", picture])
    try:
        time.sleep(SETTLE)
        process = Process(window.pid)
        cores = process.cores()
        return cores, process.memory("VmHWM")
    finally:
        window.terminate()
        window.wait()


def first_launch(build):
    """Plays a first launch and returns the save that it leaves: each game after it starts from that."""
    def give_name():
        click(*NAME_FIELD)
        xdotool("key", *["BackSpace"] * 5, *"wenla", "Return")
        click(*ACCEPT)

    with tempfile.TemporaryDirectory() as home, RealGame(build, home) as game:
        wait_for("a language", lambda: game.number("GOI", "GOL") == 1, clicks(ACCEPT))
        wait_for("the name", lambda: game.text("GOI", "PDN") == "wenla", give_name)
        wait_for("the tutorial to be declined", lambda: game.number("GOI", "GTI") == 0, clicks(ACCEPT, NO))
        # Settings are plain in the save, and with the update check off no window waits for a click.
        return (game.folder / "HALCYdat.ini").read_bytes().replace(b"\nGOU=1\n", b"\nGOU=0\n")


def crushes(game):
    return game.number("DPLI", "DPAD")


def play_one(game, process, start=(PLAY, START)):
    """One run, from the clicks that start it until the save file counts its crush (they are made again
    while it hasn't come, in case a window was in the way). Returns the cores it took, and its seconds."""
    before = crushes(game)
    cpu, begun = process.cpu_seconds(), time.monotonic()
    wait_for("a crush", lambda: crushes(game) > before, clicks(*start), seconds=180)
    seconds = time.monotonic() - begun
    return (process.cpu_seconds() - cpu) / seconds, seconds


def game_pid(game):
    def children():
        return subprocess.run(["pgrep", "-P", str(game.launcher.pid), "-x", "pockmire"], capture_output=True,
                              text=True).stdout.split()

    wait_for("the game", children)
    return int(children()[0])


def start(build, home, frames, save):
    (Path(home) / "pockmire").mkdir()
    (Path(home) / "pockmire" / "HALCYdat.ini").write_bytes(save)
    started = time.monotonic()
    game = RealGame(build, home, LD_PRELOAD=str(build / "libpockmire-first-frame.so"),
                    POCKMIRE_FIRST_FRAME=str(frames))
    return game, started


def shown(frames, started):
    wait_for("the first frames", lambda: frames.exists() and "picture" in frames.read_text())
    times = dict(line.split() for line in frames.read_text().splitlines())
    return (float(times["started"]) - started, float(times["first"]) - started,
            float(times["picture"]) - started)


def round_(build, picture, save):
    bare_cores, bare_peak = bare(build, picture)
    with tempfile.TemporaryDirectory() as home:
        frames = Path(home) / "frames"
        game, started = start(build, home, frames, save)
        with game:
            exec_, first, picture_shown = shown(frames, started)
            process = Process(game_pid(game))
            time.sleep(SETTLE)
            menu = process.cores()
            run, seconds = play_one(game, process)
            peak = process.memory("VmHWM")
    return bare_cores, bare_peak, exec_, first, picture_shown, menu, run, seconds, peak


def many_runs(build, runs, save):
    with tempfile.TemporaryDirectory() as home:
        game, _ = start(build, home, Path(home) / "frames", save)
        with game:
            process = Process(game_pid(game))
            for number in range(runs):
                # Between the game-over screen's buttons lies the place of a window's only button.
                try:
                    cores, seconds = play_one(game, process, (PLAY, START) if number == 0 else (RETRY, ACCEPT))
                except TimeoutError:
                    subprocess.run(["import", "-window", "root", "weigh-stuck.png"], check=False)
                    raise RuntimeError(f"run {number + 1} never came: the screen is in weigh-stuck.png") from None
                print(f"| {number + 1} | {seconds:.1f} | {cores:.2f} | {process.memory('VmRSS'):.0f} |"
                      f" {process.memory('VmHWM'):.0f} |", flush=True)


def main():
    build = Path(sys.argv[1]).resolve()
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 50
    picture = build / "assets" / "pictures" / "menu_backdrop.0.0.png"
    print("| round | bare cores | bare peak MiB | game started s | first frame s | first picture s | menu cores | run cores |"
          " run s | game peak MiB |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    save = first_launch(build)
    for number in range(rounds):
        row = round_(build, picture, save)
        print(f"| {number + 1} | " + " | ".join(f"{value:.2f}" for value in row) + " |", flush=True)
    if runs:
        print("\n| run | s | cores | game MiB | game peak MiB |\n|---|---|---|---|---|")
        many_runs(build, runs, save)


if __name__ == "__main__":
    main()
