"""What a quest or a main target can ask for, how that is worded, and what it pays.

In a wording {0} is the item, floor, level or power asked for and {1} is the number. The main target's bar has room
for 19 characters.
"""

from typing import NamedTuple

from data.rows import along, tidy

# The panel that the main target's "Go" button opens. The merchant and the mines are on the home screen itself.
HIRING, GROWTH, FLOORS, FORGE, BUILDINGS, QUESTS = range(6)
HOME = -1

# A fair wage for a few minutes' work, by the floor that the player has reached.
WAGES = {1: 150, 10: 300, 30: 1200, 60: 3500, 100: 8000, 200: 25_000, 500: 150_000, 1000: 600_000}

# Mission word: (English, Chinese) for a single hire, and for a weapon forged.
CAREERS = {
    "hireSoldier": ("a Soldier", "战士"),
    "hireMage": ("a Mage", "法师"),
    "hirePriest": ("a Priest", "牧师"),
    "hireArcher": ("an Archer", "弓箭手"),
    "hirePaladin": ("a Paladin", "圣骑士"),
    "hireThief": ("a Thief", "盗贼"),
    "hireTramp": ("a Tramp", "流浪汉"),
    "hireElf": ("an Elf", "精灵"),
    "hireAngle": ("an Angel", "天使"),
}
WEAPONS = {
    "forgeSword": ("sword", "剑"),
    "forgeKnife": ("dagger", "匕首"),
    "forgeWand": ("staff", "法杖"),
    "forgeBow": ("bow", "弓"),
    "forgeGun": ("pistol", "火枪"),
    "forgeShield": ("shield", "盾"),
    "forgeMagicBall": ("orb", "法球"),
}

# Mission word: (English, Chinese) and, where English needs one, the wording for a number of 1.
WORDINGS = {
    "passLv": ("Clear floor {1}", "通过第{1}层"),
    "killBoss": ("Beat {0}F boss x{1}", "击败第{0}层首领{1}次", "Beat the {0}F boss"),
    "enemyAll": ("Slay {1} monsters", "击败{1}只怪物"),
    "castleLv": ("Guild to level {1}", "公会达到{1}级"),
    "upgradeWood": ("Wood mine to Lv.{1}", "伐木场达到{1}级"),
    "exchangeMaterial": ("Trade at the mines", "在矿场兑换一次材料"),
    "unlockJobs": ("Kingdom to Lv.2", "王国达到2级"),
    "hire": ("Hire {1} knights", "招募{1}名骑士", "Hire a knight"),
    "hireRarity": ("Hire {1} of 3+ stars", "招募{1}名3星以上骑士", "Hire a 3+ star"),
    "trainKnight": ("Train {1} times", "训练骑士{1}次", "Train a knight"),
    "ownKnightLevel": ("{1} knights at Lv.{0}", "拥有{1}名{0}级骑士", "A knight at Lv.{0}"),
    "ownKnightStarNum": ("{1} {0}-star knights", "拥有{1}名{0}星骑士", "Own a {0}-star knight"),
    "ownKnightPower": ("{1} of power {0}", "拥有{1}名战力{0}的骑士", "Reach power {0}"),
    "armorAll": ("Forge {1} armours", "锻造{1}件护甲", "Forge an armour"),
    "handheldAll": ("Forge {1} weapons", "锻造{1}件武器", "Forge a weapon"),
    "stoneAll": ("Forge {1} jewels", "锻造{1}件饰品", "Forge a jewel"),
    "potionAll": ("Brew {1} potions", "炼制{1}瓶药水", "Brew a potion"),
    "buy": ("Buy {1} shop goods", "在商人处购买{1}次", "Buy from the shop"),
    "coucilTarget": ("Finish {1} quests", "完成{1}个任务", "Finish a quest"),
    "material": ("Bring {1} x {0}", "交付{1}个{0}"),
    "potion": ("Bring {1} x {0}", "交付{1}瓶{0}"),
    **{word: (f"Hire {english}", f"招募一名{chinese}") for word, (english, chinese) in CAREERS.items()},
    **{word: (f"Forge Lv.{{0}} {english}", f"锻造一件{{0}}级{chinese}") for word, (english, chinese) in WEAPONS.items()},
}


class Goal(NamedTuple):
    type: str
    word: str
    subject: int
    number: int
    scene: int

    @property
    def description(self):
        if self.word == "enemy":
            return f"GOAL_enemy_{self.subject}"
        has_singular = self.number == 1 and len(WORDINGS[self.word]) > 2
        return f"GOAL_{self.word}_one" if has_singular else f"GOAL_{self.word}"

    def columns(self):
        return {
            "type": self.type,
            "mission": f"{self.word},{self.subject},{self.number}",
            "description": self.description,
        }


def counted(word, number, scene, subject=0):
    """Counts from the moment that it is taken on."""
    return Goal(word, word, subject, number, scene)


def held(word, number, scene, subject=0):
    """Reads the present state of the game."""
    return Goal("items", word, subject, number, scene)


def clear(floor):
    return held("passLv", floor, FLOORS)


def slay(number):
    return counted("enemyAll", number, FLOORS)


def hunt(enemy_id, number):
    return counted("enemy", number, FLOORS, enemy_id)


def boss(floor, times=1):
    return counted("killBoss", times, FLOORS, floor)


def castle(level):
    return held("castleLv", level, BUILDINGS)


def wood_mine(level):
    return held("upgradeWood", level, HOME)


def hire(number):
    return counted("hire", number, HIRING)


def hire_one(career):
    return counted(f"hire{career}", 1, HIRING)


def train(times):
    return counted("trainKnight", times, GROWTH)


def levels(level, knights=1):
    return held("ownKnightLevel", knights, GROWTH, level)


def stars(star, knights=1):
    return held("ownKnightStarNum", knights, GROWTH, star)


def power(amount, knights=1):
    return held("ownKnightPower", knights, GROWTH, amount)


def forge(kind, number):
    return Goal("forge", f"{kind}All", 0, number, FORGE)


def forge_one(weapon, level):
    return Goal("forgeWeapon", f"forge{weapon}", level, 1, FORGE)


def buy(number):
    return counted("buy", number, HOME)


def quests(number):
    return counted("coucilTarget", number, QUESTS)


def bring(word, item_id, number):
    return held(word, number, FLOORS, item_id)


def wage(floor, factor=1):
    return tidy(along(WAGES, floor) * factor)


def script(speaker, lines):
    """A dialog as the dialog box reads it. `lines` are parted by "|" and may hold no colon."""
    return "|".join(f'{speaker}:"{line}"' for line in lines.split("|"))


def texts():
    for word, (english, chinese, *singular) in WORDINGS.items():
        yield f"GOAL_{word}", english, chinese
        if singular:
            yield f"GOAL_{word}_one", singular[0], chinese
