"""The jointed bosses: three that share a rig's slots, the elder tree and the dimension boss.

Each part is drawn about the joint that it turns on; an arm is drawn reaching to the right.
"""

from typing import Callable, NamedTuple

from art.enemies import features as f
from art.enemies.features import BONE, CRIMSON, CYAN, GOLD, IRON, LEATHER, NIGHT, RED, STEEL, YELLOW
from art.enemies.pen import INK, WHITE, box, darker, drawn, ellipse, lighter, star

FOLDER = "Sprites/EnemyAnimImage"

# Joints, measured from between the feet with y up.
HIP = (28, 56)
WAIST = (0, 56)
NECK = (6, 172)
SHOULDER = (58, 156)
GRIP = (30, -62)  # From the shoulder.
WEAPON_LEAN = 20

BARK = "#8f6440"
VOID = "#3d2c78"
RIFT = "#ff6bd6"


class Boss(NamedTuple):
    head: Callable
    body: Callable
    arm: Callable
    foot: Callable
    weapon: Callable


TORSO = "M-56-112Q0-136 56-112C66-80 50-40 42 0L-42 0C-50-40-66-80-56-112Z"


def cape(pen, colour):
    pen.shape("M-50-116L50-116Q76-40 78 40L52 28L30 44L-30 44L-52 30L-74 46L-98 34Q-86-50-50-116Z", colour)


def belt(pen, cloth, jewel):
    with pen.patterned("M-22-6L30-6L26 32L4 46L-18 32Z", cloth):
        pen.line("M-16 27L4 39L24 27", GOLD, 4)
    pen.shape(box(-47, -18, 94, 18), LEATHER)
    pen.oval(4, -9, 16, 14, GOLD, 4)
    f.gem(pen, 4, -9, 7, jewel)


def armoured_arm(pen, sleeve, hand, plate):
    pen.limb("M0 0Q22 20 28 52", sleeve, 25)
    pen.shape("M8 36L42 28L44 52L16 58Z", plate, 4)
    pen.oval(30, 63, 18, 16, hand)
    pen.line("M28 69L28 76M37 67L38 74", INK, 3)
    pen.plain("M0-20L18-48L20-12ZM20-12L46-24L32 6Z", BONE, 4)
    with pen.patterned("M-24 4C-22-38 42-28 36 20Q6 6-24 4Z", plate):
        pen.line("M-24 0Q6 2 36 16", GOLD, 8)


def boot(pen, colour):
    pen.shape("M-19-8L19-8L17 30Q36 36 34 56L-20 56Z", colour)
    pen.shape("M-20 12L0 2L20 12L16 26L-16 26Z", lighter(colour, 0.2), 4)


def warlord_head(pen):
    for _ in pen.pair(0, -70, 38):
        pen.shape("M0-12Q30-14 26-56C62-22 38 16 2 12Z", BONE)
    pen.shape("M-48-52C-48-104 50-104 50-52C70 22-66 22-48-52Z", "#6fae4c")
    with pen.patterned("M-54-44C-60-122 62-122 56-54L20-62L11-42L0-62L-34-58L-38-34Z", IRON):
        pen.line("M6-108L10-60", GOLD, 9)
    pen.shine("M24-91Q38-86 43-74", 4)
    f.fierce_eyes(pen, 10, -44, 22, RED, 1.1)
    pen.line("M-32-30L-20-24M-34-21L-24-16", RED, 4)
    f.tusks(pen, 10, -13, 1.55)


def warlord_body(pen):
    cape(pen, RED)
    with pen.patterned(TORSO, "#6fae4c"):
        pen.line("M-30-66Q-10-54 6-68Q22-54 44-66M6-66L6-24M-12-40L24-40", darker("#6fae4c", 0.5), 3.5)
        pen.limb("M-52-108L44-22M56-108L-38-22", LEATHER, 9)
    f.skull(pen, 4, -60, 1.4)
    pen.shape("M-44-8L44-8L56 20L32 14L0 26L-32 14L-56 20Z", f.BROWN)
    belt(pen, RED, RED)


def cleaver(pen):
    pen.limb("M0 34L0-30", LEATHER, 8)
    with pen.patterned("M-12-28L-14-160L40-176L36-122L26-116L36-108L32-28Z", STEEL):
        pen.flat("M-14-20L-14-170L6-170L6-20Z", IRON)
    pen.spot(14, -150, 6, 6, INK)
    pen.limb("M-20-26L34-26", GOLD, 7)


def lich_head(pen):
    pen.shape("M-50-60C-58-110 56-110 52-60L58 6L-60 6Z", f.PURPLE)
    pen.shape("M-40-44C-48-108 54-108 48-44Q46-28 34-26L32-2L-14-2L-16-24Q-38-28-40-44Z", BONE)
    for x in (-8, 28):
        pen.spot(x, -50, 14, 14, INK)
    f.burning_eyes(pen, 10, -50, 18, CYAN, 0.9)
    pen.flat("M10-38L4-26L16-26Z", INK)
    pen.line("M-12-15L30-15M-3-20L-3-5M9-20L9-5M21-20L21-5", INK, 3)
    pen.shape("M-42-72L-52-122L-30-100L-20-132L-8-104L4-146L16-104L28-132L38-100L58-122L48-72Q4-82-42-72Z", GOLD)
    f.gem(pen, 4, -95, 10, CYAN)


def lich_body(pen):
    cape(pen, NIGHT)
    pen.shape("M-40-100L-78-172L-30-150L40-150L86-172L46-100Z", CRIMSON)
    with pen.patterned("M-54-112Q0-134 54-112L46-30L62 36L40 26L22 42L0 28L-22 42L-40 26L-62 36L-46-30Z", f.PURPLE):
        pen.plain("M-24-124L32-124L20-24L-12-24Z", INK)
        pen.line("M-26-124L-14-20M34-124L22-20", GOLD, 6)
    pen.glow(4, -70, 40, CYAN)
    pen.line("M4-104L4-34M-12-92Q4-82 20-92M-10-76Q4-66 18-76M-7-59Q4-50 15-59", BONE, 5)
    belt(pen, CRIMSON, CYAN)


def rune_blade(pen):
    pen.glow(0, -104, 60, CYAN, 0.45)
    pen.limb("M0 32L0-24", NIGHT, 7)
    pen.shape("M-12-30L-18-62L-10-70L-16-142L0-180L16-142L10-70L18-62L12-30Z", f.ICE)
    pen.line("M0-142L-5-130L5-120L0-108M0-96L0-84M-4-72L4-62", f.BLUE, 3.5)
    pen.limb("M-28-38Q0-14 28-38", GOLD, 6)
    f.skull(pen, 0, -27, 0.9)


def fiend_head(pen):
    with pen.at(0, -84, scale=1.25):
        f.flame(pen)
    for _ in pen.pair(2, -70, 30):
        pen.shape("M14 20L46 8Q38 40 14 44Z", RED, 4)
        with pen.patterned("M-10-10C24-16 34-36 18-70C70-44 54 8 10 16Z", NIGHT):
            pen.line("M14-18L30 8M26-30L48-16", INK, 3)
    pen.shape("M-8-2L10 26L24-2Z", NIGHT, 4)
    pen.shape("M-46-50C-46-106 52-106 50-50Q48 0 8 4Q-44 0-46-50Z", RED)
    f.fierce_eyes(pen, 9, -52, 21, YELLOW, 1.25)
    f.grin(pen, 9, -25, 1.3)


def fiend_body(pen):
    for _ in pen.pair(0, -110, 30, -18, 1.45):
        f.bat_wing(pen, CRIMSON)
    pen.limb("M-30 0Q-84 40-92-6", RED, 9)
    pen.shape("M-106-2L-94-34L-76-6Z", NIGHT, 4)
    with pen.patterned(TORSO, RED):
        pen.line("M-34-70Q-10-56 6-72Q22-56 46-70M6-70L6-22M-14-48L26-48M-12-33L24-33", darker(RED, 0.5), 3.5)
    f.gem(pen, 6, -86, 11, f.ORANGE)
    belt(pen, NIGHT, f.ORANGE)


def flamberge(pen):
    pen.glow(0, -104, 62, f.ORANGE, 0.5)
    pen.limb("M0 32L0-24", NIGHT, 7)
    blade = "M-12-28Q-28-56-12-78Q-28-106-10-126Q-14-156 8-182Q6-154 20-130Q10-106 22-82Q10-56 14-28Z"
    with pen.patterned(blade, f.ORANGE):
        pen.line("M0-30Q-8-56 4-80Q-6-106 4-134", YELLOW, 8)
    pen.shape("M-34-44L0-32L34-44L20-18L-20-18Z", NIGHT, 4)


def elder_head(pen):
    for x, y, radius in ((-62, -78, 34), (62, -80, 34), (-34, -112, 38), (32, -114, 38)):
        pen.shape(star(x, y, radius + 5, radius - 2, 10), f.GREEN)
    with pen.patterned("M-46 6L-50-84L-30-74L-18-98L2-80L22-100L32-76L52-86L48 6Q0 20-46 6Z", BARK):
        pen.line("M-34-60L-34-20M-16-80L-14-66M22-80L20-68", darker(BARK, 0.5), 3.5)
    for x, y in ((-58, -92), (-26, -124), (40, -122), (72, -78)):
        pen.oval(x, y, 8, 8, RED, 3)
    pen.flat("M-26-58L8-46L42-58L38-32L-22-32Z", INK)
    f.burning_eyes(pen, 8, -42, 19, YELLOW)
    pen.shape("M-28-18Q8-32 44-18L36 18L24 8L10 40L-6 10L-20 22Z", f.MOSS)
    pen.plain("M-8-14L0-19L8-13L16-19L25-14L18-2L-2-2Z", INK)


def elder_body(pen):
    with pen.patterned("M-56-116Q0-134 56-116Q40-50 54 14L28 6L4 22L-24 6L-54 14Q-40-50-56-116Z", BARK):
        pen.line("M-30-104Q-20-50-32 0M34-100Q26-60 36-4M-8-20L-10 8", darker(BARK, 0.5), 4)
        pen.limb("M-56-30Q0 4 54-26", f.GREEN, 5)
    pen.plain(ellipse(4, -50, 17, 22), INK, 4)
    f.gem(pen, 4, -49, 11, f.LIME)


def elder_arm(pen):
    pen.limb("M0 0Q26 20 28 56", BARK, 22)
    pen.limb("M28 58L14 78M30 60L32 84M32 56L48 72", BARK, 7)
    pen.shape(star(4, -4, 31, 24, 9), f.GREEN)
    pen.shape("M6-26C4-52 42-46 34-20Z", RED, 4)


def elder_root(pen):
    pen.shape("M-20-8L20-8Q16 34 42 56L16 50L4 57L-8 49L-30 56Q-16 30-20-8Z", darker(BARK, 0.15))


def elder_staff(pen):
    pen.limb("M0 80L2-60Q-8-100 0-116C30-120 36-164 4-166Q-20-162-14-142", f.WOOD, 9)
    f.gem(pen, 6, -141, 12, f.LIME)


def void_head(pen):
    pen.glow(0, -56, 100, RIFT, 0.5)
    pen.limb(ellipse(0, -62, 72, 72), RIFT, 3)
    for lean in (-62, -31, 0, 31, 62):
        with pen.at(0, -56, lean):
            pen.shape("M0-104L10-76L0-54L-10-76Z", CYAN, 4)
    pen.shape("M-48-60C-48-116 50-116 50-60Q44-14 2 10Q-42-14-48-60Z", VOID)
    f.great_eye(pen, 4, -58, 28, RIFT)
    pen.line("M-28-86L4-76L36-86", INK, 7)
    f.burning_eyes(pen, 4, -22, 12, CYAN, 0.6)


def void_body(pen):
    with pen.patterned(
        "M-60-114Q0-132 60-114Q56-50 40-20Q60 10 38 34L20 8L2 44L-16 8L-42 32Q-58 4-40-20Q-56-50-60-114Z", VOID
    ):
        for x, y, size in ((-36, -88, 6), (40, -84, 5), (-24, -14, 5), (26, -6, 6), (0, 16, 4)):
            pen.flat(star(x, y, size, size / 3, 4), WHITE)
    pen.glow(2, -56, 54, RIFT)
    pen.oval(2, -56, 27, 27, RIFT, 4)
    pen.line("M3-56C10-62-4-70-9-58C-12-42 14-40 17-56C18-70 6-76-4-75", INK, 5)


def void_arm(pen):
    pen.shape("M-18-4L10-36L42-10L20 22Z", f.VIOLET)
    f.gem(pen, 12, -7, 8, CYAN)
    pen.limb("M20 66L12 86M32 70L32 92M42 64L52 82", CYAN, 4)
    pen.shape("M12 50L30 34L50 48L46 70L16 72Z", VOID)


def void_shard(pen):
    pen.glow(14, 30, 26, CYAN, 0.6)
    pen.shape("M14 8L25 28L14 52L3 28Z", CYAN, 4)


def void_scythe(pen):
    pen.limb("M0 70L0-160", NIGHT, 6)
    pen.glow(20, -150, 50, RIFT, 0.5)
    pen.shape("M-16-164C24-196 66-160 60-100C44-136 20-146-8-140Z", RIFT)
    f.gem(pen, -2, -152, 10, CYAN)


WARLORD = Boss(
    warlord_head,
    warlord_body,
    lambda pen: armoured_arm(pen, "#6fae4c", "#6fae4c", IRON),
    lambda pen: boot(pen, LEATHER),
    cleaver,
)
LICH = Boss(
    lich_head,
    lich_body,
    lambda pen: armoured_arm(pen, f.PURPLE, BONE, NIGHT),
    lambda pen: boot(pen, NIGHT),
    rune_blade,
)
FIEND = Boss(
    fiend_head,
    fiend_body,
    lambda pen: armoured_arm(pen, RED, RED, NIGHT),
    lambda pen: boot(pen, CRIMSON),
    flamberge,
)
ELDER = Boss(elder_head, elder_body, elder_arm, elder_root, elder_staff)
VOID_LORD = Boss(void_head, void_body, void_arm, void_shard, void_scythe)


def mirrored(pen, draw):
    with pen.at(mirror=True):
        draw(pen)


def whole(pen, boss):
    """The boss standing in its rest pose, as one drawing."""
    for _ in pen.pair(0, -HIP[1], HIP[0]):
        boss.foot(pen)
    with pen.at(WAIST[0], -WAIST[1]):
        boss.body(pen)
    with pen.at(SHOULDER[0], -SHOULDER[1]):
        with pen.at(GRIP[0], -GRIP[1], WEAPON_LEAN):
            boss.weapon(pen)
        boss.arm(pen)
    with pen.at(-SHOULDER[0], -SHOULDER[1], mirror=True):
        boss.arm(pen)
    with pen.at(NECK[0], -NECK[1]):
        boss.head(pen)


def part_paths(folder, number):
    """The sprite of each slot of a boss."""
    stems = {
        "head": "HeadImage/boss_head",
        "body": "BodyImage/boss_body",
        "leftHand": "LeftHandImage/boss_lefthand",
        "rightHand": "RightHandImage/boss_righthand",
        "leftFoot": "LeftFootImage/boss_leftfoot",
        "rightFoot": "RightFootImage/boss_rightfoot",
        "rightEquip": "EquipImage/knife",
    }
    return {slot: f"{FOLDER}/{folder}/{stem}0{number}" for slot, stem in stems.items()}


ELDER_PARTS = part_paths("Boss2AnimImage", 1)
VOID_LORD_PARTS = part_paths("DimensionBossAnimImage", 1)


def parts(boss, paths):
    yield drawn(paths["head"], boss.head)
    yield drawn(paths["body"], boss.body)
    yield drawn(paths["rightHand"], boss.arm)
    yield drawn(paths["leftHand"], mirrored, boss.arm)
    yield drawn(paths["rightFoot"], boss.foot)
    yield drawn(paths["leftFoot"], mirrored, boss.foot)
    yield drawn(paths["rightEquip"], boss.weapon)


def sprites():
    for number, boss in enumerate((WARLORD, LICH, FIEND), 1):
        yield from parts(boss, part_paths("Boss1AnimImage", number))
    yield from parts(ELDER, ELDER_PARTS)
    yield from parts(VOID_LORD, VOID_LORD_PARTS)
    for number, boss in enumerate((WARLORD, LICH, FIEND, ELDER, VOID_LORD), 1):
        yield drawn(f"{FOLDER}/Portrait/boss{number}", whole, boss, centred=True)
