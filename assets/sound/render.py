"""Renders the manifest's sounds to ogg/. Usage: render.py [part of a name]"""
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
BEATS = 128  # Every score is four parts of eight 4/4 bars.
MUSIC_RMS_IN_PLAY = 0.035
MUSIC_GAINS = {"Battle": 0.5, "MegaBattle": 0.5, "GigaBattle": 0.4, "SuperBattle": 0.6,
               "UltraBattle": 0.8, "OmegaBattle": 1.0}
USUAL_MUSIC_GAIN = 0.7
# Pitch in Hz, stretch of time, reverberance, peak in dB.
SPEAKERS = {"Yembiko": (225, 0.95, 25, -2), "ZEFA": (150, 1.15, 70, -2),
            "Oressa": (190, 1.1, 45, -11), "Elf": (200, 1.0, 35, -2),
            "Rhosa": (160, 0.95, 20, -2), "Laugh": (210, 0.9, 35, -2)}


def run(*command):
    return subprocess.run(list(map(str, command)), check=True, capture_output=True, text=True)


def sox(*arguments):
    return run("sox", "-R", *arguments)


def sounds():
    lines = (HERE / "manifest.txt").read_text().splitlines()
    return [line for line in lines if not line.startswith("#")]


def row(table, name):
    lines = (HERE / table).read_text().splitlines()
    return dict(line.split(" | ", 1) for line in lines)[name]


def music(name, work, out):
    score = HERE / "scores" / f"{name}.abc"
    samples = round(BEATS * 60 / int(re.search(r"Q:1/4=(\d+)", score.read_text())[1]) * 44100)
    midi, whole, tail, loop = (work / f for f in ("a.mid", "a.wav", "tail.wav", "loop.wav"))
    run("abc2midi", score, "-o", midi)
    run("fluidsynth", "-ni", "-o", "synth.dynamic-sample-loading=1", "-g", 0.4, "-r", 44100,
        "-F", whole, SOUNDFONT, midi)
    # What rings past the last bar is laid over the first, so that the loop has no seam.
    sox(whole, tail, "trim", f"{samples}s")
    sox("-m", "-v", 1, whole, "-v", 1, tail, loop, "trim", 0, f"{samples}s")
    stat = sox(loop, "-n", "stat").stderr
    rms = float(re.search(r"RMS +amplitude: +(\S+)", stat)[1])
    headroom = float(re.search(r"Volume adjustment: +(\S+)", stat)[1])
    wanted = MUSIC_RMS_IN_PLAY / MUSIC_GAINS.get(name, USUAL_MUSIC_GAIN) / rms
    sox(loop, "-C", 3, out, "vol", min(wanted, 0.85 * headroom))


def effect(name, work, out):
    peak, chain = row("effects.txt", name).split(" | ")
    notes = []
    for index, note in enumerate(chain.split(" : ")):
        notes.append(work / f"{index}.wav")
        sox("-n", "-r", 44100, "-c", 1, notes[-1], *note.split())
    sox(*notes, out, "norm", peak)


def voice(name, work, out):
    pitch, stretch, room, peak = SPEAKERS[name.split("_")[0]]
    run("flite", "-voice", "slt", "--setf", f"int_f0_target_mean={pitch}", "--setf",
        f"duration_stretch={stretch}", "-t", row("voices.txt", name), "-o", work / "a.wav")
    chain = (f"gain -6 rate 44100 silence 1 0.005 0.3% highpass 110 equalizer 3000 1q 4 "
             f"pad 0 0.3 reverb {room} channels 1 reverse fade 0.2 reverse fade 0.003")
    sox(work / "a.wav", work / "b.wav", *chain.split())
    sox(work / "b.wav", out, "norm", peak)


def render(sound):
    family, name = sound.split("/")
    out = HERE / "ogg" / f"{sound}.ogg"
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        {"music": music, "effects": effect, "voices": voice}[family](name, Path(work), out)


if __name__ == "__main__":
    part = "".join(sys.argv[1:2])
    with ThreadPoolExecutor(8) as pool:
        list(pool.map(render, [s for s in sounds() if part in s]))
