"""Blows, states and warnings of a fight. Each is centred on a fighter's chest unless it says otherwise."""

from effects import pictures as art
from effects.effect import Effect
from effects.pictures import BLOOD, FIRE, LIGHT, PLAIN, WATER
from rig import wave


def impact(effect, size=1, start=0):
    """The flash, shock ring and sparks that every heavy blow ends in."""
    effect.show(art.shock, start, 0.24, scale=(0.4 * size, 1.3 * size), solid=0.2)
    effect.burst(art.spark, 9, 215 * size, start, size=size * 1.2)
    effect.show(art.flash, start, 0.2, scale=(0.85 * size, 1.15 * size, 0.5 * size), rot=(0, 14), solid=0.7)


def _hits():
    with Effect("hit-line-2", PLAIN) as effect:
        effect.show(art.flash, 0, 0.16, LIGHT, scale=(0.5, 0.66, 0.3), solid=0.7)
        effect.show(art.cut, 0, 0.22, rot=-42, sx=(0.7, 0.95), sy=(1.3, 0.9, 0.1))
        effect.burst(art.spark, 5, 110, life=0.26, size=0.7, tone=LIGHT)
    with Effect("hit-yellow-1", LIGHT) as effect:
        impact(effect, 1.05)
        for start, angle in (0, -38), (0.04, 42):
            effect.show(art.cut, start, 0.28, FIRE, rot=angle, sx=(0.8, 1.25), sy=(1.6, 1.1, 0.1))
        effect.burst(art.pip, 5, 150, life=0.45)
    with Effect("hit-outer-2", FIRE) as effect:
        effect.show(art.shock, 0, 0.22, scale=(0.3, 0.85), solid=0.2)
        for offset in -24, 0, 24:
            effect.show(art.cut, 0, 0.24, x=offset, y=-offset / 2, rot=58, sx=(0.2, 0.55), sy=(0.9, 0.7, 0.1))
        effect.burst(art.twinkle, 4, 100, size=0.7)
    with Effect("hit-party", BLOOD) as effect:
        effect.show(art.flash, 0, 0.2, scale=(0.4, 0.78, 0.4), solid=0.7)
        effect.burst(art.spark, 5, 120, size=0.8, arc=(90, 270))
        effect.burst(art.pip, 3, 110, life=0.42, size=0.8, arc=(40, 170), tone=LIGHT)


def _states():
    with Effect("guard", WATER, loop=1.2) as effect:
        effect.hold(art.barrier, scale=wave(1.2, 0.025, around=1), alpha=wave(1.2, 0.12, around=0.88, cycles=2))
        effect.hold(art.shield, y=wave(1.2, 5, around=132), scale=0.3)
        for phase, x, y in (0, -104, 70), (0.35, 118, 30), (0.7, -70, -96):
            effect.cycle(art.twinkle, phase, x=x, y=y, scale=(0, 1, 0, 0))
    with Effect("stun", LIGHT, loop=0.9) as effect:
        effect.hold(art.ring, sx=0.62, sy=0.17, alpha=0.6)
        for lag in 0, 1 / 3, 2 / 3:
            effect.hold(art.pip, x=wave(0.9, 60, lag), y=wave(0.9, -16, lag + 0.25), rot="0:0 0.9:144:linear",
                        scale=wave(0.9, 0.22, lag + 0.25, 0.9))
    with Effect("die", PLAIN) as effect:
        impact(effect, 1.1)
        effect.burst(art.puff, 8, 105, 0.1, 0.7, 1.35)
        effect.burst(art.pip, 6, 190, 0.05, 0.6, tone=LIGHT)
        effect.show(art.soul, 0.3, 0.8, ease="outQuad", x=(0, 14, -10, 8), y=(0, 170), scale=(0.5, 1.15))
    with Effect("dash", PLAIN) as effect:
        for index, y in enumerate((64, -14, 26, -54, 96)):
            effect.show(art.streak, index * 0.02, 0.28, x=(-20, -150 - index % 2 * 40), y=y, sx=(1.4, 0.7))
        for index in range(3):
            effect.show(art.puff, index * 0.04, 0.38, x=(-24, -130 + index * 36), y=(-92, -72 - index * 8),
                        scale=(0.3, 0.75 - index * 0.15))


def _warning():
    """A band across the screen, whose middle is left free for a caption."""
    with Effect("warning", BLOOD, loop=0.7) as effect:
        effect.hold(art.band, alpha=wave(0.7, 0.12, around=0.88))
        for side in -1, 1:
            effect.cycle(art.stripes, 0, LIGHT, x=(0, side * art.STRIPE_PITCH), y=side * 90)
            effect.hold(art.halo, x=side * 246, scale=wave(0.7, 0.25, around=1.15))
            effect.hold(art.skull, x=side * 246, y=-10, scale=wave(0.7, 0.06, around=0.9))


def draw():
    _hits()
    _states()
    _warning()
