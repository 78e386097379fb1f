"""The wares and offers of the store."""

import math

from art.draw import (
    circle,
    clipped,
    glow,
    gradient,
    greyed,
    ground_shadow,
    path,
    place,
    polygon,
    rect,
    rod,
    shaded,
    silhouette,
    star_points,
    stroke,
)
from art.interface import light, props, signs, valuables
from art.interface.menu_icons import icon
from art.interface.props import coin_heap, gem_heap, glints, picture
from art.palette import (
    BLUE,
    COPPER,
    CREAM,
    CYAN,
    DUNGEON,
    GOLD,
    GREEN,
    GREY,
    ORANGE,
    PINK,
    PURPLE,
    RARITIES,
    RED,
    STEEL,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
)

WARE = 200
SUMMON_LOGOS = (("神秘召唤", "simplified"), ("SUMMON", "english"), ("神秘召喚", "traditional"))
PROMOTIONS = {"simplified": "限时特惠", "english": "SPECIAL", "traditional": "限時特惠"}
SPECIAL_HIRE = "Sprites/AnimationImage/SpecialHireImage"


def ware(resource, drawing):
    return picture(resource, WARE, WARE, drawing)


def standing(drawing, width=80):
    """Something that rests on y = 64, with its shadow, placed in a ware's square."""
    return place(ground_shadow(0, 64, width, 13) + drawing, 0, 14)


def loose_gems(*spots):
    return "".join(place(valuables.gem(line=9), x, y, 0.4, x / 3) for x, y in spots)


def gem_packs():
    royal_chest = props.open_chest(gem_heap(2, 3, 4, 5, spacing=27), PURPLE)
    return (
        standing(place(valuables.gem(), 0, 20, 1.1), 40) + glints((48, -14, 11)),
        standing(place(gem_heap(1, 2, spacing=56), 0, 34), 62) + glints((-52, -14, 10), (54, -24, 13)),
        standing(place(gem_heap(1, 2, 3, 4, spacing=38), 0, 44), 86) + glints((-54, -20, 12), (56, -30, 14)),
        standing(props.sack(gem_heap(1, 2, 3)) + loose_gems((-62, 58), (64, 56)))
        + glints((-58, -50, 12), (60, -40, 14)),
        standing(props.open_chest(gem_heap(3, 4), WOOD, STEEL), 88) + glints((-84, -70, 11), (82, -76, 14)),
        props.halo(100, CYAN.light)
        + standing(royal_chest + loose_gems((-76, 60), (-48, 66), (52, 66), (78, 58)), 92)
        + glints((-84, -74, 14), (84, -80, 15)),
    )


def gold_packs():
    return (
        standing(place(coin_heap(1, 2, 3, spacing=38), 0, 42), 70),
        standing(props.sack(coin_heap(1, 2, 3), RED)),
        standing(props.open_chest(coin_heap(2, 3, 4, 5, spacing=26)), 88) + glints((-84, -70, 11), (82, -76, 14)),
    )


def novice_gifts():
    coins = place(coin_heap(1, 2, spacing=26), -62, 56)
    sword = silhouette("broadsword", 48, -42, 96, STEEL, flip=True)
    return (
        standing(props.parcel(GREEN) + coins, 70),
        standing(sword + props.parcel(BLUE) + coins + loose_gems((62, 56))),
        props.halo(100)
        + standing(
            sword
            + place(props.helm(), -58, -34, 0.75, -20)
            + props.parcel(PURPLE)
            + coins
            + loose_gems((52, 60), (76, 50))
        ),
    )


def pass_card(tone, emblem):
    outline = "M-76-54H76Q88-54 88-42V42Q88 54 76 54H-76Q-88 54-88 42V-42Q-88-54-76-54Z"
    sheen = valuables.facet("M10-60H44L4 60H-30ZM54-60H66L26 60H14Z", WHITE, 0.2)
    face = rect(-79, -45, 158, 90, "none", 7, 3, stroke=GOLD.light) + stroke(
        "M16-14H64M16 4H64M16 22H44", GOLD.light, 6
    )
    return place(
        shaded(outline, gradient(tone.light, tone.dark), sheen + face) + place(emblem, -36, 0, 0.78), rotate=-9
    )


def crown():
    jewels = "".join(circle(x, y, 6, RED.light, 3) for x, y in ((-38, -20), (0, -33), (38, -20)))
    return (
        path("M-31 26L-38-18L-16-2L0-31L16-2L38-18L31 26Z", gradient(GOLD.light, GOLD.base))
        + rect(-33, 20, 66, 13, GOLD.base, 5)
        + jewels
    )


def money_tree():
    leaves = "M-50 4C-86-6-76-56-44-54C-38-90 36-92 44-56C78-56 86-6 50 4Q0 20-50 4Z"
    canopy = shaded(leaves, GREEN.light, valuables.facet("M-80-16Q10 6 60-60H90V30H-80Z", GREEN.base))
    fruit = "".join(place(valuables.gem(line=10), x, y, 0.36) for x, y in ((-44, -22), (-12, -54), (4, -14), (38, -36)))
    pot = path("M-32 40H32L25 68H-25Z", COPPER.base) + rect(-38, 32, 76, 14, COPPER.light, 5)
    return standing(rod("M0 36V0", WOOD.light, 13) + canopy + fruit + pot, 50)


def exchange(given, received):
    return place(given, -50, -38, 0.85) + place(received, 34, 30, 1.3) + place(signs.arrow(GREEN), -50, 38, 0.55, 115)


def crate(tone):
    """Forge materials of the level that `tone` stands for."""
    goods = (
        place(valuables.shard(tone, 5), 30, 6, 0.85, 18)
        + place(valuables.boulder(tone, 5), -28, -22, 0.75)
        + place(valuables.ingot(tone), 2, -14, 1.1, -12)
    )
    boards = stroke("M-60 18H60M-60 40H60", WOOD.dark, 3)
    posts = "".join(rect(x, -6, 16, 70, WOOD.light, 3) for x in (-64, 48))
    return standing(
        goods
        + shaded("M-60-2H60V62H-60Z", WOOD.base, boards)
        + posts
        + circle(0, 30, 19, tone.base)
        + silhouette("anvil", 0, 30, 26, line=0)
    )


def medals(metal, ribbon):
    return "".join(
        place(valuables.medal(metal, ribbon), x, y, size, x / 2.5)
        for x, y, size in ((-44, -6, 1.1), (44, -6, 1.1), (0, 8, 1.6))
    )


def sale_packs():
    stones = "".join(
        place(valuables.wake_stone(), x, y, size) for x, y, size in ((-48, 28, 0.9), (48, 28, 0.9), (0, -6, 1.45))
    )
    grey, green, blue, purple, orange = map(crate, RARITIES)
    return (
        medals(COPPER, GREY),
        grey,
        medals(STEEL, GREEN),
        green,
        medals(GOLD, BLUE),
        blue,
        medals(TEAL, PURPLE),
        purple,
        orange,
        stones,
    )


def summoning_orb():
    stand = path("M-40 66L-26 36H26L40 66Z", gradient(GOLD.light, GOLD.base))
    mist = stroke("M-34 4C-30-40 34-44 30-8C28 14-6 14-6-6", PINK.light, 7, opacity=0.7)
    return (
        stand
        + circle(0, -12, 56, gradient(PURPLE.light, PURPLE.dark))
        + mist
        + valuables.glint("M-42-26Q-34-50-14-56")
        + glints((24, 18, 11), (30, -42, 8))
    )


def summon_logo(text, language):
    crest = place(props.winged(summoning_orb(), 36, PURPLE), 0, -46)
    return crest + place(props.ribbon(190, PURPLE) + props.title(text, language, 58, -8), 0, 56)


def promotion(language, phase=0.0):
    """The special hire's button; the helmet bobs and the light turns once in a loop."""
    helm = place(
        props.winged(place(props.helm(), scale=1.3), 18, YELLOW), 0, -22 + 4 * math.sin(math.tau * phase), 0.68
    )
    banner = place(props.ribbon(112) + props.title(PROMOTIONS[language], language, 48, -8), 0, 52, 0.6)
    return place(props.halo(100), rotate=30 * phase) + helm + light.twinkles(phase, 78) + banner


def other_game():
    """A poster for Tallowby: a candle's town by night."""
    frame = rect(-274, -174, 548, 348, gradient(DUNGEON.dark, PURPLE.dark, PINK.dark), 22, 0)
    stars = glints(
        (-230, -130, 8), (-150, -80, 6), (-70, -140, 7), (110, -130, 6), (170, -60, 8), (240, -20, 5), colour=CREAM
    )

    def house(x, y):
        return place(
            rect(-32, 0, 64, 120, DUNGEON.base)
            + path("M-42 2L0-44L42 2Z", DUNGEON.light)
            + rect(-10, 18, 20, 26, YELLOW.base, 9, 3),
            x,
            y,
        )

    houses = "".join(house(x, y) for x, y in ((-240, 20), (-165, 50), (-100, 10), (105, 30), (175, 0), (245, 44)))
    wax = shaded("M-40-30H40V110H-40Z", CREAM, valuables.facet("M22-30H44V110H22Z", YELLOW.light))
    face = "".join(circle(x, 12, 5, DUNGEON.dark, 0) for x in (-16, 16)) + stroke("M-9 28Q0 37 9 28")
    candle = (
        wax
        + path("M-44-34H44V-14Q34 2 26-14Q14-22 0-14Q-12-2-22-16Q-36 6-44-12Z", WHITE)
        + face
        + place(valuables.flame(), 0, -78, 0.95)
    )
    scene = stars + circle(214, -116, 28, CREAM, 0) + houses + glow(0, -70, 170, ORANGE.light, 0.7) + candle
    return (
        frame
        + clipped(frame, scene)
        + rect(-274, -174, 548, 348, "none", 22, 6)
        + props.title("Tallowby", "english", 76, 116)
    )


def sprites():
    families = {"gemPack": gem_packs(), "goldPack": gold_packs(), "noviceGift": novice_gifts(), "sale": sale_packs()}
    for family, drawings in families.items():
        for index, drawing in enumerate(drawings):
            yield ware(f"Store/{family}/{index}", drawing)
    yield ware(
        "Store/dailyGift/0",
        standing(props.parcel() + place(props.flask(PINK), 60, 36, 0.7, 10), 76) + glints((-70, -50, 13)),
    )
    yield ware("Store/dailyGift/1", standing(greyed(props.opened_parcel()), 66))
    yield ware("Store/monthCard", pass_card(BLUE, valuables.gem()) + glints((74, -66, 15)))
    yield ware("Store/subscription", pass_card(PURPLE, crown()) + glints((74, -66, 15)))
    yield ware("Store/firstCharge", props.halo(100) + standing(props.closed_chest(RED), 88))
    yield ware(
        "Store/doubleGold",
        place(valuables.coin(3), -30, -18, 1.35)
        + place(valuables.coin(3), 26, 18, 1.35)
        + place(signs.arrow(GREEN), 62, -52, 0.7),
    )
    yield ware("Store/growthFund", money_tree())
    yield ware("Store/summon", props.halo(100, PURPLE.light) + standing(summoning_orb(), 54))
    yield ware("Store/goldExchange", exchange(valuables.gem(), valuables.coin()))
    yield ware("Store/medalExchange", exchange(valuables.gem(), valuables.medal()))
    yield ware(
        "Store/tickets", place(valuables.ticket(), -8, -22, 1.6, -10) + place(valuables.ticket(), 6, 24, 1.6, 16)
    )
    yield ware("Store/adReward", place(valuables.video(), -10, -8, 1.6) + loose_gems((44, 62), (72, 46)))
    yield icon("Store/saleBurst", polygon(star_points(0, 0, 45, 37, 14), gradient(RED.light, RED.base)))
    for index, logo in enumerate(SUMMON_LOGOS):
        yield picture(f"Store/summonLogo/{index}", 480, 250, summon_logo(*logo))
    yield picture("Store/promotion", 560, 360, other_game())

    for frame, phase in light.phases():
        yield ware(f"{SPECIAL_HIRE}/animation_sales_promotion/{frame}", promotion("simplified", phase))
        yield ware(
            f"{SPECIAL_HIRE}/animation_light/{frame}",
            place(props.halo(100), rotate=30 * phase) + light.twinkles(phase, 78),
        )
    for language in ("english", "traditional"):
        yield ware(f"{SPECIAL_HIRE}/promotion_{language}", promotion(language, 0.25))
