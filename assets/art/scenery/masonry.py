"""Walls, roofs and furniture, and the buildings' common forms."""

from art.icons import icon_path
from art.scenery.brush import (
    BLUE, CREAM, EMBER, GOLD, INK, LAMP, LEAF, NIGHT, RED, ROCK, ROSE, SLATE, STEEL, STONE, TEAL, TIMBER, VIOLET, WHITE,
    WOOD, arch, at, box, clipped, dark, disc, drawing, fade, flat, glow, mirrored, oval, pale, rectangle, right_of, rod,
    row, scatter, shape, solid, star, stroke,
)
from art.scenery.nature import flame, sparkle


def emblem(icon, size, colour):
    return at(-size / 2, -size / 2, flat(icon_path(icon), colour), size / 512)


def sign(icon, colour=TIMBER):
    return disc(0, 0, 27, CREAM) + emblem(icon, 38, colour)


def loose_bricks(colour, width, height):
    places = scatter(int(width + height), int(width * height / 1500), int(-width / 2), int(-height), int(width / 2), 0)
    return row(box(-10, -5, 20, 10, dark(colour, 0.12), 3, 0), *((x, y // 16 * 16) for x, y, _ in places))


def wall(width, height, colour=STONE):
    return solid(
        rectangle(-width / 2, -height, width, height),
        colour,
        right_of(width * 0.26),
        loose_bricks(colour, width, height),
    )


def battlement(width, height, colour=STONE, merlons=5):
    step = width / (2 * merlons - 1)
    teeth = f"h{step:g}v18h{step:g}v-18" * (merlons - 1)
    ledge = stroke(f"M{-width / 2} {32 - height}h{width}", dark(colour, 0.2), 5)
    return solid(
        f"M{-width / 2} 0V{-height}{teeth}h{step:g}V0Z", colour, None, loose_bricks(colour, width, height) + ledge
    )


@drawing
def shingles(colour, half_width, height):
    for course, y in enumerate(range(-14, -int(height), -20)):
        yield stroke(
            f"M{-half_width - 12 * (course % 2)} {y}" + "q12 14 24 0" * int(half_width / 12 + 2), dark(colour, 0.2), 2.5
        )


def spire(half, height, colour):
    outline = f"M{-half} 0Q{-half * 0.3:g} {-height * 0.4:g} 0 {-height}Q{half * 0.3:g} {-height * 0.4:g} {half} 0Q0 14 {-half} 0Z"
    return solid(
        outline, colour, f"M0 {-height}L{half * 0.35:g} 20H{half + 9}V{-height}Z", shingles(colour, half, height)
    )


def roof(half, height, colour):
    outline = f"M{-half} 0l{height * 0.45:g} {-height}H{half - height * 0.45:g}L{half} 0Z"
    ridge = box(-half + height * 0.45 - 6, -height - 6, 2 * half - height * 0.9 + 12, 12, pale(colour, 0.2), 6)
    return solid(outline, colour, rectangle(-half, -9, 2 * half, 9), shingles(colour, half, height)) + ridge


def pennant(colour=GOLD):
    return stroke("M0 0v-44") + shape("M0-44q14-4 22 4t22 6q-10 12-24 10t-20 4Z", colour, 3.5)


def window(light=LAMP):
    return shape(arch(24, 36), light, 3.5) + stroke("M0-35V0M-11-17h22", INK, 2) + box(-16, -1, 32, 6, STONE, 2, 3)


@drawing
def door(width, height, colour=WOOD, frame=ROCK):
    planks = "".join(f"M{width * i / 4:g} 0v{-height}" for i in (-1, 0, 1))
    fittings = stroke(planks, dark(colour, 0.35), 3) + stroke(
        f"M{-width} {-height * 0.2:g}H{width}M{-width} {-height * 0.6:g}H{width}", dark(SLATE), height / 22
    )
    handle = disc(width * 0.14, -height * 0.4, width / 14, GOLD, 2.5)
    yield shape(arch(width * 1.28, height + width * 0.14), frame) + solid(arch(width, height), colour, None, fittings)
    yield handle


@drawing
def archway(width, height, colour, inside):
    """A ring of wedge stones around `inside`, which is cut to the opening."""
    rim, spring = width * 0.17, width / 2 - height
    joints = "".join(
        at(0, spring, stroke(f"M0 0V{-width}", dark(colour, 0.4), 3), turn=turn) for turn in range(-90, 91, 30)
    )
    joints += stroke("".join(f"M{-width} {spring * i / 3:g}H{width}" for i in (1, 2)), dark(colour, 0.4), 3)
    yield solid(arch(width + 2 * rim, height + rim), colour, right_of(width / 2), joints)
    yield solid(arch(width, height), NIGHT, None, inside)
    yield shape(
        f"M{-rim * 0.7:g} {-height - rim * 1.2:g}h{rim * 1.4:g}l{-rim * 0.25:g} {rim * 1.45:g}h{-rim * 0.9:g}Z",
        pale(colour),
    )


@drawing
def vortex(radius, colour):
    arm = flat(
        f"M0 0Q{radius * 0.6:g} {-radius * 0.5:g} {radius} {radius * 0.6:g}Q{radius * 0.6:g} {-radius * 0.15:g} 0 0Z",
        pale(colour, 0.5),
        0.65,
    )
    yield disc(0, 0, radius, colour, 0) + "".join(at(0, 0, arm, turn=turn) for turn in range(0, 360, 60))
    yield glow(0, 0, radius * 0.55, WHITE, 1)


@drawing
def turret(width, height, colour, stone=STONE, light=LAMP, flag=GOLD):
    peak = width * 1.15
    collar = box(-width / 2 - 5, -height, width + 10, 18, dark(stone, 0.1), 3)
    top = at(0, -height - peak + 4, pennant(flag)) if flag else ""
    yield wall(width, height, stone) + collar + top + at(0, -height, spire(width * 0.7, peak, colour))
    yield at(0, 72 - height, window(light))


@drawing
def cottage(colour, icon=None, plaster=CREAM):
    yield at(52, -150, wall(26, 52, ROCK) + box(-17, -58, 34, 11, SLATE, 3))
    beams = stroke("M-80-100V0M80-100V0M-34-100V0M34-100V0M-80-34h46M34-34h46M-80-34l46 34M80-34L34 0", WOOD, 7)
    yield solid(rectangle(-84, -102, 168, 102), plaster, rectangle(-84, -102, 168, 18), beams)
    yield door(42, 66) + mirrored(at(57, -46, window(), 0.9)) + at(0, -98, roof(106, 78, colour))
    if icon:
        yield at(0, -136, sign(icon))


def column(height, colour=STONE, width=30):
    flutes = stroke(f"M{-width / 5:g} 0v{-height}M{width / 5:g} 0v{-height}", dark(colour, 0.15), 3)
    ends = "".join(box(-width * 0.7, y, width * 1.4, width * 0.42, pale(colour), 3) for y in (-height, -width * 0.42))
    return solid(rectangle(-width / 2, -height, width, height), colour, right_of(width / 5), flutes) + ends


def steps(width, colour=STONE, count=3):
    return "".join(
        box(-width / 2 + 14 * i, -14 * (i + 1), width - 28 * i, 14, dark(colour, 0.16 - 0.06 * i), 3)
        for i in range(count)
    )


def awning(half, colour):
    width = half / 3
    return "".join(
        shape(
            f"M{i * width * 0.86:g} -36h{width * 0.86:g}L{(i + 1) * width:g} 0q{-width / 2:g} 22 {-width:g} 0Z",
            CREAM if i % 2 else colour,
            3.5,
        )
        for i in range(-3, 3)
    )


def banner(colour=RED, height=90):
    charge = at(0, height * 0.4, flat(star(13), GOLD)) + stroke("M-24 10h48", GOLD, 4)
    return solid(f"M-24 0h48v{height}l-24-16l-24 16Z", colour, right_of(12), charge) + rod("M-30 0h60", GOLD, 4)


@drawing
def torch(outer=EMBER, inner=LAMP):
    yield glow(0, -30, 190, outer, 0.5) + shape("M-13 0h26l-7 60h-12Z", TIMBER) + at(0, 0, flame(outer, inner), 0.75)
    yield box(-18, -4, 36, 12, SLATE, 4)


@drawing
def brazier(outer=EMBER, inner=LAMP):
    yield glow(0, -90, 140, outer, 0.5) + column(56, SLATE, 22) + at(0, -68, flame(outer, inner), 0.8)
    yield shape("M-34-76h68q-6 24-34 24t-34-24Z", GOLD)


def barrel():
    hoops = stroke("M-10-56V0M10-56V0", dark(WOOD), 2.5) + stroke("M-30-14h60M-30-42h60", SLATE, 6)
    return solid("M-20 0q-12-28 0-56h40q12 28 0 56Z", WOOD, right_of(12), hoops)


def crate():
    return box(-25, -50, 50, 50, pale(WOOD, 0.15), 3) + stroke("M-17-42h34v34h-34Zl34 34", TIMBER, 4)


def logs():
    return row(
        disc(0, 0, 16, "#e9c286") + disc(0, 0, 7, WOOD, 0, 0.6),
        (-32, -16),
        (0, -16),
        (32, -16),
        (-16, -43),
        (16, -43),
        (0, -70),
    )


def sack(colour="#d8b070"):
    return solid("M-22 0q-18-30 12-50l-8-14h36l-8 14q30 20 12 50Z", colour, right_of(12)) + rod("M-10-49h20", RED, 3)


def coin():
    return disc(0, 0, 14, GOLD, 3) + disc(0, 0, 8, LAMP, 0)


@drawing
def coin_heap():
    yield row(coin(), (0, -54), (-14, -34), (15, -35), (-30, -14), (30, -14), (0, -14))
    yield row(sparkle(), (-30, -50), (32, -58, 0.7))


@drawing
def anvil():
    yield box(-20, -20, 40, 20, TIMBER, 3)
    yield solid("M-20-20l9-14q-26-2-36-20h82v12q-20 2-22 10l8 12Z", SLATE, None, stroke("M-36-49h66", STEEL, 4))


@drawing
def fence(posts, colour=WOOD):
    left = -17 * (posts - 1)
    yield rod(f"M{left} -14H{-left}M{left} -32H{-left}", dark(colour, 0.1), 4)
    yield row(shape("M-6 0v-42l6-8l6 8V0Z", colour, 3.5), *((left + 34 * i, 0) for i in range(posts)))


@drawing
def lamp_post():
    yield glow(0, -112, 60, LAMP) + rod("M0-3v-94", SLATE, 5) + shape("M-9-96l-5-28h28l-5 28Z", LAMP, 3.5)
    yield shape("M-18-124l18-14l18 14Z", SLATE, 3.5)


def wheel(radius=20):
    return disc(0, 0, radius, WOOD) + flat(star(radius - 4, 6, 0.25), TIMBER) + disc(0, 0, radius / 4, GOLD, 2.5)


@drawing
def mine_cart(load):
    yield at(0, -56, load) + solid("M-52-66h104l-12 50h-80Z", SLATE, right_of(24)) + box(-57, -72, 114, 12, ROCK, 4)
    yield mirrored(at(26, -14, wheel(14)))


@drawing
def bookcase(seed, shelves=4):
    yield box(-80, -70 * shelves - 12, 160, 70 * shelves + 12, TIMBER, 4)
    spines = (RED, BLUE, TEAL, GOLD, VIOLET, LEAF, ROSE)
    for shelf in range(shelves):
        y = -12 - 70 * shelf
        yield box(-70, y - 58, 140, 58, dark(TIMBER, 0.6), line=3)
        for i, (pick, _, size) in enumerate(scatter(seed * 9 + shelf, 8, 0, 0, 6, 0)):
            yield box(-68 + 17 * i, y - 42 * size, 17, 42 * size, dark(spines[pick], 0.15), 2, 2.5)
            yield stroke(f"M{17 * i - 63} {y - 12}h7", LAMP, 2.5)


@drawing
def brick_wall(colour, bottom, top=-800):
    yield box(-480, top, 960, bottom - top, dark(colour, 0.45), line=0)
    for course, y in enumerate(range(bottom - 52, top - 52, -52)):
        for i, (tone, _, _) in enumerate(scatter(course, 10, 0, 0, 3, 0)):
            x = -540 + 112 * i + 56 * (course % 2)
            yield box(x + 3, y + 3, 106, 46, dark(colour, 0.06 * tone), 8, 0)
            yield stroke(f"M{x + 12} {y + 9}h60", pale(colour, 0.2), 3, 0.4)


@drawing
def paved_floor(colour, top, chequer=0.07):
    yield box(-480, top, 960, 800 - top, fade(dark(colour, 0.3), colour, pale(colour, 0.08)), line=0)
    y, depth, course = top, 44, 0
    while y < 800:
        far, near = (96 + (edge - top) * 0.11 for edge in (y, y + depth))
        for i in range(-6, 6):
            tile = f"M{i * far:.0f} {y}h{far:.0f}L{(i + 1) * near:.0f} {y + depth}h{-near:.0f}Z"
            yield flat(tile, INK, chequer * ((i + course) % 2)) + stroke(tile, INK, 2.5, 0.1)
        y, depth, course = y + depth, depth + 12, course + 1
    yield box(-490, top - 16, 980, 18, dark(colour, 0.25))


def carpet(top, colour=RED):
    return shape(f"M-84 {top}H84L210 810H-210Z", colour) + mirrored(stroke(f"M68 {top + 4}L184 810", GOLD, 6))


@drawing
def stained_window(colour):
    panes = at(0, -130, shape(star(38, 8, 0.6), LAMP, 3)) + stroke("M0-92V0M-60-70H60M-60-30H60", INK, 3)
    yield glow(0, -90, 190, colour, 0.45)
    yield archway(100, 190, ROCK, flat(arch(100, 190), fade(pale(colour, 0.6), colour)) + panes)


@drawing
def throne(colour=RED, frame=GOLD):
    back = shape("M-56-30v-150l22 18l34-52l34 52l22-18v150Z", frame) + at(0, -50, shape(arch(74, 110), colour))
    yield back + box(-62, -36, 124, 36, dark(frame, 0.15), 4) + box(-50, -58, 100, 26, pale(colour, 0.12), 10)
    yield mirrored(box(48, -84, 22, 84, frame, 9))


@drawing
def sword():
    """Upright, point down at (0, 0); 440 tall."""
    yield solid(
        "M-24-320h48V-50L0 0l-24-50Z",
        STEEL,
        right_of(0),
        stroke("M-13-300V-60", WHITE, 5) + stroke("M0-300v170", BLUE, 5),
        5,
    )
    yield solid(
        rectangle(-12, -408, 24, 76), dark(BLUE), None, stroke("M-12-392l24-8M-12-372l24-8M-12-352l24-8", GOLD, 4), 5
    )
    yield solid(
        "M0-346q40 10 66-10q22 0 14 22q-24 26-58 20L0-296l-22-18q-34 6-58-20q-8-22 14-22q26 20 66 10Z",
        GOLD,
        rectangle(-90, -326, 180, 40),
        line=5,
    )
    yield disc(0, -326, 12, RED) + disc(0, -420, 18, GOLD, 5) + disc(-5, -425, 5, CREAM, 0)


@drawing
def quill(colour=CREAM):
    """Upright, nib at (0, 0); 300 tall."""
    vane = (
        "M0-60C-50-100-44-160-34-186l14 18l-8-40C-14-256 20-288 46-300c8 40 6 76-2 110l-16 10l12 12C30-120 20-90 0-60Z"
    )
    yield solid(vane, colour, "M0-60Q0-200 46-300h50v240Z") + stroke("M0-40Q-2-170 30-262", INK, 3)
    yield shape("M0 0l-11-34l5-24h12l5 24Z", GOLD)


def framed(width, height, body):
    """`body` cut to a rounded card."""
    x, y = width / 2 - 4, height / 2 - 4
    edge = f"M{-x} {18 - y}q0-18 18-18H{x - 18}q18 0 18 18V{y - 18}q0 18-18 18H{18 - x}q-18 0-18-18Z"
    return clipped(edge, body) + stroke(edge, INK, 6)


@drawing
def crown():
    jewels = row(disc(0, 0, 7, RED, 3), (0, -20, 1.3), (-32, -16), (32, -16))
    yield solid("M-50 0l-10-62l32 24l28-42l28 42l32-24l-10 62q-50 10-100 0Z", GOLD, right_of(26)) + jewels
    yield row(disc(0, 0, 7, LAMP, 3), (-60, -64), (0, -82), (60, -64))


def pool(across, colour):
    ripples = stroke(
        f"M{-across * 0.55:g} -2h{across * 0.35:g}M{across * 0.1:g} {across * 0.1:g}h{across * 0.4:g}",
        pale(colour, 0.55),
        4,
    )
    return oval(0, 0, across, across * 0.27, fade(dark(colour, 0.12), pale(colour, 0.15))) + ripples
