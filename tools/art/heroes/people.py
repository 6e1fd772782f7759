"""The townspeople's models, and the portraits and list faces of everyone who speaks."""

from dataclasses import replace

from heroes import figure, motion
from heroes.party import HEROES
from heroes.story import STORY_FIGURES
from heroes.townsfolk import TOWNSFOLK
from rig import Model, wave
from svg import group

PORTRAIT_LENGTH = 4.4
PORTRAIT_STANCE = {"arm": 40, "off": -12}


def _write_townsperson(name, look, stance, length):
    """They breathe, and wave once in every loop."""
    model = Model(f"npc/{name}")
    figure.stand(model.rig(), look)
    clip = model.clip("idle", length, loop=True)
    motion.breathe(clip, length, stance)
    if not look.shield:
        clip.track("off_arm",
                   rot=f"0:-22 0.9:-16 1.2:-108:outBack 1.4:-76 1.6:-108 1.8:-76 2:-104 2.4:-18 {length:g}:-22")
    clip.track("spin", rot=wave(length, 1.2))
    model.state("idle")
    model.write(f"npc/{name}")


def _write_portrait(name, look, blade=-13):
    model = Model(f"portrait/{name}")
    figure.sit_for_portrait(model.rig(), look)
    clip = model.clip("idle", PORTRAIT_LENGTH, loop=True)
    motion.breathe(clip, PORTRAIT_LENGTH, PORTRAIT_STANCE | {"blade": blade}, depth=0.5)
    model.state("idle")
    model.write(f"portrait/{name}")
    figure.write_face(f"face_{name}", look)


def draw():
    for hero in HEROES:
        look = hero.skins[0]()
        if hero.name == "vesper":
            # Her scythe is too wide for a portrait, so she holds her lantern instead.
            look = replace(look, weapon=group(look.lantern, y=6, scale=1.5), lantern=None)
        _write_portrait(hero.name, look)
    for index, (person, stance) in enumerate(TOWNSFOLK):
        # Loops of different lengths keep neighbours from waving in step.
        _write_townsperson(person.__name__, person(), stance, 3.6 + index * 0.2)
        _write_portrait(person.__name__, person(), stance["blade"] * 0.6)
    for person in STORY_FIGURES:
        _write_portrait(person.__name__, person())
