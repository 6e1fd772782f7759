"""The clips of a creature: its gait and attack style move the whole, and each piece adds its own sway and swing."""

from rig import keys, wave

IDLE_LENGTH = 2.4
BREATHS = 2

# An attack is wound up, lands when the battle deals its damage, and is over in time for the summoned pet, which
# starts one every half second at double speed.
WOUND_UP, BLOW, HELD, RECOVERED = 0.36, 0.5, 0.62, 0.95


def _blow(wound_up, landed, rest=0):
    return keys((0, rest), (WOUND_UP, wound_up, "outQuad"), (BLOW, landed, "inQuad"),
                (HELD, rest + (landed - rest) * 0.9), (RECOVERED, rest))


GAITS = {
    "walking": {"sy": (0.025, 1), "sx": (-0.012, 1)},
    "waddling": {"sy": (0.02, 1), "rot": (4, 0)},
    "squishy": {"sy": (0.055, 1), "sx": (-0.04, 1)},
    "flying": {"y": (9, 0), "rot": (1.5, 0)},
}

ATTACKS = {
    "lunge": {"x": _blow(-34, 120), "rot": _blow(8, -12), "sx": _blow(0.9, 1.14, 1), "sy": _blow(0.92, 0.95, 1),
              "y": "0:0 0.36:0 0.44:34:outQuad 0.56:0:inQuad"},
    "slam": {"x": "0:0 0.16:-14 0.5:100:linear 0.64:100 0.95:0", "y": "0:0 0.16:0 0.36:130:outQuad 0.5:0:inQuad",
             "sx": "0:1 0.15:1.18 0.26:0.88 0.47:0.94 0.53:1.28 0.68:0.95 0.95:1",
             "sy": "0:1 0.15:0.76 0.26:1.16 0.47:1.08 0.53:0.7 0.68:1.06 0.95:1"},
    "swoop": {"x": _blow(-44, 130), "y": _blow(70, -6), "rot": _blow(12, -18)},
    "swing": {"x": _blow(-22, 70), "rot": _blow(7, -8), "sy": _blow(1.06, 0.93, 1)},
    "bite": {"x": _blow(-26, 96), "rot": _blow(9, -10), "sx": _blow(0.93, 1.12, 1), "sy": _blow(1.08, 0.95, 1)},
    "cast": {"x": _blow(-26, 56), "y": _blow(44, 8), "rot": _blow(6, -6), "scale": _blow(0.92, 1.16, 1)},
}


def _clip(model, name, length, **state):
    model.state(name, **state)
    return model.clip(name, length, loop=name == "idle")


def _flail(clip, figure, channel):
    """Throws every loose piece about; `channel` makes its keys from the angle that suits it."""
    for piece in figure.pieces:
        if piece.sway:
            clip.track(piece.name, rot=channel(max(-30, min(30, piece.sway * 2.5))))


def _wince(clip, until):
    clip.track("eyes", alpha=keys((0, 0), (until, 1, "step"))).track("wince", alpha=keys((0, 1), (until, 0, "step")))


def idle(model, figure):
    clip = _clip(model, "idle", IDLE_LENGTH)
    clip.track("body", **{channel: wave(IDLE_LENGTH, amount, 0, around, BREATHS)
                          for channel, (amount, around) in GAITS[figure.gait].items()})
    clip.track("eyes", sy="0:1 1.7:1 1.77:0.1 1.86:1")
    for index, piece in enumerate(figure.pieces):
        # Loose pieces trail the breath, each by a little more, but wings have to beat together.
        timing = {"lag": 0 if "wing" in piece.name else 0.1 + index % 4 * 0.08, "cycles": BREATHS * piece.beats}
        for channel, amount, around in ("rot", piece.sway, 0), ("y", piece.bob, 0), ("scale", piece.pulse, 1):
            if amount:
                clip.track(piece.name, **{channel: wave(IDLE_LENGTH, amount, around=around, **timing)})


def appear(model, figure):
    clip = _clip(model, "appear", 0.7, next="idle")
    clip.track("shadow", scale="0:0 0.3:1").track("root", alpha="0:0 0.12:1")
    if figure.gait == "flying":
        clip.track("root", x="0:-110 0.6:0:outQuart", y="0:240 0.7:0:outBack", rot="0:-24 0.45:6 0.7:0")
    else:
        clip.track("root", y="0:240 0.26:0:inQuad 0.36:0 0.46:22:outQuad 0.56:0:inQuad",
                   sx="0:0.8 0.25:0.88 0.32:1.25 0.46:0.95 0.6:1.05 0.7:1",
                   sy="0:1.2 0.25:1.14 0.32:0.72 0.46:1.07 0.6:0.95 0.7:1")
    _flail(clip, figure, lambda angle: keys((0, angle), (0.24, angle), (0.38, -angle), (0.54, angle / 2), (0.7, 0)))


def attack(model, figure, name, style, breathes=True):
    """`breathes`: the blow brings out what the figure breathes or throws; other blows are the body's alone."""
    clip = _clip(model, name, RECOVERED, next="idle")
    clip.track("root", **ATTACKS[style]).track("shadow", x=ATTACKS[style]["x"])
    _flail(clip, figure, lambda angle: _blow(-angle, angle))
    for piece in figure.pieces:
        if piece.swing:
            clip.track(piece.name, rot=_blow(*piece.swing))
        if piece.name == "blast" and breathes:
            clip.track("blast", alpha="0:0 0.4:1:step 0.64:1 0.8:0", scale="0.4:0.15 0.52:1:outQuad 0.8:1.2")


def attacked(model, figure):
    clip = _clip(model, "attacked", 0.34, next="idle")
    recoil = "0:0 0.06:-26:outQuad 0.34:0"
    clip.track("shadow", x=recoil)
    clip.track("root", x=recoil, rot="0:0 0.06:7:outQuad 0.22:-2 0.34:0", sx="0:1 0.05:0.88 0.18:1.05 0.34:1",
               sy="0:1 0.05:1.07 0.18:0.95 0.34:1")
    _flail(clip, figure, lambda angle: keys((0, 0), (0.08, angle, "outQuad"), (0.22, -angle / 2), (0.34, 0)))
    _wince(clip, 0.28)


def wobble(model, figure):
    """The "attacked" of something that is planted in the ground."""
    clip = _clip(model, "attacked", 0.8, next="idle")
    clip.track("body", rot="0:0 0.07:20:outQuad 0.22:-14 0.38:9 0.54:-5 0.68:2 0.8:0")
    _flail(clip, figure, lambda angle: keys((0, 0), (0.12, angle), (0.28, -angle), (0.46, angle / 2), (0.8, 0)))
    _wince(clip, 0.5)


def die(model, figure):
    clip = _clip(model, "die", 0.8)
    thrown, fade = "0:0 0.5:-70:outQuad", "0:1 0.5:1 0.8:0"
    clip.track("shadow", x=thrown, alpha=fade)
    clip.track("root", x=thrown, alpha=fade, y="0:0 0.2:70:outQuad 0.42:0:inQuad", rot="0:0 0.22:26:outQuad 0.46:4",
               sx="0:1 0.4:0.95 0.52:1.25 0.8:1.35", sy="0:1 0.4:1.05 0.52:0.5 0.8:0.12")
    _flail(clip, figure, lambda angle: keys((0, 0), (0.2, angle * 1.4, "outQuad"), (0.55, -angle)))
    clip.track("eyes", alpha="0:0").track("wince", alpha="0:1")
