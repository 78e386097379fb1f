"""The buildings of the town and the fields, each with its foot at (0, 0)."""

from art.scenery.brush import (
    BLUE, CREAM, DUSK, EMBER, GOLD, ICE, INK, LAMP, LEAF, MAGIC, NIGHT, RED, ROCK, ROSE, SAND, SLATE, STONE, TEAL,
    TIMBER, VIOLET, WHITE, WOOD, arch, at, box, dark, disc, drawing, flat, glow, mirrored, oval, pale, rectangle,
    right_of, rod, row, shape, solid, star, stroke,
)
from art.scenery.masonry import (
    anvil, archway, awning, banner, barrel, battlement, brazier, coin_heap, column, cottage, crate, door, fence, logs,
    loose_bricks, mine_cart, pennant, roof, sack, shingles, sign, spire, steps, turret, vortex, wall, window,
)
from art.scenery.nature import boulder, bush, crystals, dead_tree, flame, oak, outcrop, pine, sparkle, toadstool


@drawing
def castle():
    yield mirrored(at(86, -120, turret(54, 170, BLUE, dark(STONE, 0.08), flag=None)))
    yield at(0, -150, turret(116, 210, BLUE)) + at(0, -232, disc(0, 0, 22, GOLD) + flat(star(15), CREAM))
    yield battlement(230, 186, merlons=6) + door(84, 116) + mirrored(at(78, -142, banner(RED, 96), 0.66))
    yield mirrored(at(150, 4, turret(84, 220, RED, flag=None) + at(0, -56, window(), 0.8)))
    yield row(pennant(), (-150, -308), (150, -308)) + mirrored(at(100, 10, bush(LEAF, ROSE), 0.66))


@drawing
def forge():
    yield row(disc(0, 0, 11, WHITE, 0, 0.75), (54, -222), (66, -244, 1.3), (88, -262, 0.9))
    yield cottage(SLATE, "anvil", STONE)
    yield archway(50, 62, ROCK, glow(0, -8, 70, EMBER, 1) + at(0, 0, flame(line=0), 0.55))
    yield at(-72, 10, anvil(), 0.8) + at(84, 8, barrel(), 0.75)


@drawing
def merchant():
    yield cottage("#e8962e", "swap-bag") + at(0, -72, awning(96, RED))
    yield row(disc(0, 0, 8, RED, 3), (-80, -30), (-64, -32), (-48, -30)) + box(-94, -28, 60, 34, WOOD, 3)
    yield at(72, 8, sack(), 0.7) + at(96, 10, crate(), 0.55)


@drawing
def dark_tower():
    yield glow(0, -500, 130, MAGIC, 0.9)
    for y, width, height in ((-330, 104, 130), (-180, 140, 166), (0, 180, 196)):
        yield at(
            0, y, wall(width, height - 30, DUSK) + at(0, 44 - height, battlement(width + 24, 44, pale(DUSK, 0.12), 4))
        )
    yield mirrored(shape("M40-460q34-40 14-104q50 56 8 104Z", pale(DUSK, 0.3)))
    yield at(0, -506, shape("M0-40l24 40L0 40l-24-40Z", MAGIC) + oval(0, 0, 5, 18, INK, 0))
    yield row(window(MAGIC), (0, -366), (-32, -232), (32, -232)) + archway(76, 112, SLATE, glow(0, -10, 100, RED, 1))
    yield row(boulder(SLATE), (-92, 8, 0.8), (96, 10, 0.66))


@drawing
def windmill():
    yield solid("M-70 0l22-190h96L70 0Z", STONE, right_of(30), loose_bricks(STONE, 140, 190))
    yield at(0, -186, spire(66, 84, RED)) + door(42, 64)
    sail = rod("M0 0v-124", TIMBER, 5) + solid(
        rectangle(4, -124, 36, 92), CREAM, None, stroke("M4-100h36M4-78h36M4-56h36M22-124v92", WOOD, 2.5)
    )
    yield "".join(at(0, -186, sail, turn=turn) for turn in (35, 125, 215, 305)) + disc(0, -186, 12, GOLD)
    yield at(-88, 8, logs(), 0.7) + at(66, 8, sack(), 0.8) + at(102, 12, coin_heap(), 0.6)


@drawing
def temple(colour=TEAL, icon="spell-book"):
    yield box(-90, -160, 180, 124, dark(colour, 0.55)) + glow(0, -90, 80, pale(colour), 1) + steps(256)
    yield row(column(116), *((x, -42) for x in (-88, -40, 40, 88)))
    yield solid("M-124-170L0-244l124 74Z", colour, right_of(40), at(0, -170, shingles(colour, 124, 80)))
    yield box(-118, -174, 236, 18, STONE, 3) + at(0, -196, sign(icon, dark(colour)), 0.9)


@drawing
def shrine():
    yield steps(190, ROCK) + mirrored(at(70, -28, column(96, STONE, 24) + disc(0, -108, 12, ICE)))
    yield glow(0, -120, 95, ICE, 0.9)
    yield at(0, -64, solid("M0 0l-30-56L0-124l30 68Z", ICE, right_of(0), stroke("M-16-58l12-34", WHITE, 5)))
    yield oval(0, -46, 34, 8, pale(ICE), 3) + row(sparkle(), (-40, -170), (42, -150, 1.2))


@drawing
def arena():
    yield row(pennant(RED), (-78, -160), (0, -160), (78, -160)) + at(0, -84, battlement(190, 80, SAND, 6))
    yield wall(236, 88, SAND) + box(-124, -96, 248, 14, RED, 4)
    yield row(shape(arch(26, 46), dark(TIMBER, 0.5)), *((x, -14) for x in (-94, -56, 56, 94))) + door(50, 70, RED, GOLD)
    yield at(0, -124, shape(star(32), GOLD)) + mirrored(at(60, -102, shape(arch(20, 28), dark(TIMBER, 0.5), 3)))


@drawing
def elf_tree():
    yield at(0, -64, oak(TEAL), 1.6)
    yield solid(
        "M-84 0q40-30 36-150q48-24 96 0q-4 120 36 150Z",
        WOOD,
        right_of(24),
        stroke("M-30-140q-6 40-10 50M30-130v30", TIMBER, 3),
    )
    yield door(48, 76, TEAL, GOLD) + disc(0, -118, 15, LAMP)
    yield row(
        glow(0, 0, 34, LAMP) + shape("M0-13l9 13L0 13l-9-13Z", "#b9ffb0", 3),
        (-84, -220),
        (-20, -300),
        (70, -250),
        (90, -190),
        (0, -226),
    )
    yield at(-84, 8, toadstool(), 0.45) + at(84, 8, crystals("#9ff0a0"), 0.5)


@drawing
def reborn_door():
    yield glow(0, -100, 110, ICE) + at(0, -24, archway(104, 160, STONE, at(0, -76, vortex(100, "#38b8e0"))))
    yield steps(190, count=2) + mirrored(at(78, 4, bush(TEAL, WHITE), 0.5))


@drawing
def rift():
    yield glow(0, -110, 120, MAGIC)
    yield solid(
        "M0-226l30 46l34 10l-8 44l20 34l-38 30L4-12l-34-44l-40-22l14-48l-12-40l44-16Z",
        VIOLET,
        None,
        at(0, -116, vortex(120, VIOLET)),
    )
    yield row(boulder(DUSK), (-56, 4, 0.7), (56, 6, 0.8), (-84, -170, 0.26), (86, -190, 0.2))


@drawing
def field_gate():
    yield mirrored(at(78, 0, wall(40, 150, ROCK))) + box(-104, -166, 208, 22, TIMBER, 4)
    yield at(0, -164, roof(124, 50, LEAF)) + at(0, -150, sign("treasure-map"), 1.15)
    yield mirrored(at(98, 8, bush(LEAF, WHITE), 0.6))


@drawing
def notice_board():
    yield rod("M-50-4v-110M50-4v-110", TIMBER, 9) + box(-64, -122, 128, 84, WOOD, 4) + at(0, -120, roof(80, 30, RED))
    note = box(-15, -22, 30, 44, CREAM, 2, 3) + stroke("M-7-6h14M-7 3h14M-7 12h8", WOOD, 2.5) + disc(0, -17, 3, RED, 0)
    yield at(-38, -80, note, turn=-7) + at(0, -76, note) + at(38, -82, note, turn=8)


@drawing
def building_site():
    yield at(-14, 0, battlement(130, 84, STONE, 3))
    yield rod("M-90-3v-130M-10-3v-130M-100-112H4M-90-112l80 60M70-3v-186M96-176l-126-20M70-130l-44-56", WOOD, 6)
    yield stroke("M10-190v30", INK, 3) + box(-8, -162, 38, 24, STONE, 3) + at(100, 8, crate(), 0.8)
    yield at(-30, 12, fence(4, GOLD), 0.8)


@drawing
def city():
    yield at(0, -40, turret(56, 130, VIOLET)) + row(cottage(RED), (-62, -50, 0.5)) + row(cottage(TEAL), (62, -50, 0.5))
    yield battlement(200, 70, merlons=7) + mirrored(at(104, 2, turret(50, 130, GOLD, flag=None), 0.7)) + door(34, 42)


@drawing
def village():
    yield at(10, -34, oak(), 0.7) + at(-62, -14, cottage(BLUE), 0.55) + at(64, -8, cottage(RED), 0.5)
    yield at(0, 8, cottage(GOLD), 0.45)


@drawing
def hut():
    yield at(-84, -10, dead_tree(), 0.9)
    yield solid("M-72 0l-8-104H76L68 0Z", WOOD, right_of(40), stroke("M-90-26H90M-90-52H90M-90-78H90", TIMBER, 3))
    yield solid(
        "M-108-92q70-40 84-112q30-36 70-12q-28 4-22 26q20 66 84 98q-108 22-216 0Z",
        VIOLET,
        right_of(30),
        at(0, -84, shingles(VIOLET, 110, 140)),
    )
    yield at(-18, 0, door(44, 66, TIMBER)) + at(42, -36, window("#b9ff7a")) + disc(0, -134, 14, "#b9ff7a")
    yield at(88, 8, toadstool(), 0.45)


@drawing
def mine_mouth():
    yield shape(rectangle(-40, -84, 80, 84), NIGHT) + glow(0, -16, 44, LAMP, 0.6)
    yield rod("M-42-4v-82M42-4v-82M-56-88H56", WOOD, 11)


def crag(colour=ROCK, cap=WHITE):
    peak = "M-150 0l50-130l28 10L-10-250l56 100l28-18L150 0Z"
    return solid(
        peak,
        colour,
        "M-10-250l20 110l-16 40L50 0h110v-250Z",
        flat("M-70-160l30-14l20 20l22-24l24 18l40-14L-10-290Z", cap),
    )


@drawing
def mountain_cave():
    yield crag() + archway(64, 88, SLATE, glow(0, -10, 70, ICE, 1))
    yield row(pine(snow=True), (-116, 8, 0.55), (112, 10, 0.65))


@drawing
def gold_mine():
    yield outcrop("#c79a62") + row(sparkle(LAMP, 12), (-70, -104), (20, -126), (84, -88)) + mine_mouth()
    yield at(88, 14, mine_cart(at(0, 0, coin_heap(), 0.9)), 0.66)


@drawing
def treasure_house():
    yield stroke("M0-190v-24")
    yield solid("M-72-104q-10-70 72-92q82 22 72 92Z", GOLD, right_of(26), stroke("M-44-126q0-30 26-44", CREAM, 6))
    yield disc(0, -216, 8, RED)
    yield wall(170, 104) + box(-94, -114, 188, 16, RED, 4) + door(54, 76, GOLD, SLATE)
    yield mirrored(at(66, 0, column(98, STONE, 22))) + at(96, 12, coin_heap(), 0.6)


@drawing
def ship():
    yield rod("M0-40v-150", TIMBER, 6) + at(0, -186, pennant(RED), 0.7)
    yield solid(
        "M-54-176H54q22 50 0 100H-54q20-50 0-100Z",
        CREAM,
        None,
        stroke("M-20-180q22 54 0 108M26-180q22 54 0 108", RED, 18),
    )
    yield solid(
        "M-100-72h40l8 18H70l40-20Q96 0 50 0H-60q-36-14-40-72Z",
        WOOD,
        rectangle(-110, -18, 220, 30),
        row(disc(0, 0, 6, LAMP, 3), (-30, -34), (4, -34), (38, -34)),
    )


@drawing
def port():
    yield at(-84, -10, turret(50, 140, RED, WHITE)) + at(46, -8, ship(), 0.8)
    yield rod("M-100 0v12M-50 0v12M0 0v12", TIMBER, 7) + box(-124, -12, 140, 14, WOOD, 3)


@drawing
def ruins():
    yield steps(220, ROCK, 2) + row(column(130), (-70, -28), (-4, -28)) + box(-98, -178, 124, 22, STONE, 3)
    yield at(66, -28, column(64)) + row(bush(), (-92, 6, 0.7), (50, 8, 0.55))


@drawing
def star_altar():
    yield steps(200, ROCK) + at(0, -42, column(50, STONE, 50)) + glow(0, -140, 80, LAMP, 1)
    yield at(0, -140, shape(star(42), GOLD)) + mirrored(at(78, -14, brazier(), 0.62))
