"""Speaks a row of voices.txt: flite gives the words, the row their tune, the speaker her manner."""
import math
from bisect import bisect
from typing import NamedTuple

import vocoder
from studio import RATE, VOICE_CEILING, amplitude, decibels, master, read, rows, run, write
from vocoder import FRAMES_A_SECOND, SPEECH_RATE, STEP

LOUDNESS = -17.8
ORESSA_DIVIDER = 3  # Her runs play every other sound at a third.
MONOTONE = 100  # Hz. Flite speaks low and level, which shows the mouth's shape best.
# The all-passes spread each pulse in time, which lowers the peaks and softens the buzz.
TONE = "highpass 100 equalizer 3200 0.7q 5 allpass 700 2q allpass 1000 3q allpass 1400 3q allpass 2000 3q"
SONORANTS = ("l", "m", "n", "ng", "r", "w", "y")


class Speaker(NamedTuple):
    pitch: float  # Hz
    compass: float  # Scales the tune's intervals.
    size: float  # Scales the resonances: below 1 is a larger throat.
    pace: float  # Scales durations.
    breath: float
    vibrato: float  # Semitones.
    room: str


ELF = Speaker(215, 0.9, 1.02, 0.9, 0.05, 0.1, "echo 1 1 130 0.12 reverb 35 60 60 100 10 -6")
SPEAKERS = {
    # A gleeful witch, quick and sing-song, in her cottage.
    "Yembiko": Speaker(222, 0.95, 1.05, 0.94, 0.03, 0.25, "reverb 30 50 40 100 0 -6"),
    # A sorceress, deep and slow, in a great hall.
    "ZEFA": Speaker(148, 0.85, 0.9, 1.16, 0.08, 0.15,
                    "chorus 1 1 24 0.2 0.4 1.5 -s echo 1 1 210 0.13 reverb 52 50 100 100 35 -6"),
    # A bored noble, drawling through her nose in a drawing room.
    "Oressa": Speaker(188, 1, 0.99, 1.22, 0.04, 0.05, "equalizer 1300 2q 4 reverb 47 30 55 100 12 -7"),
    # A warrior, barking in the open.
    "Rhosa": Speaker(145, 0.9, 0.93, 1, 0.1, 0, "equalizer 1800 1q 4 echo 1 1 35 0.1"),
    # A ranger-queen, light and clear, among trees. The nameless laugh is hers.
    "Elf": ELF,
    "Laugh": ELF,
}


class Syllable(NamedTuple):
    notes: list
    stretch: float


def divider(name):
    return ORESSA_DIVIDER if name.startswith("Oressa") else 1


def syllables(tune):
    return [Syllable([float(note) for note in word.rstrip("~").split(">")], 1 + 0.5 * word.count("~"))
            for word in tune.split()]


def curve(points, at):
    """The value at a place on the line through (place, value) points."""
    after = bisect(points, (at, math.inf))
    if after in (0, len(points)):
        return points[min(after, len(points) - 1)][1]
    (start, low), (end, high) = points[after - 1:after + 1]
    return low + (high - low) * (at - start) / (end - start)


def glide(notes, start, end):
    notes = notes if len(notes) > 1 else [notes[0] + 0.3, notes[0] - 0.3]
    return [(start + (end - start) * index / (len(notes) - 1), note) for index, note in enumerate(notes)]


def dictate(words, work):
    """Flite's samples, and its phones as (name, first sample, end)."""
    source = ("-p", f"pau {words.strip('/')} pau") if words.startswith("/") else ("-t", words)
    listing = run("flite", "-voice", "slt", "--setf", f"int_f0_target_mean={MONOTONE}", "--setf",
                  "int_f0_target_stddev=0", "-psdur", *source, "-o", work / "flite.wav")
    names, times = zip(*(entry.split(":") for entry in listing.decode().split()))
    ends = [round(float(time) * SPEECH_RATE) for time in times]
    return read(work / "flite.wav"), list(zip(names, [0] + ends, ends))


def is_vowel(phone):
    return phone[0] in "aeiou"


def speech(words, tune, speaker, work):
    """The frames of a spoken line, and its tune as (frame, semitones) points."""
    samples, phones = dictate(words, work)
    vowels = sum(is_vowel(phone) for phone, _, _ in phones)
    if vowels != len(tune):
        raise ValueError(f"'{words}' has {vowels} syllables, its tune {len(tune)}")
    frames, points, ahead = [], [], iter(tune)
    for phone, start, end in phones:
        count = (end - start) / STEP * speaker.pace * speaker.size
        if is_vowel(phone):
            syllable = next(ahead)
            count *= syllable.stretch
            points += glide(syllable.notes, len(frames), len(frames) + count - 1)
        for index in range(round(count)):
            centre = round(start + (end - start) * index / count)
            voiced = (is_vowel(phone) or phone in SONORANTS
                      or vocoder.periodicity(samples, centre, SPEECH_RATE // MONOTONE) > 0.45)
            frames.append(vocoder.analyse(samples, centre)._replace(breath=speaker.breath if voiced else 1))
    return frames, points


def laughter(vowel, tune, speaker, work):
    """Like speech(), for bursts on one sound: each a puff of air, a short cry and its dying away."""
    samples, phones = dictate(f"/hh {vowel} {vowel} {vowel}/", work)
    _, start, end = phones[3]
    puff, frames, points = 0.15 if is_vowel(vowel) else 0.1, [], []
    for index, (notes, stretch) in enumerate(tune):
        cry = 0.085 * stretch * speaker.pace * speaker.size * FRAMES_A_SECOND
        onset = 10 + index % 3  # An even beat would sound like a machine.
        strength = [(0, 0.03), (onset - 3, puff), (onset + 3, 1), (onset + 0.6 * cry, 0.8),
                    (onset + cry, 0.25), (onset + cry + 9, 0.02)]
        breath = [(onset - 2, 1), (onset + 3, puff), (onset + 0.7 * cry, puff), (onset + cry + 6, 0.9)]
        arch = notes if len(notes) > 1 else [notes[0], notes[0] + 1, notes[0] - 2.5]
        points += glide(arch, len(frames) + onset, len(frames) + onset + cry)
        count = round(strength[-1][0])
        for at in range(count):
            frame = vocoder.analyse(samples, start + (end - start) * at // count)
            frames.append(frame._replace(breath=curve(breath, at), strength=frame.strength * curve(strength, at)))
    return frames, points


def sung(frames, points, speaker):
    for at, frame in enumerate(frames):
        note = sum(curve(points, at + near) for near in range(-3, 4)) / 7 * speaker.compass
        turn = 2 * math.pi * at / FRAMES_A_SECOND
        waver = speaker.vibrato * math.sin(5.8 * turn) + 0.1 * math.sin(13.7 * turn) * math.sin(3.1 * turn)
        # A voice grows louder as it rises.
        yield frame._replace(pitch=speaker.pitch / speaker.size * 2 ** ((note + waver) / 12),
                             strength=frame.strength * amplitude(0.3 * note))


def render(name, work, out):
    words, tune = next(row.split(" | ")[1:] for row in rows("voices.txt") if row.startswith(f"{name} "))
    speaker = SPEAKERS[name.split("_")[0]]
    utter = laughter if words.startswith("*") else speech
    frames, points = utter(words.lstrip("*"), syllables(tune), speaker, work)
    trim = "silence 1 0.003 0.03%"
    write(vocoder.sound(list(sung(frames, points, speaker))), work / "voice.wav",
          f"speed {speaker.size} rate {RATE} {TONE} {trim} fade 0.004 pad 0 0.3 {speaker.room} "
          f"channels 1 reverse {trim} fade 0.1 reverse", rate=SPEECH_RATE)
    master(work / "voice.wav", out, LOUDNESS - decibels(divider(name)), VOICE_CEILING / divider(name), 1)
