"""The props that the lobby's layouts place: still ones as sprites, moving ones as models."""

from functools import cache

from bounds import bounds
from rig import Model, keys, wave
from svg import BLUE, GOLD, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, glow, group, stroke, write

from . import buildings as built
from . import furniture as made
from . import nature as wild
from .brushes import LAMPLIGHT, hazy, put, scallop

PROPS = {
    "cottage_red": built.cottage(RED), "cottage_teal": built.cottage(TEAL, "#fff3e0"),
    "cottage_straw": built.cottage("#e0b04e", "#f6e0d0"), "house_blue": built.gabled_house(BLUE),
    "house_orange": built.gabled_house("#f07a3a", "#fff3e0"), "house_violet": built.gabled_house("#9a6ad9", "#fbe0e0"),
    "apothecary": built.shop("#9a6ad9", put(made.potion(PINK), 0, 0, 1.1), made.potion),
    "grocer": built.shop(GREEN, put(made.fruit(RED), 0, -6, 1.1), made.fruit),
    "armourer": built.shop("#5d78c9", put(made.anvil(), 4, 0, 0.38), lambda tint: put(wild.crystal(tint), 0, 0, 0.3)),
    "inn": built.inn("#d9574a"), "clock_tower": built.clock_tower(TEAL),
    "town_wall": built.battlement(760, 170, "#c9bfce"),
    "turret": built.turret(240, "#c9bfce", BLUE), "mill": built.mill(), "fountain": made.fountain(),
    "well": made.well(),
    "fruit_stall": made.stall(RED, made.fruit), "potion_stall": made.stall(BLUE, made.potion), "stores": made.stores(),
    "barrel": made.barrel(), "bench": made.bench(), "fence": made.fence(), "signpost": made.signpost(),
    "notice_board": made.notice_board(), "flower_cart": made.flower_cart(), "haystack": made.haystack(),
    "street_lamp": made.street_lamp(), "bunting": made.bunting(150), "parasol": made.parasol(PINK),
    "standard_blue": made.standard(BLUE), "standard_red": made.standard(RED), "standard_teal": made.standard(TEAL),
    "tent_blue": made.tent(BLUE), "tent_red": made.tent("#c9483f"), "tent_teal": made.tent(TEAL),
    "weapon_rack": made.weapon_rack(), "anvil": made.anvil(), "brazier": made.brazier(), "urn": made.urn(),
    "dark_brazier": made.brazier(VIOLET), "column": made.column("#a595c9"), "railing": made.railing(),
    "broken_column": made.column("#a595c9", 150, True), "obelisk": made.obelisk("#e0b070"),
    "dark_obelisk": made.obelisk("#5f4a88", PINK), "stone_lantern": made.stone_lantern(), "boat": made.boat(),
    "garden_gate": built.garden_gate(), "stilt_hut": built.stilt_hut(), "pagoda": built.pagoda(3, 90),
    "oak": wild.tree(), "apple_tree": wild.tree("#6cc258", RED), "maple": wild.tree("#e8853a"),
    "birch": wild.tree("#e8c04a"), "cherry": wild.tree("#ff9fc0", "#fff0f5"), "pine": wild.pine(),
    "fir": wild.pine("#2f7a7c", True), "willow": wild.willow(), "dead_tree": wild.dead_tree("#5d4a54"),
    "palm": wild.palm(), "bush": wild.bush(), "rose_bush": wild.bush("#4aa85c", PINK), "sunflower": wild.sunflower(),
    "reeds": wild.reeds(), "cactus": wild.cactus(), "rock": wild.rock(), "snowy_rock": wild.rock("#7f8fb8", WHITE),
    "mossy_rock": wild.rock("#7f8a8c", "#7fb862"), "basalt": wild.spire("#54405a"), "stalagmite": wild.spire("#6a5aa8"),
    "ribs": wild.ribs(), "snowman": wild.snowman(), "pumpkin": wild.pumpkin(), "clam": wild.clam(),
    "coral": wild.coral("#ff7a86"), "toadstool": wild.mushroom(RED), "glowcap_teal": wild.mushroom(TEAL, True),
    "glowcap_pink": wild.mushroom("#e070d0", True), "crystal_blue": wild.crystal("#7fd4ff"),
    "crystal_pink": wild.crystal("#ff7ac8"), "crystal_fire": wild.crystal(ORANGE),
    "keep": built.keep("#d0c8d9", BLUE), "palace": built.palace(), "ice_fort": built.ice_fort(),
    "bastion": built.bastion(), "treehouse": built.treehouse(), "lighthouse": built.lighthouse(),
    "teahouse": built.teahouse(), "toadstool_house": built.toadstool_house(),
    "far_tower": put(hazy(built.great_tower("#8f86c4"), "#a8cdf5", 0.3), 0, 0, 0.58),
}


@cache
def sprite_box(name):
    """Writes a prop's sprite when a layout first asks for it, and gives its box about the prop's foot."""
    left, top, right, bottom = box = bounds(PROPS[name])
    write(f"scenery/props/prop_{name}", right - left, bottom - top, group(PROPS[name], x=-left, y=-top))
    return box


def _sails(rig, model):
    rig.piece("sails", None, None, built.sails())
    model.clip("idle", 4, loop=True).track("sails", rot="0:0 4:-90:linear")


def _smoke(rig, model):
    """Each puff rises to where the next one starts, so that the loop cannot be seen."""
    clip = model.clip("idle", 1.6, loop=True)
    stages = ((0, 0, 0.4, 0), (6, 30, 0.75, 0.8), (18, 62, 1.05, 0.5), (36, 96, 1.35, 0))
    for index, (start, end) in enumerate(zip(stages, stages[1:])):
        rig.piece(f"puff{index}", None, None, scallop(0, 0, 18, 14, 7, WHITE, line=0), picture="puff")
        x, y, scale, alpha = (keys((0, a), (1.6, b, "linear")) for a, b in zip(start, end))
        clip.track(f"puff{index}", x=x, y=y, scale=scale, alpha=alpha)


def _fireflies(rig, model):
    clip = model.clip("idle", 6, loop=True)
    for index, (x, y) in enumerate(((-150, 70), (-40, 150), (60, 50), (160, 120))):
        rig.piece(f"fly{index}", None, (x, -y), glow(x, -y, 14, LAMPLIGHT, 1), glow(x, -y, 5, WHITE, 1))
        clip.track(f"fly{index}", x=wave(6, 30, index / 4), y=wave(6, 16, index / 3, cycles=2),
                   alpha=wave(6, 0.4, index / 5, around=0.6, cycles=3))


def _birds(rig, model):
    clip = model.clip("idle", 12, loop=True)
    for index, (x, y) in enumerate(((0, 0), (54, 26), (-40, 38))):
        rig.piece(f"bird{index}", None, (x, y), put(wild.bird(WHITE), x, y, 0.8))
        clip.track(f"bird{index}", x=wave(12, 90, index / 20), y=wave(12, 18, index / 8, cycles=2),
                   sy=wave(12, 0.6, index / 3, around=0.7, cycles=16))


def _flag(rig, model):
    rig.piece("pole", None, None, stroke("M0 0V-54", width=4))
    rig.piece("cloth", None, (0, -42), made.pennant(GOLD, 0, -54))
    model.clip("idle", 1.4, loop=True).track("cloth", sx=wave(1.4, 0.12, around=0.9, cycles=2), rot=wave(1.4, 5, 0.2))


def draw_models():
    movers = {"sails": _sails, "smoke": _smoke, "fireflies": _fireflies, "birds": _birds, "flag": _flag}
    for name, build in movers.items():
        model = Model(folder=f"scenery/{name}")
        build(model.rig(), model)
        model.state("idle")
        model.write(f"scenery/{name}")
