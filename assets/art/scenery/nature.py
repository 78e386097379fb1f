"""Skies, land and growing things."""

import random

from art.scenery.brush import (
    CREAM, EMBER, ICE, INK, LAMP, LEAF, PINE, RED, ROCK, ROSE, SHADE, TIMBER, WHITE, at, box, clipped, dark, disc,
    drawing, fade, flat, glow, oval, pale, right_of, rod, row, scatter, shape, solid, star, stroke,
)

DAY = ("#4aa3ee", "#a9defb", "#fff1d0")
SUNSET = ("#4b3a8c", "#e8788a", "#ffd68a")
MIDNIGHT = ("#140f2e", "#2d2a63", "#5b5296")
INFERNO = ("#24102a", "#8a2438", "#ff9440")


def sky(colours, horizon=0, width=960, top=-800):
    return box(-width / 2, top, width, horizon - top, fade(*colours), line=0)


def land(top, *colours, width=960):
    return box(-width / 2, top, width, 800 - top, fade(*colours), line=0)


def cloud(colour=WHITE):
    outline = "M-90 0a28 28 0 0 1 4-55a44 44 0 0 1 80-22a36 36 0 0 1 62 20a29 29 0 0 1 30 57Z"
    return flat(outline, colour) + clipped(outline, flat("M-120-22q50 22 90 2q60 22 150-6V9H-120Z", "#7f9fe0", 0.2))


def sparkle(colour=WHITE, radius=9):
    return flat(star(radius, 4, 0.3), colour)


@drawing
def stars(seed=1, bottom=-200):
    yield row(disc(0, 0, 2, CREAM, 0, 0.7), *scatter(seed, 70, -480, -800, 480, bottom))
    yield row(sparkle(CREAM), *scatter(seed + 1, 14, -460, -780, 460, bottom))


def moon(colour=CREAM):
    craters = row(disc(0, 0, 11, dark(colour, 0.12), 0), (-22, -16), (20, 18, 1.4), (18, -28, 0.6))
    return glow(0, 0, 220, colour, 0.45) + disc(0, 0, 62, colour, 0) + craters


def mountain(colour, cap=WHITE):
    outline = "M-280 0L-130-190l30 14L-12-316q12-14 24 0L110-170l34-16L290 0Z"
    snow = flat("M-90-200l44-32l24 30l30-36l34 34l22-22l40 20L0-380Z", cap) if cap else ""
    return flat(outline, colour) + clipped(outline, snow + flat("M0-330l24 120l-30 60l56 150H300V-330Z", SHADE, 0.13))


def hills(y, colour, seed=1, swell=50, width=960):
    dice = random.Random(seed)
    waves = "".join(
        f"q120 {dice.randint(swell // 2, swell) * (1 if i % 2 else -2)} 240 0" for i in range(width // 240 + 2)
    )
    return flat(f"M{-width / 2 - dice.randint(0, 200)} {y}{waves}V800H{-width}Z", colour)


@drawing
def pine(colour=PINE, snow=False):
    yield box(-9, -30, 18, 30, TIMBER, 3)
    for y, half in ((-24, 56), (-64, 44), (-102, 32)):
        tier = f"M{-half} {y}Q{-half / 3:.0f} {y - 32} 0 {y - 68}Q{half / 3:.0f} {y - 32} {half} {y}Q0 {y + 14} {-half} {y}Z"
        yield solid(
            tier,
            colour,
            right_of(6),
            flat(f"M-60 {y - 18}q20 16 36 0q22 16 44 0q16 12 40 0v-70h-120Z", WHITE) if snow else "",
        )


@drawing
def oak(colour=LEAF, fruit=None):
    yield solid("M-24 0q14-24 10-80h28q-4 56 10 80Z", TIMBER, right_of(3))
    crown = "M-52-66a34 34 0 0 1-18-60a40 40 0 0 1 40-46a42 42 0 0 1 70 4a38 38 0 0 1 32 48a33 33 0 0 1-26 56q-22 16-46 4q-28 12-52-6Z"
    light = stroke("M-50-128q4-22 26-24M-8-164q16-12 32 0M-20-108q12 10 24 0M22-126q10 8 20 0", pale(colour, 0.35), 6)
    yield solid(crown, colour, "M-90-96q60 26 110-4q34-20 36-80h60V0H-90Z", light)
    if fruit:
        yield row(disc(0, 0, 7, fruit, 3), (-42, -98), (2, -140), (40, -100), (-2, -86))


def bush(colour=LEAF, bloom=None):
    outline = "M-44 0a20 20 0 0 1 4-36a26 26 0 0 1 48-10a22 22 0 0 1 32 18a15 15 0 0 1 2 28Z"
    blooms = row(disc(0, 0, 4.5, bloom, 0), (-28, -22), (-10, -40), (4, -20), (24, -30)) if bloom else ""
    return solid(outline, colour, "M-60-12q70 10 96-40h30V9H-60Z", blooms)


def dead_tree(colour=TIMBER):
    boughs = "M0-90q-40-20-54-70m20 42l-40-6M2-120q36-14 50-62m-18 36l40 0M0-120q-10-40 4-84"
    return rod(boughs, colour, 9) + solid("M-30 0q20-30 18-124q12-12 24 0q-2 94 20 124Z", colour, right_of(3))


@drawing
def palm():
    frond = shape("M0 0q44-50 104 6q-56-20-104-6Z", LEAF)
    crown = "".join(at(0, 0, frond, turn=turn * side, flip=side < 0) for turn in (-45, -5, 32) for side in (1, -1))
    yield rod("M0-4q-8-100 26-180", "#b98850", 16)
    yield at(26, -184, crown + row(disc(0, 0, 10, TIMBER), (-9, 10), (10, 12)))


def boulder(colour=ROCK):
    return solid(
        "M-50 0l6-36l30-26l40 6l24 30l2 26Z",
        colour,
        "M14-70l4 40l-16 34h70v-74Z",
        flat("M-44-36l30-26l28 4l-24 16Z", pale(colour)),
    )


def outcrop(colour=ROCK):
    """A rock big enough to dig into."""
    facets = flat("M-104-70l30-56l58-30l34 6l-44 34l-30 8Z", pale(colour, 0.25))
    seams = stroke("M-96-40l24-10l10-26M44-112l18 22l26 4", dark(colour, 0.35), 3)
    outline = "M-122 0l10-62l20-14l18-50l58-30l50 8l28 30l30 12l26 66l4 40Z"
    return solid(outline, colour, "M30-160l20 70l-12 40l20 50h80v-160Z", facets + seams)


@drawing
def crystals(colour=ICE):
    shard = solid("M-15 0l-5-72l20-30l20 30l-5 72Z", colour, right_of(2), stroke("M-10-66l3 44", WHITE, 4, 0.7))
    yield glow(0, -44, 130, colour, 0.5)
    yield at(-16, 0, shard, 0.66, -28) + at(16, 0, shard, 0.74, 24) + at(0, 2, shard)


@drawing
def toadstool(colour=RED):
    spots = row(oval(0, 0, 10, 7, CREAM, 0), (-28, -66), (2, -84, 1.2), (30, -62, 0.8))
    yield solid("M-18 0q8-24 4-52h28q-4 28 4 52q-18 6-36 0Z", CREAM, right_of(5))
    yield solid("M-56-50q4-52 56-52t56 52q-56 16-112 0Z", colour, "M30-110q18 50-30 70h70v-70Z", spots)


def tuft(colour):
    return stroke("M-8 0l-5-11M0 0v-16M8 0l5-11", colour, 3.5)


def flower(colour=WHITE):
    return row(disc(0, 0, 4, colour, 0), (-5, -1), (5, -1), (0, -6), (-3, 4), (3, 4)) + disc(0, 0, 3, LAMP, 0)


@drawing
def meadow(seed, count, *area):
    yield row(tuft(dark(LEAF, 0.08)), *scatter(seed, count, *area))
    yield row(flower(), *scatter(seed + 1, count // 4, *area))
    yield row(flower(ROSE), *scatter(seed + 2, count // 7, *area))


@drawing
def flame(outer=EMBER, inner=LAMP, lean=0, line=4):
    body = f"M0 0c-34 0-36-36-20-54q2 12 8 14q-6-28 {14 + lean}-50q{-lean} 24 16 38q6-4 6-12c16 24 10 64-24 64Z"
    yield shape(body, outer, line)
    yield flat(f"M0-4c-18 0-18-22 {lean / 2:g}-44c{16 - lean / 2:g} 22 {18 - lean / 2:g} 44 {-lean / 2:g} 44Z", inner)


def ground_shadow(half_width):
    return oval(0, 0, half_width, max(9, half_width * 0.11), INK, 0, 0.2)
