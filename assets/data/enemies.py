"""The tower's monsters and bosses, ten floors to a region, and the models that they and the knights wear.

Floors 1 to 100 use these numbers as they stand. Every later hundred, the side dungeons and the dimension boss
multiply the same rows, so a change here moves the whole game. A figure's look is drawn from its id and the
dimension, which is why the names tell of habits and haunts and not of shapes.
"""

from typing import NamedTuple

from data.rows import along, table, tidy

# An ordinary monster and a boss, by floor. The bosses of floors 40 to 80 hold even a team that its first five-star
# hire carries, who would otherwise walk from floor 30 to floor 90.
MONSTER_HP = {1: 6, 6: 13, 15: 26, 25: 52, 45: 130, 65: 320, 95: 950}
MONSTER_STR = {1: 1, 6: 2, 15: 3.4, 25: 6.5, 45: 15, 65: 36, 95: 105}
MONSTER_GOLD = {1: 24, 15: 60, 45: 170, 95: 360}
BOSS_HP = {10: 150, 20: 340, 30: 700, 50: 2100, 70: 5200, 90: 9000, 100: 13_000}
BOSS_STR = {10: 6, 20: 10, 30: 17, 50: 42, 70: 90, 90: 150, 100: 200}
BOSS_GOLD_IN_MONSTERS = 12

MONSTER, BIG_MONSTER, STRANGE_MONSTER, BOSS, ARMOURED_BOSS, *FINAL_BOSSES = range(9, 17)
FIRST_STRANGE_FLOOR = 51


class Role(NamedTuple):
    """Factors on the floor's curves, and plain stats. Resistances and shields act from floor 501 only."""

    hp: float
    strength: float
    speed: int
    traits: dict
    gold: float = 1
    weight: int = 10


GRUNT = Role(1, 1, 40, {})
SKIRMISHER = Role(0.75, 0.9, 75, {"dodge": 20}, weight=8)
STINGER = Role(0.6, 1.3, 58, {"cri": 15, "criDamage": 50, "magicReduce": 50}, weight=7)
BRUTE = Role(1.7, 1.2, 30, {"def": 5, "physReduce": 50}, gold=1.6, weight=5)
THORNBACK = Role(1.1, 0.8, 35, {"dmgReflection": 10, "magicReduce": 80}, gold=1.2, weight=5)
SHELLBACK = Role(0.8, 0.9, 33, {"def": 10, "dmgReduction": 25, "physReduce": 80}, gold=1.3, weight=4)
WARDED = Role(0.35, 1.1, 66, {"mShield": 1}, gold=1.5, weight=2)
HOARDER = Role(1.2, 0.5, 95, {"dodge": 30}, gold=6, weight=1)

TYRANT = Role(1, 1, 50, {"cri": 5, "criDamage": 50})
COLOSSUS = Role(1.15, 0.9, 32, {"def": 10, "physReduce": 50})
DUELLIST = Role(0.85, 1, 80, {"cri": 15, "criDamage": 50, "dodge": 15, "magicReduce": 50})

# A region's monsters join the fight on its floors 1, 1, 3, 5 and 6.
ARRIVALS = (1, 1, 3, 5, 6)

# Each region: five monsters, then the bosses of whom one holds its last floor.
REGIONS = (
    (
        [(GRUNT, "Cellar Nibbler", "地窖啃咬怪"), (SKIRMISHER, "Pantry Raider", "粮仓小贼"),
         (STINGER, "Ankle Biter", "咬踝怪"), (BRUTE, "Barrel Bully", "酒桶恶霸"), (HOARDER, "Penny Pincher", "铜板扒手")],
        [(TYRANT, "Grubb the Doorkeeper", "看门人格拉布")],
    ),
    (
        [(GRUNT, "Moss Mumbler", "苔藓嘟囔怪"), (SKIRMISHER, "Puddle Hopper", "水洼跳跳"),
         (THORNBACK, "Bramble Grump", "荆棘牢骚鬼"), (BRUTE, "Root Wrencher", "拔根巨怪"), (STINGER, "Nettle Nipper", "荨麻刺客")],
        [(COLOSSUS, "Old Mildew", "老霉菌"), (TYRANT, "Baron Toadflax", "柳穿鱼男爵")],
    ),
    (
        [(GRUNT, "Tunnel Grubber", "隧道掘食者"), (STINGER, "Lamp Snuffer", "熄灯鬼"),
         (SHELLBACK, "Slag Crawler", "矿渣爬行者"), (BRUTE, "Pit Foreman", "矿坑工头"), (HOARDER, "Nugget Gobbler", "吞金怪")],
        [(COLOSSUS, "Overseer Gravelgut", "监工碎石肚"), (DUELLIST, "Pickaxe Peg", "铁镐佩格")],
    ),
    (
        [(GRUNT, "Cistern Gurgler", "水窖咕噜怪"), (SKIRMISHER, "Drain Skipper", "水沟滑头"),
         (THORNBACK, "Barnacle Back", "藤壶背"), (BRUTE, "Sluice Warden", "水闸看守"), (WARDED, "Bubble Blower", "吹泡怪")],
        [(TYRANT, "Admiral Brine", "咸水上将"), (DUELLIST, "The Undertow", "暗流")],
    ),
    (
        [(GRUNT, "Page Chewer", "啃书怪"), (STINGER, "Ink Spitter", "喷墨怪"),
         (SKIRMISHER, "Stray Footnote", "走失的脚注"), (BRUTE, "Shelf Toppler", "推架巨怪"), (WARDED, "Hush Keeper", "肃静守卫")],
        [(TYRANT, "The Blotted Scribe", "污墨书吏"), (COLOSSUS, "Lord Errata", "勘误领主")],
    ),
    (
        [(GRUNT, "Crypt Shuffler", "墓穴蹒跚者"), (SKIRMISHER, "Candle Thief", "偷烛贼"),
         (SHELLBACK, "Lid Lifter", "掀棺者"), (BRUTE, "Tomb Porter", "陵墓搬运工"), (HOARDER, "Heirloom Hoarder", "遗产囤积者")],
        [(DUELLIST, "Count Hollow", "空心伯爵"), (TYRANT, "The Sleepless Sexton", "不眠守墓人")],
    ),
    (
        [(GRUNT, "Rime Creeper", "白霜潜行者"), (STINGER, "Frost Nipper", "冻鼻怪"),
         (THORNBACK, "Icicle Back", "冰棱背"), (BRUTE, "Avalanche Oaf", "雪崩莽汉"), (WARDED, "Mirror Shiver", "寒镜幽影")],
        [(COLOSSUS, "Jarl Coldsnap", "寒潮领主"), (DUELLIST, "The White Gale", "白色疾风")],
    ),
    (
        [(GRUNT, "Cinder Gnawer", "啃炭怪"), (SKIRMISHER, "Spark Dancer", "火花舞者"),
         (STINGER, "Bellows Breath", "风箱吐息者"), (BRUTE, "Anvil Breaker", "碎砧者"), (HOARDER, "Mint Robber", "铸币厂大盗")],
        [(TYRANT, "Forgemaster Scorch", "熔炉之主焦痕"), (COLOSSUS, "Mother Clinker", "炉渣之母")],
    ),
    (
        [(GRUNT, "Cloud Grazer", "食云怪"), (SKIRMISHER, "Gutter Gust", "檐角疾风"),
         (SHELLBACK, "Roof Percher", "屋脊蹲守者"), (BRUTE, "Thunder Drummer", "雷霆鼓手"), (WARDED, "Storm's Eye", "风暴之眼")],
        [(DUELLIST, "Duke Weathervane", "风向标公爵"), (TYRANT, "The Bellringer", "敲钟人")],
    ),
    (
        [(GRUNT, "Rift Drifter", "裂隙漂流者"), (STINGER, "Hour Eater", "噬时者"),
         (THORNBACK, "Spiteful Echo", "怨恨回声"), (BRUTE, "Throne Guard", "王座禁卫"),
         (SKIRMISHER, "Yesterday's Shadow", "昨日之影")],
        [(TYRANT, "The Hollow King", "虚空之王"), (COLOSSUS, "The World Eater", "吞世者"),
         (DUELLIST, "The Last Word", "终焉之言")],
    ),
)  # fmt: skip

PLAIN_STATS = ("def", "cri", "criDamage", "dodge", "dmgReduction", "dmgReflection", "mgRate", "mp", "hpRegenPerTurn")
RESISTANCES = ("physReduce", "magicReduce", "mShield")


class Enemy(NamedTuple):
    id: int
    role: Role
    first_floor: int
    last_floor: int
    model: int
    english: str
    chinese: str

    @property
    def is_boss(self):
        return self.model >= BOSS


def monster_model(role, slot, floor):
    if role is BRUTE:
        return BIG_MONSTER
    return STRANGE_MONSTER if floor >= FIRST_STRANGE_FLOOR and slot > 0 else MONSTER


def boss_model(slot, floor):
    return FINAL_BOSSES[slot] if floor == 100 else (BOSS, ARMOURED_BOSS)[slot]


def enemies():
    """Monsters are numbered 1000 + 10 x region + place, bosses from 2000 likewise."""
    for region, (monsters, bosses) in enumerate(REGIONS):
        below, top = 10 * region, 10 * region + 10
        for slot, ((role, *names), arrival) in enumerate(zip(monsters, ARRIVALS, strict=True)):
            first = below + arrival
            yield Enemy(1001 + below + slot, role, first, top - 1, monster_model(role, slot, first), *names)
        for slot, (role, *names) in enumerate(bosses):
            yield Enemy(2001 + below + slot, role, top, top, boss_model(slot, top), *names)


def enemy_row(enemy):
    role = enemy.role
    # The first region is rated by arrival so that a lone recruit wins floor 1; the others by their middle.
    floor = enemy.first_floor if enemy.last_floor < 10 else (enemy.first_floor + enemy.last_floor) / 2
    hp_curve, str_curve = (BOSS_HP, BOSS_STR) if enemy.is_boss else (MONSTER_HP, MONSTER_STR)
    strength = tidy(max(1, along(str_curve, floor) * role.strength))
    return {
        "id": enemy.id,
        "name": f"ENEMY_NAME_{enemy.id}",
        "class": "BOSS" if enemy.is_boss else "NORMAL",
        "hp": tidy(along(hp_curve, floor) * role.hp),
        "str": strength,
        "mgDamage": strength,
        "speed": role.speed,
        **dict.fromkeys(PLAIN_STATS + RESISTANCES, 0),
        **role.traits,
        "goldRate": tidy(along(MONSTER_GOLD, floor) * role.gold * (BOSS_GOLD_IN_MONSTERS if enemy.is_boss else 1)),
        "dropItems": "",
        "minAppearLevel": enemy.first_floor,
        "maxAppearLevel": enemy.last_floor,
        "appearWeight": role.weight,
    }


def model_row(model_id, model):
    return {"id": model_id, "modelType": model, "head": 1, "body": 1, "defalutEquip1": 1, "defalutEquip2": 1}


def tables():
    yield table("enemy", map(enemy_row, enemies()))
    yield table("animation/enemyAnim", (model_row(enemy.id, enemy.model) for enemy in enemies()))
    for career in range(9):
        yield table(f"animation/knightAnim{career}", [model_row(career, career)])


def texts():
    for enemy in enemies():
        yield f"ENEMY_NAME_{enemy.id}", enemy.english, enemy.chinese
