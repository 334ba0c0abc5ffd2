"""Records what the real game plays over a scripted first sitting, and finds the sounds of ogg/ in it.

Usage: record.py BUILD_DIR OUT_DIR [--again]

The game runs in a virtual X display with SDL's disk audio driver, which writes the mixer's output to a
file at the pace of a sound card. The sitting waits in the main menu, hovers and clicks its buttons, and
plays a run until the first crush and 25 s beyond. Each sound is then looked for in the recording by
correlation and taken away; OUT_DIR gets the recording as a WAV file, its spectrogram and the list of
what was found, where and at what gain.
With --again, the recording already in OUT_DIR is searched again. Needs xvfb-run, xdotool, SoX and NumPy
besides the game's build.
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
ROUNDS = (0.9, 0.7, 0.5)  # The least correlation with the recording at which a sound counts as heard.
MUSIC_TEMPLATE = 8  # Seconds of a track looked for: its opening, where the game starts it.
BLOCK = RATE // 10  # Samples over which the gain of a track is measured.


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
        time.sleep(25)  # The run goes on after a crush.


def decoded(path, rate=SEEK_RATE, channels=1, data=None):
    """A file's samples, or those of stereo float data at the mixer's rate, as rows of channels."""
    source = ["-t", "f32", "-r", RATE, "-c", 2, "-"] if data is not None else [path]
    command = ["sox", "-R", "-D", *source, "-t", "f32", "-c", channels, "-r", rate, "-"]
    output = subprocess.run(list(map(str, command)), input=data, capture_output=True, check=True).stdout
    samples = numpy.frombuffer(output, numpy.float32).astype(numpy.float64)
    return samples if channels == 1 else samples.reshape(-1, channels)


def without(stereo, sound, seconds, block):
    """Takes away a sound that the game started at about this time, and gives the gain it played at.
    The mixer plays a file as it is, times a volume in 128ths, so what it played can be matched to the
    sample. The gain is measured over each block, or over the whole sound without one: a track may
    stop, or stop and start again."""
    rough = max(round(seconds * RATE), 10)
    size = min(len(sound), 2 * RATE)
    start = max(range(rough - 10, rough + 11), key=lambda at: numpy.sum(stereo[at:at + size] * sound[:size]))
    played = numpy.zeros_like(stereo)
    played[start:start + len(sound)] = sound[:len(stereo) - start]
    block = block or len(sound)
    gains, gain = [], 0.0
    for at in range(start, min(start + len(sound), len(stereo)), block):
        heard, sent = stereo[at:at + block], played[at:at + block]
        if numpy.sum(sent ** 2) > 1e-4:
            gain = min(max(round(128 * numpy.sum(heard * sent) / numpy.sum(sent ** 2)) / 128, 0), 1)
        played[at:at + block] *= gain
        gains.append(gain)
    return stereo - played, max(set(gains), key=gains.count)


def matches(recording, energy, template, least):
    """Normalised correlations of the template with each stretch of the recording: each place where it
    passes `least` and no better one lies within the template's length, and the best score anywhere."""
    size = len(template)
    length = 1 << (len(recording) + size).bit_length()
    products = numpy.fft.irfft(numpy.fft.rfft(recording, length) * numpy.conj(numpy.fft.rfft(template, length)),
                               length)[:len(recording) - size + 1]
    windows = energy[size:] - energy[:-size]
    scores = products / numpy.sqrt(numpy.maximum(windows, 1e-6 * size) * numpy.dot(template, template))
    places = []
    for place in numpy.argsort(scores)[::-1]:
        if scores[place] <= least:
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
    stereo = (numpy.fromfile(raw, numpy.int16).astype(numpy.float64) / 32768).reshape(-1, 2)
    full = numpy.abs(stereo) >= 32767 / 32768
    lines = [f"Recording: {len(stereo) / RATE:.1f} s, {stat(stereo)}, {int(full.sum())} samples at full scale"]
    rest, heard = stereo, {}

    def take(sound, found, block, tile=False):
        nonlocal rest
        played = decoded(HERE / "ogg" / f"{sound}.ogg", RATE, 2)
        if tile:  # A track loops.
            played = numpy.tile(played, (len(rest) // len(played) + 1, 1))
        for score, seconds in found:
            # What a sound leaves behind where it was taken away can look like it again.
            if any(abs(seconds - other) < len(played) / RATE for other, _, _ in heard.get(sound, [])):
                continue
            rest, gain = without(rest, played, seconds, block)
            heard.setdefault(sound, []).append((seconds, score, gain))

    # The tracks are found and taken away first, then the sounds that stand out most, a round at a time,
    # so that what one sound hid, or what looks like it, is judged once it has gone.
    templates = {sound: decoded(HERE / "ogg" / f"{sound}.ogg") for sound in rows("manifest.txt")}
    best = {}
    # Eight seconds of a track can't match by chance, so the tracks' round asks the least.
    for tracks, least in [(True, ROUNDS[-1])] + [(False, least) for least in ROUNDS]:
        search = None
        for sound, template in templates.items():
            music = sound.startswith("music/")
            if music != tracks:
                continue
            if search is None:
                search = decoded(None, data=rest.astype(numpy.float32).tobytes())
                energy = numpy.concatenate([[0], numpy.cumsum(search ** 2)])
            found, best[sound] = matches(search, energy, template[:MUSIC_TEMPLATE * SEEK_RATE] if music else template,
                                         least)
            take(sound, found, BLOCK if music else None, tile=music)
            search = search if not found else None
    for sound, times in heard.items():
        times.sort()
        places = ", ".join(f"{seconds:.1f}" for seconds, _, _ in times)
        gains = sorted({f"{gain:.3f}" for _, _, gain in times})
        lines.append(f"{sound:28} {len(times):2} times, correlation {max(score for _, score, _ in times):.2f}, "
                     f"gain {' '.join(gains)}, at {places} s")
    lines.append(f"What is left once they are taken away: {stat(rest)}.")
    families = {"music": 0, "effects": 0, "voices": 0}
    for sound in heard:
        families[sound.split("/")[0]] += 1
    lines += [f"{family}: {count} heard" for family, count in families.items()]
    score, sound = max((score, sound) for sound, score in best.items() if sound not in heard)
    lines.append(f"The best correlation of a sound that isn't heard: {score:.2f} ({sound}).")
    (out / "found.txt").write_text("\n".join(lines) + "\n")
    print("\n".join(lines))
    return [family for family, count in families.items() if not count]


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
