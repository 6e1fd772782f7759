"""The heroes' attacks and skills.

The blow of an attack lands at BLOW, because its damage is dealt as it starts. A skill's blow and end fall on the hit
frame and end frame of its row in the skill table.
"""

from dataclasses import dataclass

from heroes.motion import flash, perform, show_mood

BLOW = 0.1
FRAME = 1 / 60

RAISED = {"lean": 18, "arm": 122, "blade": 22, "off": 30, "stride": 8, "squash": 1.05, "wind": -0.3}
STRUCK = {"lean": -20, "arm": 98, "blade": -92, "off": -70, "stride": 32, "squash": 0.92, "wind": 1, "y": 0}
LOW = {"lean": -14, "arm": 30, "blade": -110, "off": 20, "stride": 22, "squash": 0.88, "wind": -0.2}
LIFTED = {"lean": 14, "arm": 118, "blade": 4, "off": -70, "stride": 18, "squash": 1.08, "nod": 6, "wind": 0.9}
DRAWN = {"lean": 12, "arm": -25, "blade": -84, "off": 40, "stride": 14, "squash": 0.94, "wind": -0.3}
THRUST = {"lean": -18, "arm": 108, "blade": -90, "off": -75, "stride": 38, "squash": 0.96, "wind": 1.1}
CROUCH = {"lean": -10, "arm": 30, "off": -45, "stride": 20, "squash": 0.84, "nod": -6, "wind": -0.2}
HAILING = {"lean": 7, "arm": 128, "blade": -14, "off": -110, "stride": -8, "squash": 1.05, "nod": 9, "wind": 0.8}
POINTING = {"lean": -13, "arm": 105, "blade": -66, "off": -80, "stride": 24, "squash": 0.96, "nod": 0, "wind": 1}
LEVEL = {"lean": -6, "arm": 96, "blade": -92, "off": -90, "stride": 14, "squash": 1, "wind": 1.2}


@dataclass
class Move:
    """Beats for `perform`, and the trails that go with them as (part, times, options of `flash`)."""

    length: float
    beats: list
    trails: list

    def key(self, clip, stance):
        perform(clip, stance, [*self.beats, (self.length, None)])
        show_mood(clip, "fierce", 0, self.length - 0.14)
        for part, times, options in self.trails:
            flash(clip, part, times, **options)


def _down_cut(*times, **options):
    return "arc", times, {"sweep": -30, **options}


def _up_cut(*times):
    return "arc", times, {"turn": 34, "sweep": 30, "size": (1, -1)}


def _flat_cut(*times, **options):
    return "arc", times, {"size": (1.3, 0.5), "y": -24, **options}


def _streak(*times, **options):
    return "streak", times, options


def _flare(*times, **options):
    return "flare", times, {"sweep": 40, **options}


def _attack(wind_up, blow, follow, *trails):
    """Starts already wound up, as there is no time to get there, and spends its time on the follow-through."""
    beats = [(0, wind_up), (0.03, {"x": -10}, "outQuad"), (BLOW, blow, "inQuad"),
             (0.26, follow | {"wind": 0.5}, "outQuad")]
    return Move(0.56, beats, trails)


CHOP = _attack(RAISED, STRUCK | {"x": 62}, {"x": 72, "blade": -99, "arm": 88, "squash": 0.97}, _down_cut(BLOW))
UPPERCUT = _attack(LOW, LIFTED | {"x": 66, "y": 26, "blade": -30}, {"y": 46, "blade": 12}, _up_cut(BLOW))
SWEEP = _attack(LEVEL | {"turn": -1, "wind": 0}, LEVEL | {"turn": 1, "x": 66, "lean": -16, "stride": 32},
                {"x": 78, "blade": -70, "arm": 118}, _flat_cut(BLOW))
STAB = _attack(DRAWN, THRUST | {"x": 56}, {"x": 66, "arm": 98}, _streak(BLOW))
DIVE = _attack(DRAWN | {"y": 40, "blade": -100}, THRUST | {"x": 66, "y": 34, "blade": -106, "lean": -24},
               {"x": 76, "y": 0, "squash": 0.9, "blade": -98}, _streak(BLOW, turn=-14))
CAST = _attack(RAISED, POINTING | {"x": 34}, {"x": 24, "blade": -56}, _flare(BLOW), _streak(BLOW, y=56, x=50))
SPLASH = _attack(LOW, LIFTED | {"x": 50, "y": 20, "blade": -36}, {"y": 40, "blade": 0}, _up_cut(BLOW), _flare(BLOW))


def _charge(hit, end, wind_up, blow, follow, *trails):
    """A skill that gathers itself, strikes at the hit frame and holds the pose."""
    hit, end = hit * FRAME, end * FRAME
    beats = [(0, None), (hit * 0.55, wind_up, "outQuad"), (hit - 0.07, {}), (hit, blow, "inQuad"),
             (end - 0.22, follow | {"wind": 0.5}, "outQuad")]
    return Move(end, beats, [trail(hit, **options) for trail, options in trails])


def _spins(start, period, count):
    """Beats that turn the figure round like a top. It skips the edge-on view, in which it would vanish."""
    beats = []
    for half in range(2 * count):
        side, edge_on = -1 if half % 2 else 1, start + period * (half / 2 + 0.25)
        beats += [(edge_on, {"turn": 0.6 * side}, "inQuad"), (edge_on + 0.001, {"turn": -0.6 * side}, "step"),
                  (edge_on + period / 4, {"turn": -side}, "outQuad")]
    return beats


def _invocation(end, twirls, release, *trails):
    """A finisher: the hero floats up with the weapon held high, and lets go at frame 42."""
    blade = HAILING["blade"]
    beats = [(0, None), (0.14, CROUCH, "outQuad"), (0.32, HAILING | {"y": 110}, "outQuad"),
             (0.58, {"y": 135, "blade": blade - 360 * twirls}, "linear"), (0.581, {"blade": blade}, "step"),
             (0.63, RAISED), (0.7, release, "inQuad"), (0.98, {"wind": 0.6}),
             (end * FRAME - 0.16, CROUCH | {"y": 0}, "inQuad")]
    return Move(end * FRAME, beats, [_flare(0.36, 0.7, size=(1.7, 1.7), fade=0.26), *trails])


CRESCENT_CUT = _charge(16, 42, RAISED | {"x": -34, "lean": 28, "blade": 36}, STRUCK | {"x": 120},
                       {"x": 140, "blade": -102},
                       (_down_cut, {"size": (1.3, 1.2), "fade": 0.3}))
NIGHT_WHEEL = Move(54 * FRAME, [
    (0, None), (0.14, CROUCH, "outQuad"), (0.24, LEVEL | {"x": 80, "y": 80, "flip": -100}, "inQuad"),
    (0.62, {"x": 130, "y": 60, "flip": -1080}, "linear"), (0.621, {"flip": 0}, "step"), (0.7, STRUCK, "inQuad"),
], [("ring", (0.3, 0.44, 0.58), {"fade": 0.09, "sweep": -120})])
SHADOW_STEP = Move(60 * FRAME, [
    (0, None), (0.12, CROUCH, "outQuad"), (0.22, {"x": -50, "alpha": 0, "squash": 1.3}, "inQuad"),
    (0.28, RAISED | {"x": 150, "y": 70}), (0.33, {"alpha": 1}), (0.4, STRUCK, "inQuad"), (0.47, LOW),
    (0.55, LIFTED | {"y": 40}, "inQuad"), (0.68, {"blade": 14}), (0.76, {"alpha": 0}),
    (0.82, CROUCH | {"x": 0, "y": 0}),
], [_down_cut(0.4, 0.56, fade=0.11), _streak(0.48, turn=24)])
ECLIPSE = _invocation(78, 2, STRUCK | {"x": 50, "y": 90}, _down_cut(0.7, size=(1.3, 1.3), fade=0.3))

FLAME_CLEAVE = _charge(20, 46, RAISED | {"x": 40, "y": 130, "lean": 30, "blade": 38},
                       STRUCK | {"x": 110, "squash": 0.8},
                       {"squash": 0.95}, (_down_cut, {"size": (1.2, 1.35), "fade": 0.3}), (_flare, {}))
RISING_BLAZE = _charge(18, 52, LOW | {"x": 40, "squash": 0.84}, LIFTED | {"x": 130, "y": 80, "blade": -20},
                       {"y": 170, "blade": 12}, (_up_cut, {}), (_flare, {}))
FIRE_WHIRL = Move(60 * FRAME, [
    (0, None), (0.16, DRAWN | {"x": -20}, "outQuad"), (0.26, LEVEL | {"x": 100, "y": 14}, "inQuad"),
    *_spins(0.26, 0.16, 3), (0.82, STRUCK, "outQuad"),
], [("ring", (0.3, 0.46, 0.62), {"fade": 0.11, "size": (1.2, 0.36), "y": 14})])
METEOR_FALL = Move(80 * FRAME, [
    (0, None), (0.2, CROUCH | {"squash": 0.7}, "outQuad"), (0.27, HAILING | {"y": 130, "squash": 1.25}, "inQuad"),
    (0.46, RAISED | {"x": 50, "y": 380}, "outQuad"), (0.64, {"x": 80, "y": 400, "flip": -360}),
    (0.641, {"flip": 0}, "step"), (44 * FRAME, STRUCK | {"x": 140, "squash": 0.78}, "inQuad"),
    (1.06, {"squash": 0.94, "wind": 0.3}, "outBack"),
], [_down_cut(44 * FRAME, size=(1.3, 1.6), fade=0.3), _flare(0.5, 0.74, size=(1.8, 1.8), fade=0.18)])

SUN_PIERCE = _charge(16, 42, DRAWN | {"x": -44}, THRUST | {"x": 110}, {"x": 126},
                     (_streak, {"size": (1.5, 1.7), "fade": 0.3}), (_flare, {}))
SHIELD_OF_DAWN = _charge(18, 46, {"x": -36, "lean": 14, "off": -60, "squash": 0.88, "stride": 16},
                         {"x": 150, "lean": -10, "off": 80, "guard": 84, "arm": 20, "blade": -50, "stride": 36,
                          "wind": 1.2},
                         {"x": 136, "squash": 1}, (_down_cut, {"size": (0.8, 0.9), "sweep": 0, "fade": 0.3}))
STARLIGHT_FLURRY = Move(58 * FRAME, [
    (0, None), (0.16, DRAWN, "outQuad"),
    *(beat for index, aim in enumerate((-90, -76, -100, -82)) for beat in (
        (0.23 + index * 0.14, THRUST | {"x": 84, "blade": aim}, "inQuad"),
        (0.3 + index * 0.14, {"x": 50, "arm": 10, "lean": -2, "wind": 0.6}))),
], [_streak(0.23, 0.37, 0.51, 0.65, fade=0.09, sweep=12), _flare(0.23, 0.37, 0.51, 0.65, fade=0.09)])
DAYBREAK = _invocation(78, 0, POINTING | {"x": 30, "y": 120, "blade": -96}, _streak(0.7, size=(1.4, 1.6), fade=0.3))

BUBBLE_SHOT = _charge(16, 44, DRAWN | {"x": -16, "blade": -40}, POINTING | {"x": 30, "blade": -82},
                      {"x": -22, "blade": -58, "lean": 6}, (_flare, {"size": (1.4, 1.4)}),
                      (_streak, {"x": 60, "y": 20}))
FROST_SPIRE = _charge(22, 50, HAILING | {"y": 70}, CROUCH | {"y": 0, "arm": 88, "blade": -16, "wind": 1},
                      {"squash": 0.95},
                      (_flare, {"size": (1.6, 1.6), "fade": 0.3}))
WHIRLPOOL = Move(60 * FRAME, [
    (0, None), (0.12, CROUCH, "outQuad"), (0.22, POINTING | {"y": 36, "lean": -4}),
    (0.72, {"y": 50, "blade": -66 - 1080}, "linear"), (0.721, {"blade": -66}, "step"), (0.82, POINTING | {"y": 0}),
], [("ring", (0.37, 0.51, 0.65), {"fade": 0.09, "sweep": -120, "x": 70, "size": (0.8, 0.8)})])
GREAT_TIDE = _invocation(80, 0, POINTING | {"x": 50, "y": 80}, _up_cut(0.7))


def appear(clip, stance):
    perform(clip, stance,
            [(0, HAILING | {"x": -110, "y": 130, "alpha": 0}), (0.05, {"x": -80, "y": 105, "alpha": 1}, "linear"),
                           (0.15, CROUCH | {"x": 0, "y": 0, "wind": 0.8}, "inQuad"), (0.4, None, "outBack")])
    flash(clip, "ring", (0.15,), size=(0.6, 0.16), y=-146)


def disappear(clip, stance):
    perform(clip, stance, [(0, None), (0.06, CROUCH, "outQuad"),
                           (0.2, HAILING | {"x": -120, "y": 130, "squash": 1.25, "alpha": 0}, "inQuad")])
