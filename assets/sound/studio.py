"""What every kind of sound needs: the source tables, SoX, a loudness meter and the last stage."""
import configparser
import math
import subprocess
from array import array
from operator import mul
from pathlib import Path

HERE = Path(__file__).resolve().parent
RATE = 44100
WORKING_LEVEL = -40  # dB. SoX clips at full scale, so parts are mixed far below it.

# The mixer adds its channels and clips the sum. These are the peaks, at the game's gains, that
# music, one effect and one voice may reach; what they leave of full scale is for the encoder.
MUSIC_CEILING, EFFECT_CEILING, VOICE_CEILING = 0.24, 0.26, 0.405


def table(name):
    parser = configparser.ConfigParser(interpolation=None, delimiters="=", comment_prefixes=";")
    parser.read_string((HERE / name).read_text(), name)
    return parser


def rows(name):
    lines = (HERE / name).read_text().splitlines()
    return [line for line in lines if line and not line.startswith("#")]


def amplitude(level):
    return 10 ** (level / 20)


def decibels(value):
    return 20 * math.log10(max(value, 1e-9))


def run(*command, data=None):
    done = subprocess.run(list(map(str, command)), input=data, capture_output=True, check=False)
    if done.returncode:
        raise RuntimeError(f"{command}: {done.stderr.decode()}")
    return done.stdout


def sox(*arguments, data=None):
    """Runs SoX with fixed random numbers and no dither, so that a render repeats exactly."""
    return run("sox", "-R", "-D", *arguments, data=data)


def read(path, chain=""):
    return array("f", sox(path, "-t", "f32", "-", *chain.split()))


def write(samples, path, chain="", channels=1, rate=RATE):
    quality = ("-C", 5) if path.suffix == ".ogg" else ()
    sox("-t", "f32", "-r", rate, "-c", channels, "-", *quality, path, *chain.split(),
        data=array("f", samples).tobytes())


def channels_of(path):
    return int(run("soxi", "-c", path))


def peak(samples):
    return max(max(samples), -min(samples))


def power(samples):
    return sum(map(mul, samples, samples)) / len(samples)


def loudness(path, chain=""):
    """dB of the tenths of a second within 15 dB of the loudest, weighted roughly as the ear does."""
    samples = read(path, f"vol 0.25 {chain} highpass 70 treble 4 1500 rate -m 22050 pad 0 0.1")
    size = 2205 * channels_of(path)
    blocks = [power(samples[at:at + size]) for at in range(0, len(samples) - size + 1, size)]
    gate = max(blocks) * amplitude(-15) ** 2
    heard = [block for block in blocks if block >= gate]
    return decibels(4 * math.sqrt(sum(heard) / len(heard)))


def mix(layers, out, chain=""):
    """Adds up layers of (file, start in seconds, gain in dB)."""
    inputs = []
    for path, start, gain in layers:
        inputs += ["-v", amplitude(gain), f"|sox -R -D '{path}' -p pad {round(start * RATE)}s"]
    sox(*(["-m"] if len(layers) > 1 else []), *inputs, "-b", 32, out, *chain.split())


def limited(samples, gain, ceiling, channels):
    """Applies a gain, easing it off before each peak that would pass the ceiling."""
    size = 64 * channels
    attack, release = 1.12, 1.015  # Greatest change of gain from one block to the next.
    blocks = [samples[at:at + size] for at in range(0, len(samples), size)]
    room = [min(gain, ceiling / max(peak(block), 1e-9)) for block in blocks]
    edges = [min(room[at - 1], room[at]) for at in range(len(room))]
    # The ends count as neighbours, which keeps the gain smooth across a loop's seam.
    for at in range(-len(edges) + 1, len(edges)):
        edges[at] = min(edges[at], edges[at - 1] * release)
    for at in range(len(edges) - 1, -len(edges), -1):
        edges[at - 1] = min(edges[at - 1], edges[at] * attack)
    result = array("f")
    for block, start, end in zip(blocks, edges, edges[1:] + edges[:1]):
        slope = (end - start) / size
        result.extend([value * (start + slope * at) for at, value in enumerate(block)])
    return result


def master(source, out, level, ceiling, gain):
    """Encodes a sound so that, played at the game's gain, it has this loudness and ceiling."""
    samples, channels = read(source), channels_of(source)
    wanted = level - decibels(gain)
    boost = wanted - loudness(source)
    trial = source.with_name("limited.wav")
    for _ in range(2):  # The second pass makes up for what the limiter took.
        result = limited(samples, amplitude(boost), min(ceiling / gain, 0.9), channels)
        write(result, trial, channels=channels)
        boost += wanted - loudness(trial)
    write(result, out, channels=channels)
