"""The model "chr", which holds all four heroes in all their skins, and their faces."""

from dataclasses import dataclass

from heroes import aurelia, figure, flint, marina, motion, moves, vesper
from rig import Model
from svg import ELEMENTS, WHITE, glow, group, lighter, linear, path, sparkle

ACTIONS = ("attack1", "attack2", "attack3", "skill1", "skill2", "skill3", "skill4")
IDLE_LENGTH = 2.8
RUN_LENGTH = 0.52


@dataclass
class Hero:
    """`model` is the hero's number in state names, and `reach` how far the weapon's tip is from the grip."""

    name: str
    model: int
    face: str
    element: str
    skins: tuple
    reach: int
    stance: dict
    running: dict
    moves: tuple


# In the order of the party's slots.
HEROES = (
    Hero("vesper", 4, "ui_main_chr3", "dark", vesper.SKINS, 165, {"arm": 66, "blade": -23}, {"arm": 60, "blade": -30},
         (moves.CHOP, moves.UPPERCUT, moves.SWEEP,
          moves.CRESCENT_CUT, moves.NIGHT_WHEEL, moves.SHADOW_STEP, moves.ECLIPSE)),
    Hero("flint", 2, "ui_main_chr0", "fire", flint.SKINS, 175, {"blade": -38}, {"arm": 56, "blade": -54},
         (moves.CHOP, moves.UPPERCUT, moves.SWEEP,
          moves.FLAME_CLEAVE, moves.RISING_BLAZE, moves.FIRE_WHIRL, moves.METEOR_FALL)),
    Hero("aurelia", 1, "ui_main_chr2", "light", aurelia.SKINS, 215, {"blade": -32, "off": -8}, {"blade": -70},
         (moves.STAB, moves.SWEEP, moves.DIVE,
          moves.SUN_PIERCE, moves.SHIELD_OF_DAWN, moves.STARLIGHT_FLURRY, moves.DAYBREAK)),
    Hero("marina", 3, "ui_main_chr1", "water", marina.SKINS, 160, {"arm": 70, "blade": -30}, {"arm": 66, "blade": -42},
         (moves.CAST, moves.SPLASH, moves.CHOP,
          moves.BUBBLE_SHOT, moves.FROST_SPIRE, moves.WHIRLPOOL, moves.GREAT_TIDE)),
)


def _add_trails(rig, hero):
    """The light that a weapon leaves behind, in the colour of the hero's element and hidden until a move shows it."""
    colour = ELEMENTS[hero.element]
    pale = lighter(colour, 0.75)

    def fading(tint, **direction):
        return linear((0, tint, 0), (0.45, tint, 0.8), (1, lighter(tint), 1), **direction)

    arc = [path("M10 -226C190 -220 290 -50 212 112C170 50 130 -130 10 -226Z", fading(colour), line=0),
           path("M70 -214C204 -180 276 -40 212 112C222 -20 184 -140 70 -214Z", fading(pale), line=0),
           sparkle(244, 54, 16, pale), sparkle(168, -20, 11, pale)]
    streak = [path("M40 -34Q250 -40 350 0Q250 40 40 34L150 16L20 0L150 -16Z", fading(colour, end=(100, 0)), line=0),
              path("M110 0Q260 -20 344 0Q260 20 110 0Z", fading(WHITE, end=(100, 0)), line=0)]
    half_ring = [path("M0 -210A210 210 0 0 1 0 210C150 130 200 -110 0 -210Z", fading(colour), line=0),
                 path("M0 -210A210 210 0 0 1 0 210C210 160 250 -150 0 -210Z", fading(pale), line=0)]
    flare = [glow(0, 0, 62, colour), group(sparkle(0, 0, 40, pale), rotate=45), sparkle(0, 0, 64)]
    grip_x, grip_y = rig.joints["weapon"]
    for name, parent, (x, y), shapes in (
        ("arc", "root", (30, -130), arc), ("streak", "root", (30, -112), streak),
        ("ring", "root", (0, -150), [half_ring, group(half_ring, rotate=180)]),
        ("flare", "weapon", (grip_x, grip_y - hero.reach), flare),
    ):
        rig.piece(name, parent, (x, y), group(shapes, x=x, y=y), picture=f"/hero/{hero.element}/{name}", alpha=0,
                  order=40 if name == "flare" else 9)


def _add_clips(model, hero):
    prefix = f"chr{hero.model}_"
    motion.breathe(model.clip(prefix + "idle", IDLE_LENGTH, loop=True), IDLE_LENGTH, hero.stance)
    motion.run(model.clip(prefix + "run", RUN_LENGTH, loop=True), RUN_LENGTH, hero.running)
    moves.appear(model.clip(prefix + "appear", 0.4), hero.stance)
    moves.disappear(model.clip(prefix + "disappear", 0.2), hero.stance)
    for action, move in zip(ACTIONS, hero.moves):
        move.key(model.clip(prefix + action, move.length), hero.stance)


def _add_skin(model, hero, skin, look):
    prefix = f"chr{hero.model}_"
    rig = model.rig(f"{prefix}{skin}", f"hero/{prefix}{skin}")
    figure.stand(rig, look, ("calm", "blink", "fierce"))
    _add_trails(rig, hero)
    for action in ("idle", "run", "disappear", "appear", *ACTIONS):
        following = None if action in ("idle", "run", "disappear") else f"{prefix}idle_{skin}"
        model.state(f"{prefix}{action}_{skin}", prefix + action, rig=rig.name, folder=rig.folder, next=following)


def draw():
    model = Model(default="chr4_idle_0")
    for slot, hero in enumerate(HEROES):
        _add_clips(model, hero)
        looks = [skin() for skin in hero.skins]
        figure.write_face(hero.face, looks[0])
        for skin, look in enumerate(looks):
            _add_skin(model, hero, skin, look)
            figure.write_face(f"skin_face{slot}_{skin}", look)
    model.write("chr")
