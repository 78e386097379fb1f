"""The guide quests and the council's petitions.

The order of the rows matters: five guide quests, twelve retired story quests that old saves may still name, and
then the petitions.
"""

from typing import Callable, NamedTuple

from data import goals
from data.enemies import enemies
from data.materials import material_id
from data.rows import table

TOP_CASTLE, TOP_FLOOR = 30, 500

# They cannot be abandoned and the council waits for them, so each is a thing that the first hour teaches anyway.
GUIDE_QUESTS = (
    (goals.slay(10), 300, 2),
    (goals.castle(3), 500, 3),
    (goals.clear(10), 1000, 5),
    (goals.held("unlockJobs", 1, goals.HOME), 1500, 5),
    (goals.forge("handheld", 1), 1500, 5),
)
RETIRED_FLOORS = (10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200)


class Stage(NamedTuple):
    """A stretch of best floors, and what a player there has within easy reach."""

    first: int
    last: int
    tier: int
    boss_floor: int
    effort: int


STAGES = (
    Stage(0, 20, 1, 10, 1),
    Stage(21, 40, 2, 20, 2),
    Stage(41, 60, 3, 40, 2),
    Stage(61, 80, 4, 60, 3),
    Stage(81, 110, 5, 80, 3),
    Stage(111, 150, 6, 110, 4),
    Stage(151, 200, 8, 150, 4),
    Stage(201, 300, 10, 200, 5),
    Stage(301, TOP_FLOOR, 10, 300, 6),
)


class Petition(NamedTuple):
    """`english` and `chinese` are (petitioner, plea, thanks)."""

    name: str
    goal: Callable
    pay: float
    gems: int
    english: tuple
    chinese: tuple
    from_floor: int = 0


def delivery(family):
    return lambda stage: goals.bring("material", material_id(family, stage.tier), 2 + stage.effort)


PETITIONS = (
    Petition(
        "turnips", lambda stage: goals.slay(15 * stage.effort), 1, 2,
        ("Farmer", "Things creep down from the tower at night and sit on my turnips.|Could we have {1} fewer?",
         "Not one flat turnip this morning! Bless you, Majesty."),
        ("农夫", "塔里的东西一到晚上就跑下来，坐在我的萝卜上。|能不能请您除掉{1}只？", "今早一个压扁的萝卜都没有！谢谢您，陛下。"),
    ),
    Petition(
        "ballad", lambda stage: goals.boss(stage.boss_floor, min(stage.effort, 2)), 1.5, 3,
        ("Minstrel", "My ballad of floor {0} wants an ending, Majesty.|Ideally one where the boss loses.",
         "Forty verses, and you win in every one."),
        ("吟游诗人", "陛下，我那首第{0}层的歌谣还缺个结尾。|最好是首领输掉的那种。", "一共四十段，每一段都是您赢。"),
    ),
    Petition(
        "beds", lambda stage: goals.hire(2 + stage.effort), 1, 2,
        ("Innkeeper", "My inn is full of heroes who pay in promises.|Hire {1} of them, I beg you.",
         "They settled their bills! One even returned a spoon."),
        ("旅店老板", "我的店里住满了只会赊账的英雄。|求您招走{1}个吧。", "他们结账了！还有一个把勺子还了回来。"),
    ),
    Petition(
        "drill", lambda stage: goals.train(1 + stage.effort // 2), 0.8, 2,
        ("Drillmaster", "I saw a recruit hold his sword by the pointed end.|The yard is free, Majesty. Please use it.",
         "Handles first, every one of them. I could weep."),
        ("教官", "我看见一个新兵握着剑尖挥剑。|训练场空着呢，陛下，请用起来吧。", "现在个个都握剑柄了，我都快哭了。"),
    ),
    Petition(
        "bridge", delivery("wood"), 1.2, 2,
        ("Carpenter", "The bridge is now more gap than bridge.|Bring me {1} x {0} and I will mend it.",
         "Sound as a bell. The ferryman is furious."),
        ("木匠", "那座桥上的窟窿已经比桥板还多了。|给我{1}个{0}，我就能修好它。", "结实得很！摆渡人气坏了。"),
    ),
    Petition(
        "bell", delivery("steel"), 1.2, 2,
        ("Bell Founder", "Our bell goes clunk, and nobody gets up for a clunk.|I need {1} x {0} to cast a new one.",
         "Hear that? So did the next kingdom."),
        ("铸钟匠", "镇上的钟只会闷响，谁也叫不醒。|我需要{1}个{0}来铸一口新的。", "听见了吗？邻国也听见了。"),
    ),
    Petition(
        "statue", delivery("stone"), 1.4, 2,
        ("Sculptor", "Your statue is finished but for the nose.|It calls for {1} x {0}. It is a noble nose.",
         "A perfect likeness. The pigeons adore it."),
        ("雕刻家", "您的雕像只差鼻子了。|还需要{1}个{0}，那可是个高贵的鼻子。", "惟妙惟肖，鸽子们都很喜欢。"),
    ),
    Petition(
        "experiment", delivery("magicFragment"), 1.4, 2,
        ("Scholar", "I need {1} x {0} for a perfectly safe experiment.|Unrelatedly, is the east wing insured?",
         "A triumph! And eyebrows do grow back."),
        ("学者", "我需要{1}个{0}来做一个绝对安全的实验。|顺便问一句，东楼上保险了吗？", "大获成功！眉毛反正还会长出来的。"),
    ),
    Petition(
        "pitchforks", lambda stage: goals.forge("handheld", 1 + stage.effort), 1, 2,
        ("Watchman", "The night watch shares one pitchfork, Majesty.|Let the town hear {1} weapons being forged.",
         "The hammering alone scared off two burglars."),
        ("守夜人", "陛下，整支夜巡队只有一把草叉。|请锻造{1}件武器，让全城都听见。", "光是打铁声就吓跑了两个小偷。"), 21,
    ),
    Petition(
        "mother", lambda stage: goals.forge("armor", 1 + stage.effort), 1, 2,
        ("Worried Mother", "My boy climbs that tower in his shirtsleeves.|Forge {1} armours, and see that he wears one.",
         "Thank you. Now if only he would write."),
        ("忧心的母亲", "我儿子穿着单衣就去爬塔了。|请锻造{1}件护甲，再盯着他穿上。", "谢谢您。要是他肯写封信就更好了。"), 21,
    ),
    Petition(
        "fashion", lambda stage: goals.forge("stone", 1 + stage.effort), 1, 2,
        ("Duchess", "They say abroad that our knights do not sparkle.|Forge {1} jewels, for the honour of the realm.",
         "The ambassador had to shade his eyes. Delicious."),
        ("公爵夫人", "外国人都说我们的骑士不够闪亮。|为了王国的体面，请锻造{1}件饰品。", "大使被晃得睁不开眼，真是痛快。"), 21,
    ),
    Petition(
        "sniffles", lambda stage: goals.forge("potion", 1 + stage.effort), 0.8, 2,
        ("Herbalist", "My apprentice learns only by watching.|Brew {1} potions, slowly, where he can see.",
         "He has stopped tasting things first. Progress!"),
        ("草药师", "我的学徒只会照着样子学。|请当着他的面慢慢炼{1}瓶药水。", "他终于不再什么都先尝一口了！"), 21,
    ),
    Petition(
        "knees", lambda stage: goals.bring("potion", 10001, 1), 1.5, 3,
        ("Old Knight", "Forty years of tower stairs have ruined my knees.|Only {0} helps. Could you spare a bottle?",
         "Ah, I feel sixty again!"),
        ("老骑士", "爬了四十年的塔，我的膝盖早就不行了。|只有{0}管用，能匀我一瓶吗？", "啊，感觉又回到了六十岁！"), 21,
    ),
    Petition(
        "trade", lambda stage: goals.buy(1 + stage.effort // 3), 1, 3,
        ("Merchant", "Nothing sells like a royal customer.|Do drop by, and be seen to buy something.",
         "By appointment to the Crown! The sign is already up."),
        ("商人", "没有比王室顾客更好的招牌了。|请务必光临，当众买点东西。", "王室特供！招牌我已经挂上了。"), 21,
    ),
)  # fmt: skip

BOUNTY = Petition(
    "bounty", None, 1.2, 3,
    ("Huntress", "A pest in the tower has a price on its head, and many cousins.|Bag {1} and the purse is yours.",
     "Clean work. Are you sure you want to stay in government?"),
    ("女猎人", "塔里有个捣蛋鬼上了悬赏，它还有一群亲戚。|解决{1}只，赏金就归您。", "干得漂亮。您确定还要继续治国吗？"),
)  # fmt: skip
EXPANSION = Petition(
    "expansion", None, 2, 5,
    ("Architect", "I have drawn the guild at level {1}, Majesty. It has turrets.|All it lacks is being built.",
     "Just like the drawing, and the right way up!"),
    ("建筑师", "陛下，我画好了{1}级公会的图纸，还带塔楼呢。|就差把它盖出来了。", "和图纸一模一样，而且没盖反！"),
)  # fmt: skip
SURVEY = Petition(
    "survey", None, 2, 5,
    ("Mapmaker", "My map of the tower ends in a drawing of a dragon.|Clear floor {1} and tell me what is really there.",
     "More stairs. I did so hope for a dragon."),
    ("制图师", "我的高塔地图画到最后只好添了条龙。|请通过第{1}层，告诉我那里到底有什么。", "又是楼梯。我还真盼着有条龙呢。"),
)  # fmt: skip
GUIDANCE = Petition(
    "guidance", None, 1, 0,
    ("Advisor", "One step at a time, Majesty.", "Well done, Majesty."),
    ("顾问", "一步一步来，陛下。", "做得好，陛下。"),
)  # fmt: skip


def quest_row(petition, goal, gold, gems, floors=(0, TOP_FLOOR), castles=(0, TOP_CASTLE)):
    return {
        "name": f"QUEST_GIVER_{petition.name}",
        **goal.columns(),
        "dialog": f"QUEST_PLEA_{petition.name}",
        "dialog_complete": f"QUEST_THANKS_{petition.name}",
        "isMainMission": 0,
        "canBeCancel": int(petition is not GUIDANCE),
        "rewardGold": gold,
        "rewardDiamond": gems,
        "castleLevelMin": castles[0],
        "castleLevelMax": castles[1],
        "requireMinCondition": floors[0],
        "requireMaxCondition": floors[1],
        "repeatAppear": 1,
    }


def petition_row(petition, goal, floor, **ranges):
    return quest_row(petition, goal, goals.wage(floor, petition.pay), petition.gems, **ranges)


def wanted_monsters():
    """The commonest monster of each region."""
    return [enemy for enemy in enemies() if not enemy.is_boss and enemy.id % 10 == 1]


def council_rows():
    for stage in STAGES:
        for petition in PETITIONS:
            if stage.first >= petition.from_floor:
                floors = stage.first, stage.last
                yield petition_row(petition, petition.goal(stage), sum(floors) / 2, floors=floors)
    for enemy in wanted_monsters():
        floors = enemy.first_floor, enemy.last_floor + 20
        yield petition_row(BOUNTY, goals.hunt(enemy.id, 8), enemy.last_floor, floors=floors)
    # These two read a state, so they are offered only while it is unmet; otherwise they would pay for nothing.
    for level in range(6, TOP_CASTLE + 1, 3):
        yield petition_row(EXPANSION, goals.castle(level), 5 * level, castles=(level - 2, level - 1))
    for floor in (*range(20, 101, 20), *range(150, TOP_FLOOR + 1, 50)):
        yield petition_row(SURVEY, goals.clear(floor), floor, floors=(floor - 19, floor - 1))


def numbered(first_id, rows):
    return [{"id": quest_id} | row for quest_id, row in enumerate(rows, first_id)]


def tables():
    guide = (quest_row(GUIDANCE, *quest) for quest in GUIDE_QUESTS)
    retired = (petition_row(GUIDANCE, goals.clear(floor), floor) | {"isMainMission": 1} for floor in RETIRED_FLOORS)
    yield table("target", numbered(11001, guide) + numbered(12001, retired) + numbered(12013, council_rows()))


def texts():
    for petition in (*PETITIONS, BOUNTY, EXPANSION, SURVEY, GUIDANCE):
        versions = petition.english, petition.chinese
        yield f"QUEST_GIVER_{petition.name}", *(giver for giver, _, _ in versions)
        yield f"QUEST_PLEA_{petition.name}", *(goals.script(giver, plea) for giver, plea, _ in versions)
        yield f"QUEST_THANKS_{petition.name}", *(goals.script(giver, thanks) for giver, _, thanks in versions)
    for enemy in wanted_monsters():
        floors = f"{enemy.first_floor}-{enemy.last_floor}"
        key = goals.hunt(enemy.id, 1).description
        yield key, f"Hunt {{1}} {enemy.english}s ({floors}F)", f"在{floors}层击败{{1}}只{enemy.chinese}"
