"""Renders the ABC scores as loops of one loudness."""

import re
import subprocess
from fractions import Fraction
from pathlib import Path

import sox

SCORES = {file.stem: file for file in sorted((Path(__file__).parent / "scores").glob("*.abc"))}
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
LOUDNESS_DB = -19


def loop_seconds(score):
    """The length of a score, whose voices must all have the same number of bars."""
    counts = set()
    for voice in re.split(r"^V:.*$", score, flags=re.MULTILINE)[1:]:
        played = re.sub(r"\|:(.*?):\|", r"\1|\1|", voice, flags=re.DOTALL)
        counts.add(played.count("|"))
    if len(counts) != 1:
        raise ValueError(f"the voices have different numbers of bars: {sorted(counts)}")
    metre = Fraction(re.search(r"^M:(\S+)", score, re.MULTILINE)[1])
    beat, per_minute = re.search(r"^Q:(\S+)=(\d+)", score, re.MULTILINE).groups()
    return counts.pop() * metre / Fraction(beat) * 60 / int(per_minute)


def render(name, folder):
    """Writes one track. What rings on after its last bar is laid over its first, so the loop has no seam."""
    midi, whole, body, tail, loop = (folder / file for file in ("a.mid", "a.wav", "b.wav", "c.wav", "d.wav"))
    report = subprocess.run(["abc2midi", SCORES[name], "-o", midi], capture_output=True, text=True, check=True).stdout
    if re.search("Error|Warning", report):
        raise ValueError(f"{name}: {report}")
    subprocess.run(["fluidsynth", "-niq", "-g", "0.4", "-r", str(sox.RATE), "-O", "float", "-F", whole,
                    SOUND_FONT, midi], check=True)
    length = f"{round(loop_seconds(SCORES[name].read_text()) * sox.RATE)}s"
    sox.run(whole, body, "trim", 0, length)
    sox.run(whole, tail, "trim", length, "fade", "h", 0, "-0", 0.5)
    sox.mix([body, tail], loop)
    sox.publish(loop, name, "RMS lev dB", LOUDNESS_DB)
