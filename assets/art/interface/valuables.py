"""Currencies and resources. Each is drawn around (0, 0) and fills a 96 x 96 icon."""

from art.draw import (
    LINE,
    circle,
    ellipse,
    gradient,
    path,
    place,
    polar,
    polygon,
    rect,
    rod,
    shaded,
    sparkle,
    star_points,
    stroke,
)
from art.palette import (
    BLUE,
    COPPER,
    CREAM,
    CYAN,
    GOLD,
    GREEN,
    GREY,
    ORANGE,
    PARCHMENT,
    PINK,
    PURPLE,
    RED,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    mix,
)

CROWN = "M-16 12L-19-10L-8-2L0-16L8-2L19-10L16 12Z"
HEART = "M0 37C-20 23-40 8-40-13C-40-36-10-43 0-20C10-43 40-36 40-13C40 8 20 23 0 37Z"
DROP = "M0-42C10-24 31-7 31 11A31 30 0 0 1-31 11C-31-7-10-24 0-42Z"
SHIELD = "M0-41C12-33 24-31 35-31C37 5 25 29 0 42C-25 29-37 5-35-31C-24-31-12-33 0-41Z"
FLAME = "M2-42C6-24 30-14 30 12C30 30 16 41 0 41C-18 41-31 29-31 12C-31 0-25-9-19-16C-17-8-14-5-11-4C-14-20-8-33 2-42Z"


def facet(data, colour, opacity=None):
    return path(data, colour, 0, opacity=opacity)


def glint(data, width=5):
    return stroke(data, WHITE, width, opacity=0.75)


def coin(line=LINE):
    return (
        circle(0, 0, 40, gradient(GOLD.light, YELLOW.dark), line)
        + circle(0, 0, 29, GOLD.base, 4, stroke=GOLD.dark)
        + place(facet(CROWN, GOLD.dark), 0, 3)
        + place(facet(CROWN, YELLOW.light), 0, 0)
        + glint("M-33-11A35 35 0 0 1-13-32", 3.5)
    )


def gem(tone=CYAN, line=LINE):
    facets = (
        facet("M-42-10L-23-33H23L42-10Z", tone.light)
        + facet("M-23-33L-16-10L0-33L16-10L23-33L42-10H-42Z", mix(tone.light, tone.base, 0.55))
        + facet("M16-10H42L0 40Z", tone.dark)
        + facet("M-16-10H-42L0 40Z", mix(tone.light, tone.base, 0.75))
    )
    return shaded("M-42-10L-23-33H23L42-10L0 40Z", tone.base, facets, line) + sparkle(-17, -18, 11)


def shard(tone, line=LINE):
    """A crystal standing on (0, 0), 80 tall."""
    facets = facet("M0-80L-17-58L-12 0H-4L-5-56Z", tone.light) + facet("M0-80L17-58L12 0H5L7-56Z", tone.dark)
    return shaded("M0-80L17-58L12 0H-12L-17-58Z", tone.base, facets, line)


def crystal(tone=PURPLE):
    return (
        place(shard(tone, 5.6), -13, 37, 0.7, -27)
        + place(shard(tone, 6.2), 14, 37, 0.62, 31)
        + place(shard(tone), 0, 39)
        + sparkle(-6, -18, 10)
    )


def elf_stone():
    leaf = facet("M-12 20C-22-2-6-19 14-21C19 0 10 18-12 20Z", TEAL.light) + stroke("M-15 26L6-9", GREEN.dark, 3)
    shade = facet("M8-42C34-6 28 28-26 34L0 50L50 30V-40Z", GREEN.dark, 0.7)
    egg = "M0-42C19-42 34-14 34 8C34 29 19 41 0 41C-19 41-34 29-34 8C-34-14-19-42 0-42Z"
    return shaded(egg, gradient(GREEN.light, GREEN.base), shade + leaf) + glint("M-24-6Q-20-25-8-32", 4)


def wake_stone():
    rim = [polar(0, 0, 42, angle) for angle in range(0, 360, 60)]
    table = [polar(0, 0, 28, angle) for angle in range(0, 360, 60)]
    return (
        polygon(rim, gradient(RED.light, RED.dark))
        + polygon(table, gradient(ORANGE.light, ORANGE.dark), 0)
        + path("M-21 0Q0-21 21 0Q0 21-21 0Z", CREAM, 3)
        + circle(0, 0, 7.5, RED.dark, 0)
        + sparkle(-21, -21, 10)
    )


def star(tone=YELLOW, line=LINE):
    points = star_points(0, 4, 44, 22)
    shades = "".join(
        polygon([(0, 4), points[tip], points[tip + 1]], tone.dark, 0, opacity=0.6) for tip in (0, 2, 4, 6, 8)
    )
    return polygon(points, gradient(tone.light, tone.base, tone.base), 0) + shades + polygon(points, "none", line)


def medal(metal=GOLD, ribbon=RED):
    return (
        path("M30-42H8L-10-8L10-2Z", ribbon.dark)
        + shaded("M-30-42H-8L10-8L-10-2Z", ribbon.base, stroke("M-20-44L1-4", CREAM, 5))
        + circle(0, 14, 28, gradient(metal.light, metal.base))
        + circle(0, 14, 20, metal.dark, 0)
        + polygon(star_points(0, 15, 16, 7.5), metal.light, 0)
    )


def essence():
    core = place(facet(FLAME, PINK.light), 0, 14, 0.55)
    return (
        shaded(FLAME, gradient(PINK.base, PURPLE.base), core) + sparkle(0, 18, 13) + sparkle(31, -26, 9, PINK.light, 2)
    )


def play_mark(x, size, fill=CREAM):
    return path(f"M{x - size * 0.7} {-size}L{x + size} 0L{x - size * 0.7} {size}Z", fill, 3)


def ticket():
    paper = "M-41-23H41V-8A8 8 0 0 0 41 8V23H-41V8A8 8 0 0 0-41-8Z"
    stub = facet("M17-30H50V30H17Z", RED.base) + stroke("M17-22V24", CREAM, 3, stroke_dasharray="3 7")
    return place(shaded(paper, gradient(ORANGE.light, ORANGE.base), stub) + play_mark(-10, 12), rotate=-18)


def video():
    stripes = "".join(facet(f"M{x} -2l10-20h11l-10 20Z", CREAM) for x in (-36, -13, 10, 33))
    clapper = shaded("M-38-18H38V-3H-38Z", BLUE.dark, stripes)
    return (
        rect(-38, -12, 76, 52, gradient(BLUE.light, BLUE.base), 8)
        + place(clapper, -1, -17, rotate=-9)
        + place(play_mark(0, 14), 0, 14)
    )


def log():
    bark = facet("M-10 5H60V20H-10Z", WOOD.base) + stroke("M20-6H38M26 4H44", WOOD.dark, 2.5)
    side = shaded("M0-16H40A13 16 0 0 1 40 16H0Z", WOOD.light, bark)
    return place(
        side + ellipse(0, 0, 15, 16, PARCHMENT.base) + circle(0, 0, 6.5, "none", 2.5, stroke=WOOD.light), rotate=-22
    )


def wood():
    return place(log(), -26, 22, 0.95) + place(log(), -2, 26, 0.88) + place(log(), -16, -4, 0.98)


def boulder(tone=GREY, line=LINE):
    facets = facet("M-30-14L-8-34L22-28L12-8L-14-2Z", tone.light) + facet("M22-28L44 4L32 34L4 36L12-8Z", tone.dark)
    return shaded("M-40 16L-30-14L-8-34L22-28L39 4L30 31L-22 33Z", tone.base, facets, line)


def stone():
    return place(boulder(), -3, -3) + place(boulder(line=9.5), 26, 26, 0.42, flip=True)


def ingot(tone):
    facets = facet("M-30-14H30V-3H-30Z", tone.light) + facet("M14-3L18-14H32V16H19Z", tone.dark)
    return shaded("M-17-14H17L24 14H-24Z", tone.base, facets)


def copper():
    bars = "".join(place(ingot(COPPER), x, y, 0.92) for x, y in ((-21, 19), (21, 19), (0, -7)))
    return bars + sparkle(24, -24, 13, CREAM, 2)


def experience():
    chevrons = "".join(rod(f"M-15 {y}L0 {y - 13}L15 {y}", CREAM, 7, 2.5) for y in (17, -3))
    return polygon(star_points(0, 0, 43, 35, 10), gradient(GREEN.light, GREEN.base)) + chevrons


def heart(tone=RED):
    shade = facet("M30-36C40 0 10 20-10 30L0 44L48 10V-36Z", tone.dark, 0.55)
    return shaded(HEART, gradient(tone.light, tone.base), shade) + glint("M-30-13Q-29-24-19-24")


def drop(tone=BLUE):
    shade = facet("M8-34C32 8 24 34-20 36L0 48L40 34V-20Z", tone.dark, 0.55)
    return shaded(DROP, gradient(tone.light, tone.base), shade) + glint("M-20 12Q-21 0-12-11")


def shield(tone=BLUE, rim=GOLD, emblem=""):
    face = shaded(SHIELD, tone.base, facet("M0-50H-50V50H0Z", tone.light, 0.6), 3)
    return path(SHIELD, gradient(rim.light, rim.base)) + place(face, scale=0.76) + emblem


def flame(outer=ORANGE, inner=YELLOW):
    return shaded(FLAME, gradient(outer.base, outer.dark), place(facet(FLAME, inner.base), 0, 15, 0.55))
