"""Potions. Chests and the forge hand out levels 1 to 5; the merchant sells rarities 3 to 5.

The party's magic-damage bonus scales every amount, which keeps the level-5 potions of use past floor 100.
"""

from typing import NamedTuple

from data.rows import table


class Effect(NamedTuple):
    special: str
    target: str
    description_key: str
    english: str
    chinese: str
    in_battle: bool = True


def battle(special, target, english, chinese):
    name = "addHpAndMp" if "|" in special else special.split(":")[0]
    return Effect(special, target, f"POTION_EFFECT_{name}", english, chinese)


def permanent(function, key_number, english, chinese):
    """The mountain's door shows these descriptions without their amount, so they read well both ways."""
    texts = f"Adds {{0}} base {english} to a knight for good.", f"永久增加骑士{{0}}点基础{chinese}。"
    return Effect(function + ":{}", "HERO", f"Potion_DES_{key_number}", *texts, in_battle=False)


HEAL = battle("addHP:{}", "HERO", "Restores {0} HP to a knight.", "为一名骑士恢复{0}点生命。")
MANA = battle("addMP:{}", "HERO", "Restores {0} MP to a knight.", "为一名骑士恢复{0}点魔力。")
TONIC = battle("addHP:{}|addMP:{}", "HERO", "Restores {0} HP and {1} MP.", "恢复{0}点生命和{1}点魔力。")
ELIXIR = battle("addHPPercentage:{}", "HERO", "Restores {0}% of a knight's HP.", "为一名骑士恢复{0}%的生命。")
REGROWTH = battle("hpRegenPerTurn:{},{}", "HERO", "Restores {0} HP a turn for {1} turns.", "每回合恢复{0}点生命，持续{1}回合。")
CLARITY = battle("mpRegenPerTurn:{},{}", "HERO", "Restores {0} MP a turn for {1} turns.", "每回合恢复{0}点魔力，持续{1}回合。")
REVIVE = battle("revive:{},{}", "HERO", "Raises a fallen knight with {0} HP and {1} MP.", "复活一名骑士，并恢复{0}点生命和{1}点魔力。")
MIGHT = battle("addStr:{},{}", "HERO", "Adds {0} strength for {1} turns.", "力量提升{0}点，持续{1}回合。")
GUARD = battle("addDef:{},{}", "HERO", "Adds {0} defence for {1} turns.", "防御提升{0}点，持续{1}回合。")
BOMB = battle("damage:{}", "ENEMY", "Deals {0} damage to one enemy.", "对一名敌人造成{0}点伤害。")
STORM = battle("damageAll:{}", "NONE", "Deals {0} magic damage to all enemies.", "对所有敌人造成{0}点魔法伤害。")
VENOM = battle(
    "poison:{},{}", "ENEMY",
    "For {1} turns an enemy loses {0} more HP whenever it is hit.", "使一名敌人中毒{1}回合，每次受击额外损失{0}点生命。",
)  # fmt: skip
MIASMA = battle(
    "poisonAll:{},{}", "NONE",
    "For {1} turns all enemies lose {0} more HP whenever they are hit.", "使所有敌人中毒{1}回合，每次受击额外损失{0}点生命。",
)  # fmt: skip
SMOKE = battle("blind:{},{}", "ENEMY", "An enemy misses {0}% of its attacks for {1} turns.", "使一名敌人有{0}%的几率打空，持续{1}回合。")
MARTYR = battle(
    "killSelfPoisonAll:{},{}", "NONE",
    "The drinker falls, and poisons all enemies for {0} a hit over {1} turns.",
    "饮用者倒下，并使所有敌人中毒{1}回合，每次受击额外损失{0}点生命。",
)  # fmt: skip
FRENZY = battle(
    "damageSelf:{},{}", "NONE",
    "The drinker loses {0} HP and deals {1} damage to a random enemy.", "饮用者损失{0}点生命，对随机一名敌人造成{1}点伤害。",
)  # fmt: skip
VIGOUR = permanent("addHPPermanent", 19, "HP", "生命")
BRAWN = permanent("addSTRPermanent", 20, "strength", "力量")
SPIRIT = permanent("addMPPermanent", 21, "MP", "魔力")
SORCERY = permanent("addMgDamagePermanent", 22, "magic damage", "魔法伤害")
LEARNING = Effect(
    "addExp:{}", "HERO", "POTION_EFFECT_addExp", "Gives a knight {0} experience.", "使一名骑士获得{0}点经验。", False
)


class Potion(NamedTuple):
    id: int
    level: int
    rarity: int
    price: int
    effect: Effect
    amounts: tuple
    english: str
    chinese: str


# Rewards, the store and redeem codes name 10040 to 10042 and 10067 to 10092 by id.
POTIONS = [
    Potion(*fields)
    for fields in (
        (10001, 1, 1, 200, HEAL, (60,), "Berry Juice", "莓果汁"),
        (10002, 2, 1, 600, HEAL, (180,), "Healing Draught", "治疗药水"),
        (10003, 3, 2, 1500, HEAL, (400,), "Healing Flask", "强效治疗药水"),
        (10004, 4, 3, 4000, HEAL, (900,), "Royal Remedy", "皇家疗伤药"),
        (10005, 5, 3, 10_000, HEAL, (4000,), "Heart of Spring", "春之心"),
        (10006, 1, 1, 200, MANA, (10,), "Dewdrop Vial", "露珠小瓶"),
        (10007, 3, 2, 1500, MANA, (40,), "Mana Flask", "魔力药水"),
        (10008, 5, 3, 8000, MANA, (150,), "Moonwell Water", "月井之水"),
        (10009, 2, 2, 900, TONIC, (120, 15), "Camp Tonic", "营地补剂"),
        (10010, 4, 3, 5000, TONIC, (650, 50), "Captain's Tonic", "队长补剂"),
        (10011, 1, 2, 300, REGROWTH, (20, 5), "Moss Tea", "苔藓茶"),
        (10012, 3, 2, 1800, REGROWTH, (130, 5), "Troll Broth", "巨魔浓汤"),
        (10013, 2, 2, 700, CLARITY, (6, 5), "Owl's Tea", "猫头鹰茶"),
        (10014, 4, 3, 4000, CLARITY, (20, 5), "Sage's Tea", "贤者之茶"),
        (10015, 1, 2, 300, MIGHT, (15, 4), "Pepper Brew", "辣椒酒"),
        (10016, 3, 3, 2000, MIGHT, (120, 4), "Ogre Brew", "食人魔烈酒"),
        (10017, 2, 2, 700, GUARD, (35, 4), "Barkskin Oil", "树皮油"),
        (10018, 4, 3, 4000, GUARD, (55, 4), "Stoneskin Oil", "石肤油"),
        (10019, 1, 1, 250, BOMB, (50,), "Firecracker", "爆竹"),
        (10020, 2, 2, 800, BOMB, (200,), "Powder Pot", "火药罐"),
        (10021, 4, 3, 5000, BOMB, (1400,), "Thunder Keg", "雷鸣炸弹"),
        (10022, 2, 2, 1000, STORM, (70,), "Bottled Breeze", "瓶中疾风"),
        (10023, 3, 3, 2500, STORM, (200,), "Bottled Squall", "瓶中骤雨"),
        (10024, 1, 2, 300, VENOM, (8, 3), "Nettle Sap", "荨麻汁"),
        (10025, 3, 2, 1800, VENOM, (70, 3), "Adder Venom", "蝰蛇毒液"),
        (10026, 4, 3, 4500, MIASMA, (120, 3), "Swamp Gas", "沼泽毒气"),
        (10027, 2, 2, 800, SMOKE, (50, 3), "Soot Bomb", "煤灰弹"),
        (10028, 3, 2, 1500, FRENZY, (60, 800), "Badger's Temper", "獾之怒"),
        (10029, 4, 3, 3000, MARTYR, (450, 5), "Last Toast", "最后的祝酒"),
        (10040, 2, 3, 3000, REVIVE, (120, 10), "Smelling Salts", "嗅盐"),
        (10041, 4, 4, 12_000, REVIVE, (800, 30), "Angel's Tear", "天使之泪"),
        (10042, 5, 5, 40_000, REVIVE, (5000, 100), "Phoenix Draught", "凤凰药剂"),
        (10067, 3, 4, 6000, ELIXIR, (50,), "Crescent Elixir", "新月灵药"),
        (10068, 6, 2, 30_000, VIGOUR, (5,), "Founder's Mead", "开国蜜酒"),
        (10069, 5, 5, 25_000, ELIXIR, (100,), "Moon Queen's Elixir", "月后灵药"),
        (10071, 5, 4, 15_000, BOMB, (9000,), "Dragon's Sneeze", "巨龙喷嚏"),
        (10072, 5, 4, 18_000, STORM, (3000,), "Bottled Tempest", "瓶中风暴"),
        (10073, 5, 4, 14_000, MIGHT, (1500, 5), "Titan Brew", "泰坦烈酒"),
        (10074, 5, 4, 14_000, GUARD, (75, 5), "Diamondskin Oil", "钻石油"),
        (10075, 5, 4, 14_000, SMOKE, (85, 4), "Midnight Ink", "午夜墨汁"),
        (10076, 5, 4, 14_000, VENOM, (900, 4), "Basilisk Venom", "蛇怪毒液"),
        (10077, 5, 4, 14_000, REGROWTH, (1200, 6), "Hydra Broth", "九头蛇浓汤"),
        (10078, 3, 3, 20_000, VIGOUR, (2,), "Drop of Vigour", "生命之滴"),
        (10079, 4, 4, 60_000, VIGOUR, (5,), "Essence of Vigour", "生命精华"),
        (10080, 5, 5, 180_000, VIGOUR, (12,), "Soul of Vigour", "生命之魂"),
        (10081, 3, 3, 30_000, BRAWN, (1,), "Drop of Might", "力量之滴"),
        (10082, 4, 4, 60_000, BRAWN, (2,), "Essence of Might", "力量精华"),
        (10083, 5, 5, 180_000, BRAWN, (5,), "Soul of Might", "力量之魂"),
        (10084, 3, 3, 15_000, SPIRIT, (1,), "Drop of Spirit", "魔力之滴"),
        (10085, 4, 4, 40_000, SPIRIT, (2,), "Essence of Spirit", "魔力精华"),
        (10086, 5, 5, 120_000, SPIRIT, (5,), "Soul of Spirit", "魔力之魂"),
        (10087, 3, 3, 25_000, SORCERY, (1,), "Drop of Sorcery", "秘法之滴"),
        (10088, 4, 4, 60_000, SORCERY, (3,), "Essence of Sorcery", "秘法精华"),
        (10089, 5, 5, 180_000, SORCERY, (7,), "Soul of Sorcery", "秘法之魂"),
        (10090, 2, 3, 3000, LEARNING, (150,), "Squire's Ink", "侍从墨水"),
        (10091, 4, 4, 15_000, LEARNING, (800,), "Scholar's Ink", "学者墨水"),
        (10092, 5, 5, 60_000, LEARNING, (4000,), "Chronicler's Ink", "史官墨水"),
    )
]


def potion_row(potion):
    return {
        "id": potion.id,
        "image": f"potion{potion.id}",
        "level": potion.level,
        "rarity": potion.rarity,
        "des": potion.effect.description_key,
        "special": potion.effect.special.format(*potion.amounts),
        "target": potion.effect.target,
        "canUseInGame": int(potion.effect.in_battle),
        "buyPrice-gold": potion.price,
    }


def tables():
    yield table("potion", map(potion_row, POTIONS))


def texts():
    for effect in dict.fromkeys(potion.effect for potion in POTIONS):
        yield effect.description_key, effect.english, effect.chinese
    for potion in POTIONS:
        yield f"POTION_NAME_{potion.id}", potion.english, potion.chinese
