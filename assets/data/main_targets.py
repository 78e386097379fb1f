"""The chain of 395 main targets, from the first monster to floor 1000.

It is cut into legs. Each leg asks for the growth that its floor calls for and ends with clearing that floor, so a
player who only follows the bar is always working on the thing that helps.
"""

from itertools import cycle, islice

from data.goals import (
    HIRING,
    HOME,
    boss,
    buy,
    castle,
    clear,
    counted,
    forge,
    forge_one,
    held,
    hire,
    hire_one,
    levels,
    power,
    quests,
    script,
    slay,
    stars,
    train,
    wage,
    wood_mine,
)
from data.rows import table

TARGET_COUNT = 395
STEP_GEMS, FLOOR_GEMS, HUNDRED_GEMS = 2, 8, 50

# Floor: the steps before it. The forge and the gold jobs open after floor 20, and the castle, the mines, the forge
# and knights' levels start afresh after each reincarnation, which every new hundred needs.
WRITTEN_LEGS = {
    5: (slay(3), hire(1), castle(2)),
    10: (train(1), levels(6), quests(1), castle(3), slay(15)),
    15: (hire(2), levels(8), castle(4), power(100)),
    20: (train(2), levels(6, 3), castle(5), slay(30), boss(10)),
    25: (held("unlockJobs", 1, HOME), forge("handheld", 1), forge("armor", 2), wood_mine(1), castle(6)),
    30: (hire_one("Archer"), held("exchangeMaterial", 1, HOME), forge("stone", 2), levels(10, 2), quests(1)),
    35: (forge("potion", 2), castle(7), stars(2), forge("handheld", 4)),
    40: (forge_one("Sword", 2), train(3), levels(12), wood_mine(2), boss(30), power(250)),
    45: (castle(8), hire_one("Priest"), forge("armor", 4), buy(1)),
    50: (levels(10, 5), quests(2), slay(60), forge("stone", 3), castle(9)),
    55: (forge_one("Bow", 3), hire(5), levels(15), wood_mine(3)),
    60: (castle(10), stars(2, 2), forge("armor", 5), boss(50), power(500)),
    65: (castle(11), hire_one("Mage"), forge("potion", 4), quests(2)),
    70: (levels(14, 5), forge("handheld", 6), forge_one("Shield", 4), slay(80), wood_mine(4)),
    75: (castle(12), train(4), levels(20), forge("armor", 5)),
    80: (stars(2, 4), forge("stone", 5), buy(2), boss(70), power(1000)),
    85: (castle(13), hire_one("Paladin"), hire_one("Thief"), quests(2)),
    90: (forge_one("Sword", 5), levels(16, 6), forge("armor", 6), slay(100), wood_mine(5)),
    95: (counted("hireRarity", 1, HIRING), castle(14), forge("handheld", 6)),
    100: (levels(22), forge("stone", 6), boss(90), power(1400)),
    105: (slay(60), castle(6), train(3), forge("handheld", 10), levels(12, 4)),
    110: (castle(10), wood_mine(4), forge("armor", 10), boss(100), forge_one("Sword", 6)),
    120: (forge("armor", 8), levels(18, 4), quests(2), castle(13), power(2000)),
    130: (forge_one("Bow", 7), forge("stone", 8), slay(120), stars(3, 2), castle(15)),
    140: (forge("armor", 8), levels(25), buy(2), boss(130), castle(16)),
    150: (forge_one("Wand", 8), hire_one("Tramp"), forge("potion", 8), quests(3), power(3500)),
    160: (forge("armor", 10), levels(22, 6), wood_mine(7), slay(150), castle(17)),
    170: (forge_one("Knife", 9), forge("stone", 10), stars(3, 3), boss(160), castle(18)),
    180: (forge("armor", 10), levels(30), quests(3), hire(12), power(5000)),
    190: (forge_one("Gun", 10), forge("handheld", 10), slay(180), castle(19)),
    200: (forge("armor", 12), forge("stone", 10), levels(25, 6), boss(190)),
}

# Past floor 200 a leg is one of these landmarks, if it has one, and a few chores in turn.
LANDMARKS = {
    220: castle(20),
    230: forge_one("MagicBall", 10),
    240: castle(21),
    250: hire_one("Elf"),
    260: hire_one("Angle"),
    270: levels(35),
    280: stars(4, 2),
    290: power(25_000),
    320: castle(23),
    340: levels(40),
    360: stars(4, 4),
    380: wood_mine(12),
    390: power(80_000),
    420: castle(25),
    440: stars(5, 4),
    460: levels(50),
    480: levels(40, 6),
    500: power(250_000),
    540: castle(27),
    580: levels(60),
    640: stars(5, 6),
    680: castle(30),
    740: stars(6),
    780: power(2_000_000),
    840: levels(60, 6),
    880: stars(6, 3),
    940: levels(80),
    980: power(9_000_000),
}
LATE_FLOORS = (*range(210, 501, 10), *range(520, 1001, 20))
CHORES = (
    lambda floor: slay(floor // 20 * 10),
    lambda floor: forge("handheld", 10),
    lambda floor: quests(3),
    lambda floor: boss((floor - 11) // 10 * 10, 2),
    lambda floor: train(5),
    lambda floor: forge("armor", 10),
    lambda floor: hire(10),
    lambda floor: forge("potion", 10),
    lambda floor: buy(3),
    lambda floor: forge("stone", 10),
)

ADVISOR = ("Advisor", "顾问")

# Floor: what the advisor says once it is cleared.
REMARKS = {
    10: (
        "The doorkeeper is down, Majesty!|A longer bench helps most now. Gold unlocks more seats.",
        "看门人倒下了，陛下！|眼下最缺的是人手，花金币可以解锁更多出战位。",
    ),
    20: (
        "Twenty floors! Tap your portrait and raise the kingdom's level.|That opens the forge and the gold jobs.",
        "二十层了！点击头像提升王国等级吧。|这样就能开启锻造和金币工作。",
    ),
    30: (
        "Gold jobs pay while we climb, and even while we sleep.|I have never met a better subject.",
        "金币工作在我们爬塔时赚钱，睡觉时也赚。|我从没见过这么勤快的臣民。",
    ),
    40: (
        "Bosses drop ancient medals, and the altar turns them into stars.|A third star teaches a knight a second skill.",
        "首领会掉落远古勋章，可以在祭坛用来升星。|升到三星的骑士能学会第二个技能。",
    ),
    50: (
        "Halfway, by the mapmaker's guess.|When a floor will not give, gather materials below it and forge.",
        "照制图师的估计，已经爬到一半了。|打不过的时候，就在下面几层收集材料去锻造。",
    ),
    60: (
        "A hut has been sighted in the fields. Do knock, but expect to be thrown out.|"
        "Its tenants are a match for heroes of many lives.",
        "野外发现了一间小屋。可以去敲门，但多半会被扔出来。|里面的住户，得转生好几次才对付得了。",
    ),
    80: (
        "The air is thin up here, and the monsters are not.|Two hundred gems would bring a five-star knight to our side.",
        "这里空气稀薄，怪物可一点不少。|两百钻石就能请来一位五星骑士。",
    ),
    100: (
        "The top, and yet the stairs go on, through a door that only the reborn may pass.|"
        "Reincarnate, Majesty. Your knights and their gear go with you, and elf stones buy relics.",
        "到塔顶了，可楼梯还在延伸，那扇门只有转生者才能通过。|转生吧，陛下。骑士和装备都会跟着您，精灵石还能换取圣物。",
    ),
    110: (
        "Everything here is thrice as fierce, but so is the ore.|Each new level of the forge is worth a whole army.",
        "这里的怪物凶猛了好几倍，矿石也一样。|锻造每升一级，都抵得上一支军队。",
    ),
    150: (
        "These are the same halls as before, only angrier.|Somebody is writing this tower again and again.",
        "这些厅堂和从前一模一样，只是更凶险了。|有人在一遍又一遍地重写这座塔。",
    ),
    200: (
        "Another summit, another door.|This time reincarnation pays a fortune in elf stones. Spend it on relics.",
        "又一个塔顶，又一扇门。|这次转生能得到一大笔精灵石，拿去换圣物吧。",
    ),
    300: (
        "Sealed stones break into awakening stones, and those wake a knight at the peak of five stars.|"
        "Reincarnate when you are ready to go on.",
        "封印石可以分解成觉醒石，用来唤醒满级的五星骑士。|准备好继续前进时，就转生吧。",
    ),
    400: (
        "The finest gear can be refined, and refined again.|One more life, Majesty. Something waits at five hundred.",
        "最上等的装备还能反复精炼。|再转生一次吧，陛下。第五百层有东西在等着我们。",
    ),
    500: (
        "The stairs end at the lord of this dimension. Defeat it to open the next chapter.|"
        "Beyond it some monsters shrug off steel. Bring a mage.",
        "楼梯的尽头是这个次元的主宰，击败它才能开启下一章。|再往上有些怪物不怕刀剑，记得带上法师。",
    ),
    700: (
        "I have stopped counting the stairs and started naming them.|This one is Gerald.",
        "我已经不数台阶了，改成给它们起名字。|这一级叫杰拉德。",
    ),
    1000: (
        "A thousand floors. I have no advice left, Majesty.|The tower goes on, and so will the story you write in it.",
        "一千层了。陛下，我再没有什么可以建议的了。|高塔没有尽头，您写下的故事也一样。",
    ),
}


def late_legs():
    """Deals out as many chores as bring the chain to its length."""
    written = sum(len(steps) + 1 for steps in WRITTEN_LEGS.values())
    chore_count = TARGET_COUNT - written - len(LATE_FLOORS) - len(LANDMARKS)
    chores = cycle(CHORES)
    for index, floor in enumerate(LATE_FLOORS):
        share = chore_count * (index + 1) // len(LATE_FLOORS) - chore_count * index // len(LATE_FLOORS)
        landmarks = [LANDMARKS[floor]] if floor in LANDMARKS else []
        yield floor, [chore(floor) for chore in islice(chores, share)] + landmarks


def target_row(goal, gold, gems, remark=""):
    return goal.columns() | {"scene": goal.scene, "dialog_complete": remark, "rewardGold": gold, "rewardDiamond": gems}


def target_rows():
    for floor, steps in (*WRITTEN_LEGS.items(), *late_legs()):
        for step in steps:
            yield target_row(step, wage(floor), STEP_GEMS)
        gems = HUNDRED_GEMS if floor % 100 == 0 else FLOOR_GEMS
        yield target_row(clear(floor), wage(floor, 2), gems, f"TARGET_REMARK_{floor}" if floor in REMARKS else "")


def tables():
    yield table("mainTarget", ({"id": target_id} | row for target_id, row in enumerate(target_rows(), 1)))


def texts():
    for floor, versions in REMARKS.items():
        yield f"TARGET_REMARK_{floor}", *map(script, ADVISOR, versions)
