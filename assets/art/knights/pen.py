"""The pen that people and their gear are drawn with: outlined flat shapes with one automatic shade.

Figures are drawn in figure space: feet at (0, 0), y down, facing right, at the size they have in battle.
"""

import math
from typing import NamedTuple

from art import draw
from art.palette import OUTLINE, WHITE, mix
from art.sprite import define

INK = OUTLINE
SHADOW_HUE = "#3a1f55"


class Tone(NamedTuple):
    base: str
    shade: str
    light: str


def tone(base, shade=None):
    return Tone(base, shade or mix(base, SHADOW_HUE, 0.3), mix(base, WHITE, 0.45))


STEEL = tone("#d5e0ea", "#8fa5bd")
IRON = tone("#9aa3b2")
DARK_IRON = tone("#555068")
BRONZE = tone("#d68f4e")
GOLD = tone("#f8c243", "#d98a26")
WOOD = tone("#b9773f")
PALE_WOOD = tone("#ddb274")
LEATHER = tone("#93603f")
DARK_LEATHER = tone("#6e4740")
STRAW = tone("#efcf78", "#c99c4a")
LINEN = tone("#fff8e6", "#dccdb0")
SNOW = tone("#ffffff", "#c9d3ee")
RED = tone("#d9483b")
WINE = tone("#9c2748")
ORANGE = tone("#f08a32")
FLAME = tone("#ffb52e", "#f2632a")
GREEN = tone("#4c9b57")
LEAF = tone("#8bd05c", "#4f9e4d")
TEAL = tone("#2fb0a3")
SKY = tone("#7cc4f2")
ICE = tone("#a5f0ff", "#4fb4e8")
BLUE = tone("#3f7fd1")
NAVY = tone("#38498f")
PURPLE = tone("#7a4fc9")
VIOLET = tone("#b985ff")
PINK = tone("#f58bb4")
NIGHT = tone("#463a5e", "#322846")

BLACK_HAIR = tone("#41385a", "#2f2842")
BROWN_HAIR = tone("#865236")
GINGER = tone("#d96c2e")
BLOND = tone("#ffd75e", "#e3a334")
SILVER = tone("#ece6fa", "#b7abd6")


def flat(path, colour, opacity=1):
    return draw.path(path, colour, 0, opacity=opacity)


def inked(path, colour, width=3):
    return draw.path(path, colour, width)


def line(path, colour=INK, width=3, opacity=1):
    return draw.stroke(path, colour, width, opacity=opacity)


def cord(path, colour, width=5):
    """A thick line with an outline: a shaft, a strap, a halo."""
    return line(path, INK, width + 7) + line(path, colour, width)


def inside(path, markup):
    return draw.clipped(flat(path, WHITE), markup)


def outside(paths, markup):
    area = 'x="-300" y="-300" width="600" height="600"'
    holes = "".join(flat(path, "#000000") for path in paths)
    mask = define("mask", f'maskUnits="userSpaceOnUse" {area}', f'<rect {area} fill="{WHITE}"/>{holes}')
    return draw.group(markup, mask=mask)


def solid(path, colours, detail="", width=4.5, depth=8):
    """An outlined shape lit from the upper right; `detail` is painted on it and clipped to it."""
    lit = placed(flat(path, colours.base), depth, -depth * 0.45)
    return flat(path, colours.shade) + inside(path, lit + detail) + line(path, INK, width)


def small(path, colours, detail=""):
    return solid(path, colours, detail, width=3.5, depth=3.5)


def placed(markup, x=0, y=0, turn=0, scale=1):
    return draw.place(markup, x, y, scale, turn)


def paired(markup, axis=0):
    """The drawing and its mirror image about a vertical line."""
    return markup + draw.place(markup, 2 * axis, flip=True)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z"


def box(x, y, width, height, radius=3):
    across, down, r = width - 2 * radius, height - 2 * radius, radius
    return (
        f"M{x + r} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}"
        f"h{-across}q{-r} 0 {-r} {-r}v{-down}q0 {-r} {r} {-r}Z"
    )


def diamond(x, y, rx, ry):
    return f"M{x} {y - ry}l{rx} {ry}l{-rx} {ry}l{-rx} {-ry}Z"


def ring_of(x, y, radius, count, start=-90):
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(round(x + radius * math.cos(a), 1), round(y + radius * math.sin(a), 1)) for a in angles]


def star(x, y, radius, points=5, waist=0.48):
    tips = ring_of(x, y, radius, points)
    notches = ring_of(x, y, radius * waist, points, -90 + 180 / points)
    return "M" + " ".join(f"{px} {py}" for pair in zip(tips, notches) for px, py in pair) + "Z"


def cloud(balls, colours, width=4.5):
    """Overlapping balls (x, y, radius) under one outline: curls, fur, smoke."""
    edge = "".join(inked(oval(*ball), INK, width) for ball in balls)
    shade = "".join(flat(oval(x, y, r - width / 2), colours.shade) for x, y, r in balls)
    lit = "".join(flat(oval(x + r * 0.1, y - r * 0.1, r * 0.82 - width / 2), colours.base) for x, y, r in balls)
    return edge + shade + lit


def gem(x, y, radius, colours):
    glint = flat(oval(x + radius * 0.25, y - radius * 0.3, radius * 0.3), WHITE, 0.9)
    return inked(oval(x, y, radius), colours.base, 2.5) + glint


def sparkle(x, y, radius, colour=WHITE):
    return flat(star(x, y, radius, 4, 0.3), colour)


def glow(x, y, rx, colour, ry=None):
    # In user space, because the renderer misjudges the bounding box of a turned shape.
    falloff = ((0.25, 0.85), (0.7, 0.25), (1, 0))
    stops = "".join(draw.element("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, alpha in falloff)
    paint = define("radialGradient", 'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1"', stops)
    return draw.circle(0, 0, 1, paint, 0, transform=f"translate({x} {y}) scale({rx} {ry or rx})")


def leaf(x, y, turn, colours=LEAF, scale=1):
    blade = small("M0 0Q-12-14 0-28Q12-14 0 0Z", colours, line("M0-3V-18", colours.shade, 2))
    return placed(blade, x, y, turn, scale)


def flower(x, y, colours, radius=5):
    petals = cloud([(px, py, radius) for px, py in ring_of(x, y, radius * 1.1, 5)], colours, 3)
    return petals + flat(oval(x, y, radius * 0.6), GOLD.base)


def wing(x, y, colours, scale=1, turn=0):
    """A feathered wing that spreads to the left of (x, y)."""
    shape = "M0 0C-8-24-30-38-58-42Q-60-28-48-21Q-55-19-57-16Q-50-5-38-5Q-42-1-42 3Q-30 10-20 6Q-10 12 0 0Z"
    quills = line("M-48-21Q-34-15-24-15M-38-5Q-26-2-18-5", colours.shade, 2.5)
    return placed(solid(shape, colours, quills, width=4 / scale**0.5, depth=4), x, y, turn, scale)
