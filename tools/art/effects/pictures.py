"""The pieces that effects are made of. Each is drawn about (0, 0) in a tone, and points right if it has a direction."""

from collections import namedtuple

from monsters.anatomy import BONE, crystal, flame, fluff, teeth
from svg import (INK, WHITE, circle, ellipse, glow, group, linear, mirrored, path, polar, polygon, radial, rect, shade,
                 shine, sparkle, star, stroke)

Tone = namedtuple("Tone", "name pale main deep")

DARK = Tone("dark", "#f3d6ff", "#b565ff", "#5a22b8")
FIRE = Tone("fire", "#fff0a0", "#ff8a26", "#e0302a")
LIGHT = Tone("light", "#fffbe0", "#ffdc4a", "#f59a1c")
WATER = Tone("water", "#e2faff", "#58ccff", "#2470e0")
PLAIN = Tone("plain", WHITE, "#e4ecff", "#8f9cd8")
BLOOD = Tone("blood", "#ffe0e0", "#ff5560", "#a01838")


def _edged(tone):
    """A deep edge keeps a bright shape readable on a bright ground."""
    return {"line": 3, "ink": tone.deep}


def halo(tone):
    return glow(0, 0, 64, tone.main, 0.9), glow(0, 0, 34, WHITE, 0.9)


def flash(tone):
    reaches = 100, 34, 68, 30, 92, 36, 60, 30, 104, 34, 64, 32, 88, 30, 72, 36

    def spikes(size):
        return [polar(0, 0, reach * size, step * 22.5 + 8) for step, reach in enumerate(reaches)]

    return polygon(spikes(1), tone.main, **_edged(tone)), polygon(spikes(0.66), WHITE, line=0)


def ring(tone):
    return [circle(0, 0, 96, None, ink=colour, line=width)
            for colour, width in ((tone.deep, 13), (tone.main, 9), (WHITE, 4))]


def shock(tone):
    """A wave of force: clear inside and brightest at its rim."""
    stops = (0, tone.main, 0), (0.66, tone.main, 0), (0.88, tone.main, 0.6), (0.96, WHITE, 1), (1, tone.main, 0.6)
    return circle(0, 0, 100, radial(*stops), line=0)


def flare(tone):
    return glow(0, 0, 56, tone.main, 0.8), sparkle(0, 0, 66, tone.main), sparkle(0, 0, 48, WHITE)


def spark(tone):
    return path("M-34 0Q14-10 30 0Q14 10-34 0Z", linear(tone.main, WHITE, end=(100, 0)), line=2, ink=tone.deep)


def twinkle(tone):
    return glow(0, 0, 22, tone.main, 0.7), sparkle(0, 0, 26, tone.main), sparkle(0, 0, 17, WHITE)


def pip(tone):
    return star(0, 0, 19, 9.5, shade(tone.main, 0.3), line=3.5)


def cut(tone):
    return [path("M-150 0Q0-28 150 0Q0 28-150 0Z", tone.main, **_edged(tone)),
            path("M-132 0Q0-15 132 0Q0 15-132 0Z", WHITE, line=0)]


def crescent(tone):
    return [path("M-40-140C160-110 160 110-40 140C80 80 80-80-40-140Z",
                 linear(tone.deep, tone.main, tone.pale, end=(100, 0)),
                 **_edged(tone)), path("M0-127C142-84 142 84 0 127C116 74 116-74 0-127Z", WHITE, line=0),
            stroke("M-30-100C52-56 52 56-30 100", tone.main, 5, 0.6)]


def swirl(tone):
    arm = [path("M8-12C40-70-10-122-84-92C-10-160 104-84 8-12Z", linear(tone.main, tone.deep), line=0),
           path("M36-56C52-104-4-128-60-108C-4-140 68-108 36-56Z", tone.pale, line=0)]
    return [glow(0, 0, 110, tone.main, 0.6), [group(arm, rotate=turn) for turn in range(0, 360, 72)],
            glow(0, 0, 40, WHITE, 1)]


def sigil(tone):
    def lines(colour, width):
        return [circle(0, 0, 100, None, ink=colour, line=width), circle(0, 0, 80, None, ink=colour, line=width * 0.7),
                [polygon([polar(0, 0, 80, turn + step * 90) for step in range(4)], None, ink=colour, line=width * 0.7)
                 for turn in (0, 45)], circle(0, 0, 36, None, ink=colour, line=width * 0.7)]

    return lines(tone.main, 9), lines(tone.pale, 4), [sparkle(*polar(0, 0, 90, turn), 13) for turn in range(0, 360, 45)]


def puff(tone):
    return fluff(0, 0, 32, 28, tone.main, 7, **_edged(tone))


def blaze(tone):
    return flame(0, 0, 130, tone.deep, core=tone.pale, outline=False)


def shard(tone):
    return crystal(0, 0, 150, tone.main)


def rubble(tone):
    return polygon([(-13, -6), (-2, -14), (13, -8), (12, 9), (-7, 13)], shade("#6a4a52"), line=3, ink=tone.main)


def bubble(tone):
    return [circle(0, 0, 30, radial((0, tone.pale, 0.2), (0.7, tone.main, 0.55), (1, tone.pale, 0.95)), **_edged(tone)),
            shine(-10, -13, 10, 5, opacity=0.95), stroke("M20 6Q17 17 6 20", WHITE, 3)]


def droplet(tone):
    return path("M-24 0Q0-12 10-10C24-8 24 8 10 10Q0 12-24 0Z", tone.main, **_edged(tone)), shine(9, -3, 6, 3, 0, 0.9)


def beam(tone):
    """Light that starts at the origin and fades out to the right."""
    return [path(f"M0 0Q0{-half} {half}{-half}L420{-half * 0.7}L420 {half * 0.7}L{half} {half}Q0 {half} 0 0Z",
                 linear((0, colour, opacity), (0.6, colour, opacity * 0.85), (1, colour, 0), end=(100, 0)), line=0)
            for half, colour, opacity in ((44, tone.deep, 0.45), (33, tone.main, 0.9), (17, WHITE, 1))]


def lance(tone):
    return [path("M0 0L-66-24L-52-8L-210 0L-52 8L-66 24Z", linear(tone.main, tone.pale, end=(100, 0)), **_edged(tone)),
            path("M-12 0L-48-9L-150 0L-48 9Z", WHITE, line=0)]


def shield(tone):
    return [glow(0, 0, 120, tone.main, 0.7),
            path("M0-92Q36-68 72-68C76 20 50 68 0 96C-50 68-76 20-72-68Q-36-68 0-92Z", shade(tone.main, 0.3), ink=WHITE,
                 line=8),
            star(0, -2, 52, 24, tone.pale, 8, **_edged(tone)), circle(0, -2, 17, WHITE, **_edged(tone))]


def black_moon(tone):
    return [glow(0, 0, 150, tone.main, 1), star(0, 0, 128, 92, tone.main, 16, line=0, opacity=0.8),
            circle(0, 0, 94, tone.pale, line=0), circle(-3, 2, 88, radial(INK, INK, tone.deep), line=0),
            sparkle(66, -64, 38)]


def meteor(tone):
    return [flame(56, 0, 300, tone.deep, -90, tone.pale, False),
            circle(-6, 0, 52, shade("#6a3a44"), ink=tone.pale, line=7),
            stroke("M-40-18L-14-6L-4-34M-14-6L6 20L34 10M6 20L-6 42", tone.main, 6)]


def breaker(tone):
    """A wave that stands on the origin."""
    foam = (-62, -236, 26), (-18, -266, 32), (36, -272, 34), (88, -250, 32), (120, -210, 26), (116, -174, 18)
    return [path("M-250 0C-140-30-130-250 20-264C110-266 140-190 104-160C60-200 14-150 34-90Q56-24 150 0Z",
                 linear(tone.main, tone.deep), line=4, ink=tone.deep),
            stroke("M-150-26C-90-70-84-200 10-220M-80-20C-50-70-54-160 0-186M-10-16Q-22-60-16-104", tone.pale, 7, 0.7),
            [fluff(x, y, size, size * 0.8, WHITE, 6, **_edged(tone)) for x, y, size in foam],
            [fluff(x, -6, 44, 15, WHITE, 8, **_edged(tone)) for x in (-190, -110, 110, 40, -36)]]


def streak(tone):
    return path("M-90 0L50-5Q60 0 50 5Z", linear((0, tone.main, 0), (1, WHITE, 1), end=(100, 0)), line=0)


def soul(tone):
    return [path("M0-30C34-30 32 14 16 26Q4 34 8 50C-30 36-44-30 0-30Z", shade(tone.main, 0.5), line=3.5),
            stroke("M-15-8L-6 1M-6-8L-15 1M6-8L15 1M15-8L6 1", INK, 3),
            ellipse(0, -42, 17, 5, None, ink=LIGHT.main, line=4)]


def barrier(tone):
    cells = [polygon([polar(*centre, 40, turn) for turn in range(30, 390, 60)], None, ink=tone.pale, line=2.5,
                     opacity=0.5)
             for centre in (polar(0, 0, 76, turn) for turn in range(0, 360, 60))]
    return [circle(0, 0, 130, radial((0, tone.main, 0.05), (0.7, tone.main, 0.22), (1, tone.main, 0.75)),
                   ink=tone.pale),
            cells, shine(-62, -86, 32, 10, -36, 0.8)]


def arrow(tone):
    return path("M0-30L26 0L11 0L11 28L-11 28L-11 0L-26 0Z", linear(WHITE, tone.main), line=4, ink=tone.deep)


def rays(tone):
    paint = radial((0, WHITE, 0.95), (0.35, tone.main, 0.75), (1, tone.main, 0), centre=(0, 0), radius=210,
                   absolute=True)
    return [polygon([(0, 0), polar(0, 0, 210, turn - width), polar(0, 0, 210, turn + width)], paint, line=0)
            for turn, width in zip(range(0, 360, 30), (9, 5) * 6)]


def band(tone):
    return rect(-320, -84, 640, 168, linear((0, tone.deep, 0.9), (0.5, INK, 0.75), (1, tone.deep, 0.9)), line=0)


STRIPE_PITCH = 56


def stripes(tone):
    """One pitch wider than the screen on each side, so that it can slide."""
    return [rect(-392, -13, 784, 26, INK, line=0),
            [polygon([(x, 10), (x + 16, -10), (x + 42, -10), (x + 26, 10)], tone.main, line=0)
             for x in range(-392, 392, STRIPE_PITCH)]]


def skull(tone):
    return [mirrored(0, path("M-28-26Q-70-28-62-72Q-48-48-16-44Z", shade(tone.main))),
            teeth((-22, 26), (22, 26), 4, 20),
            path("M0-46C52-46 54 10 26 18L24 30L-24 30L-26 18C-54 10-52-46 0-46Z", shade(BONE)),
            mirrored(0, path("M-32-16L-7-4C-10 14-36 10-32-16Z", INK, line=0), circle(-19, -1, 4, tone.main, line=0)),
            path("M0 8L5 19L-5 19Z", INK, line=0)]
