"""The field map, the guild's rooms, the doors, and the pictures of events, chapters and results."""

from art.scenery import battle, buildings
from art.scenery.brush import (
    BLUE, CREAM, GOLD, GRASS, ICE, LAMP, LEAF, PINE, RED, ROCK, ROSE, SAND, STONE, TEAL, TIMBER, WHITE, WOOD, at, box,
    clipped, dark, drawing, fade, flat, glow, mirrored, oval, pale, picture, rays, right_of, rod, row, scatter, screen,
    shape, solid, star, stroke,
)
from art.scenery.masonry import (
    archway, banner, barrel, bookcase, brick_wall, carpet, coin, coin_heap, column, door, framed, paved_floor, sack,
    sign, stained_window, steps, sword, throne, torch,
)
from art.scenery.nature import boulder, flame, ground_shadow, meadow, oak, pine, sparkle

MAP_WIDTH, MAP_HEIGHT = 1720, 2280

# name: (drawing, foot on the map with y down). The three open places share the first screenful.
PLACES = {
    "altar": (buildings.star_altar, (-330, 780)),
    "hut": (buildings.hut, (-660, 520)),
    "mountain": (buildings.mountain_cave, (-380, 260)),
    "goldMine": (buildings.gold_mine, (-420, -480)),
    "treasureHouse": (buildings.treasure_house, (300, -220)),
    "port": (buildings.port, (470, 600)),
    "ruins": (buildings.ruins, (340, -740)),
}


@drawing
def field_map():
    coast = "M-900-1180H700Q820-900 660-640T720-160Q800 100 600 260T400 620Q300 800 380 940T300 1180H-900Z"
    river = "M-60-1000Q-160-700 0-500T-40-60Q-80 160 180 260T520 380"
    trail = "M-560 1160Q-560 900-330 800M-500 900Q-700 720-660 540Q-480 520-380 280Q-120 200-260-60T-420-460M-330 800Q60 820 360 610M-260-60Q40-100 300-200Q560-420 340-720"
    wave = stroke("M-30 0q15-14 30 0q15-14 30 0", pale(ICE), 4)
    yield box(-860, -1140, MAP_WIDTH, MAP_HEIGHT, fade("#3f9fdc", "#4fc0e8"), line=0)
    yield row(wave, *scatter(2, 110, 300, -1140, 860, 1140))
    yield stroke(coast, pale(ICE), 110, 0.5) + stroke(coast, SAND, 60)
    yield flat(coast, fade("#7cbc68", "#a2d968", "#80c45c"))
    yield clipped(
        coast,
        row(oval(0, 0, 170, 60, LEAF, 0, 0.2), *scatter(6, 36, -860, -1100, 700, 1100))
        + meadow(3, 260, -860, -1100, 700, 1140),
    )
    yield stroke(river, SAND, 66) + stroke(river, "#48b4e4", 48) + stroke(trail, dark(SAND, 0.14), 46)
    yield stroke(trail, SAND, 38)
    yield at(-42, -108, "".join(box(x, -30, 18, 60, WOOD, 3, 3) for x in range(-54, 54, 18)), turn=-12)
    yield row(
        buildings.crag("#8fa0cc"),
        (-700, -900, 1.2),
        (-60, -950, 1.1),
        (-400, -860, 1.3),
        (200, -1000, 0.8),
        (-720, -520, 0.8),
        (-560, 170, 0.66),
    )
    for seed, tree, area in (
        (1, pine(), (-840, -360, -500, 20)),
        (2, oak(), (-120, 420, 200, 640)),
        (3, pine(), (180, -60, 560, 150)),
        (4, oak(PINE), (-300, 1020, 200, 1140)),
    ):
        yield row(tree, *((x, y, size * 0.7) for x, y, size in scatter(seed, 13, *area)))
    yield row(pine(), (-810, 360, 0.8), (-800, 800, 0.8), (-750, 920, 0.7), (120, -560, 0.7))
    yield row(boulder(), (-180, 330, 0.6), (-520, 700, 0.45), (520, -560, 0.7)) + at(700, 900, buildings.ship(), 0.5)


@drawing
def hall(stone, floor, glass, cloth):
    yield brick_wall(stone, -130) + paved_floor(floor, -130) + carpet(-130, cloth) + at(0, -340, stained_window(glass))
    yield mirrored(
        at(350, -116, column(720, STONE, 56)) + at(150, -520, banner(cloth, 140), 1.15) + at(255, -360, torch())
    )


@drawing
def guild_hall():
    shield = solid("M0-40q20 12 36 8q2 50-36 72q-38-22-36-72q16 4 36-8Z", BLUE, right_of(0)) + flat(star(16), GOLD)
    arms = mirrored(at(52, -52, sword(), 0.33, -135)) + shield
    yield hall("#b09a8c", "#c89868", "#58aef0", RED) + at(0, -112, steps(260) + at(0, -42, throne(), 0.82))
    yield mirrored(at(220, -215, arms, 0.9)) + mirrored(at(410, -40, barrel()))


@drawing
def council_room():
    chart = shape("M-90-18H80l22 40H-110Z", CREAM, 3) + stroke("M-70 10q30-30 60-8t70-10", RED, 3)
    candle = glow(0, -50, 70, LAMP) + box(-7, -36, 14, 36, CREAM, 3, 3) + at(0, -36, flame(line=0), 0.25)
    yield hall("#7f88ac", "#9a7458", TEAL, BLUE) + mirrored(at(235, -122, bookcase(3, 2), 0.95))
    yield row(throne(BLUE, WOOD), (-110, -70, 0.62), (110, -70, 0.62), (0, -80, 0.78))
    yield at(0, 60, ground_shadow(260)) + mirrored(box(150, -40, 30, 100, TIMBER, 6)) + oval(0, -44, 250, 62, TIMBER)
    yield oval(0, -60, 250, 60, WOOD) + at(0, -62, chart) + mirrored(at(170, -56, candle))


def card(width, height, field, top):
    """A strip of a full-screen picture from `top` down, 760 wide, fitted to a card."""
    scale = width / 760
    return framed(width, height, at(0, -height / 2 - top * scale, field, scale))


def hut_outside():
    return battle.swamp() + oval(0, -88, 190, 52, "#6f8c52", 0) + at(0, -84, ground_shadow(120) + buildings.hut(), 1.5)


def mountain_outside():
    return battle.mountain_top() + at(0, -84, ground_shadow(170) + buildings.mountain_cave(), 1.5)


@drawing
def event_door(colour):
    yield at(0, -26, archway(150, 250, ROCK, door(150, 250, colour))) + steps(250, ROCK, 2)
    yield at(0, -200, sign("uncertainty", dark(colour)), 1.3)


@drawing
def blessing(colour, body):
    yield at(0, 0, rays(196, pale(colour), 14, 0.9)) + glow(0, 0, 190, colour) + body
    yield row(sparkle(WHITE, 14), (-120, -90), (126, -60, 1.3), (100, -130, 0.7))


@drawing
def healing_spring():
    yield at(0, 120, column(100, STONE, 56)) + rod("M0 0q-10-70-60-60t-30 56M0 0q10-70 60-60t30 56", ICE, 9)
    yield solid("M-120 0q10 56 120 56T120 0Z", STONE, right_of(60)) + oval(0, 0, 120, 20, ICE)
    yield at(
        0,
        -60,
        solid(
            "M0 0C-80-50-44-108 0-70C44-108 80-50 0 0Z", "#f5607f", right_of(16), stroke("M-32-62q4-14 16-10", WHITE, 5)
        ),
    )


def gold_hoard():
    return at(0, 100, sack(), 3) + at(0, 30, coin(), 2.2) + mirrored(at(96, 116, coin_heap(), 1.2))


def magic_stairs():
    flight = "".join(
        box(-130 + 46 * i, 80 - 36 * i, 260 - 46 * i, 36, dark(STONE, 0.2 - 0.05 * i), 4) for i in range(5)
    )
    return flight + shape("M-130 20q20-90 110-120l-14-26l86 6l-44 76l-12-28q-80 26-126 92Z", GRASS)


def sprites():
    yield picture("Field/map", MAP_WIDTH, MAP_HEIGHT, field_map())
    for name, (draw, _) in PLACES.items():
        yield picture(f"Field/{name}", 330, 290, ground_shadow(150) + draw(), 24)
    yield screen("Guild/hall", guild_hall())
    yield screen("Guild/council", council_room())
    for index, (name, outside) in enumerate((("hut", hut_outside()), ("mountain", mountain_outside()))):
        yield picture(f"Field/{name}Door", 600, 360, card(600, 360, outside, -490))
        yield screen(f"Battle/resultBackground/{index}", outside)
    yield picture("Battle/eventDoorLeft", 260, 320, event_door(RED), 4)
    yield picture("Battle/eventDoorRight", 260, 320, event_door(BLUE), 4)
    for number, (colour, gift) in enumerate(((ROSE, healing_spring), (LAMP, gold_hoard), (ICE, magic_stairs)), 1):
        yield picture(f"Sprites/EventImage/goodEvent{number}", 400, 400, blessing(colour, gift()))
    chapters = (
        battle.forest,
        battle.grotto,
        battle.desert,
        battle.swamp,
        battle.snowfield,
        battle.volcano,
        battle.void,
    )
    for index, field in enumerate(chapters):
        yield picture(f"Battle/chapter/{index}", 560, 360, card(560, 360, field(), -540))
