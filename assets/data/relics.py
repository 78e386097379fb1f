"""The fifty relics of the reborn store: ten ranks of five bonuses."""

from typing import NamedTuple

from data.rows import table, tidy

# By rank. The first life pays for two of the first rank, the second for about four ranks of HP and strength.
RANK_PRICES = (8, 40, 120, 300, 700, 1600, 4000, 10_000, 28_000, 80_000)
RANK_PERCENT = (50, 70, 100, 160, 300, 600, 1200, 2400, 4800, 9600)
TOP_LEVEL = 30


class Bonus(NamedTuple):
    keyword: str
    price_factor: float
    english: str
    chinese: str


BONUSES = (
    Bonus("addHPPercentage", 1, "All knights' HP +{0}%", "全体骑士生命+{0}%"),
    Bonus("addSTRPercentage", 1, "All knights' strength +{0}%", "全体骑士力量+{0}%"),
    Bonus("addMPPercentage", 0.4, "All knights' MP +{0}%", "全体骑士魔力+{0}%"),
    Bonus("addMgDamagePercentage", 0.8, "Magic damage and potions +{0}%", "魔法伤害与药水效果+{0}%"),
    Bonus("addGoldPercentage", 0.6, "Gold from battle +{0}%", "战斗金币+{0}%"),
)

# In store order, a rank to a paragraph: the name and a line of lore, in English and in Chinese.
RELICS = (
    ("Orchard Apple", "One a day keeps the priest away.", "果园苹果", "一天一个，牧师远离我。"),
    ("Woodcutter's Axe", "It has never met a tree it liked.", "樵夫之斧", "它从没遇到过喜欢的树。"),
    ("Midnight Candle", "Burns at both ends, and never down.", "午夜蜡烛", "两头都在烧，却永远烧不完。"),
    ("Apprentice's Hat", "Two sizes too big, to grow into.", "学徒尖帽", "大了两号，留着慢慢长。"),
    ("Four-Leaf Clover", "The fifth leaf was spent on finding it.", "四叶草", "第五片叶子的运气用来找到它了。"),

    ("Bottomless Honeypot", "The bears have filed a complaint.", "无底蜜罐", "熊已经提出了抗议。"),
    ("Hunting Horn", "One blast, and everyone stands taller.", "狩猎号角", "号声一响，人人挺起胸膛。"),
    ("Whispering Shell", "It recites spells instead of the sea.", "低语海螺", "里面不是海声，而是咒语。"),
    ("Restless Quill", "Writes a thunderstorm in four lines.", "不倦羽笔", "四行字就能写出一场雷雨。"),
    ("Lucky Horseshoe", "The horse did very well for itself.", "幸运马蹄铁", "那匹马后来过得相当不错。"),

    ("Elder Acorn", "A whole forest, biding its time.", "长老橡果", "一整片森林正在等待时机。"),
    ("Ogre's Gauntlet", "Opens jars, doors and walls.", "食人魔护手", "能开罐头、开门，也能开墙。"),
    ("Wisp Lantern", "Its tenant pays the rent in mana.", "鬼火提灯", "房客用魔力支付房租。"),
    ("Witch's Cauldron", "Never washed, for the flavour.", "女巫坩埚", "从来不洗，为了保留风味。"),
    ("Miser's Purse", "Coins check in. Few check out.", "守财奴钱袋", "金币只进不出。"),

    ("Tortoise Shell", "Its owner outlived three dynasties.", "古龟之甲", "它的主人熬过了三个王朝。"),
    ("Boar King's Tusks", "They only ever pointed forward.", "野猪王獠牙", "它们永远只朝着前方。"),
    ("Moonlit Harp", "Plays itself when nobody listens.", "月光竖琴", "没人听时它会自己弹奏。"),
    ("Seer's Crystal", "It knew that you would buy it.", "先知水晶球", "它早就知道你会买下它。"),
    ("Smuggler's Map", "Every cross on it is still true.", "走私者地图", "上面的每个叉都还作数。"),

    ("Troll's Heart", "Still beating, and rather smug.", "巨魔之心", "还在跳，而且颇为得意。"),
    ("Banner of the Vanguard", "It has never seen a retreat.", "先锋战旗", "它从未见过撤退。"),
    ("Everblooming Lotus", "A petal opens for each idea.", "不谢之莲", "每有一个灵感就开一瓣。"),
    ("Forbidden Grimoire", "Four centuries overdue.", "禁忌魔典", "已经逾期四百年未还。"),
    ("Merchant's Scales", "They always tip your way.", "商人天平", "它总是偏向你这一边。"),

    ("Healer's Chalice", "Half full, however much you drink.", "医者圣杯", "无论怎么喝，总是半满。"),
    ("Minotaur's Helm", "It takes the short way through a maze.", "牛头人战盔", "走迷宫时它只走直线。"),
    ("Hourglass of Calm", "There is always time for one more spell.", "宁静沙漏", "总来得及再念一个咒语。"),
    ("Bottled Lightning", "Do not shake.", "瓶中闪电", "请勿摇晃。"),
    ("Key to Every Vault", "The locksmiths' guild denies it exists.", "万库之钥", "锁匠公会否认它的存在。"),

    ("Unicorn's Blessing", "Given freely, and only once.", "独角兽的祝福", "慷慨相赠，仅此一次。"),
    ("Giant's Hammer", "He used it for hanging pictures.", "巨人之锤", "他原本用它来钉画框。"),
    ("Owl of Ages", "Knows every answer and asks who.", "岁月之枭", "通晓一切答案，却从不开口。"),
    ("Djinn's Lamp", "Out of wishes, full of temper.", "灯神之灯", "愿望用完了，脾气还在。"),
    ("Golden Goose", "Feed it well and ask no questions.", "金鹅", "好好喂它，别多问。"),

    ("Phoenix Egg", "Warm as the morning after the end.", "凤凰之卵", "温暖得像末日之后的清晨。"),
    ("Sea King's Trident", "The tide still comes when it calls.", "海王三叉戟", "潮水至今仍听它召唤。"),
    ("Stargazer's Glass", "The stars wave back.", "观星者之镜", "星星会向你挥手。"),
    ("Eye of the Storm", "It blinks about once a century.", "风暴之瞳", "大约每百年眨一次。"),
    ("Horn of Plenty", "Point it away from your face.", "丰饶之角", "请勿对准脸部。"),

    ("Ankh of Returning", "Death keeps a tab open for its bearer.", "归来十字", "死神允许持有者赊账。"),
    ("Dragon's Bones", "They still win most arguments.", "巨龙遗骨", "它至今仍能赢下多数争论。"),
    ("Fallen Moon", "The sky had a spare.", "坠落之月", "天上还有一个备用的。"),
    ("Tamed Comet", "Comes when called, from very far.", "驯服的彗星", "随叫随到，只是路有点远。"),
    ("Dragon's Hoard", "Counted nightly for a thousand years.", "巨龙宝藏", "一千年来每晚都被清点。"),

    ("Worldtree Sapling", "Every dimension is one of its leaves.", "世界树幼苗", "每个次元都是它的一片叶子。"),
    ("First King's Blade", "The stone still misses it.", "初王之剑", "那块石头至今还想念它。"),
    ("Spring of Stars", "Where the night goes to refill.", "群星之泉", "黑夜在这里补充星光。"),
    ("Captive Sun", "Best admired with your eyes shut.", "被囚的太阳", "最好闭着眼欣赏。"),
    ("Crown of All Realms", "Every mint strikes your profile.", "万国之冠", "每座铸币厂都刻着你的侧脸。"),
)  # fmt: skip


def relic_row(index):
    rank, kind = divmod(index, len(BONUSES))
    bonus, percent, relic_id = BONUSES[kind], RANK_PERCENT[rank], 10001 + index
    return {
        "id": relic_id,
        "index": index,
        "name": f"RELIC_NAME_{relic_id}",
        "image": f"relic_{index}",
        "level": rank + 1,
        "rarity": rank // 2 + 1,
        "des": f"RELIC_LORE_{relic_id}",
        "special": f"{bonus.keyword}:{percent}",
        "maxLevel": TOP_LEVEL,
        "valPerLevel": percent // 10,
        "buyPrice-gold": tidy(RANK_PRICES[rank] * bonus.price_factor),
    }


def tables():
    yield table("relic", map(relic_row, range(len(RELICS))))


def texts():
    for index, (english, english_lore, chinese, chinese_lore) in enumerate(RELICS):
        row, bonus = relic_row(index), BONUSES[index % len(BONUSES)]
        yield row["name"], english, chinese
        yield row["des"], f"{bonus.english}\n{english_lore}", f"{bonus.chinese}\n{chinese_lore}"
