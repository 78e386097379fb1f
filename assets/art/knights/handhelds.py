"""The pictures of handheld items, which show both in item cells and in a knight's hand."""

import math

from art.knights import pen as p
from art.knights import weapons
from art.sprite import Sprite

CELL = 96
# Weapons lie along the cell's diagonal to fill it; the knight model turns them upright again.
DIAGONAL = 45

# In the order of HandheldType: the drawing, its middle, its turn and its scale in the cell.
KINDS = [
    (weapons.sword, (0, -38), DIAGONAL, 0.94),
    (weapons.knife, (-3, -36), DIAGONAL, 0.9),
    (weapons.staff, (0, -37), DIAGONAL, 0.86),
    (weapons.bow, (4, -5), DIAGONAL, 0.84),
    (weapons.gun, (10, -28), DIAGONAL, 0.9),
    (weapons.shield, (0, 0), 0, 1.22),
    (weapons.orb, (0, 0), 0, 1.26),
    (weapons.sword_in_stone, (0, 0), 0, 1.2),
]


def _cell_origin(middle, turn, scale):
    """The top-left corner of a cell that is centred on the drawing's middle."""
    sin, cos = math.sin(math.radians(turn)), math.cos(math.radians(turn))
    x, y = middle
    return round((x * cos - y * sin) * scale - CELL / 2), round((x * sin + y * cos) * scale - CELL / 2)


def sprites():
    for kind, (draw, middle, turn, scale) in enumerate(KINDS):
        origin = _cell_origin(middle, turn, scale)
        for level in range(1, len(weapons.GRADES) + 1):
            picture = p.placed(draw(level), turn=turn, scale=scale)
            yield Sprite(f"Sprites/EquipImage/handheld{kind}_{level}", CELL, CELL, picture, pivot=(0, 0), origin=origin)
