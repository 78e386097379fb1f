"""Weapons and shields, upright with the grip at (0, 0). Each takes a level from 1 to 10.

A level picks the materials from GRADES and a silhouette from the weapon's own list.
"""

from typing import NamedTuple

from art.knights import pen as p


class Grade(NamedTuple):
    metal: p.Tone
    trim: p.Tone
    grip: p.Tone
    jewel: p.Tone
    aura: str = ""


GRADES = [
    Grade(p.PALE_WOOD, p.WOOD, p.LEATHER, p.LEAF),
    Grade(p.IRON, p.DARK_IRON, p.LEATHER, p.SKY),
    Grade(p.BRONZE, p.LEATHER, p.WOOD, p.ORANGE),
    Grade(p.STEEL, p.GOLD, p.BLUE, p.BLUE),
    Grade(p.tone("#7fe0a8", "#35a377"), p.STEEL, p.GREEN, p.LEAF),
    Grade(p.GOLD, p.RED, p.WINE, p.RED),
    Grade(p.ICE, p.SNOW, p.NAVY, p.ICE, "#8fe8ff"),
    Grade(p.PURPLE, p.DARK_IRON, p.NIGHT, p.PINK, "#c58cff"),
    Grade(p.tone("#ff7a3c", "#d92f2f"), p.NIGHT, p.WINE, p.FLAME, "#ff9a3c"),
    Grade(p.tone("#fffdf0", "#ffd56a"), p.GOLD, p.PURPLE, p.TEAL, "#ffe98a"),
]
FIRST_JEWELLED_LEVEL = 4


def _aura(level, x, y, rx, ry):
    colour = GRADES[level - 1].aura
    return p.glow(x, y, rx, colour, ry) if colour else ""


def _glints(level, y):
    return p.sparkle(20, y, 7) + p.sparkle(-20, y + 18, 5) if GRADES[level - 1].aura else ""


def _jewel(level, x, y, radius):
    return p.gem(x, y, radius, GRADES[level - 1].jewel) if level >= FIRST_JEWELLED_LEVEL else ""


def _hilt(grade):
    return p.small(p.box(-4.5, -14, 9, 28), grade.grip) + p.small(p.oval(0, 16, 6), grade.trim)


def _two_edged(half, grade):
    """A blade from the outline of its left half, which runs from the guard up to the tip."""
    edge = p.line(half, p.INK, 7.5)
    lit = p.flat(half + "V-14Z", grade.metal.base)
    shaded = f'<g transform="scale(-1 1)">{p.flat(half + "V-14Z", grade.metal.shade)}</g>'
    return p.paired(edge) + shaded + lit + p.line("M-3-28V-66", p.WHITE, 2, 0.6)


SWORD_BLADES = [
    "M-7-14V-74Q-7-84 0-85",
    "M-7-14V-76L0-90",
    "M-6-14Q-5-40-10-62Q-9-78 0-92",
    "M-8-14V-78L0-95",
    "M-9-14-5-32Q-13-62 0-96",
    "M-9-14-12-76 0-95",
    "M-6-14-14-34-8-38-13-58-7-62-9-76 0-97",
    "M-7-14V-30L-14-28-8-46V-62L-15-62 0-97",
    "M-8-14Q-16-26-8-36Q-16-48-7-58Q-14-72-4-82L0-97",
    "M-8-14-14-30-8-38-12-76 0-98",
]
BAR_GUARD = p.box(-17, -20, 34, 9, 4)
CURVED_GUARD = "M-22-27Q-12-19 0-22Q12-19 22-27Q20-10 0-10T-22-27Z"
SPIKED_GUARD = "M-26-30-10-21 0-28 10-21 26-30 19-12 0-8-19-12Z"


def _guard(level):
    grade = GRADES[level - 1]
    wings = p.paired(p.wing(-4, -14, grade.trim, 0.46)) if level == len(GRADES) else ""
    shape = BAR_GUARD if level < 5 else CURVED_GUARD if level < 7 else SPIKED_GUARD
    return (wings or p.small(shape, grade.trim)) + _jewel(level, 0, -16, 5.5)


def sword(level):
    grade = GRADES[level - 1]
    blade = _two_edged(SWORD_BLADES[level - 1], grade)
    return _aura(level, 0, -52, 30, 52) + blade + _hilt(grade) + _guard(level) + _glints(level, -66)


KNIFE_BLADES = [
    "M-6-14V-66Q12-54 9-14Z",
    "M-6-14V-70H16Q20-44 14-24H6V-14Z",
    "M-6-14Q-2-44-14-76Q20-56 7-14Z",
    "M-6-14Q0-52-14-86Q18-60 8-14Z",
    "M-6-14Q-2-36-10-50L-12-84Q28-60 6-34L7-14Z",
    "M-6-14Q0-40-8-60L-16-62-10-88Q30-64 8-14Z",
    "M-6-14-12-32-4-36-12-52-4-54-12-88 16-58 9-14Z",
    "M-6-14Q6-52-22-84Q22-78 18-44L10-46 14-30 7-14Z",
    "M-6-14Q-14-28-4-36Q-16-48-5-56Q-18-70-12-90Q28-62 9-14Z",
    "M-7-14-4-34-14-40-3-48Q-4-68-18-90Q32-70 14-30L18-24 8-14Z",
]


def knife(level):
    grade = GRADES[level - 1]
    edge = p.line("M5-20Q12-50-2-70", grade.metal.light, 3)
    blade = p.solid(KNIFE_BLADES[level - 1], grade.metal, edge, 4, 5)
    guard = p.small("M-15-22Q-8-17 0-19Q14-20 17-6Q8-13 0-10Q-14-8-15-22Z", grade.trim) + _jewel(level, 0, -15, 4.5)
    return _aura(level, 0, -50, 32, 48) + blade + _hilt(grade) + guard + _glints(level, -72)


def _shaft(grade, top=-60, bottom=30):
    wood = p.small(p.box(-4, top, 8, bottom - top, 4), grade.grip)
    return wood + p.small(p.box(-7, top, 14, 8), grade.trim)


def _crystal(grade):
    return p.small(p.diamond(0, -76, 13, 19), grade.jewel, p.flat("M0-90 8-76 0-72Z", p.WHITE, 0.7))


def _orb(grade, radius=11):
    return p.gem(0, -74, radius, grade.jewel)


def _staff_head(level, g):
    heads = [
        lambda: p.cord("M0-56C-2-68 14-68 13-80S-14-92-13-76Q-11-69-3-75", p.WOOD.base, 5)
        + p.leaf(2, -58, 70, scale=0.7),
        lambda: p.small("M-13-72Q0-48 13-72Z", g.metal) + _orb(g),
        lambda: p.cord("M-13-86Q-18-62 0-60T13-86", g.metal.base, 4) + _orb(g, 8),
        lambda: _crystal(g._replace(jewel=p.ICE)),
        lambda: p.leaf(0, -58, -50) + p.leaf(0, -58, 50) + _crystal(g._replace(jewel=g.metal)),
        lambda: p.small(p.star(0, -75, 21, 8, 0.68), g.metal) + _orb(g, 9),
        lambda: p.small(p.star(0, -75, 22, 6, 0.45), g.metal) + p.gem(0, -75, 5, p.SNOW),
        lambda: p.small("M6-95A19 19 0 1 0 19-72A13.5 13.5 0 1 1 6-95Z", g.metal) + p.gem(6, -80, 6, g.jewel),
        lambda: p.small("M0-58C-24-62-18-80-12-88L-7-80Q-6-92 4-98Q4-86 12-84C22-72 14-60 0-58Z", g.metal)
        + p.gem(0, -70, 7, g.jewel),
        lambda: p.paired(p.wing(-4, -62, p.SNOW, 0.48, 8))
        + p.cord(p.oval(0, -78, 13), g.trim.base, 2.5)
        + p.gem(0, -78, 8, g.jewel),
    ]
    return heads[level - 1]()


def staff(level):
    grade = GRADES[level - 1]
    return _aura(level, 0, -72, 30, 30) + _shaft(grade) + _staff_head(level, grade) + _glints(level, -52)


BOW_LIMBS = [
    "M4 0Q4-34-22-52Q-4-28-4 0Z",
    "M5 0Q8-32-16-46L-22-56-24-46Q-3-28-4 0Z",
    "M4 0Q14-26-12-42Q-20-48-14-58Q-30-48-20-38Q0-24-4 0Z",
    "M5 0Q16-28-12-44Q-18-50-12-60Q-30-50-21-39Q0-26-4 0Z",
    "M5 0Q10-12 8-20Q18-30 14-40L2-36Q-8-50-24-57Q-22-42-10-34Q-1-20-4 0Z",
    "M5 0 14-22 4-28 6-42-12-46-20-60-25-44Q-2-28-4 0Z",
    "M5 0 20-22 7-22 14-42-2-38-4-55-12-47-25-58-20-40Q-2-26-4 0Z",
    "M5 0Q8-12 20-16Q8-22 14-38Q0-34-2-52Q-12-46-24-60Q-24-40-12-34Q-2-22-4 0Z",
    "M5 0Q22-10 18-28L11-22Q16-42 2-52L0-42Q-8-56-24-58Q-20-40-10-34Q-2-22-4 0Z",
    "M5 0Q20-12 22-32L10-27Q14-40 10-50L-2-41Q-6-54-22-61Q-24-40-11-34Q-2-22-4 0Z",
]


def bow(level):
    grade = GRADES[level - 1]
    limb = p.small(BOW_LIMBS[level - 1], p.WOOD if level == 1 else grade.metal)
    string = p.line("M-21-47V47", p.INK, 4) + p.line("M-21-47V47", p.LINEN.base, 1.8)
    limbs = limb + f'<g transform="scale(1 -1)">{limb}</g>'
    arrow = p.cord("M-26 0H22", p.PALE_WOOD.base, 0.5) + p.small("M20-7 36 0 20 7Z", grade.metal)
    fletching = p.inked("M-34-6H-25L-19 0-25 6H-34L-30 0Z", grade.jewel.base, 2.5)
    handle = p.small(p.box(-6, -11, 13, 22), grade.trim) + _jewel(level, 1, 0, 4.5)
    return p.placed(_aura(level, -2, 0, 36, 58) + string + arrow + fletching + limbs + handle, 12, -6, -6)


GUN_BARRELS = [
    "M4-27H54V-15H4Z",
    "M4-28H60V-31H66V-13H60V-15H4Z",
    "M4-27H42Q56-28 66-37V-5Q56-14 42-15H4Z",
    "M4-29H62V-33H68V-15H4Z",
    "M4-33H66V-22H60V-11H4Z",
    "M4-30H44L50-35H68V-8H50L44-13H4Z",
    "M4-29 22-38 26-30 42-38 46-30 72-22 50-12H4Z",
    "M4-31H48L70-38 62-22 70-6 48-13H4Z",
    "M4-30H34L38-42 46-32Q64-36 72-26L56-21 68-11Q54-6 44-13H4Z",
    "M4-32H40Q58-32 70-40L66-22 70-4Q58-12 40-12H4Z",
]


def gun(level):
    grade = GRADES[level - 1]
    stock = p.small("M-4-26H34V-12Q30-8 12-8Q6 0 6 16Q-4 24-14 14Q-14-12-4-26Z", grade.grip)
    lock = p.cord("M0-26-7-36", grade.trim.base, 1.5) + p.line("M9 2Q24 4 23-9", p.INK, 3.5)
    bands = p.line("M10-25H46", grade.metal.light, 2.5) + p.line("M30-40V-6", grade.trim.base, 5)
    barrel = p.small(GUN_BARRELS[level - 1], grade.metal, bands)
    wing = p.wing(14, -26, p.SNOW, 0.5, 20) if level == len(GRADES) else ""
    plate = p.small(p.oval(6, -19, 9), grade.trim) + _jewel(level, 6, -19, 5)
    return p.placed(_aura(level, 32, -18, 46, 30) + wing + lock + stock + barrel + plate, turn=-52, scale=1.05)


ROUND_SHIELD = p.oval(0, 0, 27)
HEATER_SHIELD = "M-24-25Q0-35 24-25V0Q22 22 0 32-22 22-24 0Z"
SHIELDS = [
    ROUND_SHIELD,
    "M-22-28H22L25 16 0 31-25 16Z",
    p.star(0, 0, 30, 10, 0.88),
    HEATER_SHIELD,
    "M0-33Q30-22 25-2Q18 20 0 34Q-18 20-25-2Q-30-22 0-33Z",
    "M-27-24Q-12-22 0-33Q12-22 27-24Q20-8 26 8Q18 26 0 33Q-18 26-26 8Q-20-8-27-24Z",
    "M0-34 27-18 27 14 0 34-27 14-27-18Z",
    "M-29-32-12-22 0-32 12-22 29-32 23-4 29 4 0 34-29 4-23-4Z",
    "M-26-32Q-18-20-10-24L0-34 10-24Q18-20 26-32Q34 14 0 34Q-34 14-26-32Z",
    "M-22-24 0-33 22-24V2Q20 22 0 34-20 22-22 2Z",
]


def _device(level, g):
    planks = p.line("M-9-28V28M9-28V28", p.WOOD.shade, 2) + p.gem(0, 0, 8, p.IRON)
    devices = [
        planks,
        p.line("M0-30V30M-26-6H26", g.trim.base, 8) + p.gem(0, -6, 5, p.STEEL),
        p.line(p.oval(0, 0, 15), g.metal.shade) + p.gem(0, 0, 8, p.GOLD),
        p.inked(p.star(0, 0, 16), p.GOLD.base, 2.5),
        p.leaf(0, 17, 0, scale=1.25),
        p.inked("M-13 9-15-9-6-2 0-14 6-2 15-9 13 9Z", p.GOLD.base, 2.5),
        p.inked(p.star(0, 0, 19, 6, 0.4), p.WHITE, 2.5),
        p.inked("M-16 0Q0-17 16 0Q0 17-16 0Z", g.jewel.base, 2.5) + p.flat(p.oval(0, 0, 3, 8), p.INK),
        p.inked("M0 18C-18 14-12-2-6-6L-4 0Q-4-12 4-16Q4-6 10-2Q16 14 0 18Z", p.FLAME.base, 2.5),
        p.inked(p.star(0, -1, 19, 8, 0.55), p.GOLD.base, 2.5) + p.gem(0, -1, 6.5, g.jewel),
    ]
    return devices[level - 1]


HOLY_CROSS = "M-5-21H5V-9H16V1H5V21H-5V1H-16V-9H-5Z"


def shield(level, holy=False):
    """A paladin's shield is the shield of its level with a cross in place of its device."""
    grade = GRADES[level - 1]
    shape = SHIELDS[level - 1]
    field = {4: p.BLUE, 6: p.RED}.get(level, grade.metal)
    rim = p.line(shape, (p.GOLD if level == 6 else grade.trim).base, 11)
    wings = p.paired(p.wing(-16, 0, p.SNOW, 0.42, 32)) if level == len(GRADES) else ""
    cross = p.inked(HOLY_CROSS, (p.RED if level == len(GRADES) else p.GOLD).base, 2.5) + _jewel(level, 0, -4, 4.5)
    device = cross if holy else _device(level, grade)
    return _aura(level, 0, 0, 38, 38) + wings + p.solid(shape, field, rim + device, 4)


def holy_shield(level):
    return shield(level, holy=True)


def orb(level):
    grade = GRADES[level - 1]
    swirl = p.line("M-13 0Q-12-16 2-15T9-2Q2 4-3-3", grade.jewel.light, 3)
    heart = swirl if level < 4 else p.flat(p.star(0, -5, 13, level - 1 if level > 5 else level, 0.45), p.WHITE, 0.85)
    glass = p.solid(p.oval(0, -5, 21), grade.jewel, heart + p.line("M7-20Q14-17 16-11", p.WHITE, 3.5), 3.5, 5)
    foot = p.small("M-15 11Q0 20 15 11L11 22 19 30H-19L-11 22Z", grade.metal if level < 7 else grade.trim)
    claws = p.paired(p.small("M-10 18Q-32 10-26-14Q-22 2-8 10Z", grade.metal)) if level in (3, 5, 6, 8, 9) else ""
    wings = p.paired(p.wing(-13, 12, p.GOLD, 0.42, 24)) if level == len(GRADES) else ""
    orbit = p.placed(p.cord("M-21-6C-44 8 44 8 21-6", grade.trim.base, 1), 0, -3, -18) if level in (4, 7) else ""
    return _aura(level, 0, -3, 37, 36) + wings + glass + claws + foot + orbit


def sword_in_stone(level):
    moss = p.flat("M-30 12Q-16 4-6 14T16 10L30 4V-4H-30Z", p.LEAF.shade) + p.line("M8 18 2 26 8 34", p.IRON.shade, 2.5)
    rock = p.solid("M-30 35-26 14-12 5H14L27 15 31 35Z", p.IRON, moss, 3.5, 6)
    grade = GRADES[level - 1]
    blade = p.inside("M-40 30H40V-62H-40Z", _two_edged(SWORD_BLADES[level - 1], grade) + _hilt(grade) + _guard(level))
    return p.glow(0, -6, 34, grade.aura or p.GOLD.light) + p.placed(blade, 0, -21, 180, 0.62) + rock


def book(level):
    grade = GRADES[level - 1]
    cover = {1: p.LEATHER, 2: p.RED, 10: p.LINEN}.get(level, grade.grip)
    pages = p.small(p.box(-9, -43, 37, 46), p.LINEN)
    emblem = p.line("M6-35V-11M-3-27H15", p.GOLD.base, 4.5) + p.line("M-11-46V0", p.GOLD.base, 3)
    return pages + p.small(p.box(-15, -46, 38, 46, 4), cover, emblem) + _jewel(level, 6, -27, 4.5)


def hammer(level):
    grade = GRADES[level - 1]
    shape = p.box(-21, -82, 42, 28, 5) if level < 5 else "M-25-86-12-80H12L25-86V-50L12-56H-12L-25-50Z"
    spike = p.small("M-6-80 0-96 6-80Z", grade.trim) if level > 2 else ""
    head = p.solid(shape, grade.metal, p.line("M-12-86V-50M12-86V-50", grade.trim.base, 4), 4, 5)
    return p.placed(_shaft(grade, bottom=18) + spike + head + _jewel(level, 0, -68, 6), turn=9)


def cudgel(number):
    """What a tramp picks up by the road, numbered 1 to 5."""
    stick = p.cord("M0 26Q-3-20 2-72", p.WOOD.base, 5)
    dots = p.flat(p.oval(14, -56, 3) + p.oval(26, -48, 3) + p.oval(14, -42, 3), p.WHITE)
    nails = p.cord("M-16-64H-8M10-54 17-56M10-72 16-76", p.STEEL.base, 0.5)
    joints = p.line("M-5-60H5M-5-36H5M-5-14H5", p.GREEN.shade, 3)
    return [
        p.cord("M1-44 16-60", p.WOOD.base, 3) + stick + p.leaf(15, -59, 40, scale=0.7),
        stick + p.small("M4-68C40-72 42-34 20-34C2-34 2-52 4-68Z", p.RED, dots) + p.gem(3, -68, 5, p.RED),
        nails + p.solid("M-4 16Q-4-30-12-62Q-12-82 2-82T13-62Q5-30 4 16Z", p.WOOD, width=4, depth=5),
        p.small(p.box(-5, -84, 10, 112), p.LEAF, joints) + p.leaf(4, -60, 55, p.GREEN, 0.8),
        stick + p.cloud([(18, -58, 8), (21, -42, 12)], p.ORANGE, 3.5) + p.line("M2-66 14-52H26", p.RED.base),
    ][number - 1]


def flower_wand(number):
    """An elf's wand, numbered 1 to 5."""
    colours = [p.PINK, p.SKY, p.ORANGE, p.VIOLET, p.SNOW][number - 1]
    stem = p.cord("M0 16Q-5-20 2-58", p.GREEN.base, 3.5) + p.leaf(-1, -28, 55, scale=0.8)
    bloom = p.flower(2, -66, colours, 8.5) if number % 2 else p.small(p.star(2, -68, 18), colours)
    return p.glow(2, -66, 30, colours.light) + stem + bloom + p.sparkle(24, -86, 6)


def holy_staff(number):
    """An angel's staff, numbered 1 to 5."""
    jewel = [p.SKY, p.PINK, p.GOLD, p.TEAL, p.RED][number - 1]
    wings = p.paired(p.wing(-4, -64, p.SNOW, 0.42, 6))
    finial = [
        p.oval(0, -78, 11),
        "M0-64C-24-80-10-98 0-85C10-98 24-80 0-64Z",
        p.star(0, -80, 17),
        p.diamond(0, -80, 11, 18),
        "M-4-62V-78H-13V-86H-4V-96H4V-86H13V-78H4V-62Z",
    ][number - 1]
    return (
        p.glow(0, -78, 32, p.GOLD.light) + _shaft(Grade(p.GOLD, p.GOLD, p.GOLD, jewel)) + wings + p.small(finial, jewel)
    )
