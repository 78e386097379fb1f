"""The scenery's brush: its colours, and the strokes that big pictures repeat thousands of times.

Coordinates are SVG's, y down. Backgrounds have (0, 0) in the middle; things that stand have it at their foot.
"""

import functools
import math
import random
import re

from art import draw, palette
from art.palette import mix
from art.sprite import Sprite

INK = palette.OUTLINE
WHITE = palette.WHITE
CREAM = "#fdf0d2"
STONE = palette.STONE.light
ROCK = "#9a93a8"
SLATE = "#77708f"
STEEL = palette.STEEL.base
WOOD = "#a8703f"
TIMBER = "#7a4a32"
SAND = "#efd9a4"
GOLD = palette.GOLD.base
LAMP = "#ffdf70"
EMBER = palette.ORANGE.base
RED = palette.RED.base
ROSE = "#f58fb0"
BLUE = palette.BLUE.base
ICE = "#8fe6ff"
TEAL = "#3fb8a5"
GRASS = "#8fce5e"
LEAF = "#55ab4c"
PINE = palette.PINE.base
VIOLET = palette.PURPLE.base
MAGIC = "#d59bff"
DUSK = "#54487c"
NIGHT = "#1c1430"
SHADE = "#35204a"


def drawing(function):
    """Lets a function yield its shapes, back to front, and return them as one piece of markup."""
    return functools.wraps(function)(lambda *args, **options: "".join(function(*args, **options)))


def dark(colour, share=0.25):
    return mix(colour, SHADE, share)


def pale(colour, share=0.3):
    return mix(colour, "#fffbe8", share)


def fade(*colours):
    return draw.gradient(*colours)


def picture(path, width, height, body, foot=None):
    """A sprite with its pivot at (0, 0): the middle, or `foot` units above the bottom edge."""
    top = -height / 2 if foot is None else foot - height
    return Sprite(path, width, height, body, pivot=(0, 0), origin=(-width / 2, top))


def screen(path, body):
    return picture(path, 960, 1600, body)


def shape(path, fill, line=4):
    return draw.path(path, fill, line)


def flat(path, fill, opacity=None):
    return draw.path(path, fill, 0, fill_opacity=opacity)


def box(x, y, width, height, fill, radius=0, line=4, opacity=None):
    return draw.rect(x, y, width, height, fill, radius, line, fill_opacity=opacity)


def oval(x, y, across, down, fill, line=4, opacity=None):
    return draw.ellipse(x, y, across, down, fill, line, fill_opacity=opacity)


def disc(x, y, radius, fill, line=4, opacity=None):
    return oval(x, y, radius, radius, fill, line, opacity)


def stroke(path, colour=INK, width=4, opacity=None):
    return draw.stroke(path, colour, width, stroke_opacity=opacity)


def rod(path, colour, width=8):
    return draw.rod(path, colour, width, 3.5)


def glow(x, y, radius, colour, opacity=0.7, squash=1):
    return oval(x, y, radius, radius * squash, draw.radial(colour, (colour, 0)), 0, opacity)


def veil(colour):
    """A gradient from `colour` at the top to nothing at the bottom."""
    return draw.gradient(colour, (colour, 0))


def at(x, y, body, scale=1, turn=0, flip=False):
    return draw.place(body, x, y, scale, turn, flip)


def mirrored(body):
    return body + at(0, 0, body, flip=True)


def row(body, *places):
    """`body` at each (x, y) or (x, y, scale)."""
    return "".join(at(x, y, body, *rest) for x, y, *rest in places)


def clipped(path, body):
    return draw.clipped(flat(path, WHITE), body)


def recoloured(body, colour, share=1.0):
    """`body` with every colour drawn towards one: haze, night or a silhouette."""
    return re.sub(r'"(#[0-9a-f]{6})"', lambda found: f'"{mix(found[1], colour, share)}"', body)


def solid(path, fill, shadow=None, detail="", line=4):
    """An outlined shape with `detail` and one shade (the path `shadow`) kept inside it."""
    inside = detail + (flat(shadow, SHADE, 0.22) if shadow else "")
    return draw.shaded(path, fill, inside, line)


def rectangle(x, y, width, height):
    return f"M{x:g} {y:g}h{width:g}v{height:g}h{-width:g}Z"


def right_of(x):
    return rectangle(x, -2000, 2000, 4000)


def arch(width, height):
    half = width / 2
    return f"M{-half:g} 0V{half - height:g}a{half:g} {half:g} 0 0 1 {width:g} 0V0Z"


def star(radius, points=5, waist=0.48):
    return draw.outline_of(draw.star_points(0, 0, radius, radius * waist, points))


def scatter(seed, count, left, top, right, bottom):
    """`count` places (x, y, scale) in a rectangle, back to front, the same on every build."""
    dice = random.Random(seed)
    places = [(dice.randint(left, right), dice.randint(top, bottom), dice.randint(70, 125) / 100) for _ in range(count)]
    return sorted(places, key=lambda place: place[1])


@drawing
def rays(radius, colour, count=14, opacity=0.25):
    spread = radius * math.pi / count / 2
    for i in range(count):
        yield at(
            0,
            0,
            flat(f"M0 0L{-spread:.0f} {radius}h{2 * spread:.0f}Z", veil(colour), opacity),
            turn=360 * i / count + 8,
        )


def lettering(text, size, fill, family="Lato"):
    """Logo lettering with a raised edge, centred on x = 0 with its baseline on y = 0."""
    edge = size * 0.085
    return draw.lettering(text, 0, size * 0.06, size, INK, edge, family) + draw.lettering(
        text, 0, 0, size, fill, edge, family
    )
