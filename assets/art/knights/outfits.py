"""Bodies: a cut of clothing in a main and a trim tone, with a cape or wings behind it."""

from typing import NamedTuple

from art.knights import pen as p

SHORT = "M-25-80H27Q33-50 34-20Q2-10-32-20Q-31-50-25-80Z"
LONG = "M-24-80H26Q32-44 40-12Q2-2-38-12Q-30-44-24-80Z"
PETALS = "M-24-80H26Q30-50 42-20L26-24 20-10 4-20-10-9-20-22-40-18Q-28-50-24-80Z"


def _belt(colours=p.DARK_LEATHER):
    return p.inked("M-40-42H40V-32H-40Z", colours.base, 2.5) + p.inked(p.box(0, -44, 14, 14), p.GOLD.base, 2.5)


def _sleeves(colours):
    """The arms, far and near; they end under the gloves."""
    far = p.small("M22-72Q40-68 48-52L38-42Q26-48 20-58Z", colours)
    near = p.small("M-18-72Q-36-72-39-48L-24-42Q-14-56-18-72Z", colours)
    return far, near


def _dressed(shape, colours, detail, sleeves=None, over=""):
    far, near = _sleeves(sleeves or colours)
    return far + p.solid(shape, colours, detail, width=5, depth=11) + near + over


def _pauldrons(metal, trim):
    rim = p.line("M-44-57Q-28-52-12-62", trim.base, 7)
    return p.small("M26-76Q46-78 46-58Q34-56 26-64Z", metal) + p.small(
        "M-43-56Q-46-80-24-78Q-12-74-13-61Q-26-52-43-56Z", metal, rim
    )


def _hem(trim, y):
    return p.line(f"M-40 {y}Q2 {y + 10} 42 {y}", trim.base, 6)


def plate(c, trim):
    plates = p.line("M7-72V-44M-8-32-10-14M20-32 22-14", c.shade, 2.5) + p.line("M16-64Q23-60 23-51", p.WHITE, 3.5, 0.8)
    return _dressed(SHORT, c, plates + _belt(trim), over=_pauldrons(c, trim))


def tabard(c, trim):
    cloth = p.inked("M-11-80H25V-8H-11Z", c.base, 2.5) + p.line("M7-66V-48M-1-59H15", trim.base, 4.5)
    return _dressed(SHORT, p.IRON, cloth + _belt(), over=_pauldrons(p.STEEL, trim))


def scale_mail(c, trim):
    rows = "".join(f"M{-36 + 6 * (row % 2)} {-66 + 9 * row}" + "q6 10 12 0" * 6 for row in range(6))
    return _dressed(SHORT, c, p.line(rows, p.INK, 1.8, 0.5) + _belt(trim), trim)


def tunic(c, trim):
    collar = p.inked("M-10-74 7-54 24-74Z", trim.base, 2.5)
    return _dressed(SHORT, c, collar + _hem(trim, -23) + _belt())


def jerkin(c, trim):
    laces = p.inked("M-2-80H16L12-40H2Z", trim.base, 2.5) + p.line("M1-64 13-57 2-51 12-45", width=2)
    pouch = p.small(p.box(16, -36, 17, 17, 5), p.PALE_WOOD, p.line("M16-29H33", width=2))
    return _dressed(SHORT, c, laces + _belt(), trim, pouch)


def robe(c, trim):
    return _dressed(LONG, c, p.line("M7-72V-12", trim.base, 6) + _hem(trim, -18), over=p.gem(7, -60, 5.5, trim))


def vestment(c, trim):
    stole = p.inked("M-12-80H-1L-3-22H-15ZM14-80H25L28-22H16Z", trim.base, 2.2)
    return _dressed(LONG, c, _hem(p.GOLD, -16) + stole + p.sparkle(-9, -31, 5) + p.sparkle(22, -31, 5))


def coat(c, trim):
    waistcoat = p.inked("M-6-80H20L16-42 24-6H-10L-2-42Z", trim.base, 2.5)
    buttons = "".join(p.flat(p.oval(7, y, 2.4), p.GOLD.base) for y in (-46, -36, -26))
    return _dressed(LONG, c, waistcoat + buttons, over=p.inked("M-2-72H16L13-60 7-54 1-60Z", p.WHITE, 2.5))


def furs(c, trim):
    ruff = p.cloud([(x, -68 + (30 - abs(x - 2)) * 0.15, 11) for x in range(-30, 40, 13)], trim, 4)
    return _dressed(PETALS, c, p.line("M-22-64 28-36", p.DARK_LEATHER.base, 7) + _belt(), over=ruff)


def wrap(c, trim):
    lapels = p.line("M-10-74 8-52M24-74-2-42", p.LINEN.base, 6) + p.inked("M-40-45H40V-31H-40Z", trim.base, 2.5)
    return _dressed(LONG, c, lapels, over=p.small("M12-38 24-16 14-14 10-28 4-14-4-18Z", trim))


def leaves(c, trim):
    bodice = p.inked("M-34-80H36L34-46 20-36 7-46-8-34-20-46-34-40Z", trim.base, 2.5)
    return _dressed(
        PETALS, c, p.line("M-12-34-10-14M18-34 20-16", c.shade, 2.5) + bodice, trim, p.flower(7, -57, p.SNOW, 4)
    )


def cape(c):
    folds = p.line("M-34-60Q-44-40-46-18", c.shade, 3)
    return p.solid("M-20-78Q-48-66-62-18Q-50-8-40-14Q-32-8-22-18Z", c, folds, depth=5)


def bat_cape(c):
    web = "M-18-76Q-52-92-80-58Q-68-52-70-34Q-56-38-50-16Q-38-26-22-16Z"
    ribs = p.line("M-24-70Q-52-60-68-36M-24-66Q-42-46-50-18", p.NIGHT.shade, 2.5)
    return p.small("M24-76Q48-80 62-60Q52-54 54-34Q42-36 32-20Z", c) + p.solid(web, c, ribs, depth=5)


def fairy_wings(c):
    upper = p.small("M-22-58C-36-96-78-108-86-92S-60-50-22-58Z", c, p.flat(p.oval(-68, -86, 7, 5), p.WHITE, 0.8))
    return p.small("M-22-56C-54-62-76-40-68-28S-30-32-22-56Z", c, p.flat(p.oval(-56, -39, 4), p.WHITE, 0.8)) + upper


def angel_wings(c):
    return p.wing(26, -58, c, 0.8, 128) + p.wing(-22, -48, c, 1.22, -4)


class Outfit(NamedTuple):
    cut: object
    colour: p.Tone
    trim: p.Tone
    back: object = None
    back_colour: p.Tone = p.RED

    def draw(self):
        return (self.back(self.back_colour) if self.back else "") + self.cut(self.colour, self.trim)


SHARED = [
    Outfit(plate, p.STEEL, p.BLUE, cape, p.RED),
    Outfit(tunic, p.GREEN, p.STRAW),
    Outfit(robe, p.PURPLE, p.GOLD),
    Outfit(jerkin, p.LEATHER, p.LINEN),
    Outfit(tabard, p.BLUE, p.GOLD),
    Outfit(vestment, p.LINEN, p.RED),
    Outfit(coat, p.RED, p.NIGHT),
    Outfit(furs, p.LEATHER, p.LINEN),
    Outfit(wrap, p.NAVY, p.RED),
    Outfit(scale_mail, p.BRONZE, p.WINE),
    Outfit(plate, p.DARK_IRON, p.RED, cape, p.WINE),
    Outfit(tunic, p.BLUE, p.LINEN, cape, p.GOLD),
    Outfit(robe, p.TEAL, p.LINEN),
    Outfit(jerkin, p.GREEN, p.STRAW, cape, p.LEATHER),
    Outfit(tabard, p.LINEN, p.RED, cape, p.LINEN),
    Outfit(vestment, p.SKY, p.NAVY),
    Outfit(coat, p.NAVY, p.LINEN),
    Outfit(furs, p.BLUE, p.SNOW),
    Outfit(wrap, p.PINK, p.PURPLE),
    Outfit(scale_mail, p.TEAL, p.LEATHER, cape, p.NAVY),
    Outfit(plate, p.GOLD, p.RED, cape, p.BLUE),
    Outfit(tunic, p.RED, p.GOLD),
    Outfit(robe, p.WINE, p.GOLD, cape, p.NIGHT),
    Outfit(jerkin, p.NIGHT, p.RED),
    Outfit(tabard, p.RED, p.LINEN),
    Outfit(vestment, p.NIGHT, p.VIOLET),
    Outfit(coat, p.GREEN, p.STRAW),
    Outfit(tunic, p.ORANGE, p.LINEN, cape, p.GREEN),
    Outfit(wrap, p.ORANGE, p.NIGHT),
    Outfit(scale_mail, p.STEEL, p.PURPLE, cape, p.PURPLE),
]

THIEF = [
    Outfit(cut, colour, trim, bat_cape, lining)
    for cut, colour, trim, lining in [
        (coat, p.NIGHT, p.RED, p.RED),
        (jerkin, p.NIGHT, p.WINE, p.PURPLE),
        (coat, p.WINE, p.NIGHT, p.NIGHT),
        (wrap, p.NIGHT, p.VIOLET, p.WINE),
        (coat, p.PURPLE, p.LINEN, p.NIGHT),
        (tunic, p.DARK_IRON, p.RED, p.WINE),
        (coat, p.NAVY, p.WINE, p.RED),
        (jerkin, p.WINE, p.LINEN, p.NAVY),
        (furs, p.NIGHT, p.SILVER, p.PURPLE),
        (coat, p.SILVER, p.WINE, p.RED),
    ]
]

ELF = [
    Outfit(leaves, colour, trim, fairy_wings, wings)
    for colour, trim, wings in [
        (p.LEAF, p.GREEN, p.ICE),
        (p.PINK, p.LEAF, p.SILVER),
        (p.TEAL, p.LINEN, p.STRAW),
        (p.ORANGE, p.LEATHER, p.BLOND),
        (p.VIOLET, p.NAVY, p.ICE),
        (p.SNOW, p.SKY, p.PINK),
        (p.GREEN, p.GOLD, p.LEAF),
        (p.RED, p.GREEN, p.STRAW),
        (p.SKY, p.PURPLE, p.VIOLET),
    ]
]

ANGEL = [
    Outfit(cut, colour, trim, angel_wings, feathers)
    for cut, colour, trim, feathers in [
        (robe, p.SNOW, p.GOLD, p.SNOW),
        (vestment, p.SNOW, p.SKY, p.SNOW),
        (plate, p.GOLD, p.SNOW, p.SNOW),
        (wrap, p.SKY, p.GOLD, p.SNOW),
        (robe, p.PINK, p.SNOW, p.LINEN),
        (plate, p.STEEL, p.GOLD, p.ICE),
        (vestment, p.LINEN, p.GOLD, p.BLOND),
        (tunic, p.SNOW, p.BLUE, p.SNOW),
        (wrap, p.SNOW, p.VIOLET, p.SILVER),
        (robe, p.NAVY, p.GOLD, p.SNOW),
    ]
]


def glove(colours=p.LINEN):
    """A fist, around (0, 0)."""
    return p.solid(p.oval(0, 0, 9.5), colours, width=4, depth=3)


def boot(colours=p.DARK_LEATHER):
    """A boot whose sole is at (0, 0)."""
    cuff = p.line("M-12-17H12", colours.light, 4, 0.6)
    return p.solid("M-10-28H8V-13Q15-11 15-4Q15-1 11-1H-7Q-10-1-10-5Z", colours, cuff, depth=4)
