"""Arranges a score's sections, balances its players and closes the loop."""
from typing import NamedTuple

import notation
from band import BAND, RING, perform
from studio import MUSIC_CEILING, RATE, WORKING_LEVEL, loudness, master, mix, read, table, write

# Each player is brought to its role's loudness, in dB below the lead, whatever its instrument.
ROLES = {"lead": 0, "double": -6, "counter": -4.5, "riff": -5, "figure": -8, "pad": -9.5,
         "colour": -12, "bass": -4, "boom": -7, "drums": -4, "taps": -10}
TONE = "highpass 38 equalizer 280 0.8q -1.5 treble 2 6000"


class Part(NamedTuple):
    role: str
    instrument: str
    line: str
    notes: list


class Section(NamedTuple):
    chords: list
    level: float
    parts: list


def drum_part(length, groove, fill=None, opening=None):
    def pattern(name):
        return notation.drumming(BAND["patterns"][name], BAND["drums"]) if name else ([], 0)

    (beat, span), (ending, ending_span) = pattern(groove), pattern(fill)
    repeats = [note for start in range(0, length, int(span)) for note in notation.moved(beat, start)]
    return (pattern(opening)[0] + [note for note in repeats if note.start < length - ending_span]
            + notation.moved(ending, length - ending_span))


def part(score, chords, role, player):
    instrument, line, *rest = player.split()
    if instrument in BAND["kits"]:
        return Part(role, instrument, line, drum_part(len(chords), line, *rest))
    if line in score["lines"]:
        notes = notation.melody(score["lines"][line], score["piece"].get("signature", ""))
    else:
        notes = notation.figure(BAND["figures"][line], chords)
    return Part(role, instrument, line, notation.moved(notes, octaves=int(rest[0]) if rest else 0))


def sections(score):
    """A section keeps the players of the one before, but for the roles it names."""
    stage = {"level": 0}
    for name in score.sections():
        if name[0].isdigit():
            stage.update(score[name])
            chords = notation.harmony(score["chords"][stage["chords"]])
            yield Section(chords, float(stage["level"]),
                          [part(score, chords, role, player) for role in ROLES
                           for player in stage.get(role, "").split(",") if player])


def play(score, work):
    """Writes the whole score to a file; returns that and the seconds up to the last bar line."""
    tempo, swing = score["piece"].getint("tempo"), score["piece"].getfloat("swing", 0)
    layers, start = [], 0
    for section in sections(score):
        for role, instrument, _, notes in section.parts:
            stem = work / f"{len(layers)}.wav"
            perform(instrument, notes, tempo, stem, swing)
            layers.append((stem, start, WORKING_LEVEL + section.level + ROLES[role] - loudness(stem)))
        start += len(section.chords) * 30 / tempo
    mix(layers, work / "score.wav", f"{TONE} pad 0 {RING} trim 0 {start + RING} fade h 0 -0 1")
    return work / "score.wav", start


def score_of(name):
    return table(f"scores/{name}.ini")


def render(name, work, out):
    score = score_of(name)
    whole, seconds = play(score, work)
    samples, end = read(whole), 2 * round(seconds * RATE)
    # What rings past the last bar is laid over the first, so that the loop has no seam.
    for at, value in enumerate(samples[end:]):
        samples[at] += value
    write(samples[:end], work / "loop.wav", channels=2)
    piece = score["piece"]
    master(work / "loop.wav", out, piece.getfloat("loudness"), MUSIC_CEILING, piece.getfloat("gain"))
