"""The marks, signs and rewards of the battle screen."""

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
    radial,
    rect,
    rod,
    shaded,
    silhouette,
    sparkle,
    stroke,
)
from art.interface import menu_icons, props, signs, valuables
from art.interface.menu_icons import icon, roundel
from art.interface.props import picture
from art.palette import BLUE, CREAM, CYAN, DUNGEON, GOLD, GREEN, GREY, ORANGE, PURPLE, RED, STEEL, WHITE, WOOD, YELLOW

# The small icons that tell what an enemy resists or can do.
ENEMY_TRAITS = {
    "physical": ("broadsword", RED),
    "magic": ("sparkles", PURPLE),
    "magicShield": ("bordered-shield", CYAN),
    "skill": ("lightning-trio", ORANGE),
}
# How much of the damage a ward turns away, its metal, and its number of studs.
WARDS = ((50, WOOD, 1), (80, STEEL, 2), (100, GOLD, 3))


def turn_token(tone):
    """Holds a portrait on the turn-order bar."""
    return circle(0, 0, 44, gradient(tone.light, tone.base), 6) + circle(0, 0, 35, tone.dark, 0)


def auto_mark(tone):
    return signs.disc(tone) + place(signs.refresh(), scale=0.8) + place(signs.play(), 1, 0, 0.36)


def auto_hang_mark(tone):
    loop = "M0 0C8-18 28-16 28 0C28 16 8 18 0 0C-8-18-28-16-28 0C-28 16-8 18 0 0Z"
    return signs.disc(tone) + rod(loop, CREAM, 7, 3)


def action_sign():
    return shaded(
        "M0 36L-34-26Q0-12 34-26Z",
        gradient(YELLOW.light, YELLOW.base),
        valuables.facet("M0-30H40V40H0Z", YELLOW.dark, 0.6),
        6,
    )


def target_sign():
    tick = path("M0-16L-10-43H10Z", gradient(RED.light, RED.base), 3.5)
    ring = circle(0, 0, 31, "none", 13) + circle(0, 0, 31, "none", 6, stroke=CREAM)
    return ring + "".join(place(tick, rotate=angle) for angle in range(0, 360, 90))


def shield_bubble():
    skin = radial((CYAN.base, 0.05), (CYAN.base, 0.1), (CYAN.base, 0.2), (CYAN.light, 0.7))
    return (
        circle(0, 0, 92, skin, 3, stroke=CYAN.light)
        + valuables.glint("M-72-30A78 78 0 0 1-30-72", 7)
        + sparkle(58, 52, 14)
    )


def taunt_mark():
    shout = [polar(0, -4, 29 if corner % 2 else 42, corner * 20) for corner in range(18)]
    return polygon(shout, gradient(RED.light, RED.base)) + place(signs.exclamation_mark(), 0, -5, 0.75)


def gravestone():
    slab = shaded(
        "M-27 36V-10A27 28 0 0 1 27-10V36Z", GREY.light, valuables.facet("M10-40Q20 0 14 40H30V-40Z", GREY.base)
    )
    mound = path("M-40 42Q-38 28-22 32Q0 24 22 32Q38 28 40 42Z", GREEN.base)
    return slab + stroke("M-2-20V14M-14-8H10", GREY.dark, 6) + mound


def studs(count, y):
    return "".join(sparkle((index - (count - 1) / 2) * 17, y, 10, CREAM, 2) for index in range(count))


def physical_ward(metal, count):
    return valuables.shield(RED, metal) + silhouette("broadsword", 0, 4, 38, line=2) + studs(count, -30)


def magic_ward(metal, count):
    rim, face = ([polar(0, 0, radius, angle) for angle in range(0, 360, 60)] for radius in (44, 34))
    plate = polygon(rim, gradient(metal.light, metal.base)) + polygon(face, gradient(PURPLE.light, PURPLE.dark), 3)
    return plate + sparkle(0, 4, 23, CYAN.light, 2.5) + studs(count, -28)


def floor_button(tone, rim):
    """A tower's window; the floor's number goes in its middle."""
    arch = "M-58 62V-14C-58-50-26-64 0-68C26-64 58-50 58-14V62Z"
    joints = stroke("M-58 30H58M-58-4H58M-48-44L0 0L48-44M0-68V0", rim.dark, 3)
    return (
        shaded(arch, gradient(rim.light, rim.base), joints)
        + place(path(arch, gradient(tone.light, tone.dark), 5), 0, 6, 0.77)
        + rect(-64, 52, 128, 16, rim.base, 6)
    )


def chapter_button(tone, rim):
    return circle(0, 0, 44, gradient(rim.light, rim.base)) + circle(0, 0, 35, gradient(tone.light, tone.dark), 3)


def roman_numeral(number, fill):
    strokes = (
        "M0-20V20",
        "M-9-20V20M9-20V20",
        "M-17-20V20M0-20V20M17-20V20",
        "M-21-20V20M-5-20L9 20L23-20",
        "M-15-20L0 20L15-20",
    )
    return rod(strokes[number], fill, 9)


def floor_flag():
    """A pennant whose pole stands at x = 0."""
    return polygon(((1, -19), (22, -11), (1, -2)), BLUE.light, 3) + rect(-2.5, -20, 5, 34, GOLD.base, 2, 2.5)


def floor_banner():
    plate = "M-230 0L-196-52H196L230 0L196 52H-196Z"
    blades = silhouette("crossed-swords", 0, 0, 300, STEEL, 5)
    return (
        blades
        + path(plate, gradient(GOLD.light, GOLD.base), 5)
        + path("M-217 0L-190-42H190L217 0L190 42H-190Z", gradient(RED.base, RED.dark), 3)
    )


def sprites():
    yield icon("Hud/turnToken/0", turn_token(BLUE), 64)
    yield icon("Hud/turnToken/1", turn_token(RED), 64)
    for state, tone in enumerate((GREY, GREEN)):
        yield icon(f"Hud/auto/{state}", auto_mark(tone))
        yield icon(f"Hud/autoHang/{state}", auto_hang_mark(tone))
    for speed in range(3):
        yield icon(f"Hud/speed/{speed}", signs.play(speed + 1))
    for speed in range(2):
        yield icon(
            f"Hud/speedLocked/{speed}", place(signs.play(speed + 1), -4, -4, 0.9) + place(signs.lock(), 28, 26, 0.42)
        )
    for state, drawing in enumerate((greyed(signs.play(3)), glow(0, 0, 48, YELLOW.base) + signs.play(3))):
        yield icon(f"Hud/fastSpeed/{state}", drawing)
    for trait, (shape, tone) in ENEMY_TRAITS.items():
        yield icon(f"Hud/enemyIcon/{trait}", roundel(shape, tone, STEEL), 48)
    for percent, metal, count in WARDS:
        yield icon(f"Hud/physicalWard{percent}", physical_ward(metal, count))
        yield icon(f"Hud/magicWard{percent}", magic_ward(metal, count))

    yield icon("Hud/actionSign", action_sign(), 56)
    yield icon("Hud/targetSign", target_sign())
    yield picture("Hud/shieldMark", 192, 192, shield_bubble())
    yield icon("Hud/sleepMark", menu_icons.sleep_mark(), 64)
    yield icon("Hud/tauntMark", taunt_mark(), 64)
    yield icon("Hud/deathMark", gravestone())
    yield picture("Hud/shadow", 112, 32, ground_shadow(0, 0, 54, 14, 0.35))
    yield picture("Hud/lightBg", 200, 200, props.halo(100, WHITE))
    yield picture("Hud/footRing", 140, 48, ellipse(0, 0, 64, 19, radial((WHITE, 0), (WHITE, 0.5)), 4, stroke=WHITE))
    yield picture("Hud/floorMark", 16, 16, circle(0, 0, 7, WHITE, 0))
    yield picture("Hud/floorFlag", 48, 44, floor_flag())
    yield picture("Hud/floorBanner", 480, 300, floor_banner())
    yield picture("Hud/chest/0", 200, 200, ground_shadow(0, 70, 92, 14) + place(props.closed_chest(), 0, 6))
    yield picture("Hud/chest/1", 200, 200, ground_shadow(0, 70, 92, 14) + place(props.open_chest(), 0, 6))
    yield picture("Hud/chestGlow", 320, 320, props.halo(160))

    for state, (tone, rim) in enumerate(((BLUE, STEEL), (DUNGEON, GREY), (RED, GOLD))):
        yield picture(f"Hud/floorButton/{state}", 136, 144, floor_button(tone, rim))
        yield icon(f"Hud/chapterButton/{state}", chapter_button(tone, rim))
    for number in range(5):
        yield icon(f"Hud/chapterNumber/{number}", roman_numeral(number, YELLOW.light))
        yield icon(f"Hud/chapterNumberGrey/{number}", roman_numeral(number, GREY.light))

    yield picture("Sprites/ShareImage/Gold", 128, 128, place(props.coin_heap(1, 2, 3, spacing=36), 0, 24))
    yield picture("Sprites/ShareImage/diamond", 128, 128, place(props.gem_heap(1, 2, spacing=52), 0, 18))
    yield icon("Sprites/ShareImage/sudduX3", signs.disc(ORANGE) + place(signs.play(3), scale=0.7), 128)
