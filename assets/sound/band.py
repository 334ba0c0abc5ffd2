"""Plays notes on one instrument of the soundfont."""
import random
import struct

from studio import RATE, run, table

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
BAND = table("band.ini")
RING = 2.5  # Seconds left for the last note to die away.
DRUM_CHANNEL = 9
PAN, REVERB = 10, 91
SETTINGS = ("synth.dynamic-sample-loading=1", "synth.chorus.active=0", "synth.reverb.room-size=0.62",
            "synth.reverb.damp=0.35", "synth.reverb.width=0.9", "synth.reverb.level=0.7")


def midi(events):
    """A MIDI file of (seconds, message) events, a tick to the millisecond."""
    track, before = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        wait = round(seconds * 1000) - before
        before += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(instrument, notes, tempo, out, swing=0):
    """Swing delays every second eighth by that share of an eighth."""
    def seconds(eighths):
        return (eighths + swing * (1 - abs(eighths % 2 - 1))) * 30 / tempo

    kit = instrument in BAND["kits"]
    channel = DRUM_CHANNEL if kit else 0
    program, pan, reverb, legato = map(int, BAND["kits" if kit else "instruments"][instrument].split())
    events = [(0, (0xC0 | channel, program)), (0, (0xB0 | channel, PAN, 64 + pan)),
              (0, (0xB0 | channel, REVERB, reverb))]
    hand = random.Random(out.name)  # No two strokes of a player are quite alike.
    for note in notes:
        start, end = seconds(note.start), seconds(note.start + note.length)
        gap = min(end - start, 0.4) * (100 - legato) / 100
        events.append((start + hand.random() * 0.005,
                       (0x90 | channel, note.pitch, note.velocity + hand.randint(-4, 4))))
        events.append((end - gap, (0x80 | channel, note.pitch, 0)))
    events.append((max(time for time, _ in events) + RING, (0xFF, 0x2F, 0)))
    score = out.with_suffix(".mid")
    score.write_bytes(midi(events))
    run("fluidsynth", "-ni", *(f"-o{setting}" for setting in SETTINGS), "-g", 0.3, "-r", RATE,
        "-O", "s32", "-F", out, SOUNDFONT, score)
