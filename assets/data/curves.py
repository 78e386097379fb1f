"""The experience curves of knights, the forge and the castle, and the buildings that unlock careers."""

from itertools import accumulate

from data.rows import table

# The hiring board draws experience, not levels: these spans put its ranges on the levels it advertises.
KNIGHT_SPANS_TO_30 = (
    *(10, 15, 20, 25),
    *(35, 40, 45, 50, 55),
    *(60, 68, 76, 84, 92),
    *(110, 130, 150, 170, 190),
    *(240, 280, 320, 360, 425),
    *(480, 530, 580, 630, 680),
)
KNIGHT_EXP_AT_60 = 192_450

# How many items of the forge's own level take it to the next.
FORGINGS_PER_LEVEL = (4, 6, 8, 10, 12, 18, 22, 26, 28)

BUILDINGS = ("城墙", "花园", "议会大厅", "骑士住所", "骑士餐厅", "祭坛", "马厩", "杂物室", "魔法师大厅", "剧院")

# Career: (its building, the building levels that open hire levels 1 to 5). The buildings panel announces the same.
CAREER_BUILDINGS = {
    "战士": ("骑士餐厅", (0, 5, 11, 21, 25)),
    "法师": ("魔法师大厅", (10, 15, 20, 25, 30)),
    "牧师": ("祭坛", (7, 15, 20, 23, 30)),
    "弓箭手": ("城墙", (5, 13, 20, 25, 30)),
    "圣骑士": ("马厩", (12, 17, 22, 27, 30)),
    "盗贼": ("杂物室", (12, 15, 25, 28, 30)),
    "流浪汉": ("骑士住所", (15, 20, 24, 28, 30)),
    "精灵": ("花园", (20, 23, 26, 29, 30)),
    "天使": ("议会大厅", (20, 23, 26, 29, 30)),
}


def knight_spans():
    """Levels 1 to 59; the last takes up the rounding."""
    spans = [*KNIGHT_SPANS_TO_30, *(10 * round(80 + 16 * step + 1.085 * step**2) for step in range(29))]
    return [*spans, KNIGHT_EXP_AT_60 - sum(spans)]


def forge_spans():
    return [level * forgings for level, forgings in enumerate(FORGINGS_PER_LEVEL, 1)]


def castle_spans():
    """Raising a building to level L gives L, so a castle level asks for three to eight buildings at its height."""
    return [level * min(level + 2, 8) for level in range(1, 30)]


def level_rows(level_column, spans):
    for level, (total, span) in enumerate(zip(accumulate(spans), spans), 1):
        yield {level_column: level, "allExp": total, "reqExp": span}


def career_rows():
    for career, (building, thresholds) in CAREER_BUILDINGS.items():
        for hire_level, threshold in enumerate(thresholds, 1):
            yield {"职业": career, "等级": hire_level} | dict.fromkeys(BUILDINGS, 0) | {building: threshold}


def tables():
    yield table("knightLvUp", level_rows("lv", knight_spans()))
    yield table("forgeLvUp", level_rows("lv", forge_spans()))
    yield table("decoration", level_rows("castleLv", castle_spans()))
    yield table("CareerUnlock", career_rows())
