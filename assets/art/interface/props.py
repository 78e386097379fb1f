"""Things that several panels show: chests, parcels, heaps, ribbons. Each is drawn around (0, 0)."""

from art.draw import (
    circle,
    ellipse,
    glow,
    gradient,
    lettering,
    path,
    place,
    polar,
    radial,
    rect,
    rod,
    shaded,
    sparkle,
    stroke,
)
from art.interface.valuables import coin, facet, gem, glint
from art.palette import CREAM, CYAN, GOLD, OUTLINE, PARCHMENT, RED, STEEL, WHITE, WOOD, YELLOW, darken
from art.sprite import Sprite

TYPEFACES = {"english": "Lato", "simplified": "Noto Sans CJK SC", "traditional": "Noto Sans CJK TC"}


def picture(resource, width, height, drawing, scale=1, **options):
    """A sprite of a drawing whose middle is (0, 0)."""
    return Sprite(resource, width, height, place(drawing, scale=scale), origin=(-width / 2, -height / 2), **options)


def rays(radius, colour=WHITE, count=12, opacity=1):
    """A wheel of light that fades towards its rim."""
    step = 360 / count
    wedges = "".join(
        "M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(
            *polar(0, 0, radius, angle - step / 4), *polar(0, 0, radius, angle + step / 4)
        )
        for angle in (index * step for index in range(count))
    )
    return path(wedges, radial((colour, opacity), (colour, opacity * 0.6), (colour, 0)), 0)


def halo(radius, colour=YELLOW.light):
    return rays(radius, colour, opacity=0.8) + glow(0, 0, radius * 0.8, colour, 0.8)


def glints(*spots, colour=WHITE):
    return "".join(sparkle(x, y, radius, colour) for x, y, radius in spots)


def heap(piece, rows, spacing=28):
    """A pyramid of `piece` whose lowest row lies on y = 0; `rows` counts the pieces from the top down."""
    pieces = []
    for row, count in enumerate(rows):
        for column in range(count):
            x, y = (column - (count - 1) / 2) * spacing, (row - len(rows) + 1) * spacing * 0.6
            tilt = (row * 37 + column * 53) % 60 - 30
            pieces.append(place(piece, x, y + tilt / 10, spacing / 62, tilt))
    return "".join(pieces)


def gem_heap(*rows, spacing=30):
    return heap(gem(CYAN, 7), rows, spacing)


def coin_heap(*rows, spacing=28):
    return heap(coin(7), rows, spacing)


def _chest_box(wood, metal):
    planks = stroke("M-70 24H70M-70 44H70", wood.dark, 3) + facet("M40 0H80V70H40Z", wood.dark, 0.5)
    bands = "".join(rect(x, 2, 17, 62, gradient(metal.light, metal.base), 3) for x in (-74, 57))
    rivets = "".join(circle(x, y, 2.6, metal.dark, 0) for x in (-65.5, 65.5) for y in (26, 40, 54))
    rim = rect(-77, -2, 154, 16, gradient(metal.light, metal.base), 5)
    return shaded("M-70 2H70V62H-70Z", wood.base, planks) + bands + rivets + rim


def _lock_plate(metal, y):
    plate = path("M-15-15H15V8Q15 17 0 22Q-15 17-15 8Z", gradient(metal.light, metal.base))
    return place(plate + circle(0, -1, 4.5, OUTLINE, 0) + stroke("M0 0V10", OUTLINE, 4), 0, y)


def closed_chest(wood=WOOD, metal=GOLD):
    """160 wide and 130 tall."""
    boards = stroke("M-70-20H70M-70-38H70", wood.base, 3) + facet("M40-60H80V0H40Z", wood.dark, 0.4)
    lid = shaded("M-70 0V-20Q-70-56-40-56H40Q70-56 70-20V0Z", wood.light, boards)
    band = path("M-74 0V-20Q-74-59-42-59H-34Q-57-52-57-20V0Z", gradient(metal.light, metal.base))
    return lid + band + place(band, flip=True) + _chest_box(wood, metal) + _lock_plate(metal, 8)


def open_chest(contents="", wood=WOOD, metal=GOLD):
    """`contents` stand on (0, 0), the middle of the rim."""
    lid = path("M-68 0L-78-60Q-78-76-58-76H58Q78-76 78-60L68 0Z", gradient(metal.light, metal.base))
    lining = path("M-57 0L-65-56Q-65-64-55-64H55Q65-64 65-56L57 0Z", darken(wood.dark), 3)
    return (
        lid + lining + glow(0, -14, 66, YELLOW.light, 0.9) + contents + _chest_box(wood, metal) + _lock_plate(metal, 22)
    )


def _parcel_box(paper, ribbon):
    shading = facet("M26-20H60V70H26Z", paper.dark, 0.5) + facet("M-60-20H60V2H-60Z", paper.dark, 0.6)
    return shaded("M-50-14H50V56Q50 62 44 62H-44Q-50 62-50 56Z", paper.base, shading) + rect(
        -11, -14, 22, 76, ribbon.base
    )


def _parcel_lid(paper, ribbon):
    loop = path("M0-14C-14-50-52-52-44-26C-40-14-16-12 0-14Z", gradient(ribbon.light, ribbon.base))
    loop += facet("M-8-17C-18-32-34-36-32-27C-30-21-18-18-8-17Z", ribbon.dark)
    return (
        loop
        + place(loop, flip=True)
        + rect(-58, -14, 116, 28, gradient(paper.light, paper.base), 6)
        + rect(-13, -14, 26, 28, ribbon.light)
        + ellipse(0, -18, 12, 10, ribbon.base)
        + glint("M-49-5H-30", 4)
    )


def parcel(paper=RED, ribbon=GOLD):
    """120 wide and 130 tall."""
    return _parcel_box(paper, ribbon) + place(_parcel_lid(paper, ribbon), 0, -20)


def opened_parcel(paper=RED, ribbon=GOLD):
    inside = path("M-50-14L-40-28H40L50-14Z", darken(paper.dark))
    return inside + _parcel_box(paper, ribbon) + place(_parcel_lid(paper, ribbon), 24, -52, 0.9, 24)


def sack(contents, cloth=WOOD):
    """An open sack, 130 wide; `contents` stand on (0, 0) in its mouth."""
    belly = "M-38-14C-72 14-72 66-34 68H34C72 66 72 14 38-14Z"
    folds = facet("M28-14C56 24 48 56 0 70H80V-14Z", cloth.base) + stroke(
        "M-24 2Q-34 16-34 28M18 2Q24 12 25 22", cloth.dark, 3
    )
    collar = path("M-48-26Q0-12 48-26Q56-12 42-4Q0 8-42-4Q-56-12-48-26Z", gradient(PARCHMENT.base, cloth.light))
    return shaded(belly, cloth.light, folds) + ellipse(0, -26, 47, 12, cloth.dark) + place(contents, 0, -26) + collar


def anvil():
    """220 wide; its face is the line y = 0."""
    iron = "M-112 0H96V26Q52 30 44 52Q42 72 70 82V98H-56V82Q-28 72-30 52Q-32 40-52 36Q-96 30-112 0Z"
    shading = facet("M-120-4H100V11H-120Z", STEEL.base) + facet("M24 30Q14 70 44 100H100V26Z", darken(STEEL.dark))
    stump = shaded(
        "M-70 96H84L92 140Q7 154-78 140Z", WOOD.base, stroke("M-44 104V150M0 110V150M50 104V150", WOOD.dark, 4), 5
    )
    return stump + shaded(iron, darken(STEEL.dark, 0.12), shading, 5)


def hammer():
    """Its grip is at (0, 0) and its head 140 to the left."""
    faces = facet("M-170-44H-110V-26H-170Z", STEEL.light) + facet("M-170 26H-110V44H-170Z", STEEL.dark)
    head = shaded("M-160-42H-120L-113-32V32L-120 42H-160L-167 32V-32Z", STEEL.base, faces, 5)
    grip = rod("M-30 0H10", RED.base, 18, 5) + stroke("M-22-7L-17 7M-9-7L-4 7M4-7L9 7", RED.dark, 3)
    return rod("M-120 0H0", WOOD.light, 14, 5) + grip + head + rect(-170, -9, 60, 18, GOLD.base, 4)


def ribbon(half_width, tone=RED):
    """A banner 84 tall with folded ends, which add 44 on either side."""
    edge = half_width
    tail = path(f"M{edge - 20} -18H{edge + 44}L{edge + 24} 18L{edge + 44} 54H{edge - 20}Z", tone.dark, 5)
    band = f"M{-edge} -38Q0-54 {edge} -38V38Q0 22 {-edge} 38Z"
    trim = stroke(f"M{-edge} -29Q0-45 {edge} -29M{-edge} 29Q0 13 {edge} 29", GOLD.base, 3)
    return tail + place(tail, flip=True) + shaded(band, gradient(tone.light, tone.base, tone.base), trim, 5)


def title(text, language, size, y=0):
    """Gilded lettering whose middle is (0, y)."""
    baseline, family = y + size * 0.36, TYPEFACES[language]
    shadow = lettering(text, 0, baseline + size / 14, size, OUTLINE, size / 11, family)
    return shadow + lettering(text, 0, baseline, size, gradient(WHITE, CREAM, YELLOW.base), size / 11, family)


def wing(tone=STEEL):
    """Spreads 110 to the right of (0, 0)."""
    feathers = "M0 10C10-34 60-34 108-62C112-40 102-26 88-18L100-18C96 0 82 8 68 10L76 14C68 28 52 30 40 28L42 34C24 42 6 34 0 10Z"
    quills = facet("M0 20Q60 10 110-40V50H0Z", tone.base) + stroke("M88-18Q64-6 44-6M68 10Q48 14 32 10", tone.dark, 3)
    return shaded(feathers, tone.light, quills)


def winged(emblem, reach=24, tone=STEEL):
    return place(wing(tone), reach, 0) + place(wing(tone), -reach, 0, flip=True) + emblem


def helm(plume=RED):
    """A knight's helmet that fills 96 x 96."""
    shade = facet("M12-40C30-10 26 24 14 46H40V-40Z", STEEL.dark, 0.7)
    return (
        path("M-2-26C-8-50 26-56 40-30C28-36 18-34 10-24Z", plume.base)
        + shaded("M-31 32V0C-31-40 31-40 31 0V32Q0 50-31 32Z", gradient(STEEL.light, STEEL.base), shade)
        + path("M-22 4H22V14H5V32H-5V14H-22Z", OUTLINE, 2)
        + rect(-33, -10, 66, 9, GOLD.base, 4, 3)
    )


def flask(liquid):
    """A potion that fills 96 x 96."""
    glass = "M-10-30H10V-14A29 29 0 1 1-10-14Z"
    return (
        rect(-9, -43, 18, 16, WOOD.light, 3)
        + shaded(glass, CYAN.light, rect(-32, 2, 64, 44, gradient(liquid.light, liquid.dark), line=0))
        + rect(-15, -33, 30, 8, CYAN.light, 4)
        + glint("M-19 14Q-20 2-11-4", 4)
    )
