"""Takes speech apart into the shapes of a mouth, and sounds those again at any pitch and pace."""
import math
import random
from operator import mul
from typing import NamedTuple

from studio import peak, power

SPEECH_RATE = 16000
STEP = 80  # Samples from one frame to the next.
FRAMES_A_SECOND = SPEECH_RATE // STEP
ORDER = 20
EMPHASIS = 0.94
WINDOW = [math.sin(math.pi * (at + 0.5) / 320) ** 2 for at in range(320)]


class Frame(NamedTuple):
    mouth: list  # Reflection coefficients of a lattice filter.
    strength: float
    breath: float = 0  # Share of the power that is noise.
    pitch: float = 100


def analyse(samples, centre):
    """Linear prediction of the speech around one sample."""
    start = max(centre - len(WINDOW) // 2, 0)
    near = samples[start:start + len(WINDOW) + 1]
    shaped = [(now - EMPHASIS * before) * weight for before, now, weight in zip(near, near[1:], WINDOW)]
    # Tapering the lags widens sharp resonances, which would whistle where a harmonic meets them.
    lags = [sum(map(mul, shaped, shaped[lag:])) * math.exp(-(0.014 * lag) ** 2) for lag in range(ORDER + 1)]
    error, predictor, mouth = lags[0] * 1.0001 + 1e-12, [], []
    for order in range(1, ORDER + 1):
        reflection = -(lags[order] + sum(map(mul, predictor, lags[order - 1:0:-1]))) / error
        predictor = [a + reflection * b for a, b in zip(predictor, predictor[::-1])] + [reflection]
        error *= 1 - reflection ** 2
        mouth.append(reflection)
    return Frame(mouth, math.sqrt(error))


def periodicity(samples, centre, period):
    before, after = samples[max(centre - period, 0):centre], samples[centre:centre + period]
    if min(len(before), len(after)) < period:
        return 0
    return sum(map(mul, before, after)) / period / math.sqrt(power(before) * power(after) + 1e-18)


def sound(frames):
    """Blows pulses and breath through the frames' mouths."""
    air = random.Random(0)
    samples, waves = [], [0.0] * (ORDER + 1)
    phase = last = hiss = 0.0
    for frame, following in zip(frames, frames[1:]):
        for at in range(STEP):
            share = at / STEP
            if at % 16 == 0:
                mouth = [a + (b - a) * share for a, b in zip(frame.mouth, following.mouth)]
                breath = frame.breath + (following.breath - frame.breath) * share
            pitch = frame.pitch + (following.pitch - frame.pitch) * share
            phase = (phase + math.pi * pitch / SPEECH_RATE) % math.pi
            # The sum of all harmonics that fit below half the rate: a pulse train without aliasing.
            count = int(0.49 * SPEECH_RATE / pitch)
            pulse = math.sin((2 * count + 1) * (phase + 1e-9)) / math.sin(phase + 1e-9) - 1
            noise = air.gauss(0, 1)
            hiss, noise = noise, noise - 0.5 * hiss
            wave = pulse * math.sqrt((1 - breath) / (2 * count)) + noise * math.sqrt(breath)
            wave *= frame.strength + (following.strength - frame.strength) * share
            for order in range(ORDER - 1, -1, -1):
                wave -= mouth[order] * waves[order]
                waves[order + 1] = waves[order] + mouth[order] * wave
            waves[0] = wave
            last = wave + EMPHASIS * last
            samples.append(last)
    scale = 0.1 / peak(samples)
    return [value * scale for value in samples]
