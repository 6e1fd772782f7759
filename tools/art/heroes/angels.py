"""The angels: small companions that hover beside a hero. Each is drawn about the middle of its body."""

from dataclasses import dataclass

from bounds import bounds
from heroes import motion, ornaments
from heroes.face import NEAT, fringe
from rig import Model, wave
from svg import BLUE, GOLD, GREEN, INK, ORANGE, PARCHMENT, PINK, RED, SKIN, TEAL, VIOLET, WHITE, WOOD, YELLOW, circle
from svg import ellipse, glow, group, lighter, linear, mirrored, path, polar, rect, shade, shine, sparkle, star
from svg import stroke, tube, write

HOVER = -100
ICON_SIZE = 96
WING_ROOT = 26


@dataclass
class Angel:
    """`wing` reaches left from (0, 0). The tail and the top swing about their joints."""

    light: str
    body: list
    wing: list
    top: list
    tail: list = None
    tail_joint: tuple = (0, 24)
    mouth: list = stroke("M2 13Q7 19 12 13", width=3)
    face_y: float = 0

    def face(self, awake):
        def eye(x):
            if not awake:
                return stroke(f"M{x - 6} 3Q{x} -6 {x + 6} 3", width=3.5)
            return [ellipse(x, 0, 6.5, 9, INK, line=0), ellipse(x, 5, 4, 2.5, self.light, line=0),
                    circle(x - 2, -3.5, 2.8, WHITE, line=0)]

        blush = [ellipse(x, 13, 6.5, 4, "#ff6f86", line=0, opacity=0.55) for x in (-20, 31)]
        return group(blush, eye(-9), eye(22), self.mouth, y=self.face_y)

    def wings(self):
        return group(self.wing, x=-WING_ROOT), group(self.wing, x=WING_ROOT, scale=(-0.85, 0.9))


def _feathers(colour=WHITE, tip="#cfe0ff", scale=0.55):
    return group(ornaments.feather_wing(colour, tip, 3.8 / scale), scale=scale)


def _gauze(colour):
    return [path("M0 2Q-30 34 -44 18Q-44 0 0 2Z", shade(colour), line=3.5),
            path("M0 0C-20 -50 -62 -48 -56 -24Q-46 0 0 0Z", linear(WHITE, colour), line=3.5),
            stroke("M-12 -7L-42 -28", WHITE, 2.5)]


def _beak(y=8):
    return path(f"M0 {y}Q7 {y - 6} 15 {y}L8 {y + 12}Z", shade(GOLD), line=3)


def wick():
    wax = [rect(-33, -32, 70, 72, shade("#ffe2b0"), 16),
           path("M-35 -22Q-35 -38 -18 -38H22Q39 -38 39 -22V-6Q33 2 30 -14Q20 -20 10 -16Q4 -8 -2 -17Q-16 -22 -22 -14"
                "Q-24 8 -35 -2Z", WHITE, line=3.5), path("M-46 34H50Q44 52 2 52Q-40 52 -46 34Z", shade(GOLD), line=4)]
    return Angel(ORANGE, wax, _feathers(scale=0.48), ornaments.flame(2, -38, 0.8, ORANGE), face_y=6)


def dewdrop():
    drop = [path("M2 -56C14 -32 44 -18 44 10C44 54 -42 54 -42 10C-42 -18 -10 -30 2 -56Z", shade("#62c8ff", 0.35)),
            shine(-22, -8, 11, 5, -55, 0.8), stroke("M-20 34Q2 44 24 33", WHITE, 3, 0.6)]
    return Angel(BLUE, drop, _gauze("#bfefff"), [ornaments.leaf(2, -50, turn, GREEN, 0.95) for turn in (-60, 40)],
                 face_y=8)


def bumble():
    belly = [path("M-30 -7L-52 0L-30 7Z", PARCHMENT, line=3.5), ellipse(0, 0, 36, 27, shade(GOLD)),
             stroke("M-20 -17Q-27 0 -20 17M-2 -22Q-10 0 -2 22", "#5a3a2c", 9)]
    body = [group(belly, x=-32, y=24, rotate=-28), ellipse(5, -2, 39, 35, shade(YELLOW)), shine(-12, -22, 10, 4)]
    feelers = [[stroke(f"M{x} -36Q{x} -56 {x * 2} -60", width=4),
                circle(x * 2, -60, 7, ORANGE, line=3.5)] for x in (-10, 16)]
    pot = [path("M-6 40C-26 58 -12 74 8 74C28 74 42 58 22 40Z", shade("#d9803c"), line=4),
           path("M-10 38H26V47Q20 62 15 48Q4 46 0 53Q-10 52 -10 38Z", GOLD, line=3)]
    return Angel(GOLD, body, group(_gauze("#d8f0ff"), rotate=22), feelers, group(pot, x=16, y=-6))


def nimbus():
    puffs = [polar(0, 0, 34, turn) for turn in range(0, 360, 40)]
    horn = [circle(-34, -16, 13, shade(GOLD), line=3.5), stroke("M-30 -14Q-38 -10 -38 -18Q-36 -24 -28 -22", width=2.5)]
    body = [[rect(x, 36, 13, 24, "#6a5a90", 6, line=3.5) for x in (-20, 12)],
            [circle(*at, 16, WHITE, line=9) for at in puffs],
            [circle(*at, 16, linear(WHITE, "#dce4ff"), line=0) for at in puffs],
            ellipse(5, 5, 33, 28, shade(SKIN, 0.1), line=3.5),
            path("M-16 -20Q-12 -6 -2 -14Q6 -4 14 -14Q26 -8 26 -22Q6 -36 -16 -20Z", WHITE, line=0), mirrored(4, horn)]
    rainbow = [stroke("M-30 20Q-60 56 -84 34", INK, 24),
               [stroke(f"M-30 {20 + y}Q-60 {56 + y} {-84 - y / 2} {34 + y}", colour, 7)
                                                          for y, colour in ((-6, PINK), (0, YELLOW), (6, BLUE))]]
    return Angel(BLUE, body, group(_feathers(), x=-10), ornaments.halo(2, -66, 22), rainbow, (-30, 20), face_y=6)


def luna():
    wing = [path("M0 4C-50 0 -52 36 -46 70C-30 44 -4 44 0 4Z", shade("#8fe8d0"), line=4),
            path("M0 0C-10 -60 -60 -66 -70 -50C-76 -10 -40 10 0 0Z", linear("#b49cff", "#8fe8d0"), line=4),
            ornaments.crescent(-44, -30, 12, YELLOW)]
    body = [ellipse(2, 38, 16, 22, shade("#b49cff"), line=4), star(2, 20, 34, 24, WHITE, 10, line=3.5),
            ellipse(3, -4, 37, 32, shade("#f2ecff", 0.12)), ornaments.gem(6, -23, 7, VIOLET)]
    return Angel(VIOLET, body, wing, [ornaments.leaf(x, -32, x * 2, YELLOW) for x in (-12, 16)], face_y=-3)


def hoot():
    brown = "#a87448"
    body = [[ellipse(x, 46, 9, 6, GOLD, line=3) for x in (-10, 18)],
            path("M-38 -46L-16 -36Q4 -42 22 -36L44 -46C54 20 40 46 3 46C-34 46 -48 20 -38 -46Z", shade(brown)),
            ellipse(5, 28, 24, 15, PARCHMENT, line=0), stroke("M-8 28l4 4l4 -4M8 30l4 4l4 -4", brown, 2.5),
            [circle(x, -6, 16, PARCHMENT, line=4, ink=GOLD) for x in (-10, 23)]]
    cap = [rect(-14, -52, 34, 16, "#32407c", 4, line=3.5),
           path("M-32 -54L3 -68L38 -54L3 -44Z", shade("#4456b0"), line=4),
           stroke("M3 -56L30 -50V-36", YELLOW, 3)]
    return Angel(GOLD, body, _feathers(brown, PARCHMENT), cap, mouth=_beak(), face_y=-6)


def jelly():
    bell = [path("M-44 18C-54 -58 56 -58 48 18Q42 34 30 24Q20 38 10 26Q0 38 -10 26Q-20 36 -28 24Q-40 34 -44 18Z",
                 linear("#ffd0ec", PINK, VIOLET)), shine(-20, -22, 12, 5, -40, 0.8),
            [circle(x, y, 3.5, WHITE, line=0, opacity=0.7) for x, y in ((16, -26), (28, -18), (4, -30))]]
    arms = [[tube(f"M{x} 24q-10 14 0 24q8 10 -4 {drop}", "#ffc0e4", 5, 3), circle(x - 4, 48 + drop, 6, YELLOW, line=3)]
            for x, drop in ((-24, 10), (-6, 22), (12, 18), (30, 8))]
    handle = [circle(2, -54, 9, None, line=4.5), path("M-16 -36Q2 -60 20 -36Z", shade(GOLD), line=4)]
    return Angel(VIOLET, bell, group(_gauze("#ffd0ec"), scale=0.85, x=-8), handle, arms, face_y=-2)


def twinkle():
    body = [star(4, 0, 54, 34, YELLOW, line=14), star(4, 0, 54, 34, shade(YELLOW, 0.3), line=5, ink=YELLOW),
            shine(-4, -28, 9, 4, -60, 0.85)]
    comet = [path("M-6 -6Q-50 30 -92 22L-72 40L-90 56L-60 58L-66 74Q-10 66 14 24Z", linear(TEAL, VIOLET), line=4),
             sparkle(-50, 46, 10), sparkle(-30, 52, 6)]
    return Angel(ORANGE, body, group(_feathers(scale=0.45), y=-14, rotate=14),
                 [sparkle(40, -48, 13, WHITE, 3), sparkle(-24, -58, 9, WHITE, 3)], comet, (-8, 16))


def cherub():
    bow = [stroke("M50 2V62", WHITE, 2), tube("M50 2Q82 32 50 62", GOLD, 4, 3), stroke("M28 34H76", WOOD, 4),
           path("M90 34L76 24Q68 28 74 34Q68 40 76 44Z", RED, line=2.5)]
    body = [[ellipse(x, 66, 8, 10, SKIN, line=3.5) for x in (-12, 8)],
            path("M-14 24H20L28 58Q0 70 -26 58Z", shade(WHITE, 0.15), line=4), stroke("M14 34L-18 54", PINK, 6), bow,
            circle(32, 36, 7, SKIN, line=3.5), ellipse(4, -2, 38, 34, shade(SKIN, 0.1)),
            group(fringe("#ffcf5a", NEAT), x=3, y=-8, scale=0.52)]
    return Angel(BLUE, body, group(_feathers(scale=0.66), y=26), ornaments.halo(3, -68, 25), face_y=4)


def phoenix():
    plumes = [group(ornaments.flame(0, 0, size, colour), x=-8, y=24, rotate=turn)
              for turn, size, colour in ((-104, 1.15, RED), (-172, 0.9, RED), (-138, 1.3, ORANGE))]
    body = [path("M4 -38C44 -38 48 0 40 18C34 52 -32 52 -34 14C-42 -12 -28 -38 4 -38Z", linear(ORANGE, RED)),
            path("M-16 22Q6 10 28 22L22 34L14 29L6 41L-2 29L-10 35Z", YELLOW, line=0), shine(-14, -24, 9, 4)]
    return Angel(YELLOW, body, _feathers(RED, YELLOW, 0.74),
                 [ornaments.flame(2, -44, 0.65, RED), ornaments.crown(4, -35, 0.5, TEAL)], plumes, (-8, 24), _beak(4),
                 -7)


ANGELS = (wick, dewdrop, bumble, nimbus, luna, hoot, jelly, twinkle, cherub, phoenix)


def _assemble(rig, angel):
    def add(name, parent, joint, shapes, **attributes):
        rig.piece(name, parent, (joint[0], joint[1] + HOVER), shapes and group(shapes, y=HOVER), **attributes)

    near_wing, far_wing = angel.wings()
    rig.shadow(32)
    add("root", None, (0, 0), None)
    add("far_wing", "root", (WING_ROOT, 0), far_wing)
    add("wing", "root", (-WING_ROOT, 0), near_wing)
    add("tail", "root", angel.tail_joint, angel.tail)
    add("body", "root", (0, 0), angel.body)
    add("calm", "body", (0, 0), angel.face(awake=True))
    add("blink", "body", (0, 0), angel.face(awake=False), alpha=0)
    add("top", "body", (2, -36), angel.top)
    stars = [sparkle(*polar(0, 0, 76, turn), 13, lighter(angel.light, 0.6)) for turn in range(0, 360, 72)]
    add("sparkles", "root", (0, 0), stars, alpha=0)


def _flutter(clip, length, beats, bobs):
    clip.track("wing", rot=wave(length, 20, 0, 6, beats)).track("far_wing", rot=wave(length, -20, 0, -6, beats))
    clip.track("tail", rot=wave(length, 11, 0.25, 0, bobs)).track("top", rot=wave(length, 6, 0.3, 0, bobs))
    clip.track("body", sy=wave(length, 0.03, 0.8, 1, bobs))
    return clip.track("root", y=wave(length, 8, 0, 0, bobs))


def _write_model(name, angel):
    model = Model(f"angel/{name}")
    _assemble(model.rig(), angel)
    motion.show_mood(_flutter(model.clip("idle", 3, loop=True), 3, 6, 2), "blink", 2, 2.14)
    _flutter(model.clip("run", 0.6, loop=True), 0.6, 3, 1).track("root", rot=wave(0.6, 3, 0.2, -16))
    loop = _flutter(model.clip("idle2", 1.5), 1.5, 6, 2)
    loop.track("root", y="0:8 0.25:-16 0.6:56:outQuad 1:0:inQuad 1.2:16 1.5:8", x="0:0 0.4:22 0.8:-22 1.2:0",
               rot="0:0 0.25:-16 1:360 1.001:0:step", sy="0:1 0.25:0.85 0.45:1.1 1:1 1.1:0.9 1.3:1")
    loop.track("sparkles", alpha="0:0 0.4:0 0.6:1 1:1 1.4:0", scale="0.4:0.5 1.4:1.3:outQuad")
    motion.show_mood(loop, "blink", 0.2, 1.3)
    model.state("idle")
    model.state("run")
    model.state("idle2", next="idle")
    model.write(f"angel/{name}")


def _write_icon(name, angel):
    wings = [group(wing, scale=0.8) for wing in angel.wings()]
    shapes = [wings, angel.tail, angel.body, angel.face(awake=True), angel.top]
    left, top, right, bottom = bounds(shapes)
    scale, middle = ICON_SIZE / max(right - left, bottom - top), ICON_SIZE / 2
    write(f"angels/angel_{name}", ICON_SIZE, ICON_SIZE, glow(middle, middle, middle, angel.light, 0.5),
          group(shapes, scale=scale, x=middle - (left + right) * scale / 2, y=middle - (top + bottom) * scale / 2))


def draw():
    for kind in ANGELS:
        _write_model(kind.__name__, kind())
        _write_icon(kind.__name__, kind())
