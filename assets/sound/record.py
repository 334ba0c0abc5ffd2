"""Records what the real game plays over a scripted first sitting, and finds the sounds of ogg/ in it.

Usage: record.py BUILD_DIR OUT_DIR [--again]

The game runs in a virtual X display with SDL's disk audio driver, which writes the mixer's output to a
file at the pace of a sound card. The sitting waits in the main menu, hovers and clicks its buttons, and
plays a run until the first crush and its game over. Each sound is then looked for in the recording by
correlation; OUT_DIR gets the recording as a WAV file, its spectrogram and the list of what was found.
With --again, the recording already in OUT_DIR is searched again. Needs xvfb-run, xdotool, SoX and NumPy besides the game's build.
"""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import numpy

from studio import HERE, RATE, rows

sys.path.insert(0, str(HERE.parents[1] / "tests" / "programs"))
from real_game import RealGame, click, clicks, wait_for, xdotool  # noqa: E402  pylint: disable=wrong-import-position

ACCEPT, NAME_FIELD, NO, PLAY, START = (960, 770), (960, 580), (1115, 690), (895, 547), (400, 985)
SEEK_RATE = 8000  # Hz. Enough of every sound's band to tell it from the others, and quick to search.
FOUND = 0.4  # Correlation with the recording above which a sound counts as heard.
MUSIC_TEMPLATE = 8  # Seconds of a track looked for: its opening, where the game starts it.


def give_name():
    click(*NAME_FIELD)
    xdotool("key", *["BackSpace"] * 5, *"wenla", "Return")
    click(*ACCEPT)


def hover(places, seconds):
    """Moves the pointer on and off buttons, which ticks once for each."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for x, y in places:
            xdotool("mousemove", x, y)
            time.sleep(0.4)
            xdotool("mousemove", x + 300, y + 200)
            time.sleep(0.4)


def sitting(build, home, raw):
    """The scripted sitting; the recording is in `raw` afterwards."""
    with RealGame(build, home, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(raw)) as game:
        wait_for("a language", lambda: game.number("GOI", "GOL") == 1, clicks(ACCEPT))
        wait_for("the name", lambda: game.text("GOI", "PDN") == "wenla", give_name)
        wait_for("the tutorial to be declined", lambda: game.number("GOI", "GTI") == 0, clicks(ACCEPT, NO))
        time.sleep(10)  # The menu's music, alone.
        hover([PLAY, (1025, 547)], 4)
        wait_for("a crush", lambda: game.number("DPLI", "DPAD") == 1, clicks(PLAY, START), seconds=240)
        time.sleep(25)  # The death's illustration and the game-over sting.


def decoded(path, rate=SEEK_RATE, raw=False):
    source = ["-t", "s16", "-r", RATE, "-c", 2, path] if raw else [path]
    command = ["sox", "-R", "-D", *source, "-t", "f32", "-c", 1, "-r", rate, "-"]
    output = subprocess.run(list(map(str, command)), capture_output=True, check=True).stdout
    return numpy.frombuffer(output, numpy.float32).astype(numpy.float64)


def matches(recording, energy, template):
    """Normalised correlations of the template with each stretch of the recording: each place where it
    passes FOUND and no better one lies within the template's length, and the best score anywhere."""
    size = len(template)
    length = 1 << (len(recording) + size).bit_length()
    products = numpy.fft.irfft(numpy.fft.rfft(recording, length) * numpy.conj(numpy.fft.rfft(template, length)),
                               length)[:len(recording) - size + 1]
    windows = energy[size:] - energy[:-size]
    scores = products / numpy.sqrt(numpy.maximum(windows, 1e-6 * size) * numpy.dot(template, template))
    places = []
    for place in numpy.argsort(scores)[::-1]:
        if scores[place] <= FOUND:
            break
        if all(abs(place - other) >= size for other in places):
            places.append(place)
    return sorted((float(scores[place]), place / SEEK_RATE) for place in places), float(numpy.max(scores))


def stat(samples):
    peak = float(numpy.max(numpy.abs(samples)))
    rms = float(numpy.sqrt(numpy.mean(samples ** 2)))
    return f"peak {peak:.3f}, RMS {20 * numpy.log10(max(rms, 1e-9)):.1f} dB"


def report(raw, out):
    wav, picture = out / "recording.wav", out / "recording.png"
    subprocess.run(["sox", "-t", "s16", "-r", str(RATE), "-c", "2", raw, wav], check=True)
    subprocess.run(["sox", wav, "-n", "remix", "-", "rate", "16k", "spectrogram", "-x", "2400", "-y", "400",
                    "-z", "90", "-t", "The game's output", "-o", picture], check=True)
    stereo = numpy.fromfile(raw, numpy.int16).astype(numpy.float64) / 32768
    full = numpy.abs(stereo) >= 32767 / 32768
    lines = [f"Recording: {len(stereo) / 2 / RATE:.1f} s, {stat(stereo)}, {int(full.sum())} samples at full scale"]
    recording = decoded(raw, raw=True)
    energy = numpy.concatenate([[0], numpy.cumsum(recording ** 2)])
    heard, unheard = {"music": [], "effects": [], "voices": []}, []
    for sound in rows("manifest.txt"):
        family = sound.split("/")[0]
        template = decoded(HERE / "ogg" / f"{sound}.ogg")
        if family == "music":
            template = template[:MUSIC_TEMPLATE * SEEK_RATE]
        found, best = matches(recording, energy, template)
        if not found:
            unheard.append((best, sound))
            continue
        heard[family].append(sound)
        score, seconds = max(found)
        start = int(seconds * RATE) * 2
        piece = stereo[start:start + len(template) * RATE // SEEK_RATE * 2]
        times = ", ".join(f"{at:.1f}" for _, at in sorted(found, key=lambda match: match[1]))
        lines.append(f"{sound:28} correlation {score:.2f}  {stat(piece)}  at {times} s")
    for family, sounds in heard.items():
        lines.append(f"{family}: {len(sounds)} heard")
    best, sound = max(unheard)
    lines.append(f"The best correlation of a sound that isn't heard: {best:.2f} ({sound}).")
    (out / "found.txt").write_text("\n".join(lines) + "\n")
    print("\n".join(lines))
    return [family for family, sounds in heard.items() if not sounds]


def main(build, out):
    out.mkdir(parents=True, exist_ok=True)
    if "DISPLAY" not in os.environ:
        command = [sys.executable, "-B", __file__, build, out, *sys.argv[3:]]
        return subprocess.run(["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1080x24",
                               *map(str, command)], check=False).returncode
    raw = out / "recording.raw"
    if "--again" not in sys.argv:
        with tempfile.TemporaryDirectory() as home:
            sitting(build, home, raw)
    missing = report(raw, out)
    return f"Nothing was heard of the {' or '.join(missing)}." if missing else 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], Path(sys.argv[2]).resolve()))
