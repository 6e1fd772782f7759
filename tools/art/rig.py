"""Writes models: rigs of cut-out pieces, the clips that move them and the states that play the clips.

A figure is drawn whole in one space, standing on (0, 0) with y down as in SVG, so its head has a negative y.
`Rig.piece` crops each piece, writes its picture and works out its pivot and place. Clips use the model's own
axes: y up, degrees counter-clockwise.

    model = Model(folder="pet/grumpcap")
    rig = model.rig()
    rig.shadow(60)
    rig.piece("root")
    rig.piece("body", "root", (0, -10), ellipse(0, -70, 55, 65, shade(PARCHMENT)))
    model.clip("idle", 1.2, loop=True).track("body", sy=wave(1.2, 0.03, around=1))
    model.clip("attacked", 0.3).track("root", x="0:0 0.06:-24:outQuad 0.3:0")
    model.state("idle")
    model.state("attacked", next="idle")
    model.write("pet/grumpcap")
"""

import math

import svg
from bounds import bounds

SHADOW = "common/shadow"
SHADOW_RADIUS = 60


def _text(value):
    if isinstance(value, bool):
        return str(value).lower()
    if isinstance(value, (tuple, list)):
        return " ".join(map(_text, value))
    return value if isinstance(value, str) else f"{round(value, 3) + 0:g}"


def _element(tag, attributes, children=()):
    """The lines of an XML element. Attributes that are None are left out."""
    head = tag + "".join(f' {name}="{_text(value)}"' for name, value in attributes.items() if value is not None)
    if not children:
        return [f"<{head}/>"]
    return [f"<{head}>", *("  " + line for child in children for line in child), f"</{tag}>"]


def keys(*frames):
    """The text of a channel from (time, value) and (time, value, ease) frames."""
    return " ".join(":".join(map(_text, frame)) for frame in frames)


def wave(length, amplitude, lag=0, around=0, cycles=1):
    """Keys that swing smoothly about a value and loop. It starts at its peak, or `lag` of a cycle before it."""
    period = length / cycles
    first = lag % 0.5
    turns = [(first + half / 2) * period for half in range(2 * cycles)]

    def frame(time, *ease):
        return time, around + amplitude * math.cos(math.tau * (time / period - lag)), *ease

    if not first:
        return keys(*map(frame, [*turns, length]))
    return keys(frame(0), frame(turns[0], "outQuad"), *map(frame, turns[1:]), frame(length, "inQuad"))


class Rig:
    """A tree of parts. Parts of equal `order` are drawn as they were added."""

    def __init__(self, name, folder):
        self.name = name
        self.folder = folder
        self.parts = []
        self.joints = {None: (0, 0)}

    def part(self, name, parent=None, **attributes):
        """Adds a part exactly as the model format describes it."""
        self.parts.append({"name": name, "parent": parent, **attributes})

    def piece(self, name, parent=None, joint=None, *shapes, picture=None, box=None, **attributes):
        """Adds a part that turns about `joint` (default: its parent's) and writes its shapes, if any, as its picture.

        `picture` names the file if the part's name should not. Variants that share one rig must give the same
        `box` (left, top, right, bottom), as the pivot depends on the crop.
        """
        parent_x, parent_y = self.joints[parent]
        x, y = self.joints[name] = joint or (parent_x, parent_y)
        if svg.flatten(shapes):
            picture = picture or name
            left, top, right, bottom = box or bounds(shapes)
            file = picture[1:] if picture.startswith("/") else f"{self.folder}/{picture}"
            svg.write(f"parts/{file}", right - left, bottom - top, svg.group(shapes, x=-left, y=-top))
            attributes = {"picture": picture, "pivot": (x - left, y - top), **attributes}
        self.part(name, parent, **{"x": x - parent_x or None, "y": parent_y - y or None, **attributes})

    def shadow(self, radius):
        """Adds the part "shadow": the ground shadow that all figures share, this far to either side."""
        oval = svg.ellipse(0, 0, SHADOW_RADIUS, SHADOW_RADIUS / 4, svg.INK, line=0, opacity=0.3)
        scale = radius / SHADOW_RADIUS
        self.piece("shadow", None, None, oval, picture="/" + SHADOW, sx=scale, sy=scale, order=-100)

    def lines(self):
        return _element("rig", {"name": self.name}, [_element("part", part) for part in self.parts])


class Clip:
    """Keyframes for the parts of a rig."""

    def __init__(self, name, length, loop):
        self.attributes = {"name": name, "length": length, "loop": loop or None}
        self.tracks = {}

    def track(self, part, **channels):
        """Sets a part's channels (x, y, rot, sx, sy, alpha; `scale` for both sx and sy). Calls can be chained."""
        if "scale" in channels:
            channels["sx"] = channels["sy"] = channels.pop("scale")
        self.tracks.setdefault(part, {}).update(channels)
        return self

    def lines(self):
        tracks = [_element("track", {"part": part, **channels}) for part, channels in self.tracks.items()]
        return _element("clip", self.attributes, tracks)


class Model:
    """One file under resources/models/. A model that is `like` another inherits its default state."""

    def __init__(self, folder=None, default="idle", like=None):
        self.attributes = {"like": like, "default": None if like else default, "folder": folder}
        self.rigs = []
        self.clips = []
        self.states = []

    def rig(self, name="main", folder=None):
        """Adds a rig whose pieces are written to `folder` (default: the model's)."""
        self.rigs.append(Rig(name, folder or self.attributes["folder"]))
        return self.rigs[-1]

    def clip(self, name, length, loop=False):
        self.clips.append(Clip(name, length, loop))
        return self.clips[-1]

    def state(self, name, clip=None, **attributes):
        """Adds a state that plays `clip` (default: the one of its own name); it may have a rig, folder and next."""
        self.states.append({"name": name, "clip": clip or name, **attributes})

    def write(self, name):
        children = [item.lines() for item in self.rigs + self.clips]
        children += [_element("state", state) for state in self.states]
        svg.save(f"models/{name}.xml", "\n".join(_element("model", self.attributes, children)) + "\n")
