"""Badges and ornaments for the panels where knights are shown, hired and improved, and for the forge."""

from art.draw import (
    circle,
    ellipse,
    glow,
    gradient,
    greyed,
    ground_shadow,
    path,
    place,
    polar,
    polygon,
    rect,
    rod,
    shaded,
    silhouette,
    sparkle,
    star_points,
    stroke,
)
from art.interface import light, props, signs, valuables
from art.interface.menu_icons import CAREERS, icon
from art.interface.props import picture
from art.palette import (
    BLUE,
    CREAM,
    CYAN,
    DUNGEON,
    GOLD,
    GREEN,
    GREY,
    ORANGE,
    PARCHMENT,
    PINK,
    PURPLE,
    RED,
    STEEL,
    STONE,
    WHITE,
    WOOD,
    YELLOW,
)
from art.sprite import Sprite

RARE_TAGS = (("稀有", "simplified"), ("RARE", "english"), ("稀有", "traditional"))
SUCCESS_LOGOS = (("成功！", "simplified"), ("成功！", "traditional"), ("SUCCESS!", "english"))


def rare_tag(text, language):
    plate = path("M-46 0L-36-17H36L46 0L36 17H-36Z", gradient(PINK.base, PURPLE.base), 3.5)
    return plate + props.title(text, language, 23)


def success_logo(text, language):
    stars = "".join(
        place(valuables.star(), x, y, size, x / 6) for x, y, size in ((-72, -56, 0.62), (72, -56, 0.62), (0, -74, 0.86))
    )
    wings = place(props.winged("", 70), 0, -46, 1.15)
    return wings + stars + place(props.ribbon(190) + props.title(text, language, 60, -8), 0, 24)


def wake_badge():
    return valuables.flame(ORANGE, YELLOW) + circle(0, 14, 21, RED.dark, 3)


def refine_badge():
    return polygon(star_points(0, 0, 44, 33, 8), gradient(CYAN.light, CYAN.dark)) + circle(0, 0, 26, BLUE.dark, 3)


def pennant(shape, tone):
    """A career's banner, 150 x 190."""
    cloth = "M-56-76H56V58L0 88L-56 58Z"
    trim = stroke("M-46-76V52L0 77L46 52V-76", GOLD.base, 3.5) + valuables.facet("M-60-80H60V-62H-60Z", tone.dark, 0.6)
    pole = rod("M-62-80H62", WOOD.light, 7) + circle(-65, -80, 7, GOLD.base) + circle(65, -80, 7, GOLD.base)
    return shaded(cloth, gradient(tone.light, tone.base, tone.dark), trim) + pole + silhouette(shape, 0, -6, 80)


def card_back():
    corners = "".join(sparkle(x, y, 15, GOLD.light) for x in (-76, 76) for y in (-120, 120))
    return (
        rect(-114, -158, 228, 316, gradient(GOLD.light, GOLD.base), 20, 6)
        + rect(-102, -146, 204, 292, gradient(PURPLE.dark, DUNGEON.dark), 12)
        + place(light.magic_circle(PURPLE.light), scale=0.5)
        + corners
        + place(valuables.shield(RED) + place(valuables.facet(valuables.CROWN, GOLD.light), 0, -2), scale=1.2)
    )


def contract():
    """A sealed paper for the offer to hire with gold."""
    writing = stroke("M-32-34H32M-32-16H32M-32 2H10", PARCHMENT.dark, 5)
    rolls = "".join(rect(-58, y, 116, 20, gradient(PARCHMENT.light, PARCHMENT.dark), 10) for y in (-72, 48))
    seal = polygon(star_points(24, 26, 19, 15, 9), RED.base, 3) + circle(24, 26, 8, RED.dark, 0)
    return rect(-48, -60, 96, 118, gradient(PARCHMENT.light, PARCHMENT.base)) + writing + rolls + seal


def pedestal():
    side = shaded(
        "M-120 0V22A120 32 0 0 0 120 22V0Z", STONE.base, stroke("M-80 10V60M-28 20V60M28 20V60M80 10V60", STONE.dark, 3)
    )
    return side + ellipse(0, 0, 120, 32, STONE.light) + ellipse(0, 0, 96, 23, "none", 3, stroke=GOLD.base)


def sparks():
    streaks = "".join(
        stroke(
            "M{:.0f} {:.0f}L{:.0f} {:.0f}".format(*polar(0, 0, 50, angle), *polar(0, 0, 112 - abs(angle) % 50, angle)),
            YELLOW.base,
            6,
        )
        for angle in range(-100, 101, 25)
    )
    return (
        glow(0, 0, 90, ORANGE.base)
        + streaks
        + polygon(star_points(0, 0, 54, 20, 8), YELLOW.light, 0)
        + glow(0, 0, 34, WHITE)
    )


def hot_blade():
    steel = path("M-78-8H52L84 0L52 8H-78Z", gradient(YELLOW.light, ORANGE.dark), 3.5)
    return ellipse(0, 0, 96, 22, ORANGE.base, 0, opacity=0.25) + steel


def statue_frame(metal):
    studs = "".join(place(valuables.gem(RED, 12), x, y, 0.22) for x in (-76, 76) for y in (-76, 76))
    return (
        rect(-84, -84, 168, 168, gradient(metal.light, metal.dark), 18)
        + rect(-72, -72, 144, 144, gradient(DUNGEON.base, DUNGEON.dark), 10, 3)
        + studs
    )


def sprites():
    yield Sprite("Knights/rareTag/0", 96, 40, "")
    for index, (text, language) in enumerate(RARE_TAGS, 1):
        yield picture(f"Knights/rareTag/{index}", 96, 40, rare_tag(text, language))
    yield icon("Knights/promotionGem", valuables.gem(PINK, 6), 64)
    yield icon("Knights/wakeBadge", wake_badge(), 64)
    yield icon("Knights/unknownCareer", signs.disc(GREY) + signs.question_mark())
    yield picture("Knights/unknownKnight", 160, 160, greyed(place(props.helm(), 0, 4, 1.6, opacity=0.55)))
    yield picture("Knights/pedestal", 252, 116, place(pedestal(), 0, -11), pivot=(0, -11))
    for frame, phase in light.phases():
        yield icon(
            f"Sprites/ShareImage/animation_zuanshi_xing/{frame}",
            place(valuables.gem(PINK, 6), scale=0.86) + light.twinkles(phase, 38, 5),
        )
        yield icon(
            f"Knights/shiningStar/{frame}", place(valuables.star(line=6), scale=0.9) + light.twinkles(phase, 38, 5), 64
        )

    for index, (text, language) in enumerate(SUCCESS_LOGOS):
        yield picture(f"Hiring/successLogo/{index}", 480, 250, place(success_logo(text, language), 0, 20))
    for career, (shape, tone) in enumerate(CAREERS):
        yield picture(f"Hiring/career/{career}", 150, 190, pennant(shape, tone))
    yield picture("Hiring/cardBack", 240, 328, card_back())
    yield picture("Hiring/contract", 160, 160, contract())
    yield picture("Hiring/growthArrow", 96, 96, signs.arrow(GREEN) + sparkle(26, -26, 12, CREAM))
    for state, (plume, metal) in enumerate(((RED, YELLOW), (GREY, GREY))):
        emblem = place(props.winged(place(props.helm(plume), scale=1.25), 18, metal), scale=0.72)
        stars = "".join(place(valuables.star(metal, 9), x, 56 - abs(x) / 6, 0.36) for x in (-60, 60, -30, 30, 0))
        yield picture(
            f"Hiring/offer/{state}", 200, 200, (props.halo(100) if state == 0 else "") + place(emblem, 0, -8) + stars
        )

    yield picture(
        "Forge/anvil", 240, 180, place(ground_shadow(6, 144, 108, 14) + props.anvil(), 4, -72), pivot=(0, -72)
    )
    yield Sprite("Forge/hammer", 204, 96, props.hammer(), pivot=(0, 0), origin=(-176, -48))
    yield picture("Forge/hotBlade", 200, 48, hot_blade())
    yield picture("Forge/sparks", 240, 240, sparks())
    yield icon("Forge/refineBadge", refine_badge(), 64)

    for level, metal in enumerate((WOOD, STEEL, GOLD)):
        yield picture(f"Reborn/statueFrame/{level}", 176, 176, statue_frame(metal))
    for name, drawing in (("wood", valuables.wood), ("stone", valuables.stone), ("copper", valuables.copper)):
        yield icon(f"Sprites/MaterialImage/{name}", drawing())
