"""The effects of growing, summoning and being given something."""

from effects import pictures as art
from effects.effect import Effect
from effects.pictures import DARK, LIGHT, WATER
from rig import wave


def _bursts():
    with Effect("levelup", LIGHT) as effect:
        effect.show(art.beam, 0, 0.7, y=-100, rot=90, sx=(0.3, 0.9), sy=(1, 2, 0.2), solid=0.2)
        for index in range(3):
            effect.show(art.ring, index * 0.13, 0.55, ease="outQuad", y=(-95, 110), sx=(1.1, 0.7), sy=(0.3, 0.19))
        for index, x in enumerate((-84, 74, -36, 100, 30, -108)):
            effect.show(art.arrow, index * 0.07, 0.55, ease="outQuad", x=x, y=(-70, 130), scale=1 - index * 0.07)
        effect.burst(art.twinkle, 8, 170, 0.1, 0.7)
    with Effect("summon", LIGHT) as effect:
        effect.show(art.rays, 0, 1, scale=(0.3, 1.35), rot=(0, -40))
        effect.show(art.halo, 0, 0.45, scale=(1.5, 3.2), solid=0.2)
        for start, tone in (0, LIGHT), (0.12, DARK):
            effect.show(art.shock, start, 0.45, tone, scale=(0.3, 2.3), solid=0.2)
        effect.burst(art.spark, 10, 280, life=0.5, size=1.4)
        for start, tone in (0, LIGHT), (0.06, WATER), (0.12, DARK):
            effect.burst(art.pip, 5, 240, start, 0.9, tone=tone)
        effect.burst(art.twinkle, 8, 190, 0.2, 0.9, 1.3)
    with Effect("claim", LIGHT) as effect:
        effect.show(art.halo, 0, 0.3, scale=(0.6, 1.4))
        effect.show(art.shock, 0, 0.35, scale=(0.2, 0.8), solid=0.3)
        effect.burst(art.pip, 6, 90, life=0.55, size=0.7)
        effect.burst(art.twinkle, 5, 70, 0.1, 0.55)


def _loops():
    with Effect("enchant", WATER, loop=0.8) as effect:
        for phase in 0, 0.5:
            effect.cycle(art.ring, phase, y=(-64, 60), sx=(0.9, 0.6), sy=(0.24, 0.16), alpha=(0, 1, 0.6, 0))
        for index in range(10):
            effect.cycle((art.twinkle, art.twinkle, art.arrow)[index % 3], index * 3 % 10 / 10,
                         (WATER, LIGHT)[index % 2],
                         x=index * 18 - 81, y=(-70, 100), scale=(0.3, 0.75, 0.4), alpha=(0, 1, 1, 0))
    with Effect("charge", LIGHT, loop=0.7) as effect:
        effect.hold(art.halo, scale=wave(0.7, 0.25, around=1.5, cycles=2), alpha=0.6)
        for phase in 0, 0.5:
            effect.cycle(art.shock, phase, scale=(1.8, 1.3, 0.3), alpha=(0, 0.8, 0))
        effect.stream_in(art.spark, 12, 220)
        effect.stream_in(art.twinkle, 6, 170)
    with Effect("shine", LIGHT, loop=3) as effect:
        # The rays repeat every sixth of a turn.
        effect.cycle(art.rays, 0, rot=(0, -60))
        for index, (x, y) in enumerate(((-120, 84), (132, 50), (-84, -116), (60, 136), (104, -104), (-148, -22))):
            effect.cycle(art.twinkle, index / 6, x=x, y=y, scale=(0, 0.9, 0, 0), rot=(0, 180))


def draw():
    _bursts()
    _loops()
