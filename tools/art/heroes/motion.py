"""Turns poses into keyframes, and adds what follows by itself: cloth and hair that lag, blinks and trails.

A pose is a dict that changes some of these from the one before:
    x, y      where the feet are             squash   height; the width gives way, so 0.8 is a crouch
    turn      width; -1 faces away           flip     a somersault, in degrees
    lean      the body (back is positive)    nod      the head (up is positive)
    arm, off  the arms (90 is forward)       blade    the weapon against the ground (0 is up, -90 forward)
    stride    how far the legs are apart     wind     how far cloth and hair stream behind
    alpha     how visible the figure is      guard    how far the shield arm is pushed forward
"""

from rig import keys, wave

NEUTRAL = {"x": 0, "y": 0, "squash": 1, "turn": 1, "flip": 0, "lean": 0, "nod": 0, "arm": 52, "off": -22, "blade": -20,
           "stride": 0, "wind": 0, "alpha": 1, "guard": 0}

# For each piece that trails: degrees for a unit of wind, and how many seconds it is late.
TRAILING = {"cape": (-34, 0.04), "lock": (-30, 0.06), "far_lock": (-22, 0.07), "hair": (-7, 0.04), "tail": (-20, 0.07),
            "wings": (9, 0.03), "crest": (9, 0.05), "lantern": (-42, 0.06)}

CHANNELS = {
    ("root", "x"): lambda pose: pose["x"],
    ("root", "y"): lambda pose: pose["y"] - abs(pose["stride"]) / 5,
    ("root", "sx"): lambda pose: pose["turn"] * (1 + (1 - pose["squash"]) * 0.7),
    ("root", "sy"): lambda pose: pose["squash"],
    ("root", "alpha"): lambda pose: pose["alpha"],
    ("shadow", "x"): lambda pose: pose["x"],
    ("shadow", "alpha"): lambda pose: pose["alpha"] * max(0.2, 1 - pose["y"] / 250),
    ("spin", "rot"): lambda pose: pose["flip"],
    ("body", "rot"): lambda pose: pose["lean"],
    ("head", "rot"): lambda pose: pose["nod"] - pose["lean"] * 0.4,
    ("arm", "rot"): lambda pose: pose["arm"],
    ("arm", "x"): lambda pose: min(16, max(0, pose["arm"] - 80) / 3),
    ("off_arm", "x"): lambda pose: pose["guard"],
    ("off_arm", "rot"): lambda pose: pose["off"],
    ("shield", "rot"): lambda pose: -pose["off"] * 0.9,
    ("weapon", "rot"): lambda pose: pose["blade"] - pose["arm"] - pose["lean"],
    ("leg", "rot"): lambda pose: -pose["stride"],
    ("far_leg", "rot"): lambda pose: pose["stride"],
}


def perform(clip, stance, beats):
    """Keys a clip from beats (time, pose, ease). A pose of None returns to the stance."""
    rest = NEUTRAL | stance
    poses, pose = [], rest
    for time, change, *ease in beats:
        pose = rest if change is None else pose | change
        poses.append((time, pose, ease))
    for (part, channel), read in CHANNELS.items():
        frames = [(time, read(pose), *ease) for time, pose, ease in poses]
        if any(frame[1] != (channel in ("sx", "sy", "alpha")) for frame in frames):
            clip.track(part, **{channel: keys(*_without_holds(frames))})
    _trail_behind(clip, poses)


def _without_holds(frames):
    """Drops the keys in the middle of a run of equal values."""
    return [frame for index, frame in enumerate(frames)
            if index in (0, len(frames) - 1) or not frames[index - 1][1] == frame[1] == frames[index + 1][1]]


def _trail_behind(clip, poses):
    end = poses[-1][0]
    for part, (swing, delay) in TRAILING.items():
        late = [(time + delay, pose["wind"] * swing) for time, pose, _ in poses[1:] if time + delay < end]
        last_time, last_swing = late[-1]
        rebound = ((last_time + 2 * end) / 3, -0.25 * last_swing)
        clip.track(part, rot=keys(*_without_holds([(0, 0), *late, rebound, (end, 0)])))


def show_mood(clip, mood, start, end):
    """Swaps the calm face for another for a while."""
    for part, shown in ((mood, 1), ("calm", 0)):
        before = [(0, 1 - shown)] if start else []
        clip.track(part, alpha=keys(*before, (start, shown, "step"), (end, 1 - shown, "step")))


def sway(clip, length, strength, wind=0, cycles=1):
    """Lets cloth and hair ripple through a looping clip."""
    for part, (swing, delay) in TRAILING.items():
        clip.track(part, rot=wave(length, swing * strength, 0.08 + delay * 3, swing * wind, cycles))


def breathe(clip, length, stance, depth=1):
    """An idle loop of two breaths and a blink."""
    pose = NEUTRAL | stance

    def swing(amplitude, lag, around=0):
        return wave(length, amplitude * depth, lag, around, cycles=2)

    clip.track("body", y=swing(2, 0, -2), sy=swing(0.012, 0, 1))
    clip.track("head", rot=wave(length, 2.2 * depth, 0.2), y=swing(1.4, 0.12))
    clip.track("arm", rot=swing(4, 0.1, pose["arm"])).track("off_arm", rot=swing(-5, 0.1, pose["off"]))
    clip.track("weapon", rot=swing(-3, 0.22, pose["blade"] - pose["arm"])).track("shield",
                                                                                 rot=keys((0, -pose["off"] * 0.9)))
    sway(clip, length, 0.17 * depth, cycles=2)
    show_mood(clip, "blink", length * 0.7, length * 0.7 + 0.12)


def run(clip, length, stance):
    pose, lean = NEUTRAL | stance, -11
    clip.track("root", y=wave(length, 8, 0, 6, cycles=2), sy=wave(length, 0.025, 0.1, 1, cycles=2))
    clip.track("shadow", scale=wave(length, -0.07, 0, 0.93, cycles=2))
    clip.track("body", rot=wave(length, 2, 0.1, lean, cycles=2)).track("head", rot=wave(length, 2, 0.3, 6, cycles=2))
    for part, side, inwards in (("leg", 1, 9), ("far_leg", -1, -9)):
        clip.track(part, rot=wave(length, 50 * side, 0, -6), y=wave(length, 5 * side, 0.75, 5), x=keys((0, inwards)))
    clip.track("arm", rot=wave(length, 13, 0.04, pose["arm"])).track("off_arm", rot=wave(length, -42, 0.04, -14))
    clip.track("shield", rot=wave(length, 34, 0.04, 14))
    clip.track("weapon", rot=wave(length, -10, 0.14, pose["blade"] - pose["arm"] - lean))
    sway(clip, length, 0.24, wind=0.8, cycles=2)


def flash(clip, part, times, fade=0.17, turn=0, sweep=0, x=0, y=0, size=(1, 1)):
    """Shows a trail at each of the times; as it fades it grows a little and turns on from `turn` by `sweep`."""
    lead = 0.04

    def pulse(before, peak, after, ease="outQuad"):
        frames = [(0, before)]
        for time in times:
            frames += [(time - lead, before, "step"), (time, peak, "linear"), (time + fade, after, ease)]
        return keys(*frames)

    clip.track(part, alpha=pulse(0, 1, 0, "inQuad"), rot=pulse(turn - sweep, turn, turn + sweep / 2), x=keys((0, x)),
               y=keys((0, y)), sx=pulse(size[0] * 0.8, size[0], size[0] * 1.12),
               sy=pulse(size[1] * 0.9, size[1], size[1] * 1.06))
