"""Checks ogg/ as the game plays it: levels, headroom, duplicates, loop seams and the scores' harmony."""
import itertools
import sys
from concurrent.futures import ProcessPoolExecutor
from typing import NamedTuple

import numpy

import effects
import music
import voices
import voicing
from studio import HERE, RATE, channels_of, decibels, loudness, peak, power, read, rows

VOICE_MARGIN = 4  # dB by which the softest voice must pass the loudest music.
SMALL_SPEAKER = "highpass 300 highpass 300"
MOST_BYTES = 20_000_000
THUD = "SoftThud"  # A clip in a picture: it must be soft and low.
LIKENESS = 0.8  # Correlation at which two effects or lines are nearly the same sound.


class Reading(NamedTuple):
    """Peak, loudness and RMS are at the game's gain."""
    family: str
    name: str
    seconds: float
    peak: float
    loudness: float
    rms: float
    fingerprint: int
    faults: list


def clashes(score):
    """Long or stressed notes of tune and counter-melody that lie a semitone from their chord."""
    for number, section in enumerate(music.sections(score), 1):
        for part in section.parts:
            for note in part.notes if part.role in ("lead", "counter") else []:
                intervals = {(note.pitch - tone) % 12 for tone in section.chords[int(note.start)]}
                if (note.length >= 2 or note.start % 4 == 0) and 0 not in intervals and intervals & {1, 11}:
                    yield f"{part.line} clashes in bar {int(note.start // 8) + 1} of section {number}"


def has_step_at_seam(samples):
    """Whether the jump from end to start is greater than any in the 10 ms on either side."""
    span = 2 * RATE // 100
    around = samples[-span:] + samples[:span]
    steps = [abs(after - before) for before, after in zip(around, around[2:])]
    return max(steps[span - 2:span]) > max(steps[:span - 2] + steps[span:])


def centroid(samples):
    """The frequency at the centre of a sound's power, in Hz."""
    spectrum = numpy.abs(numpy.fft.rfft(samples)) ** 2
    return float((spectrum * numpy.fft.rfftfreq(len(samples), 1 / RATE)).sum() / spectrum.sum())


def likeness(first, second):
    """The greatest correlation of two sounds at any offset, as a share of what a copy would give."""
    size = 1 << (len(first) + len(second)).bit_length()
    spectra = numpy.fft.rfft(first, size) * numpy.conj(numpy.fft.rfft(second, size))
    return float(numpy.max(numpy.abs(numpy.fft.irfft(spectra, size))) /
                 numpy.sqrt(numpy.dot(first, first) * numpy.dot(second, second)))


def look_alikes(sounds):
    """Pairs of effects and lines that are nearly the same, and the likeness of the closest pair."""
    heard = {sound: numpy.array(read(HERE / "ogg" / f"{sound}.ogg", "channels 1 rate 8k"), numpy.float64)
             for sound in sounds if not sound.startswith("music/")}
    pairs = [(likeness(heard[first], heard[second]), first, second)
             for first, second in itertools.combinations(heard, 2)]
    return [pair for pair in pairs if pair[0] > LIKENESS], max(pairs)


def take_reading(sound):
    family, name = sound.split("/")
    path = HERE / "ogg" / f"{sound}.ogg"
    samples, level = read(path), loudness(path)
    seconds = len(samples) / RATE / channels_of(path)
    checks = {"clips": peak(samples) > 0.99, "is silent": peak(samples) < 0.01}
    if family == "music":
        score = music.score_of(name)
        gain, wanted = score["piece"].getfloat("gain"), score["piece"].getfloat("loudness")
        checks |= {"has a step at its seam": has_step_at_seam(samples), "is under 40 s": seconds < 40}
        checks |= dict.fromkeys(clashes(score), True)
    elif family == "effects":
        gain, wanted = effects.RECIPES[name].getfloat("gain", 1), effects.RECIPES[name].getfloat("loudness")
        checks["is lost on a small speaker"] = loudness(path, SMALL_SPEAKER) < level - 9
        if name == THUD:
            mono = read(path, "channels 1")
            onset = max(range(len(mono)), key=lambda at: abs(mono[at])) / RATE
            checks[f"is no soft thud: its power centres on {centroid(mono):.0f} Hz"] = centroid(mono) > 300
            checks[f"is no soft thud: it peaks after {onset * 1000:.0f} ms"] = onset < 0.01
    else:
        gain, wanted = voices.divider(name), voices.LOUDNESS
        checks["is over 3 s"] = seconds > 3
    level += decibels(gain)
    checks[f"is at {level:.1f} dB, not {wanted}"] = abs(level - wanted) > 1.5
    return Reading(family, name, seconds, peak(samples) * gain, level, decibels(power(samples) ** 0.5 * gain),
                   hash(samples.tobytes()), [f"{sound} {fault}" for fault, found in checks.items() if found])


def faults(readings):
    for reading in readings:
        print(f"{reading.name:30} {reading.seconds:5.1f} s  peak {reading.peak:.2f}  "
              f"loudness {reading.loudness:.1f} dB  RMS {reading.rms:.1f} dB")
        yield from reading.faults
    if len({reading.fingerprint for reading in readings}) < len(readings):
        yield "two sounds are the same"
    alike, closest = look_alikes(f"{reading.family}/{reading.name}" for reading in readings)
    print(f"The two effects or lines most alike are {closest[1]} and {closest[2]}, at {closest[0]:.2f}.")
    yield from (f"{first} and {second} are nearly the same" for _, first, second in alike)
    tracks, lines = ([r for r in readings if r.family == family] for family in ("music", "voices"))
    stomp = next(r for r in readings if r.name == "Stomp")
    margin = min(r.loudness for r in lines) - max(r.loudness for r in tracks)
    total = max(r.peak for r in tracks) + stomp.peak + max(r.peak for r in lines)
    print(f"Voices pass the music by {margin:.1f} dB or more; music, stomp and voice peak at {total:.2f} at most.")
    if margin < VOICE_MARGIN:
        yield "a voice is buried in the music"
    if total > 1:
        yield "music, a stomp and a voice can clip together"
    size = sum(path.stat().st_size for path in (HERE / "ogg").rglob("*.ogg"))
    print(f"The Ogg files take {size / 1e6:.1f} MB.")
    if size > MOST_BYTES:
        yield f"the Ogg files pass {MOST_BYTES / 1e6:.0f} MB"
    found = voicing.manners()
    for speaker, manner in found.items():
        print(f"{speaker:8} pitch {manner.pitch:3.0f} Hz, {manner.pace:.2f} syllables a second, "
              f"room rings {manner.tail * 1000:3.0f} ms")
    yield from voicing.faults(found)


if __name__ == "__main__":
    with ProcessPoolExecutor() as pool:
        sys.exit("\n".join(faults(list(pool.map(take_reading, rows("manifest.txt"))))) or 0)
