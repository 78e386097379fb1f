"""The widget kit's chrome: nine-slice windows, surfaces, buttons, bars and frames."""

from art.draw import circle, glow, gradient, path, rect, stroke
from art.palette import (
    BLUE,
    CREAM,
    DARK_WOOD,
    GOLD,
    GREEN,
    GREY,
    OUTLINE,
    PARCHMENT,
    PURPLE,
    RARITIES,
    RED,
    SHADOW,
    WHITE,
    WOOD,
    Tone,
    darken,
    mix,
)
from art.sprite import Sprite

TIMBER = Tone("#9a6a45", WOOD.dark, DARK_WOOD.dark)
TROUGH = "#3a2a44"

# Named as the kit's tones.
TONES = {
    "plain": GREY,
    "go": GREEN,
    "info": BLUE,
    "danger": RED,
    "gold": Tone("#ffe07a", "#f0a52e", GOLD.dark),
    "magic": PURPLE,
    "wood": TIMBER,
}

# Knights of six stars and more have a frame of their own.
GRADES = (*RARITIES, RED)


def plate(width, height, fill, radius, line=4, inset=0, **attributes):
    """A rounded rectangle that, with its outline, fills the picture less `inset`."""
    edge = inset + line / 2
    return rect(edge, edge, width - 2 * edge, height - 2 * edge, fill, radius, line, **attributes)


def surface(name, body, border, size=96):
    return Sprite(f"Kit/{name}", size, size, body, border=(border,) * 4)


def button(name, tone, height=88):
    body = (
        plate(96, height, tone.dark, 18, 5)
        + rect(5, 5, 86, height - 18, gradient(tone.light, tone.base), 15, 0)
        + rect(14, 10, 68, 7, WHITE, 3.5, 0, opacity=0.4)
    )
    return Sprite(f"Kit/{name}", 96, height, body, border=(22, 22, 22, 28))


def round_button():
    gleam = stroke("M18 30A29 29 0 0 1 42 13", WHITE, 4, opacity=0.25)
    return Sprite("Kit/round", 88, 88, circle(44, 44, 41, gradient(TIMBER.light, TIMBER.base), 5) + gleam)


def window():
    frame = plate(240, 320, gradient(TIMBER.light, TIMBER.base), 30, 5)
    page = rect(20, 28, 200, 272, gradient(PARCHMENT.light, PARCHMENT.base), 20)
    return Sprite("Kit/window", 240, 320, frame + page, border=(48, 56, 48, 48))


def ribbon():
    tails = path("M43 21H3L25 53 3 85H63ZM197 21H237L215 53 237 85H177Z", RED.dark, 5)
    band = rect(43, 3, 154, 74, gradient("#e85a4a", "#b8342f"), 14, 5)
    return Sprite("Kit/ribbon", 240, 88, tails + band, border=(68, 20, 68, 40))


def banner():
    body = path("M3 36 27 3H133L157 36 133 69H27Z", gradient("#e85a4a", "#b8342f"), 5)
    return Sprite("Kit/banner", 160, 72, body, border=(32, 4, 32, 4))


def surfaces():
    yield surface("well", plate(96, 96, PARCHMENT.dark, 16, 3), 22)
    yield surface("card", plate(96, 96, gradient(CREAM, PARCHMENT.light), 16, 3.5), 22)
    yield surface("litCard", plate(96, 96, gradient(CREAM, GOLD.light, GOLD.base), 16, 3.5), 22)
    yield surface("strip", plate(96, 96, "#e3c690", 12, 0), 16)
    yield surface("pill", plate(96, 96, OUTLINE, 24, 0), 26)
    yield surface("shade", plate(96, 96, OUTLINE, 18, 0, opacity=0.72), 22)
    yield surface("wood", plate(96, 96, gradient(DARK_WOOD.light, DARK_WOOD.dark), 14), 20)
    yield surface("parchment", plate(96, 96, gradient(PARCHMENT.light, PARCHMENT.base), 20), 26)
    yield surface("field", plate(96, 96, CREAM, 14, 3.5) + rect(8, 5, 80, 6, SHADOW, 3, 0, opacity=0.1), 20)
    yield surface("tag", plate(48, 48, gradient(RED.light, RED.base), 12, 3), 14, size=48)
    edges = rect(0, 0, 96, 5, OUTLINE, line=0) + rect(0, 91, 96, 5, OUTLINE, line=0)
    yield surface("beam", rect(0, 0, 96, 96, gradient(DARK_WOOD.base, DARK_WOOD.dark), line=0) + edges, 8)
    ring = plate(96, 96, "none", 20, 11) + plate(96, 96, "none", 20, 5, inset=3, stroke=GOLD.light)
    yield surface("selection", ring, 28)


def item_frame(name, tone):
    body = plate(112, 112, gradient(tone.light, tone.dark), 16) + plate(
        112, 112, OUTLINE, 10, 0, inset=10, opacity=0.35
    )
    return surface(name, body, 22, size=112)


def knight_card(grade, tone):
    body = plate(200, 250, gradient(tone.light, mix(tone.base, tone.dark)), 20, 5) + glow(100, 122, 94, WHITE, 0.5)
    return Sprite(f"Kit/card/{grade}", 200, 250, body, border=(26,) * 4)


def bar_fill(name, tone):
    body = plate(48, 20, gradient(tone.light, tone.base), 10, 0) + rect(8, 3, 32, 3, WHITE, 1.5, 0, opacity=0.35)
    return Sprite(f"Kit/bar/{name}", 48, 20, body, border=(10, 9, 10, 9))


def switch(name, fill, knob_x):
    return Sprite(
        f"Kit/switch/{name}",
        100,
        54,
        plate(100, 54, fill, 25) + circle(knob_x, 27, 19, gradient(CREAM, PARCHMENT.base)),
    )


def sprites():
    yield from (window(), ribbon(), banner(), round_button())
    yield from surfaces()
    for name, tone in TONES.items():
        yield button(f"button/{name}", tone)
        yield bar_fill(name, tone)
    yield Sprite("Kit/bar/track", 54, 26, plate(54, 26, TROUGH, 11.5, 3), border=(13, 12, 13, 12))
    for grade, tone in enumerate(GRADES):
        yield item_frame(f"frame/{grade}", tone)
        yield knight_card(grade, tone)
    hollow = plate(112, 112, darken(PARCHMENT.dark, 0.14), 16, 3, stroke=darken(PARCHMENT.dark, 0.35))
    yield surface("frame/empty", hollow, 22, size=112)
    yield switch("on", gradient(GREEN.light, GREEN.base), 73)
    yield switch("off", GREY.base, 27)
