"""Builds the layout file of one lobby area. Coordinates here are the screen's, with y up."""

import random

from svg import group, num, save, write

from .brushes import HORIZON, SCREEN_HEIGHT, SCREEN_WIDTH, TILE
from .cropping import cropped
from .props import sprite_box

GROUND_LINE = 70
VIEW_HEIGHT = SCREEN_HEIGHT // 2 - GROUND_LINE
BACK_ROW = 66
FRONT_ROW = 48
# The view reaches a little behind the ground, so that rounding never opens a crack between them.
LAP = 2


class Layout:
    """An area's layers from back to front. `reach` is how far from x = 0 a player can walk."""

    def __init__(self, name, reach):
        self.name = name
        self.reach = reach + SCREEN_WIDTH // 2
        self.chance = random.Random(name)
        self.lines = []

    def add(self, tag, **attributes):
        self.lines.append(self._element(tag, attributes))

    @staticmethod
    def _element(tag, attributes):
        text = " ".join(f'{name}="{value if isinstance(value, str) else num(value)}"'
                        for name, value in attributes.items() if value is not None)
        return f"<{tag} {text}/>"

    def distance(self, follow):
        """Moves the element added last into a layer that follows the camera by this fraction."""
        self.lines[-1:] = [f'<Node class="Parallax" m_Follow="{follow}">', "  " + self.lines[-1], "</Node>"]

    def strip(self, sprite, shapes, top, height, foot, follow=0):
        """Repeats the part of a tile from `top` down by `height` along the area, standing on y = foot."""
        write(f"scenery/lobby/{sprite}", TILE, height, cropped(group(shapes, y=-top), TILE, height))
        tiles = 2 * int(self.reach * (1 - follow) / TILE + 1.5) + 1
        self.add("Sprite", sprite=sprite, x=(TILE - SCREEN_WIDTH) / 2, y=foot + height / 2, w=tiles * TILE, h=height,
                 mode="tiled")
        if follow:
            self.distance(follow)

    def view(self, make_place):
        self.strip(f"view_{make_place.__name__}", make_place().view, HORIZON - VIEW_HEIGHT, VIEW_HEIGHT + LAP,
                   GROUND_LINE - LAP, follow=0.8)

    def ground(self, sprite, ground):
        self.strip(f"ground_{sprite}", ground(VIEW_HEIGHT), VIEW_HEIGHT - 16, SCREEN_HEIGHT - VIEW_HEIGHT + 16,
                   -SCREEN_HEIGHT / 2)

    def prop(self, name, x, y=FRONT_ROW, scale=1, flip=False):
        left, top, right, bottom = sprite_box(name)
        self.add("Sprite", sprite=f"prop_{name}", x=x + (left + right) / 2 * (-scale if flip else scale),
                 y=y - (top + bottom) / 2 * scale, scale=None if scale == 1 else scale, flip="true" if flip else None)

    def model(self, name, x, y):
        self.add("Model", model=f"scenery/{name}", x=x, y=y, scale=100)

    def scatter(self, names, start, end, y, gap, scales=(1,)):
        """Fills a stretch with props in shuffled rounds, a random `gap` (least, most) apart."""
        x, bag = start, []
        while x < end:
            bag = bag or self.chance.sample(names, len(names))
            name, scale = bag.pop(), self.chance.choice(scales)
            left, _, right, _ = sprite_box(name)
            half = round(max(-left, right) * scale)
            self.prop(name, x + half, y, scale, flip=self.chance.random() < 0.5)
            x += 2 * half + self.chance.randint(*gap)

    def write(self):
        body = "".join(f"  {line}\n" for line in self.lines)
        save(f"scene/lobby/scenery/{self.name}.xml",
             f"<!-- Written by tools/art/draw.py: change the script, not this file. -->\n<Node>\n{body}</Node>\n")
