"""The opening story, the sword in the stone, and the start and loading screens."""

from art.scenery import buildings
from art.scenery.brush import (
    BLUE, CREAM, DUSK, EMBER, GOLD, GRASS, ICE, INK, LAMP, LEAF, NIGHT, PINE, RED, ROCK, ROSE, SAND, STEEL, TEAL,
    TIMBER, WHITE, WOOD, at, box, dark, disc, drawing, fade, flat, glow, mirrored, pale, picture, rays, recoloured,
    right_of, rod, row, scatter, screen, shape, solid, star, stroke, veil,
)
from art.scenery.masonry import banner, cottage, crown, framed, quill, sword
from art.scenery.nature import (
    DAY, INFERNO, MIDNIGHT, SUNSET, boulder, bush, cloud, dead_tree, flame, ground_shadow, hills, meadow, moon,
    mountain, oak, pine, sky, sparkle, stars, toadstool,
)

PAGE = 640


def page(body):
    """A leaf of the storybook with `body` as its plate."""
    corners = "".join(at(0, 0, at(288, 288, shape(star(20, 4), GOLD, 3)), turn=turn) for turn in range(0, 360, 90))
    return box(-316, -316, 632, 632, fade(CREAM, SAND), 24, 6) + framed(588, 588, body) + corners


@drawing
def valley(colours, peak, far, near, horizon=120):
    peaks = row(
        mountain(peak, pale(peak, 0.7)), (-230, horizon, 0.85), (240, horizon), (560, horizon, 0.8), (-560, horizon)
    )
    yield sky(colours, horizon + 20, top=horizon - 520) + peaks + hills(horizon - 24, far, 3, 22)
    yield hills(horizon + 60, near, 8, 22)


def day_valley(horizon=120):
    return valley(DAY, "#a5bbe8", "#86c47e", GRASS, horizon)


def stone(colour=ROCK):
    """The stone's front; its foot at (0, 0) and the cleft at (0, -170)."""
    marks = flat("M-170-110l70-70h90l-30 34l-60 6l-50 60Z", pale(colour)) + stroke(
        "M0-170l-14 44l22 26l-10 34M120-90l-30 30l6 30", INK, 4
    )
    moss = flat("M-210-40q40-30 60 0q40-20 60 14q50-10 60 30h-190Z", LEAF)
    return solid(
        "M-190 0l20-100l70-66l66-8l34 6l36-6l74 18l62 70L194 0Q0 26-190 0Z",
        colour,
        "M90-190l20 100L60 30h160v-220Z",
        marks + moss,
        5,
    )


def sword_in_stone():
    return ground_shadow(230) + at(0, -40, sword()) + stone()


@drawing
def golden_age():
    yield day_valley() + row(cloud(), (-170, -170, 0.8)) + meadow(4, 30, -290, 200, 290, 290)
    yield flat("M-30 200h60l70 100h-200Z", SAND) + at(0, 206, buildings.castle(), 0.74)
    yield row(cottage(GOLD), (-220, 250, 0.5)) + row(cottage(TEAL), (220, 256, 0.5))
    yield glow(170, -150, 150, LAMP, 0.9) + stroke("M130-70q-40 30-80-10t-110 20", LAMP, 6)
    yield at(130, -70, quill(), 0.66, 24) + row(sparkle(), *scatter(2, 9, 60, -260, 270, -40))


@drawing
def tower_rises():
    yield valley(INFERNO, "#6a2a48", "#4c2440", "#38203a") + row(cloud("#38183a"), (-170, -190, 1.3), (220, -220))
    yield at(90, 230, buildings.dark_tower(), 0.86)
    yield shape("M-60-300l-50 110l36-6l-44 110l96-134l-38 6l44-86Z", LAMP, 3)
    yield at(-180, 250, recoloured(buildings.castle(), NIGHT, 0.7), 0.4)
    yield glow(-180, 220, 170, EMBER, 0.6) + row(flame(), (-240, 270), (-130, 280, 0.8), (-186, 180, 0.5))
    yield row(mirrored(flat("M4 0l16-9q2 12-16 9Z", LAMP)), (-20, 268), (200, 262), (256, 228, 0.7), (110, 276, 0.8))


@drawing
def last_stand():
    yield valley(MIDNIGHT, "#3f3a78", "#343060", "#3f4670") + stars(3, -60) + at(-120, -205, moon(), 0.8)
    yield at(200, 150, recoloured(buildings.ruins(), NIGHT, 0.6), 0.8)
    yield row(dead_tree("#3c3050"), (-230, 220, 1.1)) + glow(0, 0, 230, ICE, 0.45) + at(0, 256, sword_in_stone(), 0.74)
    yield at(170, 270, crown(), 0.7, 16)


@drawing
def new_dawn():
    yield valley(SUNSET, "#a878b0", "#8aa070", "#86b45c") + at(0, 20, rays(520, CREAM, 14, 0.7))
    yield glow(0, 20, 240, CREAM, 1) + meadow(6, 30, -290, 200, 290, 290)
    yield at(0, 240, sword_in_stone(), 0.8)
    yield mirrored(at(230, 270, rod("M0 0v-250", TIMBER, 6) + at(0, -236, banner(BLUE, 110))))
    yield row(sparkle(), *scatter(5, 10, -150, -220, 150, 40))


@drawing
def night_camp():
    yield sky(MIDNIGHT, 500) + stars(2, 200) + hills(400, "#262250", 2, 40)
    yield row(recoloured(pine(), NIGHT, 0.85), (-400, 520, 2.2), (-290, 500, 1.4), (300, 500, 1.5), (410, 530, 2.3))
    yield hills(500, "#201a3c", 4, 16)
    yield at(
        0,
        596,
        rod("M-60 6L56-16M60 6L-56-16", dark(TIMBER), 16)
        + row(boulder(DUSK), (-84, 20, 0.4), (-30, 32, 0.42), (30, 32, 0.38), (84, 20, 0.42)),
    )


@drawing
def old_tree(bark, leaves):
    """A giant at the left edge, its crown arching over the middle."""
    trunk = "M-500 430q70-20 90-110q20-300-10-700h110q-14 120 4 170q50-70 130-96l14 30q-110 60-140 160q-14 300 10 420q16 70 74 110q-70 10-110-20q-60 50-172 36Z"
    grain = stroke("M-360-160q14 150 0 260M-330 60q-6 120 10 220M-384 200q0 80-24 130", dark(bark, 0.35), 4)
    yield solid(trunk, bark, None, grain + stroke("M-306-110q-14 300 10 420", pale(bark, 0.2), 14))
    for seed, colour, lift in ((3, dark(leaves, 0.3), 0), (5, leaves, -70)):
        for step, (x, y, size) in enumerate(scatter(seed, 9, -30, -20, 30, 20)):
            place = (
                x - 470 + 130 * (step % 3) + 30 * (step // 3),
                y + lift - 230 - 50 * (step % 3) - 150 * (step // 3),
            )
            yield at(*place, cloud(colour), 1.3 * size, 180 + x)


@drawing
def glade():
    yield sky(("#14284a", "#2f6a78", "#7cc0a0"), 260) + stars(8, -400)
    for colour, y, size, shift in (("#5aa494", 200, 1.7, 0), ("#3f8474", 240, 1.15, 50)):
        yield row(recoloured(pine(), colour), *((x + shift, y, size + x % 7 / 12) for x in range(-500, 500, 100)))
    yield hills(200, fade("#5fa060", "#27503f"), 3, 20) + flat("M-70-800H70L260 420H-260Z", veil(CREAM), 0.3)
    yield glow(0, 400, 380, "#e0f5a0", 0.55, 0.36) + meadow(5, 60, -480, 250, 480, 800)
    yield mirrored(old_tree("#4c3a48", "#2c6454") + row(bush(dark(PINE), ICE), (-330, 600, 1.2), (-260, 650, 1.3)))
    yield at(-240, 470, toadstool(), 0.6) + at(0, 404, ground_shadow(240))
    yield row(glow(0, 0, 14, LAMP, 1), *scatter(4, 24, -340, -300, 340, 400))


@drawing
def raised_sword():
    fingers = "".join(box(-34, -406 + 18 * i, 62, 19, STEEL, 9) for i in range(4))
    arm = (
        solid("M6-340h50l70 330H10Z", BLUE, right_of(70))
        + box(0, -404, 56, 76, dark(STEEL, 0.15), 18)
        + shape("M-2-336h66l18 64H-6Z", STEEL)
        + rod("M-4-272h84", GOLD, 8)
    )
    yield at(0, -740, sword(), turn=180)
    yield arm + fingers


@drawing
def kingdom_view(colours, peak):
    yield box(-480, -800, 960, 700, colours[0], line=0) + valley(colours, peak, "#7cb874", fade(GRASS, PINE), 200)
    yield glow(0, 60, 380, CREAM, 0.6)
    # The high clouds stay within 640 of the middle: all the height that a 3:4 tablet shows.
    yield row(cloud(), (-270, -120, 0.9), (300, -190, 0.7), (-330, -490, 1.3), (290, -520, 1.0))
    yield at(300, 200, recoloured(buildings.dark_tower(), peak, 0.45), 0.42)
    yield meadow(9, 80, -480, 290, 480, 800)
    yield flat("M-40 296H40Q30 400 130 500T230 800H-190Q20 620-50 500T-40 296Z", SAND)
    yield at(0, 300, ground_shadow(200) + buildings.castle(), 0.92)
    yield row(pine(), (-260, 310, 0.9), (-340, 350, 1.2), (350, 370, 1.1))
    yield row(oak(), (-380, 720, 1.7), (400, 760, 1.8)) + row(bush(LEAF, ROSE), (-220, 520), (270, 540, 0.9))


def title_screen():
    return kingdom_view(("#3f8fe0", "#a9defb", "#fff1d0"), "#9db4e4")


@drawing
def wall_of_fire(frame):
    places = [(x, 24, 1.7 + (x * 7 + frame * 5) % 11 / 7) for x in range(-470, 500, 78)]
    yield glow(0, 0, 620, EMBER, 0.7, 0.5)
    yield "".join(at(x, y, flame(RED, EMBER, (x + frame * 7) % 20 - 10, 0), size) for x, y, size in places)
    yield "".join(at(x + 36, y, flame(EMBER, LAMP, (x + frame * 9) % 20 - 10, 0), size * 0.55) for x, y, size in places)


def mask_frame(frame):
    blots = row(
        disc(0, 0, 15, WHITE, 0), *((x, 138 + y // 4, size) for x, y, size in scatter(frame, 30, -136, -10, 136, 10))
    )
    return box(-140, -140, 280, 280, WHITE, 10, 0) + "".join(at(0, 0, blots, turn=turn) for turn in range(0, 360, 90))


def sprites():
    yield screen("Story/backdrop", night_camp())
    for number, plate in enumerate((golden_age, tower_rises, last_stand, new_dawn), 1):
        yield picture(f"Story/page{number}", PAGE, PAGE, page(plate()))
    for frame, lean in enumerate((0, 9, 2, -9)):
        yield picture(
            f"Story/fire/{frame}",
            360,
            360,
            glow(0, -50, 178, EMBER, 0.6) + at(0, 0, flame(lean=lean, line=0), 1.4 + 0.06 * (frame % 2)),
            130,
        )
        yield picture(f"Story/mask/{frame}", 320, 320, mask_frame(frame))
        yield picture(f"Start/fire/{frame}", 960, 320, wall_of_fire(frame), 0)
    yield screen("Story/Sword/background", glade())
    yield picture("Story/Sword/sword", 180, 450, sword(), 5)
    yield picture("Story/Sword/stone", 400, 204, stone(), 20)
    yield picture("Story/Sword/dirt", 40, 40, at(0, 10, boulder(WOOD), 0.34))
    yield picture("Story/Sword/littleDirt", 16, 16, disc(0, 0, 5, SAND, 2))
    yield picture("Story/Sword/energy", 360, 360, glow(0, 0, 178, ICE, 0.9) + sparkle(WHITE, 150))
    yield picture("Story/Sword/light", 900, 900, at(0, 0, rays(440, CREAM, 16, 0.9)) + glow(0, 0, 330, CREAM, 1))
    radiance = at(0, -200, rays(1100, CREAM, 16, 0.6)) + glow(0, -200, 400, CREAM, 0.9)
    yield screen(
        "Story/Sword/closing1",
        sky(SUNSET, 800)
        + radiance
        + at(-20, 830, raised_sword(), 1.7)
        + row(sparkle(WHITE, 16), *scatter(3, 20, -330, -560, 330, 200)),
    )
    yield screen(
        "Story/Sword/closing2",
        kingdom_view(SUNSET, "#a878b0")
        + glow(0, -380, 240, CREAM, 0.9)
        + at(0, -380, rays(420, CREAM, 14, 0.6))
        + at(0, -320, crown(), 1.8),
    )
    yield screen("Start/background", title_screen())
    marching_land = (
        hills(150, "#2c2758", 2, 40)
        + at(250, 190, recoloured(buildings.dark_tower(), "#2c2758", 0.75), 0.6)
        + at(-250, 200, recoloured(buildings.castle(), "#2c2758", 0.75), 0.5)
    )
    yield screen(
        "Start/loading", sky(MIDNIGHT, 220) + stars(5, 0) + marching_land + hills(210, fade("#221c44", NIGHT), 6, 16)
    )
