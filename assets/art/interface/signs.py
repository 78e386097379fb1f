"""Marks and arrows for buttons. Each is drawn around (0, 0) and fills a 96 x 96 icon."""

from art.draw import circle, gradient, path, place, polar, polygon, rect, rod, shaded, sparkle, star_points, stroke
from art.interface.valuables import facet, glint
from art.palette import ALERT, BLUE, CREAM, GOLD, GREEN, OUTLINE, PARCHMENT, RED, STEEL, WHITE, YELLOW

SIGN_LINE = 5


def cream(data, width=14):
    return rod(data, CREAM, width, SIGN_LINE)


def plus():
    return cream("M-28 0H28M0-28V28", 18)


def arrow(tone=GOLD):
    """Points up."""
    shade = facet("M0-44L44 6H16V44H6V-4H22Z", tone.dark, 0.35)
    return shaded("M0-38L37 4H17V36H-17V4H-37Z", gradient(tone.light, tone.base), shade, SIGN_LINE)


def check():
    return rod("M-30 3L-9 25L31-24", GREEN.base, 17, SIGN_LINE) + stroke("M-30 0L-9 21L29-25", GREEN.light, 8)


def lock(is_open=False):
    shackle = "M-19-4V-20A19 19 0 0 1 17-26" if is_open else "M-19-4V-17A19 19 0 0 1 19-17V-4"
    keyhole = circle(0, 11, 7, OUTLINE, 0) + stroke("M0 12V26", OUTLINE, 7)
    body = rect(-33, -8, 66, 49, gradient(GOLD.light, YELLOW.dark), 10)
    return rod(shackle, STEEL.base, 8) + body + keyhole + glint("M-24 2V14", 4)


def disc(tone):
    return circle(0, 0, 40, gradient(tone.light, tone.base))


def dotted(data, dot_y, colour=CREAM):
    """A letter made of one stroke and one dot."""
    return rod(data, colour, 10, 3) + circle(0, dot_y, 7.5, colour, 3)


def question_mark(colour=CREAM):
    return dotted("M-12-13C-12-28 13-28 13-13C13-3 0-5 0 5", 24, colour)


def exclamation_mark(colour=CREAM):
    return dotted("M0-23V4", 23, colour)


def dice():
    pips = "".join(circle(x, y, 6.5, OUTLINE, 0) for x in (-16, 16) for y in (-18, 13)) + circle(
        0, -2, 6.5, RED.base, 0
    )
    faces = rect(-33, -34, 66, 68, PARCHMENT.dark, 14, 0) + rect(-33, -34, 66, 61, CREAM, 14, 0)
    return place(faces + rect(-33, -34, 66, 68, "none", 14) + pips, rotate=-12)


def spinner():
    return "".join(
        circle(*polar(0, 0, 32, step * 45), 4.5 + step * 0.8, CREAM, 3, opacity=0.3 + step / 10) for step in range(8)
    )


def new_mark():
    burst = polygon(star_points(0, 0, 44, 34, 12), gradient(RED.light, RED.base))
    return burst + sparkle(-4, 3, 26, YELLOW.light) + sparkle(16, -15, 10)


def red_dot():
    return circle(0, 0, 38, ALERT, 9) + circle(-12, -13, 9, WHITE, 0, opacity=0.7)


def chevron():
    """Points up."""
    return cream("M-28 14L0-14L28 14")


def sort():
    return cream("M-8-24H34M-8 0H22M-8 24H8", 10) + cream("M-29-28V26M-38 15L-29 28L-20 15", 7)


def refresh():
    half = cream("M-29-6A30 30 0 0 1 19-22", 11) + path("M35-33L34-4L7-12Z", CREAM, SIGN_LINE)
    half += stroke("M4-29A30 30 0 0 1 24-17", CREAM, 11)
    return half + place(half, rotate=180)


def clock():
    return circle(0, 0, 40, PARCHMENT.dark) + circle(0, 0, 31, CREAM, 3) + stroke("M0-20V0L14 10", OUTLINE, 6)


def cog():
    teeth = [polar(0, 0, radius, tooth * 45 + turn) for tooth in range(8) for turn, radius in _TOOTH]
    return polygon(teeth, gradient(CREAM, PARCHMENT.base)) + circle(0, 0, 13, OUTLINE, 0)


_TOOTH = ((-15, 31), (-9, 42), (9, 42), (15, 31))


def share():
    nodes = "".join(circle(x, y, 14, CREAM) for x, y in ((24, -26), (-24, 0), (24, 26)))
    return rod("M24-26L-24 0L24 26", PARCHMENT.base, 7) + nodes


def cloud():
    return path("M-22 26A19 19 0 0 1-25-11A25 25 0 0 1 22-13A20 20 0 0 1 22 26Z", gradient(CREAM, PARCHMENT.base))


def cloud_transfer(tone, rotate):
    return place(cloud(), 0, -9) + place(arrow(tone), 0, 19, 0.6, rotate)


def play(count=1):
    """`count` triangles in a row: play, fast, faster."""
    step, width = (0, 34, 22)[count - 1], (54, 42, 36)[count - 1]
    left = 3 - (width + step * (count - 1)) / 2
    return "".join(
        path(f"M{left + step * index} -28l{width} 28l{-width} 28Z", gradient(CREAM, PARCHMENT.base))
        for index in reversed(range(count))
    )


def info():
    return disc(BLUE) + dotted("M0-3V22", -22)
