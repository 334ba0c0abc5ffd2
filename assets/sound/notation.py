"""Turns written lines, accompaniment figures and drum patterns into notes. Time is in eighths."""
import re
from typing import NamedTuple

BAR = 8
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"^": 1, "#": 1, "=": 0, "": 0, "_": -1, "b": -1}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
             "dim": (0, 3, 6), "sus": (0, 5, 7)}
LOWEST_ROOT, LOWEST_VOICING = 33, 54
STROKES = {"X": 118, "x": 96, "o": 64}


class Note(NamedTuple):
    start: float
    length: float
    pitch: int
    velocity: int


def stress(start):
    return 98 if start % 4 == 0 else 91 if start % 2 == 0 else 83


def melody(text, signature=""):
    """Reads a line in ABC's letters. An accidental holds for its own note only."""
    altered = {name[0]: ACCIDENTALS[name[1]] for name in signature.split()}
    notes, now = [], 0
    for sign, letter, marks, count, halves in re.findall(r"([_^=]?)([A-Ga-gz|-])([,']*)(\d*)(/*)", text):
        if letter == "|":
            if now % BAR:
                raise ValueError(f"bar line after {now} eighths in: {text}")
            continue
        length = int(count or 1) / 2 ** len(halves)
        if letter == "-":
            notes[-1] = notes[-1]._replace(length=notes[-1].length + length)
        elif letter != "z":
            octave = 5 + letter.islower() + marks.count("'") - marks.count(",")
            shift = ACCIDENTALS[sign] if sign else altered.get(letter.upper(), 0)
            notes.append(Note(now, length, 12 * octave + LETTERS[letter.upper()] + shift, stress(now)))
        now += length
    return notes


def harmony(text):
    """The chord of every eighth, as pitches up from its bass root. `C,G` splits a bar."""
    chords = []
    for bar in text.split():
        names = bar.split(",")
        for name in names:
            letter, sign, quality = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
            root = LOWEST_ROOT + (LETTERS[letter] + ACCIDENTALS[sign] - LOWEST_ROOT) % 12
            chords += [[root + step for step in QUALITIES[quality]]] * (BAR // len(names))
    return chords


def chord_tones(symbol, chord):
    root, third, fifth = chord[:3]
    # Keeping every chord within one octave leads its voices by small steps.
    close = sorted(LOWEST_VOICING + (pitch - LOWEST_VOICING) % 12 for pitch in chord)
    if symbol in "abcdef":
        return [(close + [pitch + 12 for pitch in close])["abcdef".index(symbol)]]
    return {"1": [root], "3": [third], "5": [fifth], "8": [root + 12], "T": [third + 12],
            "V": [fifth + 12], "P": [root, fifth, root + 12], "C": close}[symbol]


def figure(pattern, chords):
    """Repeats a figure over the chords, striking a held note anew where the chord changes."""
    steps = pattern.replace(" ", "")
    strikes = []
    for step in range(2 * len(chords)):
        symbol, chord = steps[step % len(steps)], chords[step // 2]
        if symbol == "-" and strikes[-1][3] == chord:
            strikes[-1][1] += 0.5
        elif symbol != ".":
            strikes.append([step / 2, 0.5, strikes[-1][2] if symbol == "-" else symbol, chord])
    return [Note(start, length, pitch, stress(start))
            for start, length, symbol, chord in strikes for pitch in chord_tones(symbol, chord)]


def drumming(pattern, keys):
    """The notes of a pattern of `drum strokes` pairs, and its length."""
    notes, length = [], 0
    for drum, strokes in re.findall(r"(\w+) +([Xxo.]+)(?:\s|$)", pattern):
        length = len(strokes) / 2
        notes += [Note(step / 2, 1, keys.getint(drum), STROKES[stroke])
                  for step, stroke in enumerate(strokes) if stroke != "."]
    return notes, length


def moved(notes, eighths=0, octaves=0):
    return [note._replace(start=note.start + eighths, pitch=note.pitch + 12 * octaves) for note in notes]
