"""What the pieces of the skin share."""

from svg import rect, write

WELL = "#1a1330"
TRIM = "#7a68b8"


def plate(width, height, fill, radius, inset=0, line=4, **options):
    """A rounded box whose outline ends `inset` units inside a picture of the given size."""
    edge = inset + line / 2
    return rect(edge, edge, width - 2 * edge, height - 2 * edge, fill, radius, line=line, **options)


def piece(name, width, height, *shapes, slices=None):
    """Writes a piece of the skin. A single number for `slices` stands for all four edges."""
    write(f"skin/{name}", width, height, shapes, slices=(slices,) * 4 if isinstance(slices, int) else slices)
