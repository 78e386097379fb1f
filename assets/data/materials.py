"""Forge materials, medals and summon stones, and the forge's recipes."""

from data.rows import name_pairs, table

TIERS = range(1, 11)
NO_TOP_FLOOR = 999_999

# Each family's names by tier. The family's word is its tab of the mine exchange.
FAMILIES = {
    "wood": "Pine Log 松木, Oak Log 橡木, Redwood Log 红杉木, Ironwood Log 铁木, Elderwood Log 翠心木, "
    "Goldleaf Log 金叶木, Frostbark 霜皮木, Duskwood 暮色木, Dragonroot 龙根木, Worldtree Bough 世界树枝",
    "steel": "Tin Ingot 锡锭, Iron Ingot 铁锭, Bronze Ingot 青铜锭, Steel Ingot 钢锭, Jadesteel 翠钢锭, "
    "Gold Ingot 金锭, Froststeel 霜钢锭, Dusksteel 暮钢锭, Dragonsteel 龙钢锭, Dawnsteel 黎明钢锭",
    "stone": "Flint 燧石, Granite 花岗岩, Amber 琥珀, Sapphire 蓝宝石, Emerald 祖母绿, "
    "Topaz 黄玉, Everice 永冻冰晶, Amethyst 紫水晶, Dragon Ruby 龙血石, Sun Diamond 太阳钻",
    "magicFragment": "Dim Shard 黯淡碎片, Misty Shard 迷雾碎片, Warm Shard 温热碎片, Tide Shard 潮汐碎片, "
    "Verdant Shard 翠绿碎片, Royal Rune 王者符文, Frost Rune 寒霜符文, Dusk Rune 暮光符文, Dragon Rune 巨龙符文, "
    "Dawn Rune 黎明符文",
}

# Neighbouring tiers overlap, so that a stuck team can already gather what gets it further.
TIER_FLOORS = (
    *((1, 30), (11, 50), (31, 70), (51, 90), (71, 110)),
    *((91, 130), (101, 150), (121, 170), (141, 250), (171, NO_TOP_FLOOR)),
)
TIER_PRICES = (30, 80, 200, 500, 1200, 4000, 8000, 15_000, 25_000, 40_000)

# What the mines ask for one piece of tiers 1 to 5; the later tiers are found only beyond floor 90.
WOOD, STONE, COPPER = range(3)
TIER_EXCHANGE = ((WOOD, 10), (STONE, 50), (WOOD, 400), (COPPER, 500), (STONE, 1500))

# (name, first and last boss floor that drops it, price). The first four buy stars; the rest yield awakening stones.
STAR_MEDALS = (
    ("Ancient Medal I 远古勋章I", 10, 40, 400),
    ("Ancient Medal II 远古勋章II", 50, 80, 1200),
    ("Ancient Medal III 远古勋章III", 90, 120, 3000),
    ("Ancient Medal IV 远古勋章IV", 130, 190, 8000),
)
SEALED_STONE_NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI")
SUMMON_STONES = (
    "Soldier's Summon Stone 战士召唤石, Thief's Summon Stone 盗贼召唤石, Paladin's Summon Stone 圣骑士召唤石, "
    "Archer's Summon Stone 弓箭手召唤石, Mage's Summon Stone 法师召唤石"
)

# By forge type (armour, handheld, jewellery, potion): the pieces of each family, in the order of FAMILIES.
RECIPES = ((2, 2, 1, 0), (2, 2, 0, 1), (0, 1, 2, 2), (1, 0, 1, 1))
POTION_TYPE, TOP_POTION_LEVEL = 3, 5


def material_id(family, tier):
    first = 10001 if tier <= 5 else 10048
    return first + 5 * list(FAMILIES).index(family) + (tier - 1) % 5


def row(item_id, level, rarity, kind, floors, price, weight=0, exchange=(0, 0)):
    return {
        "id": item_id,
        "name": f"MATERIAL_NAME_{item_id}",
        "level": level,
        "rarity": rarity,
        "materialType": kind,
        "minLV": floors[0],
        "maxLV": floors[1],
        "weight": weight,
        "exchangeType": exchange[0],
        "exchangeNum": exchange[1],
        "canUseInGame": 0,
        "buyPrice-gold": price,
        "buyPrice-diamond": max(1, price // 1000),
    }


def forge_material(family, tier):
    is_mined = tier <= len(TIER_EXCHANGE)
    # The newer of two overlapping tiers drops more often, and wood and steel, which recipes ask for most.
    weight = 10 * tier * (3 if family in ("wood", "steel") else 2)
    kind, exchange = (family, TIER_EXCHANGE[tier - 1]) if is_mined else ("otherworld", (0, 0))
    floors, price = TIER_FLOORS[tier - 1], TIER_PRICES[tier - 1]
    return row(material_id(family, tier), tier, (tier + 1) // 2, kind, floors, price, weight, exchange)


def named_rows():
    """Yields (row, (English name, Chinese name))."""
    for family, names in FAMILIES.items():
        for tier, name in zip(TIERS, name_pairs(names), strict=True):
            yield forge_material(family, tier), name
    for star, (name, first, last, price) in enumerate(STAR_MEDALS, 1):
        yield row(10020 + star, star, star + 1, "badge", (first, last), price), name_pairs(name)[0]
    for index, numeral in enumerate(SEALED_STONE_NUMERALS):
        floor = 200 + 10 * index
        name = f"Sealed Stone {numeral}", f"封印石{numeral}"
        yield row(10025 + index, index + 1, 4, "badge", (floor, floor), 5000 * (index + 1)), name
    for index, name in enumerate(name_pairs(SUMMON_STONES)):
        yield row(10068 + index, 5, 5, "summonStone", (10, 100), 50_000), name
    yield row(10073, 5, 5, "wakeStone", (310, NO_TOP_FLOOR), 5000), ("Awakening Stone", "觉醒石")


def recipe_rows():
    for forge_type, pieces in enumerate(RECIPES):
        for level in TIERS[:TOP_POTION_LEVEL] if forge_type == POTION_TYPE else TIERS:
            entries = (f"{material_id(family, level)}:{count}" for family, count in zip(FAMILIES, pieces) if count)
            yield {"level": level, "type": forge_type, "materials": "|".join(entries)}


def tables():
    yield table("material", sorted((material for material, _ in named_rows()), key=lambda material: material["id"]))
    yield table("forgeMaterial", recipe_rows())


def texts():
    for material, (english, chinese) in named_rows():
        yield material["name"], english, chinese
