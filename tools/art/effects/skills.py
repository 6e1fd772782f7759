"""Each skill's cast, at the caster's chest, and its hit, at the target's. The caster stands on the left."""

from effects import pictures as art
from effects.battle import impact
from effects.effect import Effect
from effects.pictures import DARK, FIRE, LIGHT, PLAIN, WATER

FRAME = 1 / 60
GROUND = -100
TARGET = 250
SKY = 420


def _shockwave(effect, start=0, size=1.9):
    effect.show(art.ring, start, 0.45, y=GROUND, sx=(0.4, size), sy=(0.1, size / 4), solid=0.3)


def _focus(effect, until, mote):
    """How every cast begins: the element's motes fly in to the caster."""
    _shockwave(effect, size=1.2)
    effect.gather(mote, 8, 150, until)
    effect.show(art.flare, until * 0.5, until * 0.5 + 0.1, x=36, y=16, scale=(0.2, 1, 0), rot=(0, 90))


def _invoke(effect, until):
    """The wheel of runes and the column of light that announce a hero's greatest skill."""
    effect.show(art.sigil, 0, until, scale=(0.3, 1.4, 1.5), rot=(0, -150), solid=0.6)
    effect.burst(art.twinkle, 7, 250, until * 0.4, until * 0.7, arc=(50, 130), at=(0, -40))


def crescent_cut(cast, hit, until):
    cast.show(art.crescent, until - 0.12, 0.16, ease="inQuad", x=(20, TARGET - 90), scale=(0.4, 0.8), solid=0.8)
    hit.show(art.crescent, 0, 0.36, x=(-80, 10), rot=(36, -24), scale=(0.9, 1.3))
    hit.show(art.crescent, 0.07, 0.34, x=(-90, -30), rot=(-40, 16), scale=(0.6, 0.95))
    impact(hit)


def night_wheel(cast, hit, until):
    cast.show(art.swirl, 0.08, until - 0.06, ease="inQuad", x=(0, TARGET - 60), rot=(0, -500), scale=(0.4, 0.9),
              solid=0.9)
    for blade in range(3):
        hit.show(art.crescent, 0, 0.55, ease="linear", rot=(blade * 120, blade * 120 - 760), scale=(0.85, 1.15),
                 solid=0.7)
    for start in 0, 0.14, 0.28:
        hit.burst(art.spark, 5, 200, start)
    impact(hit, 0.9, 0.3)


def shadow_step(cast, hit, until):
    cast.burst(art.puff, 8, 80, 0.08, until, 1.3)
    for index, angle in enumerate((-35, 40, -80, 5)):
        hit.show(art.cut, index * 0.07, 0.5 - index * 0.05, rot=angle, sx=(0.3, 1.4), sy=(2, 1.1, 0.1), solid=0.7)
    hit.burst(art.puff, 5, 130, 0.22, 0.45, 0.8)
    impact(hit, 1.15, 0.24)


def eclipse(cast, hit, until):
    _invoke(cast, until)
    cast.show(art.black_moon, 0.15, until - 0.13, x=TARGET, y=(SKY, 300, 30), scale=(0.2, 1), solid=0.95)
    hit.show(art.swirl, 0, 0.75, ease="linear", rot=(0, 420), scale=(1.2, 1.8, 0.6), solid=0.7)
    hit.show(art.black_moon, 0, 0.62, scale=(1, 1.15, 1.05, 0.1), solid=0.9)
    hit.gather(art.spark, 10, 260, 0.5, 1.4)
    _shockwave(hit)
    impact(hit, 1.6, 0.55)


def _flames(effect, start, *places):
    for x, size in places:
        effect.show(art.blaze, start + abs(x) / 900, 0.5, x=x, y=(GROUND, GROUND, GROUND + 30), rot=-x / 7,
                    sx=(size * 0.6, size, size * 0.3), sy=(0.2, size * 1.15, size))


def flame_cleave(cast, hit, until):
    cast.show(art.blaze, 0.05, until, x=10, y=(40, 130), scale=(0.3, 0.9))
    _shockwave(hit)
    _flames(hit, 0.03, (-120, 0.6), (120, 0.6), (-66, 0.95), (66, 0.95), (0, 1.3))
    hit.show(art.crescent, 0, 0.3, x=-60, y=(70, 10), rot=(60, -30), scale=(1, 1.3))
    hit.spray(art.rubble, 6, 200)
    impact(hit)


def rising_blaze(cast, hit, until):
    _flames(cast, until * 0.4, (50, 0.4), (110, 0.5), (170, 0.65))
    _shockwave(hit)
    hit.show(art.beam, 0, 0.55, y=GROUND, rot=90, sx=(0.3, 1.15), sy=(1.2, 1.8, 0.2))
    for index in range(9):
        hit.show(art.blaze, index * 0.04, 0.42, ease="outQuad", x=(index % 3 - 1) * 38, y=(GROUND, 220 - index * 14),
                 scale=(0.8, 1.2, 0.3))
    hit.burst(art.spark, 7, 330, 0.05, 0.5, arc=(55, 125), at=(0, GROUND))


def fire_whirl(cast, hit, until):
    cast.burst(art.blaze, 6, 70, 0.05, until, 0.45)
    for level in range(4):
        hit.show(art.ring, level * 0.05, 0.6, x=(-14, 14, -14, 10), y=(GROUND, level * 66 - 80),
                 sx=(0.4, 0.8 + level * 0.24), sy=0.26 + level * 0.04, rot=(-8, 8, -8, 6), solid=0.7)
    for index in range(10):
        side = 1 if index % 2 else -1
        hit.show(art.blaze, index * 0.03, 0.48, ease="inOutSine", x=(side * 60, -side * 100, side * 130),
                 y=(GROUND, 110),
                 rot=(-side * 40, side * 40, -side * 40), scale=(0.5, 0.85, 0.4), solid=0.7)
    impact(hit, 1, 0.36)


def meteor_fall(cast, hit, until):
    _invoke(cast, until)
    cast.show(art.meteor, until - 0.26, 0.28, ease="inQuad", x=(-40, TARGET), y=(SKY + 120, 0), rot=-62,
              solid=0.95)
    hit.burst(art.puff, 7, 170, 0.14, 0.7, 1.5, (0, 180), (0, -50))
    for start in 0, 0.14:
        _shockwave(hit, start, 2.7)
    _flames(hit, 0, (-170, 0.8), (170, 0.8), (-96, 1.3), (96, 1.3), (0, 2))
    hit.spray(art.rubble, 10, 340, life=0.8, size=1.4)
    impact(hit, 1.7)


def sun_pierce(cast, hit, until):
    cast.show(art.lance, until - 0.1, 0.13, ease="inQuad", x=(100, TARGET), solid=0.9)
    hit.show(art.beam, 0, 0.42, x=-190, sx=(0.5, 1.15), sy=(0.8, 1.3, 0.05), solid=0.7)
    for index in range(3):
        hit.show(art.ring, index * 0.05, 0.36, x=index * 66 - 70, sx=(0.1, 0.3), sy=(0.3, 1.25 - index * 0.22))
    hit.show(art.flash, 0, 0.2, scale=(0.6, 1.1, 0.5))
    hit.burst(art.spark, 7, 210, arc=(-50, 50))


def shield_of_dawn(cast, hit, until):
    cast.show(art.shield, 0.04, until - 0.02, x=(40, 70, TARGET - 70), scale=(0.2, 0.7), solid=0.85)
    hit.show(art.rays, 0, 0.5, scale=(0.4, 1.15), rot=(0, 24))
    impact(hit, 1.2)
    hit.show(art.shield, 0, 0.42, x=(-60, -10), scale=(0.8, 1.3))
    hit.burst(art.pip, 6, 190, 0.07, 0.5)


def starlight_flurry(cast, hit, until):
    cast.burst(art.pip, 5, 110, 0.05, until + 0.1, 0.7)
    for index, y in enumerate((10, 62, -44, 36, -18, 76, 0)):
        start = index * 0.07
        hit.show(art.lance, start, 0.2, x=(-90, 80), y=(y * 0.4, y), rot=y / 5, solid=0.6)
        hit.show(art.flare, start + 0.03, 0.24, x=index % 3 * 26 - 10, y=y, scale=(0.4, 1.1, 0))
    hit.burst(art.pip, 7, 190, 0.42, 0.45)
    impact(hit, 1, 0.42)


def daybreak(cast, hit, until):
    _invoke(cast, until)
    cast.show(art.rays, 0.2, until, x=TARGET - 40, y=SKY - 90, scale=(0.2, 1), rot=(0, 40), solid=0.7)
    cast.show(art.halo, 0.2, until, x=TARGET - 40, y=SKY - 90, scale=(0.2, 1.6), solid=0.7)
    for index, x in enumerate((-90, 80, -40, 120, 30, 0)):
        start, width = index * 0.07, 0.75 if x else 2.2
        hit.show(art.beam, start, 0.42, x=x, y=GROUND - 10, rot=90, sx=1.5, sy=(0.2, width, 0.05), solid=0.7)
        hit.show(art.ring, start, 0.36, x=x, y=GROUND, sx=(0.2, width), sy=(0.05, width / 4))
    hit.burst(art.twinkle, 9, 250, 0.35, 0.6, 1.4)
    impact(hit, 1.4, 0.35)


def bubble_shot(cast, hit, until):
    for index, y in enumerate((10, 56, -34)):
        start = index * 0.07
        cast.show(art.bubble, until - 0.18 + start, 0.2, ease="linear", x=(60, TARGET - 20), y=(24, y),
                  scale=(0.5, 1.2),
                  solid=0.9)
        hit.show(art.bubble, start, 0.16, y=y, scale=(1.2, 2.3), solid=0.6)
        hit.show(art.shock, start + 0.08, 0.26, y=y, scale=(0.5, 1))
        hit.burst(art.droplet, 6, 135, start + 0.08, at=(0, y))
    hit.burst(art.bubble, 6, 170, 0.2, 0.55, 0.5, (20, 160))


def frost_spire(cast, hit, until):
    for index in range(3):
        cast.show(art.shard, until - 0.15 + index * 0.05, 0.3, x=70 + index * 44, y=GROUND, rot=-20,
                  scale=(0.05, 0.26 + index * 0.1), solid=0.7)
    _shockwave(hit)
    for x, size in (-96, 0.6), (96, 0.65), (-54, 1.05), (56, 1.15), (0, 1.7):
        hit.show(art.shard, abs(x) / 1200, 0.55, x=x, y=GROUND - 8, rot=-x / 3.2, sx=size * 0.9,
                 sy=(size / 2, size * 1.08, size, size), solid=0.7)
    hit.burst(art.shard, 8, 200, 0.4, 0.35, 0.25)
    hit.burst(art.twinkle, 7, 200, 0.05, 0.6, arc=(0, 180), tone=PLAIN)


def whirlpool(cast, hit, until):
    cast.show(art.swirl, 0.05, until, ease="linear", x=60, y=50, rot=(0, 400), scale=(0.15, 0.5), solid=0.8)
    hit.show(art.swirl, 0, 0.68, ease="linear", rot=(0, 720), scale=(0.6, 1.35, 1.4, 0.9), solid=0.7)
    for start in 0, 0.15, 0.3:
        hit.burst(art.droplet, 6, 210, start + 0.05)
    hit.burst(art.bubble, 7, 180, 0.35, 0.5, 0.6)
    hit.show(art.shock, 0.45, 0.3, scale=(1, 1.8))


def great_tide(cast, hit, until):
    _invoke(cast, until)
    cast.show(art.breaker, until - 0.3, 0.32, ease="inQuad", x=(-60, TARGET - 130), y=GROUND - 10, scale=(0.3, 1),
              solid=0.95)
    hit.show(art.breaker, 0, 0.6, ease="linear", x=(-130, 110), y=GROUND - 10, sx=(1, 1.25), sy=(1, 1.3, 0.6),
             solid=0.7)
    for start in 0.05, 0.3:
        _shockwave(hit, start, 2.4)
        hit.spray(art.droplet, 8, 330, start, size=1.3)
    hit.burst(art.bubble, 8, 220, 0.45, 0.5, 0.8, (0, 180))


# In the order of the skill table, each with the frame at which its blow lands.
SKILLS = (
    (DARK, art.spark, ((crescent_cut, 16), (night_wheel, 18), (shadow_step, 24), (eclipse, 42))),
    (FIRE, art.spark, ((flame_cleave, 20), (rising_blaze, 18), (fire_whirl, 18), (meteor_fall, 44))),
    (LIGHT, art.twinkle, ((sun_pierce, 16), (shield_of_dawn, 18), (starlight_flurry, 14), (daybreak, 42))),
    (WATER, art.droplet, ((bubble_shot, 16), (frost_spire, 22), (whirlpool, 22), (great_tide, 42))),
)


def draw():
    rows = [(tone, mote, *skill) for tone, mote, skills in SKILLS for skill in skills]
    for row, (tone, mote, compose, frame) in enumerate(rows):
        with Effect(f"skill{row}_cast", tone) as cast, Effect(f"skill{row}_hit", tone) as hit:
            _focus(cast, frame * FRAME, mote)
            compose(cast, hit, frame * FRAME)
