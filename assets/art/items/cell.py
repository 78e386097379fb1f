"""What the item pictures share. Each is drawn around (0, 0) and fills a bag cell."""

from art.knights import pen as p
from art.knights.weapons import GRADES
from art.sprite import Sprite

CELL = 96


def item(path, body):
    return Sprite(path, CELL, CELL, body, origin=(-CELL / 2, -CELL / 2))


def glints():
    return p.sparkle(36, -34, 8) + p.sparkle(-38, 28, 6)


def radiant(colour, body):
    return p.glow(0, 0, 48, colour) + body + glints()


def graded(level, body):
    """`body` with the aura that weapons of the same level have."""
    aura = GRADES[level - 1].aura
    return radiant(aura, body) if aura else body


def shine(path):
    return p.line(path, p.WHITE, 3.5, 0.7)


def scaled(size, *offsets):
    return " ".join(f"{offset * size:g}" for offset in offsets)


def heart(x, y, size):
    left, right = scaled(size, -1.9, -1.2, -0.7, -2.5, 0, -1.45), scaled(size, 0.7, -1.05, 1.9, 0.25, 0, 1.45)
    return f"M{x} {y + size}c{left} {right}Z"


def drop(x, y, size):
    return f"M{x} {y - size}c{scaled(size, 1.5, 1.5, 0.5, 2, 0, 2)}s{scaled(size, -1.5, -0.5, 0, -2)}Z"


def crescent(x, y, size):
    back = f"a{size} {size} 0 1 0 {scaled(size, 0.7, 1.4)}"
    hollow = f"a{scaled(size, 0.8, 0.8)} 0 0 1 {scaled(size, -0.7, -1.4)}"
    return f"M{x + size * 0.3} {y - size}{back}{hollow}Z"


def flame(x, y, size):
    bowl = scaled(size, 1.3, 1.1, 0.6, 1.75, -0.6, 0.5, -1.2, 0, -0.45, -0.55, 0.05, -1.15)
    return f"M{x} {y - size}q{bowl}l{scaled(size, 0.25, 0.3)}Z"


def crown(x, y, size):
    corners = ((-0.8, 0.7), (-1, -0.6), (-0.42, 0), (0, -0.85), (0.42, 0), (1, -0.6), (0.8, 0.7))
    return "M" + " ".join(f"{x + across * size:g} {y + down * size:g}" for across, down in corners) + "Z"


# The sign of each equipment level from 5 up: leaf, crown, snowflake, moon, flame and sun.
EMBLEMS = {
    5: drop,
    6: crown,
    7: lambda x, y, size: p.star(x, y, size * 1.15, 6, 0.5),
    8: crescent,
    9: flame,
    10: lambda x, y, size: p.star(x, y, size * 1.2, 10, 0.65),
}
