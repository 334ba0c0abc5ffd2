"""Measures how each speaker sounds: the pitch, pace and room that tell her from the others."""
import statistics
from typing import NamedTuple

import numpy

from studio import HERE, RATE, read, rows

FRAME, HOP = 2048, 441  # Samples: a frame holds three periods of the lowest voice.
LOWEST, HIGHEST = 70, 500  # Hz
# How far apart any two speakers must be: a semitone, a twentieth of the pace, a fifth of the tail.
APART = {"pitch": 2 ** (1 / 12), "pace": 1.05, "tail": 1.25}


class Manner(NamedTuple):
    pitch: float  # Hz, the median of the voiced frames.
    pace: float  # Syllables a second while she speaks.
    tail: float  # Seconds that the room rings on from the last word to 45 dB below the loudest.


def frames(samples):
    return numpy.lib.stride_tricks.sliding_window_view(samples, FRAME)[::HOP]


def manner(name, syllables):
    samples = numpy.array(read(HERE / "ogg" / "voices" / f"{name}.ogg"), numpy.float64)
    windows = frames(samples)
    levels = 10 * numpy.log10(numpy.mean(windows ** 2, axis=1) + 1e-12)
    top, pitches = levels.max(), []
    for window in windows[levels >= levels.max() - 30]:
        echo = numpy.fft.irfft(numpy.abs(numpy.fft.rfft(window * numpy.hanning(FRAME), 2 * FRAME)) ** 2)
        lag = RATE // HIGHEST + int(numpy.argmax(echo[RATE // HIGHEST:RATE // LOWEST]))
        if echo[lag] > 0.5 * echo[0]:
            pitches.append(RATE / lag)
    loud, heard = numpy.nonzero(levels >= top - 20)[0], numpy.nonzero(levels >= top - 45)[0]
    return Manner(statistics.median(pitches), syllables / ((loud[-1] - loud[0] + 1) * HOP / RATE),
                  (heard[-1] - loud[-1]) * HOP / RATE)


def manners():
    """Each speaker's median manner over her lines. The nameless laugh is left out: it is the Elf's."""
    lines = {}
    for row in rows("voices.txt"):
        name, _, tune = row.split(" | ")
        if "_" in name:
            lines.setdefault(name.split("_")[0], []).append(manner(name, len(tune.split())))
    return {speaker: Manner(*map(statistics.median, zip(*found))) for speaker, found in lines.items()}


def faults(found):
    for measure, ratio in APART.items():
        ranked = sorted(found, key=lambda speaker: getattr(found[speaker], measure))
        for lower, higher in zip(ranked, ranked[1:]):
            if getattr(found[higher], measure) < ratio * getattr(found[lower], measure):
                yield f"{lower} and {higher} have much the same {measure}"
