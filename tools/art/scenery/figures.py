"""Poses the game's own models and icons for use in illustrations. Their families must have been drawn before."""

from xml.etree import ElementTree

from svg import RESOURCES, group, read

# The model number of each party slot's hero.
VESPER, FLINT, AURELIA, MARINA = 4, 2, 1, 3


def _load(name):
    """A model's folder and its rigs, clips and states by (tag, name), with those of the model it is like."""
    root = ElementTree.parse(RESOURCES / f"models/{name}.xml").getroot()
    folder, entries = _load(root.get("like")) if root.get("like") else (None, {})
    return root.get("folder", folder), {**entries, **{(entry.tag, entry.get("name")): entry for entry in root}}


def _sample(track, channel, time, default):
    """A channel's value at a time. A still picture does not need the eases, so the way between keys is straight."""
    if track is None or channel not in track.attrib:
        return default
    keys = [key.split(":") for key in track.get(channel).split()]
    frames = [(float(moment), float(value), ease) for moment, value, *ease in keys]
    for (start, before, _), (end, after, ease) in zip(frames, frames[1:]):
        if start <= time < end:
            return before if ease == ["step"] else before + (after - before) * (time - start) / (end - start)
    return frames[0 if time < frames[0][0] else -1][1]


def _pose(part, track, time):
    """A part's transform against its parent, as options for `group`, and its opacity."""
    def moved(channel):
        return float(part.get(channel, 0)) + _sample(track, channel, time, 0)

    scale = tuple(float(part.get(channel, 1)) * _sample(track, channel, time, 1) for channel in ("sx", "sy"))
    transform = {"x": moved("x"), "y": -moved("y"), "rotate": -moved("rot"), "scale": scale}
    return transform, _sample(track, "alpha", time, float(part.get("alpha", 1)))


def figure(model, state="idle", time=0):
    """A model as it stands at one moment of a state."""
    folder, entries = _load(model)
    playing = entries["state", state]
    rig = entries.get(("rig", playing.get("rig")), next(entry for entry in entries.values() if entry.tag == "rig"))
    tracks = {track.get("part"): track for track in entries["clip", playing.get("clip")]}
    chains, layers = {None: ([], 1)}, []
    for part in rig:
        transform, alpha = _pose(part, tracks.get(part.get("name")), time)
        transforms, inherited = chains[part.get("parent")]
        transforms, alpha = chains[part.get("name")] = [transform, *transforms], alpha * inherited
        picture = part.get("picture", "")
        name = f"parts{picture}" if picture.startswith("/") else f"parts/{playing.get('folder', folder)}/{picture}"
        if alpha > 0.05 and (RESOURCES / f"art/{name}.svg").exists():
            x, y = map(float, part.get("pivot").split())
            shapes = group(read(name), x=-x, y=-y, opacity=alpha)
            for transform in transforms:
                shapes = group(shapes, **transform)
            layers.append((float(part.get("order", 0)), shapes))
    return [shapes for _, shapes in sorted(layers, key=lambda layer: layer[0])]


def hero(number, move="idle", time=0):
    return figure("chr", f"chr{number}_{move}_0", time)


def icon(name, x, y, size):
    """A sprite of another family, centred on (x, y) and `size` wide."""
    file = next(file for file in (RESOURCES / "art").rglob(f"{name}.svg") if "parts" not in file.parts)
    width, height = (float(ElementTree.parse(file).getroot().get(side)) for side in ("width", "height"))
    shapes = read(file.relative_to(RESOURCES / "art").with_suffix("").as_posix())
    return group(shapes, x=x - size / 2, y=y - size * height / width / 2, scale=size / width)
