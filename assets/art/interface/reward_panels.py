"""Quest markers, reward marks and the lucky wheel."""

from art.draw import circle, glow, gradient, path, place, polar, polygon, rect, rod, shaded, sparkle, star_points
from art.interface import props, signs, valuables
from art.interface.menu_icons import icon
from art.interface.props import picture
from art.palette import BLUE, CREAM, GOLD, GREEN, ORANGE, OUTLINE, PARCHMENT, PURPLE, RED, WOOD, YELLOW

WHEEL_RADIUS = 236
PRIZE_RADIUS = 132


def prizes():
    """(Sector's tone, picture) for 100 gems, 5000 gold, 30 gems, 100000 gold, 10 gems and 20000 gold."""
    return (
        (PURPLE, place(props.gem_heap(1, 2, 3, spacing=28), 0, 14)),
        (PARCHMENT, place(valuables.coin(6), scale=0.66)),
        (BLUE, place(props.gem_heap(1, 2, spacing=34), 0, 10)),
        (RED, place(props.sack(props.coin_heap(2, 3)), 0, -2, 0.66)),
        (GREEN, place(valuables.gem(line=6), scale=0.66)),
        (ORANGE, place(props.coin_heap(1, 2, 3, spacing=27), 0, 14)),
    )


def sector(radius=WHEEL_RADIUS):
    """Path data for the sixth of the wheel that points up."""
    x, y = polar(0, 0, radius, 30)
    return f"M0 0L{-x:.1f} {y:.1f}A{radius} {radius} 0 0 1 {x:.1f} {y:.1f}Z"


def wheel():
    """Prize k lies 60 k degrees clockwise from the top, so turning the wheel by that angle brings it up."""
    sectors = "".join(
        place(path(sector(), gradient(tone.base, tone.light)) + place(prize, 0, -PRIZE_RADIUS, 1.1), rotate=60 * index)
        for index, (tone, prize) in enumerate(prizes())
    )
    return sectors + circle(0, 0, WHEEL_RADIUS, "none")


def wheel_rim():
    lamps = "".join(
        glow(*polar(0, 0, 254, angle), 18, YELLOW.light) + circle(*polar(0, 0, 254, angle), 7, YELLOW.light, 2.5)
        for angle in range(0, 360, 20)
    )
    bands = ((54, OUTLINE), (45, GOLD.base), (29, WOOD.base))
    rings = "".join(circle(0, 0, 254, "none", width, stroke=colour) for width, colour in bands)
    hub = circle(0, 0, 46, gradient(GOLD.light, GOLD.base), 5) + circle(0, 0, 33, RED.base, 3)
    return rings + lamps + hub + valuables.facet(valuables.CROWN, GOLD.light)


def wheel_pointer():
    pin = shaded(
        "M0 48L-27-6A31 31 0 1 1 27-6Z",
        gradient(RED.light, RED.base),
        valuables.facet("M8-56Q30-20 0 48H40V-56Z", RED.dark, 0.5),
        5,
    )
    return pin + circle(0, -21, 12, GOLD.light)


def speech_marker(tone, mark):
    bubble = path(
        "M-22-42H22Q36-42 36-28V12Q36 26 22 26H12L0 43L-12 26H-22Q-36 26-36 12V-28Q-36-42-22-42Z",
        gradient(tone.light, tone.base),
    )
    return bubble + place(mark, 0, -9, 0.85)


def quest_scroll():
    sheet = rect(-28, -32, 56, 64, gradient(PARCHMENT.light, PARCHMENT.base))
    writing = "".join(rect(-17, y, width, 4.5, WOOD.light, 2, 0) for y, width in ((-15, 34), (-3, 34), (9, 20)))
    return sheet + writing + "".join(rect(-36, y, 72, 15, PARCHMENT.dark, 7.5) for y in (-41, 26))


def received_stamp():
    seal = polygon(star_points(0, 0, 44, 38, 14), gradient(GREEN.light, GREEN.base))
    return seal + circle(0, 0, 30, GREEN.dark, 0) + rod("M-16 1L-5 13L17-12", CREAM, 9, 3)


def trophy():
    handle = rod("M22-28H36Q38-2 14 0", GOLD.base, 5, 3.5)
    cup = shaded(
        "M-26-38H26C26-6 18 6 6 10V22H-6V10C-18 6-26-6-26-38Z",
        gradient(GOLD.light, GOLD.base),
        valuables.facet("M12-40Q14 0 0 24H30V-40Z", GOLD.dark, 0.4),
    )
    return handle + place(handle, flip=True) + cup + rect(-22, 22, 44, 18, WOOD.base, 4) + sparkle(-8, -20, 11)


def sprites():
    yield picture("Quests/wheel", 480, 480, wheel())
    yield picture("Quests/wheelRim", 570, 570, wheel_rim())
    yield picture("Quests/wheelPointer", 72, 112, wheel_pointer())
    yield picture("Quests/wheelHighlight", 490, 490, path(sector(), CREAM, 8, stroke=YELLOW.light, fill_opacity=0.4))
    yield icon("Quests/offerMarker", speech_marker(RED, signs.exclamation_mark()))
    yield icon("Quests/doneMarker", speech_marker(GREEN, rod("M-19 2L-6 17L20-15", CREAM, 11, 3)))
    yield icon("Quests/badge/0", quest_scroll())
    yield icon("Quests/badge/1", glow(0, 0, 48, YELLOW.base) + quest_scroll() + place(signs.check(), 20, 20, 0.55))
    yield icon("Quests/received", received_stamp())
    yield icon("Quests/claimable", props.halo(48) + place(props.parcel(), 0, 2, 0.52))
    yield icon(
        "Quests/guideTag",
        rod("M-26-38V40", WOOD.light, 6)
        + path("M-22-36H38L24-14L38 8H-22Z", gradient(RED.light, RED.base))
        + sparkle(0, -14, 14, YELLOW.light),
    )
    yield icon("Quests/nextPage", path("M-32-20H32L0 26Z", gradient(GOLD.light, GOLD.base), 8), 40)
    yield icon("Quests/knightReward", props.helm())
    yield icon("Quests/trophy", trophy())
    yield picture("Quests/manaGift", 200, 200, props.halo(100, BLUE.light) + place(props.flask(BLUE), scale=1.7))
