"""Builds an effect from its layers in effects.ini."""
import music
import notation
from band import BAND, perform
from studio import EFFECT_CEILING, RATE, WORKING_LEVEL, loudness, master, mix, sox, table

RECIPES = table("effects.ini")
TEMPO = 300  # An eighth lasts a tenth of a second.


def layer(line, out):
    start, level, source, *rest = line.split()
    if source in BAND["instruments"]:
        perform(source, notation.melody(" ".join(rest)), TEMPO, out)
    else:
        sox("-r", RATE, "-n", "-b", 32, out, source, *rest, "channels", 2)
    return out, float(start), WORKING_LEVEL + float(level) - loudness(out)


def render(name, work, out):
    recipe, whole = RECIPES[name], work / "whole.wav"
    length = recipe.getfloat("seconds")
    cut = f"pad 0 {length} trim 0 {length} fade h 0.001 -0 {recipe.getfloat('fade', length / 3)}"
    if "layers" in recipe:
        lines = recipe["layers"].strip().splitlines()
        mix([layer(line, work / f"{index}.wav") for index, line in enumerate(lines)], whole,
            f"channels 1 {recipe.get('finish', '')} highpass 35 {cut}")
    else:
        sox(music.play(music.score_of(name), work)[0], whole, *cut.split())
    master(whole, out, recipe.getfloat("loudness"), recipe.getfloat("ceiling", EFFECT_CEILING),
           recipe.getfloat("gain", 1))
