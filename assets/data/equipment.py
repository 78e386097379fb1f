"""Armour, handhelds and jewellery: 13 lines of 10 levels and 5 rarities.

An id reads kind, type, level and rarity: 210305 is a handheld (2) of type 1, level 03, rarity 05. Only ids that are
multiples of 5 can be refined, so refining is for the top rarity.
"""

from typing import NamedTuple

from data.rows import name_pairs, table, tidy

KINDS = ("armor", "handheld", "stone")
LEVELS = range(1, 11)
STATS = (
    *("hp", "str", "def", "mp", "speed", "cri", "criDamage", "dodge", "dmgReduction", "dmgReflection"),
    *("goldRate", "mgDamage", "mgRate", "hpRegenPerTurn"),
)

# What a whole common outfit of each level adds. Level 6 takes a longer stride, as the monsters do at floor 101.
OUTFIT_HP = (24, 55, 120, 220, 460, 1500, 3200, 5800, 9500, 15_000)
OUTFIT_ATTACK = (7, 15, 30, 55, 115, 380, 800, 1450, 2400, 3800)
OUTFIT_MP = (6, 9, 13, 18, 24, 36, 50, 66, 84, 110)
BUDGETS = {
    "hp": OUTFIT_HP,
    "hpRegenPerTurn": OUTFIT_HP,
    "str": OUTFIT_ATTACK,
    "mgDamage": OUTFIT_ATTACK,
    "mp": OUTFIT_MP,
}
RARITY_POWER = (1, 1.25, 1.55, 1.95, 2.5)

PRICES = (2500, 5000, 10_000, 20_000, 40_000, 100_000, 160_000, 250_000, 400_000, 600_000)
RARITY_PRICE = (1, 2, 4, 8, 16)


class Line(NamedTuple):
    """`shares` are fractions of the outfit's budgets; `traits` are what level 10, rarity 5 has of the rest."""

    kind: str
    type: int
    word: str
    shares: dict
    traits: dict
    names: str


LINES = (
    Line(
        "armor", 0, "轻甲", {"hp": 0.5, "mp": 0.35}, {"def": 4, "mgRate": 15},
        "Linen Tunic 亚麻短衣, Traveller's Coat 旅人外套, Apprentice Robe 学徒长袍, Silk Vestment 丝绸法衣, "
        "Elven Robe 精灵长袍, Royal Mantle 皇家华袍, Frostweave Robe 霜织长袍, Twilight Shroud 暮光法袍, "
        "Dragonsilk Robe 龙绸长袍, Mantle of Dawn 黎明圣袍",
    ),
    Line(
        "armor", 1, "重甲", {"hp": 0.68}, {"def": 10, "dmgReduction": 14},
        "Barrel Plate 木桶甲, Iron Cuirass 铁胸甲, Bronze Cuirass 青铜胸甲, Steel Plate 精钢板甲, "
        "Elven Plate 精灵板甲, Royal Plate 皇家板甲, Glacier Plate 冰川板甲, Twilight Plate 暮光板甲, "
        "Dragonscale Plate 龙鳞板甲, Bulwark of Dawn 黎明圣铠",
    ),
    Line(
        "armor", 2, "皮甲", {"hp": 0.54, "str": 0.1}, {"def": 6, "dodge": 12},
        "Patched Jerkin 补丁皮衣, Hunter's Vest 猎人背心, Studded Leather 钉皮甲, Ranger's Jerkin 游侠皮甲, "
        "Elven Leather 精灵皮甲, Royal Brigandine 皇家镶甲, Snowcat Hide 雪豹皮甲, Twilight Leather 暮光皮甲, "
        "Dragonhide Jerkin 龙皮甲, Raiment of Dawn 黎明猎装",
    ),
    Line(
        "handheld", 0, "剑", {"str": 0.75, "hp": 0.05}, {"cri": 8, "criDamage": 30},
        "Sword 剑",
    ),
    Line(
        "handheld", 1, "刀", {"str": 0.68}, {"speed": 10, "cri": 22, "criDamage": 40},
        "Dagger 匕首",
    ),
    Line(
        "handheld", 2, "法杖", {"str": 0.45, "mgDamage": 0.8, "mp": 0.35}, {"mgRate": 30},
        "Staff 法杖",
    ),
    Line(
        "handheld", 3, "弓", {"str": 0.78, "mp": 0.3}, {"cri": 10, "criDamage": 20},
        "Bow 弓",
    ),
    Line(
        "handheld", 4, "手枪", {"str": 0.85}, {"cri": 6, "criDamage": 90},
        "Pistol 火枪",
    ),
    Line(
        "handheld", 5, "盾", {"hp": 0.25, "str": 0.08}, {"def": 8, "dmgReduction": 8, "dmgReflection": 10},
        "Shield 盾",
    ),
    Line(
        "handheld", 6, "魔法球", {"hp": 0.14, "mgDamage": 0.4, "mp": 0.5}, {"mgRate": 25},
        "Orb 法球",
    ),
    Line(
        "stone", 0, "戒指", {"hp": 0.16, "str": 0.16, "mgDamage": 0.2, "mp": 0.25}, {},
        "Twig Ring 树枝戒指, Iron Band 铁指环, Amber Ring 琥珀戒指, Sapphire Ring 蓝宝石戒指, "
        "Elven Ring 精灵戒指, Royal Signet 皇家印戒, Frostfire Ring 霜焰戒指, Twilight Ring 暮光戒指, "
        "Dragon's Eye 龙瞳戒指, Ring of Dawn 黎明之戒",
    ),
    Line(
        "stone", 1, "Stone2", {"hp": 0.26, "str": 0.1, "hpRegenPerTurn": 0.012}, {"dmgReflection": 8},
        "Acorn Amulet 橡果护符, Iron Locket 铁吊坠, Bronze Medallion 青铜挂章, Guardian Pendant 守卫吊坠, "
        "Elven Leaf 精灵之叶, Royal Amulet 皇家护符, Glacier Heart 冰川之心, Twilight Moon 暮光之月, "
        "Dragon's Tear 龙之泪, Amulet of Dawn 黎明护符",
    ),
    Line(
        "stone", 2, "Stone3", {"hp": 0.1, "str": 0.24}, {"speed": 6, "cri": 10, "criDamage": 25, "dodge": 5},
        "Sparrow Charm 雀羽挂饰, Wolf Fang 狼牙挂饰, Bronze Arrowhead 青铜箭镞, Hawk Charm 鹰羽挂饰, "
        "Elven Arrowhead 精灵箭镞, Royal Plume 皇家翎羽, Icicle Charm 冰棱挂饰, Twilight Fang 暮光之牙, "
        "Dragon's Claw 龙爪挂饰, Feather of Dawn 黎明之羽",
    ),
)  # fmt: skip

# A line with a single name takes these before it, by level.
HANDHELD_MAKES = "Wooden 木, Iron 铁, Bronze 青铜, Steel 精钢, Elven 精灵, Royal 皇家, Frost 寒霜, Twilight 暮光, Dragon 巨龙, Dawn 黎明"

# The sword from the stone: every ruler owns it and no knight may wield it.
KEEPSAKE = {"id": 9999, "name": "EQUIP_NAME_9999⑩⑩⑩⑩", "image": "handheld7_4", "type": "石中剑", "level": 5, "rarity": 5}


def level_names(line):
    names = name_pairs(line.names)
    if len(names) > 1:
        return names
    english, chinese = names[0]
    return [(f"{make} {english}", chinese_make + chinese) for make, chinese_make in name_pairs(HANDHELD_MAKES)]


def picture(line, level):
    return f"{line.kind}{line.type}_{level}"


def name_key(line, level):
    return f"EQUIP_NAME_{picture(line, level)}"


def stats(line, level, rarity):
    power = RARITY_POWER[rarity - 1]
    grown = {stat: tidy(max(1, BUDGETS[stat][level - 1] * share * power)) for stat, share in line.shares.items()}
    trait_share = (0.4 + 0.06 * level) * rarity / 5
    return dict.fromkeys(STATS, 0) | grown | {stat: round(best * trait_share) for stat, best in line.traits.items()}


def item_row(line, level, rarity):
    item_id = (KINDS.index(line.kind) + 1) * 100_000 + line.type * 10_000 + level * 100 + rarity
    return {
        "id": item_id,
        "name": name_key(line, level) + "⑩" * (rarity - 1),
        "image": picture(line, level),
        "type": line.word,
        "level": level,
        "rarity": rarity,
        **stats(line, level, rarity),
        "nextUpgradeId": item_id + 1 if rarity < 5 else 0,
        "buyPrice-gold": PRICES[level - 1] * RARITY_PRICE[rarity - 1],
    }


def tables():
    for kind in KINDS:
        lines = [line for line in LINES if line.kind == kind]
        rows = [item_row(line, level, rarity) for line in lines for level in LEVELS for rarity in range(1, 6)]
        yield table(kind, rows + [KEEPSAKE] if kind == "handheld" else rows)


def texts():
    yield "EQUIP_NAME_9999", "Sword in the Stone", "石中剑"
    for line in LINES:
        for level, (english, chinese) in zip(LEVELS, level_names(line), strict=True):
            yield name_key(line, level), english, chinese
