"""The home panorama, its entry buildings, their festive skins and the chickens."""

from art.scenery import buildings
from art.scenery.brush import (
    CREAM, EMBER, GOLD, ICE, INK, LAMP, LEAF, PINE, RED, ROSE, SAND, SLATE, WHITE, at, box, clipped, dark, disc,
    drawing, fade, flat, glow, mirrored, oval, picture, recoloured, rectangle, row, scatter, shape, solid, stroke, veil,
)
from art.scenery.masonry import fence, lamp_post, pool
from art.scenery.nature import (
    DAY, boulder, bush, cloud, ground_shadow, hills, meadow, mountain, oak, pine, sky, sparkle,
)

WIDTH = 2720  # 4080 pixels: within the smallest texture limit in use
FOOT = 24

# name: (drawing, sprite width, sprite height, foot on the panorama with y down)
ENTRIES = {
    "guild": (buildings.castle, 440, 570, (0, 110)),
    "forge": (buildings.forge, 240, 310, (-236, 330)),
    "merchant": (buildings.merchant, 240, 250, (236, 330)),
    "tower": (buildings.dark_tower, 280, 660, (540, 100)),
    "jobs": (buildings.windmill, 280, 350, (-520, 110)),
    "promote": (buildings.arena, 270, 240, (-860, 120)),
    "wake": (buildings.shrine, 210, 250, (-560, 400)),
    "signUp": (buildings.notice_board, 180, 190, (-850, 400)),
    "field": (buildings.field_gate, 280, 260, (-1200, 330)),
    "neighbour": (buildings.village, 260, 200, (-1190, -10)),
    "rebornDoor": (buildings.reborn_door, 230, 250, (530, 410)),
    "temple": (buildings.temple, 280, 280, (840, 410)),
    "dimensionBoss": (buildings.rift, 250, 270, (790, 90)),
    "rebornStore": (buildings.elf_tree, 300, 400, (1020, 170)),
    "city": (buildings.city, 280, 310, (1225, -70)),
    "buildingSite": (buildings.building_site, 260, 240, (1200, 410)),
}


@drawing
def distance():
    yield sky(DAY, 0, WIDTH) + glow(240, -380, 260, "#fffbe0", 1) + disc(240, -380, 46, "#fffbe0", 0)
    yield row(
        cloud(),
        (-250, -350),
        (290, -250, 0.75),
        (-700, -440, 1.3),
        (-1150, -330),
        (860, -420, 1.2),
        (1240, -480, 0.8),
        (110, -530, 0.9),
        (-950, -560),
        (640, -560),
    )
    yield row(
        mountain("#b9cdee"),
        *((x, -20, size) for x, size in ((-1250, 0.9), (-560, 1.1), (30, 0.8), (700, 1), (1380, 1.1))),
    )
    yield row(
        mountain("#97afe0"), *((x, 10, size) for x, size in ((-930, 1.15), (-260, 0.72), (270, 0.68), (1040, 1.2)))
    )
    yield hills(-40, "#86c47e", 3, 40, WIDTH)
    yield row(
        recoloured(pine(), "#6aae80", 0.8), *((x, y, size * 0.4) for x, y, size in scatter(5, 90, -1400, -40, 1400, 0))
    )
    yield oval(1260, 10, 260, 110, "#7cc066", 0) + oval(-1190, 50, 260, 100, "#7cc066", 0)
    yield hills(36, fade("#a2d968", "#74ba55", "#569f4c"), 8, 22, WIDTH)


@drawing
def roads():
    lanes = (
        "M-1440 300Q-1200 330-1120 400T-800 460T-300 440H300Q560 480 840 460T1440 470"
        "M-520 110q-10 90 80 150t30 180M-860 120q20 110 130 170t20 160M540 100q0 80 110 140t30 220M1020 170q20 130-10 284M790 90q-20 90-140 150"
    )
    avenue = "M-52 110H52Q70 300 170 380Q250 460 170 540Q190 700 260 810H-260Q-190 700-170 540Q-250 460-170 380Q-70 300-52 110Z"
    yield meadow(2, 330, -1400, 60, 1400, 800)
    for colour, width in ((dark(SAND, 0.14), 58), (SAND, 48)):
        yield stroke(lanes, colour, width) + stroke(avenue, colour, width - 44)
    yield flat(avenue, SAND)
    yield clipped(avenue, row(oval(0, 0, 15, 7, dark(SAND, 0.09), 0), *scatter(4, 110, -240, 120, 240, 800)))


@drawing
def panorama():
    yield distance() + roads()
    yield row(
        pine(),
        (-300, 50, 0.9),
        (-352, 80, 0.7),
        (290, 60, 0.75),
        (352, 44),
        (-700, 40, 0.9),
        (-1020, 70),
        (690, 30, 0.7),
        (1370, 170),
        (-1360, 130, 1.1),
    )
    yield row(oak(LEAF, RED), (-1040, 230, 0.8), (1260, 190, 0.75)) + row(fence(5), (-680, 130, 0.8), (-1340, 420))
    yield at(-760, 610, pool(170, "#5fc0f0")) + row(boulder(), (-920, 640, 0.6), (-600, 620, 0.4), (660, 600, 0.6))
    yield row(
        bush(LEAF, WHITE),
        (-372, 250, 0.6),
        (380, 230, 0.7),
        (-1010, 540),
        (420, 570),
        (1000, 560, 0.8),
        (-400, 560, 0.8),
    )
    yield mirrored(at(104, 250, lamp_post(), 0.75))
    for _, width, _, (x, y) in ENTRIES.values():
        yield at(x, y + 4, oval(0, 0, width * 0.46, 18, PINE, 0, 0.25))
    yield row(oak(), (-1300, 720, 1.2), (-1120, 790), (-440, 810), (480, 800, 1.1), (860, 780), (1300, 740, 1.3))
    yield row(oak(ROSE), (1090, 800), (-620, 850, 0.9))


@drawing
def bunting(half):
    yield stroke(f"M{-half} 0Q0 36 {half} 0", INK, 3)
    for i, x in enumerate(range(12 - half, half - 6, 22)):
        yield at(x, 18 * (1 - (x / half) ** 2), shape("M-9 0h18L0 20Z", (RED, GOLD, ICE, ROSE)[i % 4], 2.5))


def lantern():
    return glow(0, 0, 36, LAMP) + oval(0, 0, 10, 12, EMBER, 3) + oval(0, 0, 4, 9, LAMP, 0)


def skin_garland(half, y):
    return at(0, y, bunting(half)) + mirrored(at(half, y + 12, lantern()))


@drawing
def sky_skin():
    yield box(-WIDTH / 2, -800, WIDTH, 780, veil("#7a3fc8"), line=0, opacity=0.9)
    for colour, y in ((ICE, -560), (ROSE, -500)):
        yield stroke(f"M-1400 {y}q200-120 400 0" + "t400 0" * 6, colour, 56, 0.22)
    yield row(sparkle(CREAM), *scatter(7, 90, -1400, -790, 1400, -340))


@drawing
def chicken(colour, comb=RED):
    yield stroke("M-5-10V0h5M7-10V0h5", EMBER, 3) + shape("M6-46q-2-12 6-8q6-8 8 2q8 0 2 8Z", comb, 2.5)
    yield shape("M24-40l11 4l-11 5Z", GOLD, 2.5)
    yield solid(
        "M-26-42q10 2 14 12h12q0-18 14-18t12 20q0 20-24 20q-30 0-28-34Z", colour, rectangle(-30, -16, 60, 10), line=3
    )
    yield disc(17, -38, 2.2, INK, 0) + stroke("M-12-23q8 10 18 0", dark(colour, 0.4), 2.5)


def sprites():
    yield picture("Home/panorama", WIDTH, 1600, panorama())
    for name, (draw, width, height, _) in ENTRIES.items():
        yield picture(f"Home/{name}", width, height, draw(), FOOT)
    yield picture("Home/Skin/sky", WIDTH / 2, 800, at(0, 0, sky_skin(), 0.5))
    skins = {
        "guild": skin_garland(106, -166) + skin_garland(62, -340),
        "forge": skin_garland(84, -98),
        "merchant": skin_garland(76, -172),
        "tower": skin_garland(96, -152) + skin_garland(76, -302),
        "jobs": skin_garland(60, -96),
    }
    for name, body in skins.items():
        yield picture(f"Home/Skin/{name}", *ENTRIES[name][1:3], body, FOOT)
    for index, colour in enumerate((WHITE, "#c9803f", LAMP, SLATE, ROSE)):
        yield picture(f"Home/chicken/{index}", 76, 64, chicken(colour), 4)
    yield picture(
        "Home/bubble",
        260,
        124,
        shape("M-104-120h208q22 0 22 22v52q0 22-22 22H16L0-3l-16-21h-88q-22 0-22-22v-52q0-22 22-22Z", CREAM),
        1,
    )
    yield picture("Home/shadow", 84, 22, ground_shadow(40))
    yield picture("Home/cloud", 240, 110, at(0, 48, cloud()))
