"""Runs sox, measures what it made, and writes the finished clips."""

import re
import subprocess
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "resources" / "sound"
RATE = 44100
HIGHEST_PEAK_DB = -1.5
OGG_QUALITY = 3


def run(*arguments):
    """Runs sox with repeatable noise and returns what it reported."""
    result = subprocess.run(["sox", "-R", *map(str, arguments)], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(result.stderr)
    return result.stderr


def mix(sources, target, *effects):
    """Adds up the sources at half their level, which leaves room for their peaks."""
    inputs = [argument for source in sources for argument in ("-v", 0.5, source)]
    run(*(["-m"] if len(sources) > 1 else []), *inputs, target, *effects)


def measure(file, figure):
    """One of the figures of sox's `stats`, such as "RMS lev dB". It overlooks a clip's start unless that is padded."""
    report = run(file, "-n", "pad", 0.3, "stats")
    return float(re.search(rf"^{figure}\s+(\S+)", report, re.MULTILINE)[1])


def publish(file, name, figure, level_db):
    """Writes the clip with that figure at that level, or as near as its peaks allow."""
    gain = min(level_db - measure(file, figure), HIGHEST_PEAK_DB - measure(file, "Pk lev dB"))
    OUTPUT.mkdir(exist_ok=True)
    run(file, "-C", OGG_QUALITY, "--comment", "", OUTPUT / f"{name}.ogg", "gain", f"{gain:.2f}")
