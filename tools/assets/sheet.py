#!/usr/bin/env python3
"""Makes a labelled contact sheet of the sprites whose resource paths start with one of the prefixes."""

import argparse
import base64
import math
import os
import re
import sys
from html import escape
from pathlib import Path

from pipeline import generators, pictures, store
from pipeline.common import BuildError, in_parallel, run

SHEET_WIDTH = 1600
MARGIN = 6
LABEL_HEIGHT = 18
LETTER_WIDTH = 6


def natural_order(output):
    return [int(word) if word.isdigit() else word for word in re.split(r"(\d+)", output.path)]


def cell(file, label, size, background):
    """One picture on its tile, no larger than it was rendered."""
    png = file.read_bytes()
    side = min(size, max(int.from_bytes(png[16:20]), int.from_bytes(png[20:24])))
    inset = (size - side) / 2
    return (
        f'<rect width="{size}" height="{size}" rx="6" fill="{background}"/>'
        f'<image x="{inset}" y="{inset}" width="{side}" height="{side}" '
        f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
        f'<text x="{size / 2}" y="{size + 13}" text-anchor="middle" font-family="Lato" font-size="12" '
        f'fill="#fff8e6">{escape(label[-(size // LETTER_WIDTH):])}</text>'
    )


def sheet(chosen, size, background):
    files = in_parallel(lambda output: store.fetch(output.key, output.make), chosen)
    shared = os.path.commonprefix([output.path for output in chosen]).rfind("/") + 1
    step_x, step_y = size + MARGIN, size + LABEL_HEIGHT + MARGIN
    columns = max(1, min(len(chosen), SHEET_WIDTH // step_x))
    width, height = columns * step_x + MARGIN, math.ceil(len(chosen) / columns) * step_y + MARGIN
    cells = [
        f'<g transform="translate({MARGIN + index % columns * step_x} {MARGIN + index // columns * step_y})">'
        f'{cell(file, output.path[shared:].removesuffix(".png"), size, background)}</g>'
        for index, (output, file) in enumerate(zip(chosen, files))
    ]
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
        f'<rect width="{width}" height="{height}" fill="#2a1a2f"/>{"".join(cells)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, metavar="OUT.png")
    parser.add_argument("prefixes", nargs="+", metavar="PREFIX")
    parser.add_argument("--cell", type=int, help="a tile's side in pixels (default: by the number of sprites)")
    parser.add_argument("--background", default="#80709e", help="the tiles' colour")
    options = parser.parse_args()

    chosen = [
        output
        for output in pictures.outputs(generators.results())
        if output.path.endswith(".png") and output.path.startswith(tuple(options.prefixes))
    ]
    if not chosen:
        raise BuildError(f"no sprite's path starts with {' or '.join(options.prefixes)}")
    size = options.cell or max(96, min(520, int(1150 / math.sqrt(len(chosen)))))
    markup = sheet(sorted(chosen, key=natural_order), size, options.background)
    run(["rsvg-convert", "--unlimited", "-o", options.out], options.out, markup.encode())
    print(f"{options.out}: {len(chosen)} sprites")


if __name__ == "__main__":
    try:
        main()
    except BuildError as error:
        sys.exit(f"assets: {error}")
