"""Potions. Colour and sign tell the effect, and the bottle tells the level."""

from typing import NamedTuple

from art import draw
from art.items.cell import crescent, item, radiant, shine
from art.knights import pen as p
from data import potions

GLASS = p.tone("#e4f3fb", "#b4c8e4")


class Bottle(NamedTuple):
    shape: str
    mouth: int
    surface: int
    middle: int


BOTTLES = {
    1: Bottle("M-8-24H8V-14Q17-11 17-2V30Q17 38 9 38H-9Q-17 38-17 30V-2Q-17-11-8-14Z", -24, 0, 18),
    2: Bottle("M-8-28H8V-10L28 29Q31 40 20 40H-20Q-31 40-28 29L-8-10Z", -28, 2, 23),
    3: Bottle("M-8-28H8V-15A28 28 0 1 1-8-15Z", -28, -3, 16),
    4: Bottle("M-9-28H9V-20L30-10V30L20 41H-20L-30 30V-10L-9-20Z", -28, -8, 16),
    5: Bottle("M-8-28H8V-20Q38-22 36 2Q32 24 12 35L18 42H-18L-12 35Q-32 24-36 2Q-38-22-8-20Z", -28, -10, 10),
}
JUG = Bottle("M-14-28H14V-18Q30-10 28 12Q27 30 19 41H-19Q-27 30-28 12Q-30-10-14-18Z", -28, -12, 13)
INKWELL = Bottle("M-12-6H12V2Q32 6 32 26V41H-32V26Q-32 6-12 2Z", -6, 10, 26)

# Effect: (colour, sign from the icon set).
LOOKS = {
    potions.HEAL: (p.RED, "health-normal"),
    potions.MANA: (p.BLUE, "water-drop"),
    potions.TONIC: (p.VIOLET, "heart-drop"),
    potions.ELIXIR: (p.PINK, None),
    potions.REGROWTH: (p.LEAF, "sprout"),
    potions.CLARITY: (p.TEAL, "swirl-string"),
    potions.REVIVE: (p.GOLD, "feathered-wing"),
    potions.MIGHT: (p.ORANGE, "biceps"),
    potions.GUARD: (p.IRON, "shield"),
    potions.STORM: (p.NAVY, "power-lightning"),
    potions.VENOM: (p.GREEN, "death-skull"),
    potions.MIASMA: (p.tone("#8d9a2f"), "poison-cloud"),
    potions.SMOKE: (p.NIGHT, "sight-disabled"),
    potions.MARTYR: (p.PURPLE, "death-skull"),
    potions.FRENZY: (p.WINE, "claw-slashes"),
    potions.VIGOUR: (p.RED, "hearts"),
    potions.BRAWN: (p.ORANGE, "fist"),
    potions.SPIRIT: (p.BLUE, "water-drop"),
    potions.SORCERY: (p.PURPLE, "polar-star"),
}
PERMANENT_IDS = range(10078, 10090)
MEAD_ID = 10068
INKS = {2: p.GREEN, 4: p.BLUE, 5: p.PURPLE}
BOMB_SHELLS = {2: p.BRONZE, 4: p.DARK_IRON, 5: p.RED}


def sign(name, y, size):
    shape = p.inked(crescent(0, y, size * 0.42), p.LINEN.base, 3)
    return draw.silhouette(name, 0, y, size, p.LINEN.base, 2) if name else shape


def filled(bottle, colours):
    waves = f"M-48 {bottle.surface}q12-5 24 0t24 0t24 0t24 0V48H-48Z"
    liquid = p.solid(waves, colours, p.flat(p.oval(-44, 20, 26, 44), colours.shade), width=0, depth=0)
    return p.solid(bottle.shape, GLASS, liquid + p.line(waves, colours.light, 3), depth=4)


def stoppered(bottle, colours, symbol, precious):
    top = bottle.mouth
    cork = p.small(p.diamond(0, top - 8, 9, 9), colours) if precious else p.small(p.box(-7, top - 14, 14, 14), p.WOOD)
    lip = p.small(p.box(-14, top - 3, 28, 8, 4), p.GOLD if precious else GLASS)
    return cork + filled(bottle, colours) + lip + sign(symbol, bottle.middle, 22 if bottle is BOTTLES[1] else 28)


def fuse(path, x, y):
    return p.cord(path, p.STRAW.base, 2) + p.inked(p.star(x, y, 11, 7), p.FLAME.base, 2.5)


def bomb(level):
    if level == 1:
        stripes = p.line("M-14-10H14M-14 26H14", p.GOLD.base, 6)
        return p.placed(fuse("M0-20V-32", 0, -34) + p.solid(p.box(-12, -20, 24, 58, 4), p.RED, stripes), turn=25)
    shell = p.solid(p.oval(-4, 12, 30), BOMB_SHELLS[level], shine("M8-8Q17-2 19 8"))
    neck = p.placed(p.small(p.box(-9, -7, 18, 14), p.GOLD if level == 5 else p.IRON), 12, -17, 30)
    symbol = {4: "power-lightning", 5: "small-fire"}.get(level)
    return fuse("M14-20Q20-36 31-33", 33, -34) + neck + shell + (p.placed(sign(symbol, 13, 32), -4) if symbol else "")


def crystal(colours, symbol, grade):
    """A permanent potion: a cut crystal that gains a mount and then wings."""
    facets = p.flat("M0-40 26-16 16-12 0-26Z", colours.light) + p.flat("M-26 16 0 42V28L-16 12Z", colours.shade)
    stone = p.solid("M0-40 26-16V16L0 42-26 16V-16Z", colours, facets, depth=5) + sign(symbol, 1, 30)
    mount = p.paired(p.small("M0 44-30 18V4L-22 14 0 33Z", p.GOLD)) if grade > 0 else ""
    wings = p.paired(p.wing(-17, 2, p.SNOW, 0.48)) if grade > 1 else ""
    return wings + p.placed(stone + mount, scale=1 if grade else 0.8)


def ink(level):
    vane = p.solid(
        "M0 0Q-4-34 34-44Q32-14 0 0Z", p.GOLD if level == 5 else p.SNOW, p.line("M0 0 22-30", width=2), depth=4
    )
    lip = p.small(p.box(-16, -9, 32, 9, 4), p.GOLD if level > 2 else GLASS)
    return vane + filled(INKWELL, INKS[level]) + lip + p.inked(p.star(0, 27, 10), p.LINEN.base, 2.5)


def picture(potion):
    if potion.effect is potions.BOMB:
        return bomb(potion.level)
    if potion.effect is potions.LEARNING:
        return ink(potion.level)
    if potion.id == MEAD_ID:
        return p.cord("M22-10Q46-8 26 22", GLASS.base, 4) + stoppered(JUG, p.FLAME, "crown", True)
    colours, symbol = LOOKS[potion.effect]
    if potion.id in PERMANENT_IDS:
        return crystal(colours, symbol, PERMANENT_IDS.index(potion.id) % 3)
    return stoppered(BOTTLES[potion.level], colours, symbol, potion.rarity > 3)


def sprites():
    for potion in potions.POTIONS:
        body = picture(potion)
        yield item(
            f"Sprites/PotionImage/potion{potion.id}", radiant(p.GOLD.light, body) if potion.rarity == 5 else body
        )
