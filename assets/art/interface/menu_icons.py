"""The icons of buttons, bars and stat rows, the career badges, and the glyphs that stand in running text."""

from art.draw import circle, ellipse, gradient, path, place, polygon, rod, silhouette, star_points, stroke
from art.interface import signs, valuables
from art.palette import (
    BLUE,
    CREAM,
    CYAN,
    DUNGEON,
    GOLD,
    GREEN,
    GREY,
    ORANGE,
    OUTLINE,
    PINK,
    PURPLE,
    RED,
    STEEL,
    TEAL,
    WOOD,
    YELLOW,
)
from art.sprite import Sprite

ICON = 96

SILHOUETTES = {
    "quests": "scroll-unfurled",
    "achievements": "trophy-cup",
    "bag": "knapsack",
    "forge": "anvil-impact",
    "shop": "shop",
    "store": "chest",
    "calendar": "calendar",
    "gift": "present",
    "map": "treasure-map",
    "mine": "mine-wagon",
    "temple": "greek-temple",
    "knight": "visored-helm",
    "hire": "shaking-hands",
    "train": "muscle-up",
    "home": "medieval-gate",
    "battle": "crossed-swords",
    "music": "musical-notes",
    "sound": "speaker",
    "soundOff": "speaker-off",
    "haptic": "vibrating-smartphone",
    "rename": "quill-ink",
    "potion": "round-potion",
    "fightForce": "mailed-fist",
    "armor": "breastplate",
    "handheld": "sword-brandish",
    "necklace": "gem-pendant",
    "material": "stone-pile",
    "relic": "jeweled-chalice",
    "ride": "horse-head",
    "tool": "toolbox",
    "statue": "colombian-statue",
    "guild": "vertical-banner",
    "council": "round-table",
    "leaderboard": "podium-winner",
    "wheel": "ship-wheel",
    "reborn": "cycle",
    "collection": "open-book",
    "team": "three-friends",
    "king": "crown",
    "boss": "crowned-skull",
    "floor": "stone-tower",
    "door": "wooden-door",
    "target": "archery-target",
    "hourglass": "sands-of-time",
    "language": "wireframe-globe",
    "mail": "envelope",
    "key": "key",
    "sell": "receive-money",
    "dismiss": "exit-door",
    "replace": "card-exchange",
    "promote": "rank-3",
    "wake": "sunrise",
    "refine": "sword-smithing",
    "summon": "crystal-ball",
    "sale": "price-tag",
    "fund": "piggy-bank",
    "search": "magnifying-glass",
    "hp": "hearts",
    "str": "broadsword",
    "def": "checked-shield",
    "speed": "wingfoot",
    "cri": "targeted",
    "criDamage": "spiky-explosion",
    "dodge": "sprint",
    "dmgReduction": "arrows-shield",
    "dmgReflection": "shield-reflect",
    "goldRate": "two-coins",
    "mgDamage": "crystal-wand",
    "mgRate": "magic-swirl",
    "mp": "water-drop",
    "hpRegen": "heart-plus",
}

# In the order of the careers: Soldier, Mage, Priest, Archer, Paladin, Thief, Tramp, Elf, Angel.
CAREERS = (
    ("broadsword", RED),
    ("pointy-hat", PURPLE),
    ("ankh", CYAN),
    ("bow-arrow", GREEN),
    ("warhammer", BLUE),
    ("hood", DUNGEON),
    ("beer-stein", WOOD),
    ("fairy-wand", PINK),
    ("angel-wings", ORANGE),
)

# Idle, in the battle team, in a mine, on a mission, recruiting.
KNIGHT_STATES = (
    ("coffee-cup", GREY),
    ("crossed-swords", RED),
    ("war-pick", ORANGE),
    ("tied-scroll", BLUE),
    ("hunting-horn", GREEN),
)


def icon(resource, drawing, size=ICON):
    """A square sprite of a drawing that fills 96 x 96 around (0, 0)."""
    return Sprite(resource, size, size, place(drawing, size / 2, size / 2, size / ICON))


def roundel(name, tone, rim=GOLD):
    face = circle(0, 0, 44, gradient(rim.light, rim.base)) + circle(0, 0, 37, gradient(tone.light, tone.dark), 3)
    return face + silhouette(name, 0, 0, 56, line=2.5)


def drawn_icons():
    return {
        "gold": valuables.coin(),
        "gem": valuables.gem(),
        "elfStone": valuables.elf_stone(),
        "wakeStone": valuables.wake_stone(),
        "crystal": valuables.crystal(),
        "medal": valuables.medal(),
        "essence": valuables.essence(),
        "ticket": valuables.ticket(),
        "video": valuables.video(),
        "wood": valuables.wood(),
        "stone": valuables.stone(),
        "copper": valuables.copper(),
        "exp": valuables.experience(),
        "heart": valuables.heart(),
        "mana": valuables.drop(),
        "star": valuables.star(),
        "starRed": valuables.star(RED),
        "starEmpty": polygon(star_points(0, 4, 44, 22), GREY.dark),
        "lock": signs.lock(),
        "unlock": signs.lock(is_open=True),
        "check": signs.check(),
        "plus": signs.plus(),
        "minus": signs.cream("M-28 0H28", 18),
        "close": signs.cream("M-24-24L24 24M24-24L-24 24", 17),
        "arrowUp": signs.arrow(),
        "arrowRight": place(signs.arrow(), rotate=90),
        "arrowDown": place(signs.arrow(), rotate=180),
        "arrowLeft": place(signs.arrow(), rotate=-90, flip=True),
        "better": signs.arrow(GREEN),
        "worse": place(signs.arrow(RED), rotate=180),
        "foldUp": signs.chevron(),
        "foldDown": place(signs.chevron(), rotate=180),
        "info": signs.info(),
        "help": signs.disc(BLUE) + signs.question_mark(),
        "warning": signs.disc(ORANGE) + signs.exclamation_mark(),
        "dice": signs.dice(),
        "spinner": signs.spinner(),
        "new": signs.new_mark(),
        "redDot": signs.red_dot(),
        "settings": signs.cog(),
        "sort": signs.sort(),
        "refresh": signs.refresh(),
        "clock": signs.clock(),
        "share": signs.share(),
        "cloud": signs.cloud(),
        "upload": signs.cloud_transfer(GREEN, 0),
        "download": signs.cloud_transfer(BLUE, 180),
        "play": signs.play(),
    }


def sleep_mark():
    return rod("M8-34H33L8-9H33", CYAN.light, 7) + rod("M-33-3H1L-33 33H1", CYAN.base, 11)


def poison_mark():
    eyes = "".join(ellipse(x, 6, 7, 8, OUTLINE, 0) for x in (-12, 12))
    return valuables.drop(GREEN) + eyes + stroke("M-8 24V30M0 24V31M8 24V30", OUTLINE, 4)


def rage_mark():
    vein = rod("M-35-12Q-12-12-12-35", RED.base, 11, 5)
    return "".join(place(vein, rotate=angle) for angle in (10, 100, 190, 280))


def hidden_mark():
    sheet = "M-31 38V-6A31 33 0 0 1 31-6V38L19 28L10 38L0 28L-10 38L-19 28Z"
    return path(sheet, gradient(CREAM, PURPLE.light)) + "".join(ellipse(x, -6, 6, 9, OUTLINE, 0) for x in (-11, 11))


def blind_mark():
    eye = path("M-43 0Q0-50 43 0Q0 50-43 0Z", CREAM) + circle(0, 0, 16, DUNGEON.light) + circle(0, 0, 6, OUTLINE, 0)
    return eye + rod("M-29 31L29-31", RED.base, 8)


def regeneration_mark(drawing, tone):
    return place(drawing, -4, -4, 0.95) + place(rod("M-14 0H14M0-14V14", tone.light, 10), 22, 22)


def glyphs():
    return {
        "gold": valuables.coin(line=6),
        "gem": valuables.gem(line=6),
        "state3": valuables.shield(BLUE, STEEL),
        "state4": sleep_mark(),
        "state5": poison_mark(),
        "state6": rage_mark(),
        "state7": hidden_mark(),
        "state8": regeneration_mark(valuables.heart(), GREEN),
        "state9": regeneration_mark(valuables.drop(), TEAL),
        "stateSmallA": blind_mark(),
    }


def sprites():
    for name, drawing in drawn_icons().items():
        yield icon(f"Icons/{name}", drawing)
    for name, shape in SILHOUETTES.items():
        yield icon(f"Icons/{name}", silhouette(shape, 0, 0, 86))
    for career, (shape, tone) in enumerate(CAREERS):
        yield icon(f"Icons/Career/{career}", roundel(shape, tone, YELLOW))
    for state, (shape, tone) in enumerate(KNIGHT_STATES):
        yield icon(f"Icons/KnightState/{state}", roundel(shape, tone, STEEL))
    for name, drawing in glyphs().items():
        yield icon(f"Glyphs/{name}", drawing, 64)
    yield icon("Sprites/add", place(signs.plus(), scale=0.75, opacity=0.85))
    yield Sprite("Sprites/empty", 4, 4, "")
