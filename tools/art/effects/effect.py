"""Builds an effect out of pieces that each show for a while. Places are in the model's axes, with y up."""

import math
import random

from rig import Model, keys


def _ray(distance, degrees):
    return round(distance * math.cos(math.radians(degrees))), round(distance * math.sin(math.radians(degrees)))


class Effect:
    """Use it in a `with` block, which writes models/effect/NAME.xml. One with a `loop` length repeats."""

    def __init__(self, name, tone, loop=None):
        self.name, self.tone, self.length = name, tone, loop or 0
        self.model = Model(folder="effect", default="play")
        self.rig = self.model.rig()
        self.clip = self.model.clip("play", loop, loop=bool(loop))
        self.random = random.Random(name)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.clip.attributes["length"] = self.length
        self.model.state("play")
        self.model.write(f"effect/{self.name}")

    def hold(self, picture, tone=None, **channels):
        """Adds a piece whose channels are given as fixed numbers or as finished keys."""
        tone = tone or self.tone
        name = f"{picture.__name__}{len(self.rig.parts)}"
        self.rig.piece(name, None, None, picture(tone), picture=f"{picture.__name__}_{tone.name}")
        self.clip.track(name, **{channel: value if isinstance(value, str) else keys((0, value))
                                 for channel, value in channels.items()})

    def show(self, picture, start, life, tone=None, ease="outQuart", solid=0.45, **channels):
        """Shows a piece from `start` for `life` seconds, fading out after the share `solid` of that time.

        A channel is a number, or a tuple of values to pass through; `ease` shapes the way to the second of them.
        """
        def spread(values):
            step = life / (len(values) - 1)
            return keys((start, values[0]), (start + step, values[1], ease),
                        *((start + step * index, values[index], "inQuad") for index in range(2, len(values))))

        hidden = [(0, 0), (start, 1, "step")] if start else [(0, 1)]
        self.hold(picture, tone, alpha=keys(*hidden, (start + life * solid, 1), (start + life, 0, "linear")),
                  **{channel: spread(value) if isinstance(value, tuple) else value
                     for channel, value in channels.items()})
        self.length = max(self.length, start + life)

    def cycle(self, picture, phase, tone=None, **channels):
        """In a loop, runs a piece evenly through tuples of values, starting the share `phase` of the way in."""
        def wrapped(values):
            steps = len(values) - 1
            index, share = divmod(phase * steps, 1)
            now = values[int(index)] + (values[int(index) + 1] - values[int(index)]) * share
            timed = [((step / steps - phase) * self.length, value, "linear") for step, value in enumerate(values)]
            restart = (timed[-1][0] + 0.001, values[0], "step")
            again = [(time + self.length, *rest) for time, *rest in timed[1:] if time < -0.001]
            return keys((0, now), *(key for key in timed if key[0] > 0.001),
                        *([restart, *again, (self.length, now, "linear")] if phase else []))

        self.hold(picture, tone, **{channel: wrapped(value) if isinstance(value, tuple) else value
                                    for channel, value in channels.items()})

    def _spokes(self, count, reach, arc=(0, 360)):
        """Directions spread over an arc, a little unevenly, each with a point about `reach` away."""
        for index in range(count):
            angle = round(arc[0] + (arc[1] - arc[0]) * (index + self.random.uniform(0.2, 0.8)) / count)
            yield angle, *_ray(reach * self.random.uniform(0.7, 1.1), angle)

    def burst(self, picture, count, reach, start=0, life=0.35, size=1, arc=(0, 360), at=(0, 0), tone=None):
        """Throws pieces outwards, each pointing the way it flies."""
        for angle, x, y in self._spokes(count, reach, arc):
            self.show(picture, start, life, tone, x=(at[0] + x / 4, at[0] + x), y=(at[1] + y / 4, at[1] + y), rot=angle,
                      scale=(size, size * 0.9, size * 0.3))

    def spray(self, picture, count, reach, start=0, life=0.6, size=1, floor=-90, tone=None):
        """Tosses pieces up from the floor, to fall back."""
        for angle, x, y in self._spokes(count, reach, (25, 155)):
            self.show(picture, start, life, tone, "outQuad", 0.7, x=(x / 5, x), y=(floor, floor + y, floor + y / 4),
                      rot=(angle, 360 - angle * 0.9 if x < 0 else -angle), scale=size)

    def gather(self, picture, count, reach, until, size=1):
        """Draws pieces in to the centre, one after another."""
        for index, (angle, x, y) in enumerate(self._spokes(count, reach)):
            self.show(picture, until * 0.45 * (index * 3 % count) / count, until * 0.55, None, "inQuad", 0.85, x=(x, 0),
                      y=(y, 0), rot=angle + 180, scale=(size, size / 2))

    def stream_in(self, picture, count, reach):
        """The looping form of `gather`."""
        for index, (angle, x, y) in enumerate(self._spokes(count, reach)):
            self.cycle(picture, index * 5 % count / count, x=(x, x * 0.7, 0), y=(y, y * 0.7, 0), rot=angle + 180,
                       alpha=(0, 1, 1, 0))
