"""Checks ogg/ for clipping, silence, duplicates, uneven or buried voices and loop seams."""
import math
import subprocess
import sys
from array import array

from render import HERE, MUSIC_GAINS, USUAL_MUSIC_GAIN, sounds

ORESSA_DIVIDER = 3  # Her runs play every other sound at a third.


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1) / 32768)


def faults():
    seen = set()
    levels = {"music": [], "effects": [], "voices": []}
    for sound in sounds():
        family, name = sound.split("/")
        raw = subprocess.check_output(["sox", "-D", HERE / "ogg" / f"{sound}.ogg", "-t", "s16", "-"])
        samples = array("h", raw)
        peak = decibels(max(max(samples), -min(samples)))
        sparse = samples[::7]
        rms = math.sqrt(sum(x * x for x in sparse) / len(sparse))
        if not -30 < peak < -0.1:
            yield f"{sound}: peak of {peak:.1f} dB"
        if raw in seen:
            yield f"{sound}: duplicate"
        seen.add(raw)
        if family == "music":
            rms *= MUSIC_GAINS.get(name, USUAL_MUSIC_GAIN)
            step = max(abs(samples[side] - samples[side - 2]) for side in (0, 1)) / 32768
            print(f"{sound}: {len(samples) / 88200:.1f} s, peak {peak:.1f} dB, seam {step:.4f}")
            if step > 0.03:
                yield f"{sound}: step at the seam"
        if family == "voices" and len(samples) > 3 * 44100:
            yield f"{sound}: longer than 3 s"
        levels[family].append(decibels(rms * (ORESSA_DIVIDER if "Oressa" in name else 1)))
    for family, values in levels.items():
        print(f"{family}: RMS {min(values):.1f} to {max(values):.1f} dB")
        if family != "effects" and max(values) - min(values) > 10:
            yield f"{family}: uneven loudness"
    if min(levels["voices"]) < max(levels["music"]) + 3:
        yield "a voice is less than 3 dB above the music"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
