"""Pictures for the kingdom's panels: buildings, jobs and mines, and the kingdom card's seals."""

import random

from art.scenery import buildings
from art.scenery.brush import (
    BLUE, CREAM, DUSK, EMBER, GOLD, GRASS, ICE, LAMP, LEAF, MAGIC, PINE, RED, ROCK, ROSE, SAND, STEEL, STONE, TEAL,
    TIMBER, VIOLET, WHITE, WOOD, at, box, dark, disc, drawing, glow, mirrored, oval, pale, picture, rectangle, right_of,
    rod, row, shape, solid, star, stroke,
)
from art.scenery.masonry import (
    archway, awning, barrel, battlement, coin_heap, column, cottage, crate, crown, door, emblem, framed, logs,
    mine_cart, pennant, roof, steps, turret, wall, window,
)
from art.scenery.nature import (
    DAY, MIDNIGHT, SUNSET, boulder, bush, crystals, flame, ground_shadow, hills, mountain, oak, outcrop, pine, sky,
    sparkle,
)

COPPER = "#e0803f"


@drawing
def town_wall():
    yield battlement(200, 110) + mirrored(at(88, 2, battlement(64, 156, STONE, 3) + at(0, -76, window(), 0.8)))
    yield door(54, 70)


@drawing
def garden():
    fountain = (
        column(56, STONE, 20)
        + rod("M0-70q-6-36-26-28t-10 28M0-70q6-36 26-28t10 28", ICE, 4)
        + shape("M-48-70q6 22 48 22t48-22Z", STONE)
    )
    yield at(-56, -16, oak(ROSE), 0.95) + at(60, -20, oak(LEAF, RED), 0.75) + at(0, -4, fountain)
    yield mirrored(at(80, 4, bush(LEAF, LAMP), 0.85))


@drawing
def congress_hall():
    yield at(0, -172, pennant(RED), 0.8) + solid("M-56-116q0-60 56-60t56 60Z", BLUE, right_of(20)) + wall(210, 108)
    yield box(-116, -122, 232, 18, STONE, 3) + door(42, 70)
    yield row(column(104, WHITE, 20), (-88, 0), (-50, 0), (50, 0), (88, 0))


@drawing
def stable():
    horse = at(0, -34, emblem("horse-head", 64, CREAM))
    barn = solid(
        "M-90 0v-100L0-160l90 60V0Z", RED, right_of(56), stroke("M-66-160V0M-42-160V0M42-160V0M66-160V0", dark(RED), 3)
    )
    yield barn + box(-38, -76, 76, 76, dark(TIMBER, 0.5)) + horse + rod("M-102-94L0-164L102-94", CREAM, 10)
    yield disc(0, -112, 14, LAMP) + mirrored(box(70, -30, 48, 32, LAMP, 8))


@drawing
def store_room():
    shed = solid(
        rectangle(-76, -110, 152, 110), WOOD, right_of(44), stroke("M-80-28H80M-80-56H80M-80-84H80", TIMBER, 3)
    )
    yield shed + door(50, 74, TIMBER) + at(0, -106, roof(96, 50, LEAF)) + row(crate(), (-86, 4), (-82, -46, 0.8))
    yield at(88, 4, barrel())


@drawing
def mage_hall():
    yield at(-52, 0, turret(48, 96, VIOLET, flag=None))
    yield at(14, 0, turret(84, 124, VIOLET, light=ICE, flag=None) + door(34, 40, VIOLET))
    yield at(82, 0, crystals(MAGIC), 0.5) + row(sparkle(LAMP, 12), (70, -170), (-50, -190))


@drawing
def theater():
    yield box(-96, -140, 192, 120, DUSK) + glow(0, -70, 70, LAMP) + at(0, -74, emblem("drama-masks", 76, CREAM))
    yield mirrored(
        solid("M96-140H24q10 60 56 80l-8 40h24Z", RED, None, stroke("M50-140q6 50 34 78M74-140l12 70", dark(RED), 3))
    )
    yield box(-112, -24, 224, 24, WOOD, 3) + at(0, -140, awning(114, VIOLET)) + at(0, -188, shape(star(22), GOLD))


def tavern():
    return cottage(TEAL, "beer-stein") + mirrored(at(92, 6, barrel(), 0.8))


def residence():
    return at(-74, 0, turret(60, 130, BLUE, flag=None)) + at(26, 0, cottage(BLUE, "visored-helm"), 0.9)


@drawing
def restaurant():
    table = rod("M0-4v-24", TIMBER, 6) + box(-30, -36, 60, 12, CREAM, 4) + shape("M-16-36a16 16 0 0 1 32 0Z", STEEL, 3)
    yield cottage(EMBER, "chicken-oven") + at(0, -74, awning(96, LEAF)) + mirrored(at(84, 12, table))


@drawing
def altar():
    yield at(0, -28, archway(110, 160, STONE, glow(0, -70, 110, ICE, 1))) + steps(220, ROCK, 2)
    yield at(0, -28, wall(84, 44, STONE) + box(-54, -56, 108, 14, GOLD, 4)) + at(0, -86, flame(BLUE, ICE), 0.7)


BUILDINGS = (town_wall, garden, congress_hall, residence, restaurant, altar, stable, store_room, mage_hall, theater)


def stump():
    axe = rod("M4-44l36-56", WOOD, 6) + shape("M-16-62l30 6l8 22q-26 4-38-28Z", STEEL)
    return solid("M-40 0q10-14 8-40h64q-2 26 8 40Z", TIMBER, right_of(14)) + oval(0, -40, 32, 10, "#e9c286") + axe


def ore(colour):
    return row(boulder(colour), (-20, 0, 0.5), (22, 0, 0.5), (0, -12, 0.56))


def timber_yard():
    return at(-60, -14, pine(), 1.1) + at(20, -24, pine(), 0.85) + at(60, 0, logs()) + at(-40, 6, stump(), 0.8)


@drawing
def quarry():
    blocks = row(box(-24, -32, 48, 32, STONE, 3), (-76, 4), (-28, 4), (-52, -28))
    yield at(0, -6, outcrop(), 0.92) + blocks
    yield at(66, 6, rod("M0-4l-14-84", WOOD, 6) + shape("M-58-66q36-44 86-16q-46-8-86 16Z", STEEL))


@drawing
def copper_mine():
    yield outcrop("#8f6a62") + row(disc(0, 0, 7, COPPER, 3), (-84, -56), (-30, -124), (56, -104))
    yield at(-16, 0, buildings.mine_mouth()) + at(68, 10, mine_cart(ore(COPPER)), 0.75)


def clearing():
    broom = rod("M0-40l24-100", WOOD, 5) + shape("M-10-46l22 6L14 4l-48-12Z", LAMP)
    return at(-50, -6, oak(EMBER)) + at(40, 4, bush(GOLD, RED), 0.8) + at(86, 4, broom)


def job_card(colours, ground, subject):
    """The subject stands on the left; the rest stays quiet, for the card's texts and buttons."""
    backdrop = (
        sky(colours, 80, top=-100)
        + row(mountain(pale(colours[0], 0.45), None), (-60, 70, 0.4), (170, 70, 0.5))
        + hills(56, ground, 4, 14)
    )
    return framed(620, 190, backdrop + at(-200, 76, subject, 0.72))


@drawing
def seal(seed, colour):
    """An ornament of mirrored tiles around a crown. It encodes nothing."""
    dice = random.Random(seed)
    tiles = "".join(
        box(x, y, 12, 12, colour, 3, 0) for x in range(1, 70, 14) for y in range(-69, 70, 14) if dice.random() < 0.55
    )
    yield box(-78, -78, 156, 156, CREAM, 12) + mirrored(tiles) + disc(0, 0, 32, CREAM, 3) + at(0, 14, crown(), 0.36)


def sprites():
    for index, draw in enumerate(BUILDINGS):
        yield picture(f"Kingdom/building/{index}", 260, 260, ground_shadow(124) + draw(), 24)
    yield picture("Kingdom/castle", 260, 260, ground_shadow(100) + at(0, 4, buildings.castle(), 0.44), 24)
    jobs = (
        (DAY, GRASS, clearing()),
        (DAY, LEAF, timber_yard()),
        (DAY, SAND, quarry()),
        (SUNSET, "#b08868", copper_mine()),
        (MIDNIGHT, PINE, tavern()),
        (SUNSET, GRASS, at(0, 0, buildings.city(), 0.78) + at(120, 8, coin_heap(), 0.8)),
    )
    for index, job in enumerate(jobs):
        yield picture(f"Kingdom/job/{index}", 620, 190, job_card(*job))
    for index, draw in enumerate((timber_yard, quarry, copper_mine)):
        yield picture(f"Kingdom/mine/{index}", 260, 260, ground_shadow(124) + draw(), 24)
    for index, colour in enumerate((DUSK, dark(RED))):
        yield picture(f"Kingdom/code/{index}", 164, 164, seal(index, colour))
