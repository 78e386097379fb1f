"""Achievements: a ladder of goals for each lifetime counter.

Their records are made on a save's first launch, so a row added later reaches new games only.
"""

from typing import NamedTuple

from data.rows import name_pairs, table

# By rung. The game pays twice the gems.
RUNG_GOLD = (300, 2000, 12_000, 60_000, 300_000, 1_500_000)
RUNG_GEMS = (2, 4, 8, 15, 25, 50)


class Ladder(NamedTuple):
    counter: str
    goals: tuple
    english: str
    chinese: str
    titles: str


LADDERS = (
    Ladder(
        "passLv", (10, 50, 100, 200, 500, 1000), "Clear floor {0}.", "通过第{0}层。",
        "First Steps 初登高塔, Halfway Up 半塔之上, Top of the Tower 塔顶风光, Beyond the Sky 天外之天, "
        "Rift Walker 裂隙行者, The Thousandth Stair 千层之阶",
    ),
    Ladder(
        "castleLv", (3, 8, 14, 20, 25, 30), "Raise the guild to level {0}.", "公会达到{0}级。",
        "A Roof That Holds 屋顶不漏了, Market Town 热闹集镇, Stone and Banner 石墙与旗帜, Seat of Power 权力中心, "
        "Jewel of the March 边境明珠, Eternal City 永恒之城",
    ),
    Ladder(
        "killEnemy", (30, 300, 1500, 6000, 25_000, 100_000), "Defeat {0} monsters.", "击败{0}只怪物。",
        "Pest Control 除害能手, Seasoned Hunter 老练猎手, Stair Sweeper 扫塔人, Terror of the Tower 高塔梦魇, "
        "Bedtime Story 怪物的睡前故事, Living Legend 活着的传奇",
    ),
    Ladder(
        "killBoss", (2, 12, 60, 250, 1000, 4000), "Defeat {0} bosses.", "击败{0}个首领。",
        "Giant Tripper 绊倒巨人, Crown Collector 王冠收藏家, Tyrant's Bane 暴君克星, Throne Toppler 王座倾覆者, "
        "Regular Caller 首领的常客, Boss of Bosses 首领中的首领",
    ),
    Ladder(
        "ownKnight", (3, 20, 80, 250, 800, 2500), "Hire {0} knights.", "招募{0}名骑士。",
        "Small Company 三人成行, Round Table 圆桌骑士, A Bigger Table 换张大桌, Grand Order 骑士大团, "
        "Sea of Banners 旌旗如海, Host of Heroes 英雄如云",
    ),
    Ladder(
        "ownKnightFightForce", (200, 1500, 10_000, 100_000, 1_000_000, 20_000_000),
        "Have a knight of {0} power.", "拥有一名战力达到{0}的骑士。",
        "Promising Squire 新锐侍从, Seasoned Blade 百战之刃, Champion 冠军骑士, One-Knight Army 一骑当千, "
        "Mountain Mover 移山之力, Demigod 半神",
    ),
    Ladder(
        "forgeEquip", (5, 40, 150, 500, 2000), "Forge {0} pieces of equipment.", "锻造{0}件装备。",
        "Sore Thumb 砸到手指, Journeyman 熟练工匠, Master Smith 锻造大师, Anvil Singer 铁砧歌者, Forge Incarnate 熔炉化身",
    ),
    Ladder(
        "ownEquip", (10, 60, 250, 800, 3000), "Collect {0} pieces of equipment.", "累计获得{0}件装备。",
        "Dressed for Work 整装待发, Full Wardrobe 衣柜满满, Quartermaster 军需官, Royal Armoury 皇家军械库, "
        "Dragon's Envy 巨龙也眼红",
    ),
    Ladder(
        "forgePotion", (3, 30, 120, 500, 2000), "Brew {0} potions.", "炼制{0}瓶药水。",
        "Singed Eyebrows 烧焦的眉毛, Herbalist 草药师, Apothecary 药剂师, Alchemist 炼金术士, Philosopher 贤者",
    ),
    Ladder(
        "usePotion", (3, 20, 80, 300), "Use {0} potions in battle.", "在战斗中使用{0}瓶药水。",
        "Bottoms Up 先干为敬, Acquired Taste 渐入佳境, Iron Stomach 铁打的胃, Walking Cauldron 行走的坩埚",
    ),
    Ladder(
        "finishTarget", (5, 20, 60, 200, 600), "Complete {0} quests.", "完成{0}个任务。",
        "Helping Hand 乐于助人, Open Door 有求必应, Friend of the People 人民之友, Beloved Ruler 万民爱戴, "
        "Sung in Every Inn 传唱四方",
    ),
    Ladder(
        "earnGold", (10_000, 150_000, 1_500_000, 15_000_000, 150_000_000, 1_000_000_000),
        "Earn {0} gold.", "累计获得{0}金币。",
        "Jingling Pockets 口袋叮当, Balanced Books 收支平衡, Full Coffers 国库充盈, Golden Age 黄金时代, "
        "Swimming in It 金币泳池, Beyond Counting 富可敌国",
    ),
    Ladder(
        "earnGem", (100, 500, 2000, 8000, 30_000), "Earn {0} gems.", "累计获得{0}钻石。",
        "Something Shiny 闪闪发光, Magpie 喜鹊之巢, Jeweller 珠宝商, Crown Jewels 王室珍宝, Starry Vault 星光宝库",
    ),
    Ladder(
        "login", (2, 7, 15, 30, 100), "Visit the kingdom on {0} days.", "累计登录{0}天。",
        "Back Again 再次归来, A Week's Reign 在位一周, Creature of Habit 习惯成自然, A Month's Reign 在位一月, "
        "Long May You Reign 国祚绵长",
    ),
)  # fmt: skip


def rungs():
    """Yields (id, ladder, rung, title)."""
    for number, ladder in enumerate(LADDERS, 1):
        for rung, (_, title) in enumerate(zip(ladder.goals, name_pairs(ladder.titles), strict=True)):
            yield 100 * number + rung + 1, ladder, rung, title


def achievement_rows():
    for achievement_id, ladder, rung, _ in rungs():
        yield {
            "id": achievement_id,
            "achieveType": ladder.counter,
            "achieveNum": ladder.goals[rung],
            "des": f"ACHI_DES_{ladder.counter}",
            "rewardGold": RUNG_GOLD[rung],
            "rewardDiamond": RUNG_GEMS[rung],
        }


def tables():
    yield table("achievement", achievement_rows())


def texts():
    for ladder in LADDERS:
        yield f"ACHI_DES_{ladder.counter}", ladder.english, ladder.chinese
    for achievement_id, _, _, (english, chinese) in rungs():
        yield f"ACHI_NAME_{achievement_id}", english, chinese
