"""Every pet, monster and boss as a model and a face, and the raid bosses and the town's training dummy."""

from monsters import beasts, depths, giants, haunts, lords, motion, raids, wilds
from monsters.figure import LARGE, SMALL, build, write_face

RAID_ATTACKS = ("swing", "slam", "cast")


def _write_pet(name, figure, ground):
    model = build(figure, f"pet/{name}", ground)
    motion.idle(model, figure)
    motion.appear(model, figure)
    motion.attack(model, figure, "attack", figure.attack)
    motion.attacked(model, figure)
    motion.die(model, figure)
    model.write(f"pet/{name}")
    write_face(f"face_{name}", figure)


def _write_raid_boss(index, figure):
    model = build(figure, f"raid/boss{index}", LARGE)
    motion.idle(model, figure)
    others = [style for style in RAID_ATTACKS if style != figure.attack]
    for number, style in enumerate([figure.attack, *others[-2:]], 1):
        motion.attack(model, figure, f"attack{number}", style, breathes=number == 1)
    motion.die(model, figure)
    model.write(f"raid/boss{index}")
    write_face(f"face_raid{index}", figure)


def _write_town_mob(figure):
    model = build(figure, "raid/townmob", SMALL)
    motion.idle(model, figure)
    motion.wobble(model, figure)
    model.write("raid/townmob")


def draw():
    for families, ground in ((wilds, depths, haunts), SMALL), ((giants, beasts, lords), LARGE):
        for family in families:
            for name, figure in family.figures().items():
                _write_pet(name, figure, ground)
    for index, figure in enumerate(raids.bosses()):
        _write_raid_boss(index, figure)
    _write_town_mob(raids.dummy())
