"""Robes, plate and leather, in the materials of the weapons of the same level."""

from art.items.cell import EMBLEMS, graded, item, shine
from art.knights import pen as p
from art.knights.weapons import GRADES

CLOTHS = (p.LINEN, p.tone("#8a9a6a"), p.ORANGE, p.BLUE, p.GREEN, p.RED, p.ICE, p.PURPLE, GRADES[8].metal, p.SNOW)
PIPINGS = (p.LEATHER, p.DARK_LEATHER, p.LINEN, p.STEEL, p.LEAF, p.GOLD, p.SNOW, p.PINK, p.NIGHT, p.GOLD)
HIDES = (
    *(p.PALE_WOOD, p.LEATHER, p.DARK_LEATHER, p.NAVY, p.GREEN),
    *(p.WINE, p.tone("#dff3ff", "#8fb8e0"), p.tone("#5b4390"), p.RED, p.LINEN),
)

# What stands behind the left shoulder from level 7 up: icicles, a bat's wing, horns and feathers.
CRESTS = {
    7: "M-14-26-22-46-28-30-42-41-39-24-46-20-30-12Z",
    8: "M-14-24Q-24-46-45-42Q-38-35-45-26Q-37-24-41-12L-22-12Z",
    9: "M-22-26Q-36-30-38-46Q-50-28-38-14Z",
}


def crest(level):
    if level == 10:
        return p.paired(p.wing(-14, -16, p.SNOW, 0.52, 12))
    return p.paired(p.small(CRESTS[level], GRADES[level - 1].metal)) if level in CRESTS else ""


def emblem(level, y, size, colours):
    return p.inked(EMBLEMS[level](0, y, size), colours.base, 2.5) if level in EMBLEMS else ""


def belt(y, half_width, strap, buckle):
    return p.small(p.box(-half_width, y, 2 * half_width, 9, 2), strap) + p.small(p.box(-6, y - 2, 12, 13), buckle)


def studs(points, colours):
    return "".join(p.inked(p.oval(x, y, 2.4), colours.light, 1.5) for x, y in points)


def robe(level):
    cloth, piping = CLOTHS[level - 1], PIPINGS[level - 1]
    hem = 32 if level == 1 else 39
    sleeve = "M-14-30Q-28-30-41-8L-28 2-16-12Z" if level == 1 else "M-14-30Q-30-28-43 10L-26 18-14-8Z"
    cuff = p.line("M-44 7-24 16", piping.base, 8) if level > 2 else ""
    border = p.line(f"M-32 {hem - 4}Q0 {hem + 6} 32 {hem - 4}M0 8V44", piping.base, 7) if level > 2 else ""
    buttons = p.line("M0-20V44", cloth.shade, 2.5) + studs([(5, -12), (5, -4), (5, 20)], p.GOLD) if level == 2 else ""
    gown = f"M-18-30H18L17 4 28 {hem}Q0 {hem + 8}-28 {hem}L-17 4Z"
    if level == 1:
        collar = p.inked("M-9-30 0-16 9-30Z", cloth.shade)
    else:
        hood = p.small("M-20-28Q-18-43 0-43T20-28Q10-19 0-17Q-10-19-20-28Z", piping)
        collar = hood + p.inked("M-9-34Q0-38 9-34Q6-25 0-23Q-6-25-9-34Z", p.NIGHT.shade, 2)
    body = p.paired(p.solid(sleeve, cloth, cuff, depth=4)) + p.solid(gown, cloth, border + buttons)
    sash = p.small(p.box(-19, 4, 38, 7, 2), piping)
    return crest(level) + body + sash + collar + emblem(level, -6, 8, p.FLAME if level == 9 else piping)


def barrel(grade):
    staves = p.line("M-12-30Q-17 5-12 42M12-30Q17 5 12 42M0-30V42", grade.metal.shade, 2.5)
    hoops = p.cord("M-34-12Q0-4 34-12M-34 22Q0 30 34 22", p.IRON.base, 4)
    braces = p.paired(p.cord("M-17-22Q-24-46-10-38", p.LEATHER.base, 4))
    return braces + p.solid("M-25-26Q0-19 25-26Q38 6 25 38Q0 45-25 38Q-38 6-25-26Z", grade.metal, staves + hoops)


def plate(level):
    grade = GRADES[level - 1]
    if level == 1:
        return barrel(grade)
    metal, trim = grade.metal, grade.trim
    tassets = p.solid("M-19 16H19L28 36 10 42 0 36-10 42-28 36Z", metal, p.line("M-9 20-10 42M9 20 10 42"), depth=4)
    ridges = {
        2: p.line("M0-26V18", metal.shade) + studs([(-12, -8), (12, -8), (-11, 6), (11, 6)], metal),
        3: p.line("M0-22V16M-20-6Q-8 2 0-6Q8 2 20-6M-9 8H9", metal.shade),
        4: p.inked("M-4-24H4V-12H14V-4H4V14H-4V-4H-14V-12H-4Z", p.BLUE.base, 2),
    }.get(level, "")
    breast = p.solid(
        "M-24-30-11-33Q0-22 11-33L24-30Q29-4 18 20H-18Q-29-4-24-30Z", metal, ridges + shine("M18-12Q18-2 15 5")
    )
    lower_lame = p.small("M-24-18Q-42-18-42 1L-26-1Z", trim) if level > 3 else ""
    pauldron = p.solid(
        "M-16-32Q-42-36-43-11Q-26-10-16-32Z", metal, p.line("M-45-11Q-26-10-15-33", trim.base, 10), depth=3
    )
    neck = p.inked(p.oval(0, -31, 12, 6), p.NIGHT.shade)
    sign = emblem(level, -6, 11, p.FLAME if level == 9 else grade.jewel if level in (8, 10) else trim)
    return (
        crest(level) + neck + tassets + breast + p.paired(lower_lame + pauldron) + belt(15, 21, grade.grip, trim) + sign
    )


def leather(level):
    grade, hide = GRADES[level - 1], HIDES[level - 1]
    fitting = p.IRON if level == 1 else grade.metal
    vest = "M-26-34-12-37 0-18 12-37 26-34Q23-14 30-8Q22 12 29 38L8 42 0 32-8 42-29 38Q-22 12-30-8Q-23-14-26-34Z"
    lacing = p.line("M0-18V34", width=2.5) + p.line("M-6-13 6-5M6-13-6-5M-6 0 6 8M6 0-6 8", p.LINEN.base, 2.5)
    detail = {
        1: p.placed(p.inked(p.box(-6, -6, 12, 12, 1), p.GREEN.base, 2), 15, -2, 15),
        3: studs([(x, y) for x in (-19, -11, 11, 19) for y in (-10, 0, 31)], p.BRONZE),
    }.get(level, "")
    baldric = p.cord("M22-34-26 16", grade.grip.light, 5) if level in (2, 4) or level in EMBLEMS else ""
    shirt = p.inked("M-13-36Q0-31 13-36L0-14Z", p.NIGHT.shade)
    guard = p.small("M-20-36Q-40-34-42-14L-35-18-31-12Q-22-20-20-36Z", fitting) if level > 3 else ""
    fur = p.cloud([(-24, -32, 9), (-15, -33, 8), (-9, -26, 7)], p.SNOW, 3.5) if level == 7 else ""
    body = shirt + p.solid(vest, hide, lacing + detail + baldric) + belt(15, 26, p.DARK_LEATHER, fitting)
    return crest(level) + body + p.paired(guard + fur) + emblem(level, -6, 9, p.GOLD if level == 10 else fitting)


def sprites():
    for armour_type, drawing in enumerate((robe, plate, leather)):
        for level in range(1, 11):
            yield item(f"Sprites/EquipImage/armor{armour_type}_{level}", graded(level, drawing(level)))
