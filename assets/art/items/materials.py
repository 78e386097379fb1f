"""Forge materials, medals and summon stones."""

from art import draw
from art.interface.valuables import wake_stone
from art.items.cell import EMBLEMS, graded, item, radiant, shine
from art.knights import pen as p
from art.knights.weapons import GRADES
from data.materials import SEALED_STONE_NUMERALS, TIERS, material_id

HIGH_TIERS = tuple(grade.metal for grade in GRADES[4:])
BARKS = (p.PALE_WOOD, p.LEATHER, p.tone("#b0503c"), p.tone("#6f7689"), *HIGH_TIERS)
METALS = (p.tone("#b9b394"), p.tone("#7d8596"), p.BRONZE, p.STEEL, *HIGH_TIERS)
MINERALS = (p.DARK_IRON, p.tone("#c2a9a0"), p.FLAME, p.BLUE, *HIGH_TIERS)
MAGICS = (p.tone("#9b93b3"), p.tone("#d6dff5"), p.PINK, p.TEAL, *HIGH_TIERS)

MEDALS = ((p.BRONZE, p.DARK_IRON), (p.STEEL, p.GREEN), (p.GOLD, p.BLUE), (p.TEAL, p.PURPLE))
SEALS = (p.LEAF, p.GREEN, p.TEAL, p.ICE, p.BLUE, p.VIOLET, p.PURPLE, p.PINK, p.RED, p.ORANGE, p.GOLD)
SUMMONS = (
    (p.RED, "broadsword"),
    (p.ORANGE, "fox-head"),
    (p.GOLD, "sun"),
    (p.TEAL, "bow-arrow"),
    (p.PURPLE, "pointy-hat"),
)

# Gem cuts from tier 4 up: (outline, the table facet).
BRILLIANT = "M-20-28H20L39-7 0 38-39-7Z", "M-11-28H11L17-7 0 38-17-7Z"
EMERALD = "M-16-38H16L30-24V24L16 38H-16L-30 24V-24Z", "M-9-24H9L16-17V17L9 24H-9L-16 17V-17Z"
TRILLION = "M-7-36H7L40 22 33 34H-33L-40 22Z", "M0-15 20 21H-20Z"
CLUSTER = "M0-42 15-24 14-4 32-20 40 2 22 38H-22L-40 6-34-14-14-2-15-24Z", "M0-42 15-24 11 38H-11L-15-24Z"
CUTS = (TRILLION, EMERALD, TRILLION, CLUSTER, CLUSTER, EMERALD, BRILLIANT)


def log(bark):
    grain = p.line("M-6-8H20M4 3H32M-4 11H12", bark.shade, 2.5)
    trunk = p.solid("M-26-18H30Q42 0 30 18H-26Z", bark, grain, depth=3)
    rings = p.line(p.oval(-26, 0, 6, 10), bark.shade, 2) + p.flat(p.oval(-26, 0, 2, 3), bark.shade)
    return trunk + p.inked(p.oval(-26, 0, 12, 18), p.mix(bark.light, p.LINEN.base), 4) + rings


def timber(tier):
    bark = BARKS[tier - 1]
    foliage = p.LEAF if tier in (1, 2, 3, 4, 5, 10) else bark
    sprig = p.cord("M8-14 12-22", bark.shade, 4) + p.leaf(12, -21, 50, foliage, 0.75)
    second_leaf = p.leaf(12, -21, -25, foliage, 0.7) if tier > 4 else ""
    return p.placed(sprig + second_leaf + log(bark), 0, 8, -24)


def bar(metal, mark):
    end = p.inked("M-33-4-14 6-16 30-41 16Z", metal.shade, 4)
    side = p.inked("M-14 6 35-14 42 6-16 30Z", metal.base, 4)
    return end + side + p.inked("M-33-4 16-23 35-14-14 6Z", metal.light, 4) + shine("M18 2 30-3") + mark


def ingot(tier):
    metal = METALS[tier - 1]
    stamp = p.flat(EMBLEMS[tier](1, 11, 7), metal.shade) if tier in EMBLEMS else ""
    return p.placed(bar(metal, stamp), y=-2)


def rock(colours, detail=""):
    top = p.flat("M-14-32 18-28 30-10 2-4-24-10Z", colours.light, 0.6)
    return p.solid("M-14-32 18-28 37-2 32 26 2 35-30 28-38 0Z", colours, top + detail)


def mineral(tier):
    colours = MINERALS[tier - 1]
    if tier == 1:
        return p.solid(
            "M8-38 30-4 26 26-6 37-32 18-20-16Z", colours, p.line("M8-38 2 2-6 37M2 2 30-4M2 2-32 18", colours.light, 2)
        )
    if tier == 2:
        return rock(colours, "".join(p.flat(p.oval(x, y, 2.5), colours.shade) for x, y in p.ring_of(4, 12, 15, 5)))
    if tier == 3:
        seed = p.placed(p.flat(p.oval(0, 0, 5, 9), p.LEATHER.base), 0, 10, 30)
        return p.solid(
            "M6-35Q34-26 33 8Q28 38-4 36Q-36 30-31 0Q-22-34 6-35Z", colours, seed + shine("M10-24Q22-18 23-4")
        )
    outline, table = CUTS[tier - 4]
    facets = p.flat(table, colours.light) + p.line(table, colours.shade, 2)
    girdle = p.line("M-39-7H39", colours.shade, 2) if CUTS[tier - 4] is BRILLIANT else ""
    return p.solid(outline, colours, facets + girdle + p.sparkle(8, -14, 9))


def fragment(tier):
    colours = MAGICS[tier - 1]
    if tier <= 5:
        sliver = p.solid("M4-42 19-6 2 40-17 6Z", colours, p.flat("M4-42 19-6 3 4Z", colours.light), depth=5)
        chips = p.small("M-30-22-22-10-30 2-37-10Z", colours) + p.small("M30 8 37 20 28 32 23 20Z", colours)
        return p.glow(0, 0, 40, colours.light) + p.placed(sliver, turn=14) + chips
    sign = EMBLEMS[tier](0, 0, 18)
    return p.solid(
        "M-18-38H20L32-24 30 28 16 39H-20L-32 26-30-24Z", p.DARK_IRON, p.glow(0, 0, 30, colours.base)
    ) + p.inked(sign, colours.base)


def medal(stars):
    metal, ribbon = MEDALS[stars - 1]
    tails = p.paired(p.small("M-30-43H-10L10-8-8-2Z", ribbon, p.line("M-20-43 1-5", ribbon.light, 4)))
    places = [(0, 15)] if stars == 1 else p.ring_of(0, 15, 11, stars, 0 if stars == 2 else -90)
    marks = "".join(p.inked(p.star(x, y, 15 if stars == 1 else 9), p.LINEN.base, 2) for x, y in places)
    return tails + p.solid(p.oval(0, 14, 29), metal, depth=5) + marks


def sealed_stone(index):
    """One pip for each awakening stone that it holds."""
    seal = SEALS[index]
    pips = "".join(p.inked(p.oval(x, y, 4.2), seal.light, 2) for x, y in p.ring_of(0, 0, 25, index + 1))
    return p.solid(p.star(0, 0, 41, 4, 0.97), p.IRON, depth=5) + pips + p.gem(0, 0, 14, seal)


def summon_stone(colours, symbol):
    egg = "M0-41C26-41 36 0 33 14C30 46-30 46-33 14C-36 0-26-41 0-41Z"
    return radiant(
        colours.light, p.solid(egg, colours, shine("M12-30Q21-22 23-12")) + draw.silhouette(symbol, 0, 5, 42)
    )


def material_pictures():
    drawings = {"wood": timber, "steel": ingot, "stone": mineral, "magicFragment": fragment}
    for family, drawing in drawings.items():
        for tier in TIERS:
            yield material_id(family, tier), graded(tier, drawing(tier))
    for stars in range(1, len(MEDALS) + 1):
        yield 10020 + stars, medal(stars)
    for index in range(len(SEALED_STONE_NUMERALS)):
        yield 10025 + index, sealed_stone(index)
    for index, look in enumerate(SUMMONS):
        yield 10068 + index, summon_stone(*look)
    yield 10073, radiant(p.FLAME.light, wake_stone())


def sprites():
    for number, body in material_pictures():
        yield item(f"Sprites/Material_assets/material{number}", body)
