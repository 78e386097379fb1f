"""Light and guidance for any screen. What is white is meant to be tinted."""

import math

from art.draw import (
    blur,
    circle,
    ellipse,
    glow,
    gradient,
    group,
    path,
    place,
    polar,
    polygon,
    radial,
    rect,
    rod,
    shaded,
    sparkle,
    star_points,
    stroke,
)
from art.interface import signs, valuables
from art.interface.props import picture, rays
from art.palette import BLUE, CREAM, CYAN, GOLD, ORANGE, PARCHMENT, SHADOW, WHITE, YELLOW
from art.sprite import Sprite

BLACK = "#000000"
LOOP_FRAMES = 8
RUNES = (
    "M-6 8V-8L6 0L-6 4",
    "M0 8V-8M-7-6L0 1L7-6",
    "M-6-8L6 8M6-8L-6 8",
    "M-6 8V-8L6 8V-8",
    "M0-8L7 0L0 8L-7 0Z",
    "M5-8L-5-1L5 1L-5 8",
)


def phases(count=LOOP_FRAMES):
    """Yields (frame, how far through the loop it is, from 0 up to but short of 1)."""
    return ((frame, frame / count) for frame in range(count))


def magic_circle(colour=WHITE):
    """400 across."""
    rings = "".join(
        circle(0, 0, radius, "none", width, stroke=colour) for radius, width in ((186, 6), (150, 3), (74, 3), (62, 2))
    )
    runes = "".join(
        place(stroke(RUNES[index % len(RUNES)], colour, 3), *polar(0, 0, 168, index * 15), rotate=index * 15)
        for index in range(24)
    )
    squares = "".join(
        polygon([polar(0, 0, 150, turn + corner * 90) for corner in range(4)], "none", 3, stroke=colour)
        for turn in (0, 45)
    )
    lines = rings + runes + squares + sparkle(0, 0, 52, colour)
    return group(lines, filter=blur(5)) + lines


def pointing_hand():
    """The fingertip is at (0, 0)."""
    glove = (
        "M-11 10A11 11 0 0 1 11 10V38C16 30 30 32 31 42C37 36 48 39 49 48C57 44 65 49 65 58V76Q65 94 54 104H2"
        "C-10 94-24 78-33 64C-39 52-24 44-11 62Z"
    )
    shading = valuables.facet("M50 50Q54 90 0 96V110H70V50Z", PARCHMENT.base)
    shading += stroke("M11 38V56M31 42V58M49 48V60", PARCHMENT.dark, 3.5)
    return shaded(glove, CREAM, shading, 5) + rect(-4, 100, 64, 20, gradient(BLUE.light, BLUE.base), 7, 5)


def tap_marker():
    dots = "".join(sparkle(*polar(0, 0, 52, angle), 10, YELLOW.light) for angle in range(0, 360, 60))
    return glow(0, 0, 44, YELLOW.light, 0.6) + circle(0, 0, 32, "none", 5, stroke=WHITE) + dots


def selection():
    corner = rod("M-54-30V-44Q-54-54-44-54H-30", YELLOW.base, 7, 3)
    return "".join(place(corner, rotate=angle) for angle in range(0, 360, 90))


def blaze(phase, outer, inner):
    """A fire 160 wide and 200 tall whose tongues sway."""

    def tongue(x, height, half_width, lag, fill):
        angle = math.tau * (phase + lag)
        tip_x, tip_y = x + 11 * math.sin(angle), 88 - height * (1 + 0.1 * math.cos(angle * 2))
        waist = 88 - height * 0.55
        return path(
            f"M{x} 92C{x - half_width * 1.9} 86 {x - half_width * 0.5} {waist} {tip_x:.1f} {tip_y:.1f}"
            f"C{x + half_width * 0.3} {waist} {x + half_width * 2} 86 {x} 92Z",
            fill,
            0,
        )

    tongues = ((-28, 106, 34, 0.3), (28, 118, 34, 0.65), (0, 162, 52, 0))
    layers = ((1, gradient(outer.base, outer.dark)), (0.72, inner.base), (0.42, inner.light))
    flames = "".join(
        tongue(x * size, height * size, half_width * size, lag, fill)
        for size, fill in layers
        for x, height, half_width, lag in tongues
    )
    rises = ((x, (phase + lag) % 1) for x, lag in ((-40, 0), (36, 0.35), (-14, 0.7)))
    embers = "".join(circle(x, -90 * rise, 5 * (1 - rise), inner.base, 0) for x, rise in rises)
    return glow(0, 20, 80, outer.base, 0.5) + flames + embers


def twinkles(phase, radius, count=7):
    """Glints around a circle, each swelling and fading in its turn."""
    return "".join(
        sparkle(
            *polar(0, 0, radius * (0.65 + 0.35 * (index % 2)), index * 360 / count),
            radius * 0.22 * math.sin(math.pi * ((phase + index * 3 / count) % 1)),
        )
        for index in range(count)
    )


def running_light(phase):
    """Two comets that chase each other round a cell of 128 x 128."""
    side, corner = 108, 14
    half_way = 2 * (side - 2 * corner) + math.pi * corner

    def comet(length, colour, width, **attributes):
        dashes = {
            "stroke_dasharray": f"{length} {half_way - length:.1f}",
            "stroke_dashoffset": length + half_way * (1 - phase),
        }
        return rect(-side / 2, -side / 2, side, side, "none", corner, width, stroke=colour, **dashes, **attributes)

    return comet(110, GOLD.base, 10, filter=blur(3)) + comet(90, YELLOW.base, 4) + comet(36, WHITE, 6)


def beam():
    soft_sides = gradient((WHITE, 0), (WHITE, 0.7), WHITE, (WHITE, 0.7), (WHITE, 0), horizontal=True)
    return ellipse(0, 0, 60, 236, soft_sides, 0, filter=blur(6))


def sprites():
    yield picture("Fx/white", 8, 8, rect(-4, -4, 8, 8, WHITE, line=0))
    yield picture("Fx/glow", 256, 256, glow(0, 0, 128, WHITE))
    yield picture("Fx/rays", 640, 640, rays(320, count=16) + glow(0, 0, 190, WHITE, 0.8))
    yield picture("Fx/sparkle", 64, 64, glow(0, 0, 22, WHITE, 0.7) + sparkle(0, 0, 31))
    yield picture(
        "Fx/ring",
        256,
        256,
        circle(0, 0, 112, "none", 14, stroke=WHITE, filter=blur(5)) + circle(0, 0, 112, "none", 5, stroke=WHITE),
    )
    yield picture("Fx/burst", 256, 256, polygon(star_points(0, 0, 126, 36, 10), radial(WHITE, WHITE, (WHITE, 0.2)), 0))
    yield picture("Fx/beam", 160, 520, beam())
    yield picture(
        "Fx/shine", 96, 192, polygon([(0, -90), (36, -90), (0, 90), (-36, 90)], WHITE, 0, opacity=0.7, filter=blur(4))
    )
    yield picture("Fx/magicCircle", 410, 410, magic_circle())
    yield picture(
        "Fx/frameGlow",
        160,
        160,
        rect(-56, -56, 112, 112, "none", 16, 18, stroke=WHITE, filter=blur(7)),
        border=(60,) * 4,
    )
    yield picture("Fx/selection", 128, 128, selection(), border=(48,) * 4)
    yield picture(
        "Fx/vignette",
        240,
        400,
        rect(-170, -283, 340, 566, radial((SHADOW, 0), (SHADOW, 0), (SHADOW, 0.6), SHADOW), line=0),
    )
    hole = radial(*[(BLACK, 0)] * 8, (BLACK, 0.6), BLACK, BLACK)
    yield picture("Fx/spotlight", 256, 256, rect(-128, -128, 256, 256, hole, line=0), border=(127,) * 4)
    yield picture(
        "Fx/spotlightRing",
        256,
        256,
        circle(0, 0, 112, "none", 14, stroke=GOLD.base, filter=blur(5))
        + circle(0, 0, 112, "none", 6, stroke=YELLOW.light),
        border=(127,) * 4,
    )
    yield picture("Fx/arrow", 120, 120, place(signs.arrow(ORANGE), rotate=180), 1.35, pivot=(0, 54))
    yield Sprite("Fx/hand", 112, 132, pointing_hand(), pivot=(0, 0), origin=(-41, -6))
    yield picture("Fx/tapMarker", 128, 128, tap_marker())
    for frame, phase in phases():
        yield picture(f"Fx/fire/{frame}", 160, 200, blaze(phase, ORANGE, YELLOW))
        yield picture(f"Fx/blueFire/{frame}", 160, 200, blaze(phase, BLUE, CYAN))
        yield picture(f"Fx/twinkle/{frame}", 256, 256, twinkles(phase, 102))
        yield picture(f"Fx/runningLight/{frame}", 128, 128, running_light(phase))
