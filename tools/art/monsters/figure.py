"""A creature as a list of pieces, back to front, each of which knows how it likes to move."""

from bounds import bounds
from rig import Model
from svg import group, write

# Where the feet stand in the space that a creature is drawn in.
SMALL = (150, 300)
LARGE = (220, 440)

FACE_SIZE = 128

# Pieces that only a clip brings out: the eyes screwed up in pain, and what an attack breathes or throws.
HIDDEN = {"wince", "blast"}


class Piece:
    """Shapes that turn about `joint` and are carried by the piece named `on`.

    At rest it turns by `sway` degrees, floats by `bob` units and swells by the share `pulse`, `beats` times a loop.
    `swing` is its angle when an attack is wound up and when the blow lands, counter-clockwise.
    """

    def __init__(self, name, joint, *shapes, on="body", sway=0, bob=0, pulse=0, beats=1, swing=None):
        self.name, self.joint, self.shapes = name, joint, shapes
        self.on = "root" if name == "body" else on
        self.sway, self.bob, self.pulse, self.beats, self.swing = sway, bob, pulse, beats, swing


class Figure:
    """`attack` and `gait` name a style in motion.py. The face picture shows the piece `face` and all it carries."""

    def __init__(self, attack, gait, pieces, face="head"):
        self.attack, self.gait = attack, gait
        self.pieces = list(_flat(pieces))
        self.face = face if any(piece.name == face for piece in self.pieces) else "root"

    def carried_by(self, name):
        """The pieces that hang from one, each listed before those that it carries in turn."""
        for piece in self.pieces:
            if piece.on == name:
                yield piece
                yield from self.carried_by(piece.name)


def _flat(pieces):
    for item in pieces:
        if isinstance(item, list):
            yield from _flat(item)
        elif item:
            yield item


def feet(back, front, draw):
    """Two feet that stay on the ground while the body breathes; `draw` makes one at (x, y)."""
    return [Piece("foot_front", front, draw(*front), on="root"), Piece("foot_back", back, draw(*back), on="root")]


def reflected(axis, *shapes):
    return group(shapes, scale=(-1, 1), about=(axis, 0))


def build(figure, folder, ground):
    """Writes the figure's pictures and returns its model, rigged but without clips."""
    model = Model(folder=folder)
    rig = model.rig()
    left, _, right, _ = bounds([piece.shapes for piece in figure.pieces if piece.name not in HIDDEN])
    rig.shadow(round((right - left) * (0.24 if figure.gait == "flying" else 0.4)))
    rig.piece("root")
    for piece in figure.carried_by("root"):
        joint = piece.joint[0] - ground[0], piece.joint[1] - ground[1]
        shapes = piece.shapes and group(piece.shapes, x=-ground[0], y=-ground[1])
        rig.piece(piece.name, piece.on, joint, shapes, order=figure.pieces.index(piece),
                  alpha=0 if piece.name in HIDDEN else None)
    return model


def write_face(name, figure):
    shown = {figure.face, *(piece.name for piece in figure.carried_by(figure.face))} - HIDDEN
    shapes = [piece.shapes for piece in figure.pieces if piece.name in shown]
    left, top, right, bottom = bounds(shapes)
    scale = FACE_SIZE / max(right - left, bottom - top)
    x, y = ((FACE_SIZE - span * scale) / 2 for span in (left + right, top + bottom))
    write(f"monster_faces/{name}", FACE_SIZE, FACE_SIZE, group(shapes, x=x, y=y, scale=scale))
