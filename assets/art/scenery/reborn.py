"""The reborn store's rides, tools and statues, and the temples' icons."""

from art.draw import silhouette
from art.scenery import buildings
from art.scenery.brush import (
    BLUE, CREAM, EMBER, GOLD, GRASS, ICE, INK, LAMP, RED, ROCK, ROSE, SAND, STEEL, STONE, TEAL, TIMBER, VIOLET, WHITE,
    WOOD, at, box, dark, disc, drawing, fade, glow, mirrored, oval, pale, picture, rays, rectangle, right_of, rod, row,
    shape, solid, star, stroke,
)
from art.scenery.masonry import anvil, coin_heap, column, crown, steps, sword
from art.scenery.nature import flame, ground_shadow

MARBLE = "#f2eef2"
SMALL_STATUES = (
    "wolf-head",
    "owl",
    "lion",
    "stag-head",
    "eagle-head",
    "bear-head",
    "unicorn",
    "griffin-symbol",
    "dragon-head",
)
TEMPLES = (
    ("wingfoot", TEAL),
    ("sword-wound", EMBER),
    ("bullseye", GOLD),
    ("hearts", RED),
    ("biceps", BLUE),
    ("crystal-ball", VIOLET),
)


def wing(colour):
    return solid("M0 0q-4-60-74-76q-8 20 8 30q-14 10 4 24q-4 16 20 16q14 14 42 6Z", colour, "M-90-50L0-6v30h-90Z")


@drawing
def mount(coat, mane, head, tail, wings=""):
    """A plump steed facing right."""
    leg = "M-9-40v34q0 6 6 6h14v-40Z"
    yield tail + row(shape(leg, dark(coat)), (-20, -2), (36, -2))
    yield row(shape(leg, coat) + box(-9, -10, 20, 10, dark(mane), 3, 3), (-38, 0), (18, 0))
    yield solid("M-56-56q0-30 36-30h34l8-30h36l-4 56q0 34-40 34h-40q-30 0-30-30Z", coat, rectangle(-60, -42, 130, 30))
    yield shape("M-28-88h40v26q0 10-20 10t-20-10Z", RED) + stroke("M-24-64q16 10 32 0", GOLD, 3) + at(-10, -76, wings)
    yield at(44, -120, head)
    yield oval(52, -124, 4.5, 6, INK, 0) + disc(53.5, -126, 1.8, WHITE, 0)


def pony():
    mane = shape("M10-28q-40-10-42 30q-10 16-4 34q22-8 22-40q14-4 24-24Z", TIMBER)
    head = (
        shape("M-8-22l2-22l16 18Z", WOOD)
        + solid("M-22-2q2-28 28-24q18 2 36 26q6 24-20 24q-44 0-44-26Z", WOOD, None, oval(38, 12, 18, 20, SAND, 0))
        + mane
        + disc(34, 6, 2.5, INK, 0)
    )
    return mount(WOOD, TIMBER, head, shape("M-52-70q-36-6-32 46q26-6 32-30Z", TIMBER))


def griffin():
    head = shape("M-10-20l-22-18l4 24l-12 4l14 12l-8 22l20-4l12 14l12-16q24-4 22-26t-42-12Z", WHITE) + shape(
        "M24-12q28 0 24 28q-10-10-26-6Z", GOLD
    )
    return mount(
        "#e0a850", GOLD, head, rod("M-52-60q-30 4-28-26", "#e0a850", 5) + disc(-80, -92, 9, TIMBER), wing(WHITE)
    )


def dragon():
    horns = row(shape("M-6-20q-6-18-20-24q24-2 32 20Z", CREAM), (-6, 2), (10, 0))
    head = (
        horns
        + shape("M-24 0q0-28 28-26q14 0 22 14q24 0 22 18q-2 20-38 18q-34 0-34-24Z", TEAL)
        + stroke("M18 12h26", INK, 3)
        + disc(38, -2, 2.5, INK, 0)
    )
    bat_wing = shape("M0 0q0-56-34-80q-36 14-48 50q18-8 24 8q18-8 24 10q20-4 34 12Z", EMBER) + stroke(
        "M-34-80l-24 58M-34-80v68", INK, 3
    )
    return mount(TEAL, CREAM, head, shape("M-50-70q-22 14-40-12q-4 50 44 48Z", TEAL), bat_wing)


@drawing
def charm(colour, body):
    """Something kept safe under a glass dome."""
    glass = "M-56 46V-8a56 56 0 0 1 112 0V46Z"
    yield shape(glass, fade(pale(colour, 0.7), colour)) + body + stroke("M-44-12q2-26 24-36", WHITE, 5, 0.8)
    yield box(-64, 44, 128, 20, GOLD, 8) + disc(0, -68, 7, GOLD)


def tools():
    helmet = silhouette("visored-helm", 0, 4, 74, STEEL)
    key = rod("M0-10V64M0 58h22M0 38h16", GOLD, 10) + at(
        0, -34, shape(star(38, waist=0.58), GOLD) + disc(0, 0, 10, RED)
    )
    plus = shape("M-8-24h16v16h16v16h-16v16h-16v-16h-16v-16h16Z", GRASS)
    return (
        charm(GRASS, at(0, 44, buildings.windmill(), 0.3)),
        charm(EMBER, at(4, 44, anvil(), 1.05)),
        charm(ICE, at(0, 44, buildings.castle(), 0.19)),
        charm(BLUE, helmet),
        charm(ROSE, at(0, 44, coin_heap(), 0.95)),
        at(0, 0, key, turn=35),
        at(-10, -10, helmet, 1.5) + at(42, 42, plus),
    )


def small_statue(icon):
    plinth = (
        box(-40, 36, 80, 30, dark(MARBLE, 0.12), 3) + box(-52, 62, 104, 14, MARBLE, 4) + box(-48, 28, 96, 12, MARBLE, 4)
    )
    return silhouette(icon, 0, -14, 108, fade(WHITE, dark(MARBLE, 0.2))) + plinth


@drawing
def goddess(level):
    """The altar's great statue: each level adds a gift to the one before."""
    robe = GOLD if level == 5 else MARBLE
    if level >= 4:
        yield at(0, -200, rays(150, LAMP, 12, 0.9) + disc(0, -36, 58, LAMP, 4, 0.6))
    if level >= 3:
        yield mirrored(at(-24, -130, wing(pale(robe)), 1.5))
    yield steps(190, ROCK) + shape("M-44-170q-14-112 44-112t44 112Z", dark(robe, 0.15))
    yield solid(
        "M-26-196h52q14 70 38 154H-64q24-84 38-154Z",
        robe,
        right_of(18),
        stroke("M-20-130l-12 88M22-130l12 88", dark(robe, 0.2), 3),
    )
    yield disc(0, -228, 36, pale(robe)) + shape("M-38-228q0-44 38-44t38 44q-28-6-38-26q-10 20-38 26Z", dark(robe, 0.15))
    yield mirrored(stroke("M8-222q7 7 14 0", INK, 3)) + stroke("M-5-206q5 4 10 0", INK, 3)
    yield at(0, -44, sword(), 0.29) if level >= 2 else glow(0, -150, 50, ICE, 1) + disc(0, -150, 16, ICE)
    yield mirrored(rod("M30-184q16 30-18 36", robe, 11))
    if level >= 2:
        yield mirrored(at(112, 0, column(56, STONE, 22) + at(0, -56, flame(BLUE, ICE), 0.55)))
    if level == 5:
        yield at(0, -264, crown(), 0.5)


@drawing
def temple_icon(icon, colour):
    yield disc(0, 0, 52, GOLD) + disc(0, 0, 44, fade(pale(colour, 0.15), dark(colour, 0.3)), 3)
    yield silhouette(icon, 0, 0, 60)


def sprites():
    for index, steed in enumerate((pony, griffin, dragon)):
        yield picture(f"Reborn/ride/{index}", 200, 200, at(0, 84, ground_shadow(70) + steed()))
    for index, tool in enumerate(tools()):
        yield picture(f"Reborn/tool/{index}", 160, 160, tool)
    for index, icon in enumerate(SMALL_STATUES):
        yield picture(f"Reborn/smallStatue/{index}", 160, 160, small_statue(icon))
    for index in range(5):
        yield picture(f"Reborn/bigStatue/{index}", 320, 360, at(0, 174, goddess(index + 1)))
    for index, (icon, colour) in enumerate(TEMPLES):
        yield picture(f"Reborn/temple/{index}", 112, 112, temple_icon(icon, colour))
