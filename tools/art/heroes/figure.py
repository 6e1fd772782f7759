"""Puts a person's pieces together as a standing figure, a portrait or a face."""

import re
from dataclasses import dataclass, field

import svg
from bounds import bounds
from heroes.clothes import ARM_LENGTH, hand
from heroes.face import Face

FACE_SIZE = 128
PORTRAIT_HEIGHT = 660
PORTRAIT_SCALE = 0.96
HEM_OVERLAP = 14
NECK = (0, -148)
HEAD_ABOVE_NECK = (3, -62)


@dataclass
class Look:
    """What a person looks like. A piece that swings has its joint beside it, in the space it is drawn in."""

    face: Face
    # In head space.
    fringe: list
    hair: list = None
    marks: list = None
    hat: list = None
    crest: list = None
    crest_joint: tuple = (0, -86)
    locks: list = field(default_factory=list)
    # Where they are on the standing figure.
    body: list = None
    cape: list = None
    wings: list = None
    tail: list = None
    # Hanging from (0, 0), or held there and pointing up.
    arm: list = None
    leg: list = None
    glove: str = None
    lantern: list = None
    weapon: list = None
    shield: list = None


@dataclass
class Build:
    """How much each kind of piece is enlarged, and the height that the figure's neck is at."""

    neck: float
    head: float = 1
    body: float = 1
    back: float = 1
    held: float = 1
    locks: float = 1
    outline: float = 1


STANDING = Build(NECK[1])
PORTRAIT = Build(-252, head=1.8, body=2.55, back=1.6, held=1.55, locks=1.4, outline=0.62)


def _with_outline(shapes, share):
    """The shapes with the outlines of filled ones made thinner, so that enlarging does not coarsen them."""
    return re.sub(r'(fill="(?!none)[^"]*" stroke="[^"]*" stroke-width=")([\d.]+)',
                  lambda match: match[1] + svg.num(float(match[2]) * share), svg.flatten(shapes))


class _Assembly:
    """Adds a look's pieces to a rig, in the proportions of a build."""

    def __init__(self, rig, look, build):
        self.rig, self.look, self.build = rig, look, build

    def add(self, name, parent, joint, shapes, scale, drawn_joint=(0, 0), **attributes):
        """Adds a piece so that `drawn_joint` of its drawing lies at `joint` of the figure."""
        placed = shapes and svg.group(_with_outline(shapes, self.build.outline), scale=scale,
                                      x=joint[0] - drawn_joint[0] * scale, y=joint[1] - drawn_joint[1] * scale)
        self.rig.piece(name, parent, joint, placed, **attributes)

    def on_body(self, x, y):
        return x * self.build.body, self.build.neck + (y - NECK[1]) * self.build.body

    def on_head(self, x, y):
        return (x + HEAD_ABOVE_NECK[0]) * self.build.head, self.build.neck + (y + HEAD_ABOVE_NECK[1]) * self.build.head

    def trunk(self, parent):
        look, build = self.look, self.build
        for name, joint, shapes, scale, order in (
            ("body", (0, -62), look.body, build.body, 10), ("cape", (-6, -144), look.cape, build.back, 3),
            ("wings", (-8, -116), look.wings, build.back, 4), ("tail", (-24, -78), look.tail, build.back, 5),
        ):
            self.add(name, parent if name == "body" else "body", self.on_body(*joint), shapes, scale, joint,
                     order=order)
        self.add("lantern", "body", self.on_body(24 if look.shield else -22, -90), look.lantern, build.held, order=11)

    def arms(self):
        look, build = self.look, self.build
        fist = hand(look.glove or look.face.skin)
        shoulder, grip = self.on_body(27, -130), self.on_body(27, -130 + ARM_LENGTH)
        self.add("arm", "body", shoulder, look.arm, build.body, order=8)
        self.add("weapon", "arm", grip, look.weapon, build.held, order=24)
        self.add("hand", "arm", shoulder, fist, build.body, order=25)
        self.add("off_arm", "body", self.on_body(-29, -130), [fist, look.arm], build.body, order=14)
        self.add("shield", "off_arm", self.on_body(-29, -134 + ARM_LENGTH), look.shield, build.held, order=30)

    def head(self, moods):
        look, build = self.look, self.build
        neck = (-HEAD_ABOVE_NECK[0], -HEAD_ABOVE_NECK[1])

        def add(name, shapes, order, joint=neck, scale=build.head, **attributes):
            parent = "body" if name == "head" else "head"
            self.add(name, parent, self.on_head(*joint), shapes, scale, joint, order=order, **attributes)

        add("head", look.face.skull(), 20)
        add("hair", look.hair, 6, (0, -30))
        for name, (joint, shapes) in zip(("lock", "far_lock"), [*look.locks, (neck, None), (neck, None)]):
            add(name, shapes, 5, joint, build.locks)
        for mood in moods:
            add(mood, getattr(look.face, mood)(), 21, alpha=None if mood == "calm" else 0)
        add("fringe", [look.marks, look.fringe, look.hat], 23)
        add("crest", look.crest, 22, look.crest_joint)

    def upper_body(self, parent, moods):
        self.trunk(parent)
        self.arms()
        self.head(moods)


def stand(rig, look, moods=("calm", "blink")):
    """Fills a rig with the whole figure. "root" carries it over the ground and "spin" turns it about its middle."""
    assembly = _Assembly(rig, look, STANDING)
    rig.shadow(66)
    rig.piece("root")
    rig.piece("spin", "root", (0, -150))
    assembly.add("far_leg", "spin", (16, -62), look.leg, 1, order=7, picture="leg")
    assembly.add("leg", "spin", (-17, -62), look.leg, 1, order=7)
    assembly.upper_body("spin", moods)


def sit_for_portrait(rig, look):
    """Fills a rig with the figure from the hips up, resting on its hem and shrunk if its hat is too tall."""
    hem = PORTRAIT.neck + (bounds(look.body)[3] - NECK[1]) * PORTRAIT.body
    top = PORTRAIT.neck + (bounds(look.fringe, look.hat, look.crest)[1] + HEAD_ABOVE_NECK[1]) * PORTRAIT.head
    scale = min(PORTRAIT_SCALE, PORTRAIT_HEIGHT / (hem - top))
    rig.piece("root", None, (0, 0), y=hem * scale - HEM_OVERLAP, sx=scale, sy=scale)
    _Assembly(rig, look, PORTRAIT).upper_body("root", ("calm", "blink"))


def write_face(name, look):
    """Writes the head as large as a square holds it. Tall hats and long hair may run over the edge."""
    locks = [svg.group(shapes, scale=0.55, about=joint) for joint, shapes in look.locks]
    shoulders = svg.group(look.body, x=-HEAD_ABOVE_NECK[0], y=-NECK[1] - HEAD_ABOVE_NECK[1])
    head = [look.face.skull(), look.face.calm(), look.crest, look.marks, look.fringe, look.hat]
    left, top, right, _ = bounds(head, locks, look.hair)
    chin = 80
    scale = max(0.5, min(0.66, FACE_SIZE / (right - left), FACE_SIZE / (chin - top)))
    x = min(max(FACE_SIZE / 2, -left * scale), FACE_SIZE / 2 + 8)
    svg.write(f"faces/{name}", FACE_SIZE, FACE_SIZE,
              svg.group(locks, look.hair, shoulders, head, x=x, y=FACE_SIZE - chin * scale, scale=scale))
