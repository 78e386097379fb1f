"""The thirteen battlefields and the specks that drift over them. The ground starts at HORIZON."""

from art import draw
from art.scenery import buildings
from art.scenery.brush import (
    BLUE, CREAM, DUSK, EMBER, GOLD, GRASS, ICE, INK, LAMP, LEAF, MAGIC, NIGHT, PINE, RED, ROCK, ROSE, SAND, SLATE,
    TIMBER, VIOLET, WHITE, WOOD, arch, at, box, dark, disc, drawing, fade, flat, glow, mirrored, oval, pale, picture,
    recoloured, right_of, rod, row, scatter, screen, shape, solid, stroke,
)
from art.scenery.masonry import (
    archway, banner, barrel, bookcase, brazier, brick_wall, carpet, column, crate, lamp_post, logs, paved_floor, pool,
    sack, stained_window, steps, throne, torch, vortex, wall,
)
from art.scenery.nature import (
    DAY, INFERNO, MIDNIGHT, SUNSET, boulder, bush, cloud, crystals, dead_tree, flame, hills, meadow, moon, mountain,
    oak, palm, pine, sky, sparkle, stars, toadstool, tuft,
)

HORIZON = -130
CLIMB_FIELDS = 10
STRIP = (570, 112)
VENOM = "#a6f05a"


def pebbles(colour, seed=1):
    return row(
        oval(0, 0, 13, 6, dark(colour, 0.14), 0) + oval(-2, -2, 9, 3.5, pale(colour, 0.14), 0),
        *scatter(seed, 46, -480, -100, 480, 800),
    )


@drawing
def earth(colour, seed=1):
    patches = row(oval(0, 0, 110, 24, pale(colour, 0.2), 0, 0.3), *scatter(seed, 16, -480, -60, 480, 800))
    yield hills(HORIZON - 4, fade(dark(colour, 0.22), colour, colour, dark(colour, 0.15)), seed, 10) + patches
    yield pebbles(colour, seed + 1)


def verge(body):
    """Props beside and below the fighters, seen on wide and tall screens."""
    return row(body, (-440, 60), (450, 200, 1.1), (-450, 420, 1.2), (430, 560), (-300, 760, 1.4), (280, 790, 1.5))


def cracks(colour, opacity):
    return row(
        stroke("M-60 0l30-10l24 14l30-12l36 6M-6 4l-8 18", colour, 4, opacity), *scatter(11, 16, -460, -70, 460, 780)
    )


def stalactites(colour, y, seed):
    teeth = "".join(
        f"l{24 * size:.0f} {drop}q6 12 12 0l{26 * size:.0f} {-drop}l22 10l20-10"
        for drop, _, size in scatter(seed, 13, 40, 0, 170, 0)
    )
    return flat(f"M-520-800V{y}{teeth}V-800Z", colour)


@drawing
def forest():
    yield sky(DAY, -100) + row(cloud(), (-150, -450), (210, -560, 0.8), (-300, -680))
    yield row(mountain("#a9c0ea"), (-90, -150, 0.8), (200, -150, 0.6))
    yield at(60, -190, recoloured(buildings.dark_tower(), "#8a8cc8", 0.6), 0.4) + hills(-190, "#7fbf7a", 2, 26)
    yield row(
        recoloured(pine(), "#5fa574", 0.75),
        *((x, y, size * 0.7) for x, y, size in scatter(3, 22, -480, -170, 480, -135)),
    )
    yield earth("#86c45c") + glow(0, 190, 520, "#dcd890", 0.8, 0.65) + meadow(3, 70, -480, -100, 480, 800)
    yield row(oak(PINE), (-420, -130, 2.3), (430, -130, 2.4)) + row(oak(), (-280, -118, 1.6), (290, -120, 1.5))
    yield row(bush(LEAF, WHITE), (-180, -112), (370, -100)) + at(190, -110, toadstool(), 0.5)
    yield verge(bush())


@drawing
def grotto():
    yield sky(("#10243c", "#1c4a60", "#2f8088"), -100) + glow(0, -230, 330, "#7ff0d8", 0.55)
    yield row(recoloured(toadstool(), "#24606e"), (-130, -120, 2.6), (150, -120, 3.3), (20, -120, 1.4))
    yield stalactites("#1a3a52", -560, 2) + stalactites("#122238", -660, 5)
    yield earth("#4a8590", 4) + glow(-290, -280, 220, ROSE, 0.4) + at(-290, -112, toadstool("#e0609a"), 2.3)
    yield at(320, -112, toadstool(VIOLET), 1.9)
    yield row(crystals("#7ff0d8"), (-150, -112, 0.8), (200, -108, 1.05))
    yield row(toadstool(EMBER), (-70, -116, 0.5), (90, -118, 0.4)) + verge(crystals("#7ff0d8"))


@drawing
def dungeon():
    bars = rod("M-60-260v130M-20-260v130M20-260v130M60-260v130M-90-160H90M-90-200H90", SLATE, 5)
    yield brick_wall("#564a86", HORIZON) + paved_floor("#776a9c", HORIZON)
    yield at(0, HORIZON, archway(150, 220, "#7466a4", glow(0, 0, 170, VIOLET, 0.6) + bars))
    yield mirrored(at(200, -310, torch()) + at(320, -450, banner(BLUE, 150), 1.15))
    yield row(barrel(), (-300, -116), (-350, -108, 0.9)) + row(crate(), (300, -114), (350, -114), (326, -164))
    yield cracks(INK, 0.12) + verge(barrel())


@drawing
def desert():
    pyramid = solid(
        "M-190 0L0-220L190 0Z",
        "#eebd72",
        "M0-220L60 0H200Z",
        stroke("".join(f"M-190 {y}H190" for y in range(-30, -200, -30)), "#cf9a56", 3),
    )
    yield sky(("#58a8e0", "#ffe2a8", "#ffbf78"), -100) + glow(-150, -450, 260, WHITE, 0.9)
    yield disc(-150, -450, 56, CREAM, 0)
    yield at(-110, -160, recoloured(pyramid, "#f5c088", 0.6), 0.6) + at(110, -150, pyramid, 1.1)
    yield hills(-165, "#e8b06c", 6, 26) + earth("#edc685", 7)
    yield row(stroke("M-50 0q25-12 50 0t50 0", "#d3a565", 4), *scatter(2, 22, -480, -80, 480, 800))
    yield at(-320, -112, palm(), 1.4) + at(-200, -114, column(120, SAND, 40)) + at(310, -110, column(230, SAND, 48))
    yield at(240, -104, boulder("#d9a868"), 0.7) + verge(boulder("#d9a868"))


@drawing
def swamp():
    reeds = stroke("M-14 0q0-40-12-60M0 0v-80M14 0q0-36 14-56", "#2f5a3c", 5) + oval(0, -78, 6, 16, TIMBER, 3)
    yield sky(("#1f3a3a", "#4c7a58", "#c0d488"), -100) + at(120, -430, moon("#eaf7b8"), 0.9)
    yield row(recoloured(dead_tree(), "#4f7a58"), (-110, -150, 1.3), (60, -150, 0.9), (200, -150, 1.4))
    yield hills(-175, "#456e50", 4, 20) + earth("#6f8c52", 9)
    yield at(0, -92, pool(150, "#74c860")) + row(disc(0, 0, 9, VENOM, 3), (-50, -100), (60, -92, 1.3))
    yield at(-310, -110, dead_tree("#4c4038"), 2.1) + at(330, -112, dead_tree("#4c4038"), 1.8, flip=True)
    yield row(reeds, (-190, -96), (180, -100), (220, -92, 0.7))
    yield row(tuft("#4c6c40"), *scatter(8, 50, -480, -70, 480, 800)) + verge(pool(70, "#74c860") + at(40, 0, reeds))


@drawing
def snowfield():
    yield sky(("#1f2f70", "#4f86c8", "#cdeefb"), -100) + stars(4, -420)
    yield stroke("M-520-440q200-150 440-50t600-110", "#8fffd0", 70, 0.2)
    yield stroke("M-520-470q200-150 440-50t600-110", "#8fffd0", 30, 0.25)
    yield row(mountain("#9dbbe8"), (-220, -130, 0.85), (260, -130, 0.75)) + at(30, -120, mountain("#7f9fd8"))
    yield earth("#d3e6f8", 3)
    yield row(pine("#3f8078", True), (-230, -120, 0.9), (-330, -104, 1.5), (250, -118, 0.8), (340, -104, 1.35))
    yield row(crystals(), (-130, -116, 0.55), (160, -114, 0.7)) + verge(pine("#3f8078", True))


@drawing
def graveyard():
    headstone = solid(arch(52, 72), ROCK, right_of(12), stroke("M-12-46h20M-12-34h20M-12-22h12", SLATE, 4))
    yield sky(MIDNIGHT, -100) + stars(6) + at(-130, -420, moon(), 1.25)
    yield row(cloud("#4a4484"), (-30, -370, 0.9), (280, -500)) + hills(-200, "#332e60", 5, 36)
    yield rod("M-480-190H480" + "".join(f"M{x}-130v-84" for x in range(-470, 480, 36)), "#3c3660", 2)
    yield earth("#5a6486", 5)
    yield at(
        90,
        -122,
        wall(170, 130, SLATE)
        + shape("M-104-126L0-196l104 70Z", DUSK)
        + archway(64, 96, ROCK, glow(0, 0, 100, "#7ff0d8", 1)),
    )
    yield at(-320, -112, dead_tree("#3c3050"), 1.8) + at(-190, -108, headstone, turn=-7)
    yield at(-90, -116, headstone, 0.8, 5) + at(260, -108, headstone, turn=6) + at(340, -112, lamp_post(), 1.3)
    yield row(tuft("#434c70"), *scatter(8, 50, -480, -70, 480, 800)) + verge(headstone)


@drawing
def library():
    yield brick_wall("#6a4a62", HORIZON) + paved_floor("#a87858", HORIZON) + at(0, -220, stained_window(BLUE), 1.2)
    yield "".join(at(x, HORIZON + 6, bookcase(seed, 5)) for seed, x in enumerate((-400, -230, 230, 400)))
    yield oval(0, 200, 330, 170, "#4a4a94") + oval(0, 200, 300, 150, "#5656a4", 0)
    yield stroke("M-290 200a290 142 0 1 0 580 0a290 142 0 1 0-580 0", GOLD, 4, 0.5)
    yield mirrored(at(110, -116, brazier(BLUE, ICE), 0.85)) + verge(crate())


@drawing
def volcano():
    lava = shape("M-44-250q44 14 88 0l10 50l-24-14l4 90l-30-80l-24 44l-8-50l-26 20Z", EMBER, 0)
    yield sky(INFERNO, -100) + row(cloud("#4a2038"), (-40, -480), (110, -560, 1.5), (-260, -600, 1.3))
    yield glow(0, -400, 240, LAMP, 0.8)
    yield row(mountain("#6a2a3c", None), (-330, -130, 0.7), (340, -130, 0.8))
    yield at(0, -150, solid("M-280 0Q-100-90-46-250q46 14 92 0Q100-90 280 0Z", "#553048", right_of(40), lava))
    yield box(-480, -176, 960, 70, fade(LAMP, EMBER, RED), line=0)
    yield row(oval(0, 0, 30, 4, CREAM, 0, 0.7), *scatter(3, 12, -480, -170, 480, -146))
    yield earth("#6c4856", 12) + cracks(EMBER, 0.55)
    yield row(boulder("#4c3448"), (-310, -108, 1.7), (-200, -114, 0.7), (320, -108, 1.4)) + verge(pool(66, EMBER))


@drawing
def throne_room():
    yield brick_wall("#4c2f52", HORIZON) + paved_floor("#665070", HORIZON, 0.14) + carpet(HORIZON, "#a83248")
    yield at(0, -330, stained_window(RED), 1.1)
    yield at(0, -112, steps(290, DUSK) + at(0, -42, throne("#a83248", SLATE)))
    yield mirrored(
        at(330, -112, column(720, DUSK, 64))
        + at(205, -500, banner("#a83248", 150), 1.3)
        + at(210, -110, brazier(VIOLET, MAGIC), 1.1)
    )


@drawing
def hut_inside():
    cauldron = (
        at(0, 0, flame(), 0.6)
        + solid("M-46-84q-30 66 46 66t46-66Z", DUSK, right_of(20))
        + oval(0, -84, 52, 13, VENOM)
        + glow(0, -100, 130, VENOM, 0.5)
    )
    yield "".join(box(-490, y, 980, 56, dark(WOOD, 0.3 + 0.06 * (y % 3)), 20, 3) for y in range(-802, HORIZON, 56))
    yield paved_floor("#a87c52", HORIZON, 0.03)
    yield mirrored(box(320, -810, 44, 690, TIMBER) + rod("M330-440L210-570", TIMBER, 22))
    yield box(-490, -600, 980, 40, TIMBER)
    yield at(
        0,
        -380,
        disc(0, 0, 84, TIMBER)
        + disc(0, 0, 68, "#38387c")
        + disc(22, -22, 22, CREAM, 0)
        + rod("M-68 0H68M0-68V68", TIMBER, 5),
    )
    for x, colour in ((-270, RED), (-220, ICE), (-170, VENOM), (170, MAGIC), (220, GOLD), (270, ROSE)):
        yield at(
            x,
            -300,
            shape("M-6-48h12v14a18 18 0 1 1-12 0Z", colour)
            + box(-8, -56, 16, 9, SAND, 2, 3)
            + disc(-7, -20, 4, WHITE, 0),
        )
    yield mirrored(box(134, -298, 172, 14, WOOD, 3)) + at(0, -112, cauldron, 1.2) + row(barrel(), (-270, -112, 1.2))
    yield at(-200, -110, sack()) + at(250, -112, logs(), 1.1) + verge(sack())


@drawing
def mountain_top():
    yield sky(SUNSET, -100) + glow(40, -260, 300, CREAM, 0.9) + disc(40, -270, 74, CREAM, 0)
    yield row(mountain("#a878b0", "#ffe0e0"), (-190, -140, 0.8), (250, -140, 0.62))
    yield row(
        cloud("#ffe0d8"),
        *((x, -122, 0.9 + x % 3 / 6) for x in range(-460, 500, 130)),
        (-200, -520, 0.8),
        (240, -450, 0.6),
    )
    yield earth("#a08ca0", 15) + cracks(INK, 0.14)
    yield at(-390, -104, buildings.crag("#86749c"), 1.3) + at(420, -104, buildings.crag("#86749c"), 1.1)
    yield at(240, -112, pine(), 0.8) + at(-190, -110, crystals(ROSE), 0.7) + verge(boulder())


@drawing
def void():
    islet = solid("M-60 0l24 50l20-8L4 84l24-44L60 0Z", DUSK, right_of(6)) + oval(0, 0, 60, 14, "#8a78c0")
    yield sky(("#0c0820", "#2a1458", "#6a2c9c"), -100) + stars(9, -150) + glow(0, -350, 380, "#ff6ad8", 0.6)
    yield at(0, -350, vortex(160, VIOLET) + disc(0, 0, 46, NIGHT, 0))
    yield row(
        islet + at(0, 2, crystals(MAGIC), 0.6), (-270, -400), (280, -300, 0.8), (220, -540, 0.5), (-200, -230, 0.45)
    )
    yield paved_floor("#504088", HORIZON, 0.12)
    yield "".join(
        stroke(f"M{-r} 200a{r} {r / 2} 0 1 0 {2 * r} 0a{r} {r / 2} 0 1 0 {-2 * r} 0", MAGIC, 5, 0.35)
        for r in (320, 280, 120)
    )
    yield verge(crystals(MAGIC))


FIELDS = (
    forest,
    grotto,
    dungeon,
    desert,
    swamp,
    snowfield,
    graveyard,
    library,
    volcano,
    throne_room,
    hut_inside,
    mountain_top,
    void,
)


def strip_of(field):
    """A framed slice along a field's horizon, for the button of its floors."""
    width, height = STRIP

    def frame(fill, line):
        return draw.rect(3 - width / 2, 3 - height / 2, width - 6, height - 6, fill, 18, line)

    return draw.clipped(frame(WHITE, 0), draw.place(field, 0, 130, 0.62)) + frame("none", 5)


def sprites():
    for index, field in enumerate(FIELDS):
        yield screen(f"Battle/background/{index}", field())
    for index, field in enumerate(FIELDS[:CLIMB_FIELDS]):
        yield picture(f"Battle/floorStrip/{index}", *STRIP, strip_of(field()))
    specks = {
        "leaf": shape("M-12 8Q-12-12 12-10Q12 12-12 8Z", GRASS, 2) + stroke("M-12 8L4-3", PINE, 2),
        "mote": glow(0, 0, 16, WHITE, 1) + disc(0, 0, 4, WHITE, 0),
        "snow": "".join(
            at(0, 0, stroke("M0-12V12M-4-11l4 4l4-4M-4 11l4-4l4 4", WHITE, 2), turn=turn) for turn in (0, 60, 120)
        ),
        "ember": glow(0, 0, 16, EMBER, 1) + flat("M0-8l5 8l-5 8l-5-8Z", LAMP),
        "bubble": disc(0, 0, 12, VENOM, 0, 0.45) + stroke("M-7-2q1-5 6-6", WHITE, 2.5),
        "sand": stroke("M-14-4h16M-4 4h18", CREAM, 3),
        "spark": sparkle(WHITE, 15),
    }
    for name, body in specks.items():
        yield picture(f"Battle/Weather/{name}", 32, 32, body)
    yield picture("Battle/Weather/mist", 256, 96, glow(0, 0, 128, WHITE, 0.6, 0.37))
