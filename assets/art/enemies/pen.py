"""A pen that shades what it draws and measures it, so a creature's sprite fits it exactly.

Paths use absolute M, L, Q, C and Z only. The y axis points down: a creature stands on y = 0 and
its head has negative coordinates.
"""

import math
import re
from contextlib import contextmanager

from art.draw import radial
from art.palette import OUTLINE, WHITE, mix
from art.sprite import Sprite, define

INK = OUTLINE
SHADOW_TINT = "#3a1f5c"
ROUND = 'stroke-linejoin="round" stroke-linecap="round"'
POINTS_OF_COMMAND = {"M": 1, "L": 1, "Q": 2, "C": 3}


def darker(colour, amount=0.27):
    return mix(colour, SHADOW_TINT, amount)


def lighter(colour, amount=0.45):
    return mix(colour, WHITE, amount)


def _bezier(points, t):
    while len(points) > 1:
        points = [a + (b - a) * t for a, b in zip(points, points[1:])]
    return points[0]


def _trace(path):
    """Points along a path, as complex numbers."""
    here = 0j
    for command, arguments in re.findall(r"([MLQC])([^MLQCZ]*)", path):
        numbers = [float(number) for number in re.findall(r"-?\d+\.?\d*", arguments)]
        points = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2], strict=True)]
        step = POINTS_OF_COMMAND[command]
        if len(points) % step:
            raise ValueError(f"incomplete {command} in {path}")
        for first in range(0, len(points), step):
            segment = [here, *points[first : first + step]]
            samples = 1 if step == 1 else 8
            yield from (_bezier(segment, (i + 1) / samples) for i in range(samples))
            here = segment[-1]


def ellipse(x, y, rx, ry):
    kx, ky = rx * 0.5523, ry * 0.5523
    return (
        f"M{x - rx:.1f} {y:.1f}"
        f"C{x - rx:.1f} {y - ky:.1f} {x - kx:.1f} {y - ry:.1f} {x:.1f} {y - ry:.1f} "
        f"{x + kx:.1f} {y - ry:.1f} {x + rx:.1f} {y - ky:.1f} {x + rx:.1f} {y:.1f} "
        f"{x + rx:.1f} {y + ky:.1f} {x + kx:.1f} {y + ry:.1f} {x:.1f} {y + ry:.1f} "
        f"{x - kx:.1f} {y + ry:.1f} {x - rx:.1f} {y + ky:.1f} {x - rx:.1f} {y:.1f}Z"
    )


def box(left, top, width, height, radius=6):
    right, bottom = left + width, top + height
    return (
        f"M{left + radius} {top}L{right - radius} {top}Q{right} {top} {right} {top + radius}"
        f"L{right} {bottom - radius}Q{right} {bottom} {right - radius} {bottom}"
        f"L{left + radius} {bottom}Q{left} {bottom} {left} {bottom - radius}"
        f"L{left} {top + radius}Q{left} {top} {left + radius} {top}Z"
    )


def star(x, y, outer, inner, tips=5):
    corners = []
    for i in range(tips * 2):
        radius, angle = (inner if i % 2 else outer), math.pi * i / tips
        corners.append(f"{x + radius * math.sin(angle):.1f} {y - radius * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "Z"


class Pen:
    def __init__(self):
        self._markup = []
        self._placements = []
        self._extent = []

    @contextmanager
    def at(self, x=0, y=0, rotate=0, scale=1, mirror=False):
        """Moves, turns (clockwise) and scales what is drawn inside the block."""
        scale_x = -scale if mirror else scale
        turn = complex(math.cos(math.radians(rotate)), math.sin(math.radians(rotate)))
        self._placements.append(lambda p: complex(p.real * scale_x, p.imag * scale) * turn + complex(x, y))
        self._markup.append(f'<g transform="translate({x} {y}) rotate({rotate}) scale({scale_x} {scale})">')
        yield
        self._markup.append("</g>")
        self._placements.pop()

    def pair(self, x=0, y=0, apart=0, rotate=0, scale=1):
        """Runs a loop's body twice, mirrored about x: wings, horns, legs."""
        for side in (-1, 1):
            with self.at(x + side * apart, y, side * rotate, scale, mirror=side < 0):
                yield side

    @contextmanager
    def inside(self, path):
        """Clips what is drawn inside the block to a path."""
        clip = define("clipPath", "", f'<path d="{path}"/>')
        measured = len(self._extent)
        self._markup.append(f'<g clip-path="{clip}">')
        yield
        self._markup.append("</g>")
        del self._extent[measured:]

    @contextmanager
    def patterned(self, path, colour, outline=5):
        """A shaded shape whose markings are drawn inside the block, under its outline."""
        self.flat(path, darker(colour))
        points = list(_trace(path))
        width = max(p.real for p in points) - min(p.real for p in points)
        height = max(p.imag for p in points) - min(p.imag for p in points)
        shade = round(min(15, 2 + min(width, height) * 0.1), 1)
        with self.inside(path):
            with self.at(shade, -shade * 0.85):
                self.flat(path, colour)
            yield
        self.line(path, INK, outline)

    def shape(self, path, colour, outline=5):
        with self.patterned(path, colour, outline):
            pass

    def oval(self, x, y, rx, ry, colour, outline=5):
        self.shape(ellipse(x, y, rx, ry), colour, outline)

    def plain(self, path, colour, outline=3):
        self.flat(path, colour)
        self.line(path, INK, outline)

    def flat(self, path, colour, opacity=1):
        self._add(path, 0, f'fill="{colour}" opacity="{opacity}"')

    def spot(self, x, y, rx, ry, colour, opacity=1):
        self.flat(ellipse(x, y, rx, ry), colour, opacity)

    def line(self, path, colour=INK, width=4, opacity=1):
        style = f'fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" {ROUND}'
        self._add(path, width / 2, style)

    def limb(self, path, colour, width=10):
        self.line(path, INK, width + 9)
        self.line(path, colour, width)

    def shine(self, path, width=6):
        self.line(path, WHITE, width, 0.65)

    def glow(self, x, y, radius, colour, opacity=0.8):
        self.spot(x, y, radius, radius, radial(colour, (colour, 0.35), (colour, 0)), opacity)

    def sprite(self, path, centred=False):
        """The drawing as a sprite that hangs by the origin, or by its middle."""
        left = math.floor(min(p.real - margin for p, margin in self._extent)) - 2
        top = math.floor(min(p.imag - margin for p, margin in self._extent)) - 2
        width = math.ceil((max(p.real + margin for p, margin in self._extent) - left) / 2) * 2 + 2
        height = math.ceil((max(p.imag + margin for p, margin in self._extent) - top) / 2) * 2 + 2
        pivot = None if centred else (0, 0)
        return Sprite(path, width, height, "".join(self._markup), pivot=pivot, origin=(left, top))

    def _add(self, path, margin, style):
        self._markup.append(f'<path d="{path}" {style}/>')
        for point in _trace(path):
            for place in reversed(self._placements):
                point = place(point)
            self._extent.append((point, margin * 1.3))


def drawn(path, draw, *arguments, centred=False):
    """The sprite of draw(pen, *arguments)."""
    pen = Pen()
    draw(pen, *arguments)
    return pen.sprite(path, centred)
