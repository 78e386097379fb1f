"""Rings, amulets and hunters' charms, in the materials of the weapons of the same level."""

from art.items.cell import EMBLEMS, crescent, drop, graded, heart, item, shine
from art.knights import pen as p
from art.knights.weapons import GRADES

FEATHER = "M0-14C24-2 20 26 3 44C-18 28-22 0 0-14Z"
FANG = "M-13-10H13Q17 22-14 43Q-4 18-13-10Z"
ARROWHEAD = "M-6-12H6V2L21-4Q16 24 0 44Q-16 24-21-4L-6 2Z"
ICICLE = "M-16-10H16L13 18 8 12 0 45-7 16-12 24Z"
CHARMS = (FEATHER, FANG, ARROWHEAD, FEATHER, ARROWHEAD, FEATHER, ICICLE, FANG, FANG, FEATHER)


def jewel(path, colours, x=0, y=0):
    return p.solid(path, colours, p.sparkle(x + 4, y - 4, 6), width=4, depth=4)


def wings(y):
    return p.paired(p.wing(-8, y, p.SNOW, 0.6))


def ring_setting(level):
    grade = GRADES[level - 1]
    if level == 1:
        return p.leaf(0, -10, -40) + p.leaf(0, -10, 35)
    if level == 2:
        return p.small(p.box(-14, -24, 28, 18, 5), grade.metal, p.line("M-6-15H6", grade.metal.shade))
    if level == 3:
        return jewel(p.oval(0, -20, 15, 13), grade.jewel, y=-20)
    if level == 4:
        return jewel("M-11-38H11L21-25 0-6-21-25Z", grade.jewel, y=-25) + p.line("M-19-25H19", width=2)
    if level == 9:
        horns = p.paired(p.small("M-10-12Q-34-16-30-42Q-22-28-8-30Z", grade.trim))
        return horns + jewel(p.oval(0, -20, 18, 15), grade.jewel, 5, -20) + p.flat(p.diamond(0, -20, 4, 12), p.INK)
    backing = wings(-12) if level == 10 else ""
    return backing + jewel(EMBLEMS[level](0, -22, 18), grade.jewel, -5 if level == 8 else 0, -16)


def ring(level):
    metal = p.GOLD if level == 10 else GRADES[level - 1].metal
    hoop = p.oval(0, 14, 24, 23)
    band = p.cord(hoop, metal.shade, 10) + p.line(p.oval(1, 12.5, 24, 23), metal.base, 6) + shine("M23 6Q26 14 23 21")
    return band + ring_setting(level)


def pendant(level):
    grade = GRADES[level - 1]
    if level == 1:
        return p.solid("M-17 6Q-19 32 0 41Q19 32 17 6Z", grade.metal) + p.small("M-22 10Q-20-8 0-8T22 10Z", p.LEATHER)
    if level == 2:
        return p.solid(p.oval(0, 16, 20, 25), grade.metal, p.flat("M-3 16a6 6 0 1 1 6 0l3 12h-12Z", p.INK))
    if level == 3:
        return p.solid(p.oval(0, 16, 25), grade.metal) + p.inked(p.star(0, 16, 15), grade.metal.light, 2.5)
    if level == 4:
        return p.solid("M0-9 24-1Q24 30 0 42Q-24 30-24-1Z", grade.metal) + p.gem(0, 14, 11, grade.jewel)
    if level == 5:
        veins = p.line("M0-8V36M0 12-12 2M0 12 12 2M0 25-11 16M0 25 11 16", grade.metal.shade, 2.5)
        return p.solid("M0-8C30-10 28 24 0 43C-28 24-30-10 0-8Z", grade.metal, veins, depth=5)
    if level == 6:
        return p.solid(p.diamond(0, 16, 28, 27), grade.metal) + p.inked(EMBLEMS[6](0, 16, 11), grade.jewel.base, 2.5)
    if level == 10:
        return wings(18) + p.solid(EMBLEMS[10](0, 16, 22), p.GOLD, depth=4) + p.gem(0, 16, 11, grade.jewel)
    shape = {7: heart(0, 12, 28), 8: crescent(0, 17, 25), 9: drop(0, 16, 25)}[level]
    return jewel(shape, grade.metal, -14 if level == 8 else 4, 18)


def amulet(level):
    links = p.LEATHER if level == 1 else p.IRON if level in (2, 4, 7, 8) else p.GOLD
    return p.cord("M0-6C-44-22-28-41 0-41S44-22 0-6", links.base, 3) + pendant(level) + p.gem(0, -8, 5, links)


def charm(level):
    grade, shape = GRADES[level - 1], CHARMS[level - 1]
    colours = {2: p.LINEN, 6: p.RED}.get(level, grade.metal)
    if shape is FEATHER:
        detail = p.line("M0-12Q4 14 3 40M2 6 14 0M3 20 15 13M1 12-13 5M2 26-11 19", colours.shade, 2.5)
    else:
        detail = shine("M4-2Q5 12 1 22")
    thong = p.cord("M-40-38Q0 0 40-38", p.DARK_LEATHER.light, 2)
    beads = p.paired(p.gem(-31, -31, 6, grade.jewel) + p.gem(-19, -23, 6, grade.trim))
    lesser = p.placed(p.solid(shape, colours, width=7), -24, -12, 22, 0.55) if level > 5 else ""
    cap = p.small(p.box(-11, -24, 22, 15, 5), p.GOLD if level == 6 else grade.trim)
    return thong + p.paired(lesser) + beads + p.solid(shape, colours, detail, depth=5) + cap


def sprites():
    for stone_type, drawing in enumerate((ring, amulet, charm)):
        for level in range(1, 11):
            yield item(f"Sprites/EquipImage/stone{stone_type}_{level}", graded(level, drawing(level)))
