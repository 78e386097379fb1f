"""Colours, faces and headgear that the enemies share."""

from art.enemies.pen import INK, WHITE, box, darker, ellipse, lighter

BONE = "#fff1d6"
MAW = "#7c2340"
TONGUE = "#f0788c"
GOLD = "#f5b93e"
YELLOW = "#ffe066"
ORANGE = "#f28a30"
RED = "#d9483b"
CRIMSON = "#a82c48"
PINK = "#f48fb8"
VIOLET = "#9a66e0"
PURPLE = "#6b48ad"
NIGHT = "#4b4070"
BLUE = "#4b8de0"
ICE = "#a6e6fa"
CYAN = "#6fe3ff"
TEAL = "#5fd8c0"
LIME = "#96cf55"
GREEN = "#4fa85c"
MOSS = "#7d9a4e"
SAND = "#e3bf7e"
WOOD = "#a5713f"
BROWN = "#8a5a3b"
LEATHER = "#6e4740"
STEEL = "#cfdbe6"
STONE = "#9a9db3"
IRON = "#666d8c"
SNOW = "#eef5ff"


def bead_eyes(pen, x, y, apart=15, size=1):
    for side in (-1, 1):
        centre = x + side * apart
        pen.spot(centre, y, 6.5 * size, 9.5 * size, INK)
        pen.spot(centre + 2 * size, y - 4 * size, 2.8 * size, 2.8 * size, WHITE)


def brows(pen, x, y, apart=15, width=4.5):
    for _ in pen.pair(x, y, apart):
        pen.line("M-8 3L10-5", INK, width)


def fierce_eyes(pen, x, y, apart=17, colour=YELLOW, size=1):
    for side in pen.pair(x, y, apart, scale=size):
        pen.plain("M-10-2L11-9Q14 9 0 9Q-9 8-10-2Z", colour)
        pen.spot(1 + side * 2, 1, 3, 5.5, INK)
        pen.line("M-12-1L13-10", INK, 5)


def burning_eyes(pen, x, y, apart=16, colour=CYAN, size=1):
    for _ in pen.pair(x, y, apart, scale=size):
        pen.glow(0, 0, 18, colour, 0.6)
        pen.flat("M-8 0L9-7Q10 7 0 7Q-7 6-8 0Z", lighter(colour, 0.4))


def great_eye(pen, x, y, radius, iris):
    with pen.at(x, y, scale=radius / 24):
        with pen.patterned(ellipse(0, 0, 24, 22), WHITE, 4):
            pen.spot(5, 1, 14, 15, iris)
            pen.spot(6, 1, 5, 11, INK)
            pen.spot(11, -6, 4, 4, WHITE)


def grin(pen, x, y, size=1):
    with pen.at(x, y, scale=size):
        mouth = "M-20-4Q0 1 20-4Q16 15 0 15Q-16 15-20-4Z"
        pen.flat(mouth, MAW)
        with pen.inside(mouth):
            pen.spot(1, 15, 10, 6, TONGUE)
            pen.flat("M-16-5L-11 8L-5-3ZM5-3L11 8L16-5Z", WHITE)
        pen.line(mouth, INK, 3)


def tusks(pen, x, y, size=1):
    with pen.at(x, y, scale=size):
        pen.line("M-20 3Q0-4 20 3", INK, 3.5)
        for _ in pen.pair(apart=15):
            pen.plain("M-5 1Q-3-9 4-16Q8-6 5 2Z", BONE, 2.6)


def saw_teeth(left, y, width, count, height):
    """The path of a row of teeth; a positive height points them down."""
    step = width / count
    points = (f"L{left + step * (i + 0.5):.1f} {y + height}L{left + step * (i + 1):.1f} {y}" for i in range(count))
    return f"M{left} {y}{''.join(points)}Z"


def paws(pen, colour, apart=20, x=2, size=13):
    for side in (-1, 1):
        pen.oval(x + side * apart, -size * 0.65, size * 1.15, size * 0.7, colour)


def gem(pen, x, y, size, colour):
    with pen.at(x, y, scale=size / 12):
        pen.glow(0, 0, 26, colour, 0.6)
        pen.plain("M0-14L10 0L0 14L-10 0Z", colour)
        pen.flat("M0-10L-6 0L0 2Z", WHITE, 0.75)


def skull(pen, x, y, size=1):
    with pen.at(x, y, scale=size):
        pen.shape("M-13 2C-18-19 18-19 13 2L8 6L8 13L-8 13L-8 6Z", BONE, 3)
        for _ in pen.pair(apart=5.5):
            pen.spot(0, -2, 3.6, 4.2, INK)
        pen.line("M-3 8L-3 12M3 8L3 12", INK, 1.8)


def bat_wing(pen, colour):
    """A wing that spreads to the right of the origin."""
    with pen.patterned("M0 0Q14-44 50-50Q70-26 68 10Q54-4 44 16Q32 2 20 24Q10 14 0 20Z", colour):
        pen.line("M48-46L44 14M48-46L20 22", darker(colour, 0.5), 3)


def feathered_wing(pen, colour):
    with pen.patterned("M0 0Q30-62 112-70Q108-44 86-34L104-30Q94-8 68-6L82 4Q62 22 42 14L48 28Q20 34 0 20Z", colour):
        pen.line("M30-10L84-34M28 2L66-6M22 12L42 14", darker(colour, 0.6), 3)


def flame(pen, colour=ORANGE, core=YELLOW):
    pen.glow(0, -16, 34, colour, 0.5)
    pen.plain("M-16-2C-26-18-12-24-12-36L-5-28Q-2-42 6-50C6-32 28-24 16-2Q0 8-16-2Z", colour, 4)
    pen.flat("M-7-2Q-12-12 1-26Q14-10 7-2Q0 2-7-2Z", core)


# Headgear sits on the origin, the top of its wearer's head.


def crown(pen):
    pen.shape("M-22 6L-28-26L-13-13L0-32L13-13L28-26L22 6Q0 11-22 6Z", GOLD, 4)
    pen.plain(ellipse(0, -4, 5, 5), RED, 2.5)


def horns(pen, colour=BONE):
    for _ in pen.pair(apart=20, y=8):
        pen.shape("M-8 0Q8-10 8-34Q30-12 10 10Z", colour, 4)


def helmet(pen):
    pen.shape("M-5-20L0-40L5-20Z", STEEL, 4)
    pen.shape("M-32 10C-32-32 32-32 32 10Z", STEEL)
    pen.shape(box(-38, 3, 76, 12, 5), IRON, 4)
    pen.shine("M6-13Q17-10 21-3", 4)


def witch_hat(pen):
    pen.shape("M-22 4Q-14-26-30-44C4-48 16-24 24 4Z", PURPLE)
    pen.line("M-16-6Q2-11 18-6", GOLD, 6)
    pen.shape("M-42 10Q0-12 44 8Q0 22-42 10Z", VIOLET)


def crystals(pen, colour=CYAN):
    for x, lean, size in ((-18, -26, 0.7), (19, 28, 0.75), (0, 0, 1)):
        with pen.at(x, 8, lean, size):
            pen.shape("M-8 0L-11-28L0-44L11-28L8 0Z", colour, 4.5)
            pen.shine("M3-30L3-12", 3)


def sprout(pen):
    pen.limb("M0 4L0-10", GREEN, 3)
    for _ in pen.pair(y=-10):
        pen.shape("M0 0Q2-22 28-20Q26 4 0 0Z", LIME, 4)


def pirate_hat(pen):
    pen.shape("M-44 10Q-40-6-26-8Q0-44 26-8Q40-6 44 10Q0 2-44 10Z", NIGHT)
    skull(pen, 0, -10, 0.65)


def bare(_pen):
    pass
