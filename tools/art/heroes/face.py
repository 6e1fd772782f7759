"""Faces and hair, in head space: the middle of the head is (0, 0), and it looks a little to the right."""

from dataclasses import dataclass

from svg import INK, SKIN, WHITE, circle, darker, ellipse, group, lighter, linear, mix, path, stroke, through

BLUSH = "#ff7f86"
MOUTH = "#8c2440"
SKULL = "M-72 -10C-72 -55 -40 -72 0 -72C42 -72 74 -52 74 -8C74 10 78 22 72 36C62 60 32 67 6 67C-36 67 -72 48 -72 -10Z"
DOME = "C-98 8 -98 -90 0 -90C84 -92 100 -16"

MOUTHS = {
    "smile": stroke("M5 46Q14 54 23 45", width=3.5),
    "flat": stroke("M8 49Q14 50 20 47", width=3.5),
    "frown": stroke("M5 52Q14 44 24 51", width=3.5),
    "cat": stroke("M1 45Q7 53 13 46Q19 53 25 44", width=3.2),
    "open": [path("M3 43Q14 46 25 42Q24 58 14 58Q5 58 3 43Z", MOUTH, line=3), ellipse(14, 54, 6, 3, BLUSH, line=0)],
    "grin": [path("M-2 43Q14 47 30 40Q27 58 14 58Q2 57 -2 43Z", MOUTH, line=3), ellipse(13, 54, 7, 3, BLUSH, line=0),
             path("M18 45L26 43L23 51Z", WHITE, line=0)],
    "shout": [path("M1 44Q14 38 28 43Q29 61 14 61Q0 61 1 44Z", MOUTH, line=3), ellipse(14, 56, 9, 4, BLUSH, line=0),
              path("M4 45Q14 41 25 44V47H4Z", WHITE, line=0)],
}


@dataclass
class Face:
    """`lid` lowers the upper eyelids, and `slant` lowers their inner corners and the brows with them."""

    iris: str
    mouth: str = "smile"
    skin: str = SKIN
    lid: float = 0
    slant: float = 0
    lashes: bool = False

    def skull(self):
        shadow = mix(self.skin, "#d9705f", 0.3)
        return [
            path(SKULL, linear((0, self.skin), (0.75, lighter(self.skin, 0.2)), (1, mix(self.skin, shadow, 0.6)))),
            ellipse(-38, 42, 13, 7, BLUSH, line=0, opacity=0.45), ellipse(57, 41, 10, 6.5, BLUSH, line=0, opacity=0.45),
            stroke("M16 34l2 2", darker(shadow, 0.15), 3),
        ]

    def calm(self):
        return self._pair(lambda side: self._eye(self.lid, self.slant, side)), MOUTHS[self.mouth]

    def fierce(self):
        return self._pair(lambda side: self._eye(4, 8, side)), MOUTHS["shout"]

    def blink(self):
        shut = [stroke("M-17 4Q0 15 15 5", width=5), self._brow(self.slant)]
        return self._pair(lambda side: shut), MOUTHS[self.mouth]

    @staticmethod
    def _pair(eye):
        return group(eye(1), x=-20, y=15), group(eye(-1), x=44, y=15, scale=(-0.88, 1))

    @staticmethod
    def _brow(slant):
        return stroke(f"M-13 {-27 - slant / 3}Q0 {-32 + slant / 2} 12 {-28 + slant}", width=3.5)

    def _eye(self, lid, slant, side):
        """The eye on the left of the picture; `side` is -1 where it will be mirrored, to keep the light's direction."""
        outer, inner, arch = -9 + lid * 0.6 - slant / 4, -10 + lid * 0.7 + slant * 0.7, -27 + lid * 1.7 + slant / 2
        top = f"M-17 {outer}Q-1 {arch} 15 {inner}"
        shift, crown = 2 * side - 1, (outer + inner) / 4 + arch / 2
        iris = (f"M{shift - 12} {outer - 2}Q{shift} {arch + 4} {shift + 12} {inner - 1}"
                f"C{shift + 17} 28 {shift - 17} 28 {shift - 12} {outer - 2}Z")
        return [
            path(top + "C21 28 -22 28 -17 " + f"{outer}Z", WHITE, line=0),
            path(iris, linear(darker(self.iris, 0.75), self.iris, lighter(self.iris, 0.35)), line=1.5),
            ellipse(shift, 2 + lid / 4, 5.5, 8 - lid / 4, darker(self.iris, 0.85), line=0),
            ellipse(shift, 14, 6, 2.6, lighter(self.iris, 0.7), line=0),
            circle(shift - 5 * side, crown + 10, 4.8, WHITE, line=0), circle(shift + 6 * side, 9, 2.2, WHITE, line=0),
            stroke(top, width=5.5),
            path(f"M-12 {outer - 6}L-25 {outer - 5}L-17 {outer + 4}Z", INK, line=2) if self.lashes else None,
            self._brow(slant),
        ]


def hair_paint(colour):
    return linear(lighter(colour, 0.25), colour, darker(colour, 0.25))


def strands(points, sweep):
    """Path data that goes on through the points in curves that bow away from the parting at x = `sweep`."""
    data = ""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        bow = max(-9, min(9, ((x0 + x1) / 2 - sweep) / 4))
        data += f"Q{(x0 + x1) / 2 + bow} {(y0 + y1) / 2} {x1} {y1}"
    return data


def fringe(colour, bangs, sweep=10):
    """The hair over the top of the head. `bangs` are its tips and notches in turn, from right to left."""
    brow = [(x, y + 7) for x, y in bangs[1:-1]]
    partings = "".join(f"M{x} {y}Q{x + (x - sweep) / 14} {y - 12} {x - (x - sweep) / 9} {y - 22}"
                       for x, y in bangs[1:-1:2])
    gloss = ("M-62 -46Q-44 -76 0 -77Q40 -77 62 -52L52 -56L48 -49L38 -61L30 -55L20 -65L8 -57L0 -66L-14 -57L-20 -64"
             "L-34 -51L-39 -58L-52 -43L-54 -50Z")
    return [
        path(through(brow[:1], False) + strands(brow, sweep) + "L-50 -50H50Z", "#c2584e", line=0, opacity=0.25),
        path(f"{through(bangs[-1:], False)}{DOME} {bangs[0][0]} {bangs[0][1]}{strands(bangs, sweep)}Z",
             hair_paint(colour)),
        path(gloss, lighter(colour, 0.6), line=0, opacity=0.8), stroke(partings, darker(colour, 0.35), 2.5),
    ]


def mane(colour, outline, lines=None):
    """A mass of hair, with a few lines that show how it falls."""
    return [path(outline, hair_paint(colour)), lines and stroke(lines, darker(colour, 0.35), 3)]


def bob(colour):
    """Short hair behind the head."""
    return mane(darker(colour, 0.2), "M-80 -30Q-100 30 -76 62L-66 52L-52 70H56L68 54L78 60Q96 20 80 -30Z")


def long_hair(colour):
    outline = ("M-80 -34C-108 10 -84 40 -102 76C-114 104 -92 126 -74 122Q-84 112 -78 102Q-66 128 -40 122L50 112"
               "Q66 118 72 100Q76 108 72 116C104 104 86 70 90 46Q98 0 78 -34Z")
    return mane(darker(colour, 0.1), outline, "M-80 30Q-76 56 -86 84M-62 60Q-66 84 -56 106M76 50Q72 70 78 88")


SWEPT = [(72, 62), (64, -14), (52, 0), (38, -38), (12, 8), (8, -30), (-24, -2), (-22, -26), (-52, 4), (-56, -8),
         (-62, 70)]
SPIKY = [(78, 24), (66, -22), (56, -6), (38, -38), (16, 2), (0, -36), (-20, -12), (-34, -34), (-52, 0), (-58, -14),
         (-68, 36)]
NEAT = [(74, 52), (64, -18), (52, -8), (40, -32), (26, -8), (14, -40), (-2, -6), (-16, -30), (-40, -6), (-54, -18),
        (-64, 58)]
PARTED = [(76, 46), (66, -8), (58, -2), (24, -46), (14, -14), (4, -44), (-46, 0), (-56, -6), (-68, 50)]
