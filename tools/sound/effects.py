"""The recipe of every effect sound."""

from typing import NamedTuple

import sox
from layers import (blade, blast, bubbles, chimes, chord, flames, noise, ring, shards, splash, thump, tone, volley,
                    whoosh)

# The level of a clip's loudest moment.
LOUDNESS_DB = -13
SILENCE = "-58d"


class Recipe(NamedTuple):
    layers: list
    level: float = 0  # In decibels against the others. What is heard all the time is quieter.
    reverb: int = 20  # In per cent.


INTERFACE = {
    "DM-CGS-01": Recipe(chimes("F5 A5 C6 F6", 0.07, 0.45), -3, 40),
    "talknext_touch": Recipe(tone("620/930", 0.07) + tone("E6", 0.09, 0.04, -8), -5, 0),
    "Collect star 3": Recipe(chimes("B5 E6", 0.06, 0.28), -5),
    "SFX_PickItem_02": Recipe(chimes("C5 E5 G5 C6 E6 G6", 0.055, 0.6) + chord("C5 G5 E6", 1.1, 0.3, 0.1, -3), 0, 60),
}

FIGHT = {
    "SwordSlashLight_2": Recipe(whoosh(3800, 900, 0.2), -8, 0),
    "SwordHit_1": Recipe(blade(1250) + noise("300-1800", 0.08, gain=3), -4, 10),
    "SwordHitCritical_4": Recipe(blade(1700) + ring(980, 0.45, 0.015) + blast(0.35, gain=-2), -1, 30),
    "Poisonball_MissleExplosion": Recipe(blast(0.5) + tone("700/110", 0.3, gain=-4) + bubbles(5, 0.3, 0.08, -6), -2),
}

# The cast and the hit of each row of the skill table.
SKILLS = [
    # Crescent Cut, Night Wheel, Shadow Step, Eclipse
    (whoosh(500, 3200, 0.32) + tone("180/420", 0.3, gain=-10, wave="triangle", attack=0.15),
     blade(900) + blade(1150, 0.1) + tone("520/130", 0.4, gain=-8, wave="triangle")),
    (volley(3, 0.11, lambda at, i: whoosh(700 + 250 * i, 2600, 0.16, at)),
     volley(5, 0.09, lambda at, i: blade(950 + 110 * i, at))),
    (tone("900/120", 0.3, gain=-5, shaping="tremolo 28 80") + whoosh(2800, 350, 0.4),
     volley(4, 0.1, lambda at, i: blade(1500 - 450 * (i % 2), at) + whoosh(4000, 1500, 0.1, at, -6))),
    (chord("D3 A3 F4 G#4", 0.95, 0.6) + whoosh(200, 1800, 0.85),
     blast(1.1) + ring(196, 1.2, gain=3) + volley(4, 0.12, lambda at, i: blade(800 - 70 * i, at + 0.1, -6))),
    # Flame Cleave, Rising Blaze, Fire Whirl, Meteor Fall
    (whoosh(350, 1700, 0.36) + flames(0.4, gain=-3),
     blade(700) + blast(0.55) + flames(0.6, 0.05, -4)),
    (flames(0.4) + tone("110/330", 0.35, gain=-12, wave="sawtooth", attack=0.2, shaping="lowpass 1200"),
     volley(3, 0.11, lambda at, i: thump(170 + 50 * i, 0.2, at)) + whoosh(400, 3000, 0.6) + flames(0.7)),
    (volley(3, 0.12, lambda at, i: whoosh(400, 1300 + 300 * i, 0.2, at)) + flames(0.45, gain=-5),
     volley(6, 0.09, lambda at, i: blade(650 + 60 * (i % 3), at, -3)) + flames(0.85)),
    (whoosh(300, 2400, 0.35) + tone("1900/380", 0.55, 0.25, -10, attack=0.35) + flames(0.6, 0.25, -4),
     blast(1.3, gain=2) + blast(0.6, 0.18, -4) + flames(1.1, 0.15, -3)),
    # Sun Pierce, Shield of Dawn, Starlight Flurry, Daybreak
    (tone("600/2200", 0.3, gain=-8, attack=0.2) + whoosh(1200, 5000, 0.3),
     blade(2093) + tone("2600/700", 0.25, gain=-6) + chimes("C6 G6", 0.03, 0.5, gain=-3)),
    (chord("G4 D5 B5", 0.4, 0.2) + whoosh(600, 1600, 0.3, gain=-4),
     ring(392, 0.7, gain=4) + thump(200, 0.2) + ring(587, 0.6, 0.11, 2) + noise("800-5000", 0.09)),
    (chimes("E6 G6 B6", 0.05, 0.2) + whoosh(2000, 5000, 0.22, gain=-4),
     volley(7, 0.075, lambda at, i: blade((1319, 1568, 1760, 1976)[i % 4], at, -2)) + chimes("E7", 0, 0.4, 0.5, -5)),
    (chord("C4 G4 C5 E5", 1.0, 0.6) + chimes("G5 C6 D6 E6 G6", 0.12, 0.35, 0.1, -7),
     blast(0.8, gain=-2) + chimes("C7 G6 E6 C6 G5 C6", 0.09, 0.6) + chord("C4 G4 E5", 1.2, 0.05)),
    # Bubble Shot, Frost Spire, Whirlpool, Great Tide
    (bubbles(6, 0.3),
     volley(3, 0.1, lambda at, i: tone("1300/350", 0.07, at) + noise("900-5000", 0.04, at)) + splash(0.4, 0.1, -6)),
    (thump(180, 0.14) + noise("4000-9000", 0.4, 0.03, -6, attack=0.25) + chimes("B6 F#6 D7", 0.08, 0.2, 0.08, -9),
     noise("1500-9000", 0.18, gain=2) + thump(220, 0.2) + shards(9, 0.4, gain=2)),
    (whoosh(300, 1200, 0.45) + bubbles(8, 0.4, gain=-6),
     volley(4, 0.15, lambda at, i: whoosh(1500, 400, 0.28, at)) + splash(0.9, gain=-2) + thump(160, 0.2)),
    (noise("100-1400", 1.0, 0, 6, "pink", 0.65) + bubbles(12, 0.7, gain=-9) + chord("A3 E4 B4", 0.9, 0.55, gain=-5),
     blast(0.9, gain=-3) + splash(1.3, gain=3) + whoosh(2600, 300, 1.0, 0.1)),
]

RECIPES = INTERFACE | FIGHT
for row, (cast, hit) in enumerate(SKILLS):
    RECIPES[f"Skill{row}_Cast"] = Recipe(cast, -4, 35)
    RECIPES[f"Skill{row}_Hit"] = Recipe(hit, 0, 40)


def render(name, folder):
    """Writes one effect, cut off where its echo has died away."""
    recipe = RECIPES[name]
    files = [folder / f"{index}.wav" for index in range(len(recipe.layers))]
    for file, chain in zip(files, recipe.layers):
        sox.run("-r", sox.RATE, "-c", 1, "-n", file, *chain.split())
    mixed = folder / "mixed.wav"
    echo = ["pad", 0, 1, "reverb", recipe.reverb, 50, 60] if recipe.reverb else []
    sox.mix(files, mixed, "highpass", 35, *echo, "channels", 1, "norm", -3,
            "reverse", "silence", 1, 0.002, SILENCE, "fade", 0.01, "reverse")
    sox.publish(mixed, name, "RMS Pk dB", LOUDNESS_DB + recipe.level)
