"""The five big monsters, in parts. Each part is drawn about the joint that it turns on."""

from art.enemies import features as f
from art.enemies.features import BONE, GOLD, IRON, LEATHER, RED, STEEL, WOOD
from art.enemies.pen import INK, WHITE, box, darker, drawn, lighter, star

FOLDER = "Sprites/EnemyAnimImage/BigMonsterAnimImage"


def ogre_head(pen, skin):
    pen.shape("M-8-70Q-24-100 4-104Q0-90 14-72Z", LEATHER, 4)
    for _ in pen.pair(0, -38, 40):
        pen.shape("M0-10L24-18Q20 10 0 12Z", skin, 4)
    pen.shape("M-40-44C-38-88 40-88 42-44C62 18-58 18-40-44Z", skin)
    f.fierce_eyes(pen, 9, -44, 17)
    pen.oval(10, -29, 10, 7, darker(skin, 0.15), 3)
    f.tusks(pen, 9, -12, 1.3)


def minotaur_head(pen, skin):
    for _ in pen.pair(0, -56, 28):
        pen.shape("M4 10L32 14Q22 32 4 24Z", skin, 4)
        pen.shape("M0-10Q30-8 30-44C56-14 34 14 2 10Z", BONE)
    pen.oval(0, -40, 41, 39, skin)
    pen.shape("M-20-72L-6-90L2-80L14-88L20-70L8-60L0-66L-8-60Z", darker(skin, 0.5), 4)
    f.fierce_eyes(pen, 8, -45, 17, RED)
    pen.oval(14, -14, 30, 19, f.SAND)
    pen.line("M4-20L6-16M27-20L25-16", INK, 6)
    pen.limb("M7-8C0 14 30 14 24-8", GOLD, 2.5)


def cyclops_head(pen, skin):
    for _ in pen.pair(0, -34, 42):
        pen.oval(0, 0, 10, 13, skin, 4)
    pen.shape("M-8-72Q-4-94 10-106Q10-88 18-72Z", BONE, 4)
    pen.shape("M-42-34C-44-94 46-94 44-34C46 16-44 16-42-34Z", skin)
    f.great_eye(pen, 8, -45, 20, f.GREEN)
    pen.line("M-16-66L8-60L32-67", INK, 7)
    f.grin(pen, 8, -15, 1)


def lizard_head(pen, skin):
    pen.shape(star(-12, -44, 54, 34, 8), f.ORANGE, 4)
    pen.plain("M0-20L62-18Q54 6 10 4Z", lighter(skin), 4)
    pen.plain(f.saw_teeth(14, -18, 50, 4, 11), WHITE, 2.5)
    pen.shape("M-36-38C-36-84 28-84 38-52C82-52 80-16 56-17L12-17Q-2 6-20-4Q-36-14-36-38Z", skin)
    f.fierce_eyes(pen, 10, -49, 16)
    pen.line("M54-38L55-37M63-36L64-35", INK, 4)


def yeti_head(pen, skin):
    with pen.at(0, -72, scale=1.3):
        f.horns(pen, f.BLUE)
    pen.shape(star(0, -36, 53, 43, 12), skin)
    pen.shape("M-24-44Q-20-66 8-56Q36-66 40-44C46 8-30 8-24-44Z", "#7fa6d9", 4)
    f.fierce_eyes(pen, 8, -42, 15, WHITE, 0.9)
    f.grin(pen, 8, -22, 0.95)


def body(pen, skin, cloth):
    for _ in pen.pair():
        pen.shape("M8-50L42-50L40-18Q54-12 50 0L10 0Z", darker(skin, 0.15))
        pen.plain(f.saw_teeth(24, 0, 24, 3, -8), BONE, 2)
    with pen.patterned("M-50-130Q0-156 50-130C66-96 58-60 44-44L-44-44C-58-60-66-96-50-130Z", skin):
        pen.spot(8, -76, 34, 32, lighter(skin, 0.35))
        pen.limb("M-44-136L50-58", LEATHER, 8)
    pen.shape("M-48-56L48-56L52-30L32-36L20-18L4-28L-14-18L-28-36L-52-30Z", cloth)
    pen.shape(box(-51, -64, 102, 14), LEATHER, 4)
    f.skull(pen, 6, -55, 0.95)


def arm(pen, skin, cloth, reaching):
    """The far arm reaches forward with the weapon; the near one hangs."""
    with pen.at(mirror=not reaching):
        pen.limb("M0 0Q18 16 22 44", skin, 24)
        pen.limb("M12 35L31 31", cloth, 7)
        pen.oval(24, 52, 18, 16, skin)
        pen.line("M22 58L22 65M31 56L32 63", INK, 3)
        if not reaching:
            pen.plain("M2-14L16-34L20-6Z", BONE, 3.5)
            pen.shape("M-20 4C-18-28 32-20 28 16Q4 4-20 4Z", IRON)


def club(pen):
    for y, x in ((-92, 20), (-66, 16)):
        for _ in pen.pair(0, y, x):
            pen.plain("M-2-8L16-2L-3 7Z", STEEL)
    with pen.patterned("M-6 26L-22-92Q0-132 22-92L6 26Z", WOOD):
        pen.line("M-4-96L-2-70M8-76L5-48", darker(WOOD, 0.5), 3)


def axe(pen):
    pen.limb("M0 30L0-114", WOOD, 7)
    for _ in pen.pair(0, -84):
        pen.shape("M4-12Q22-14 30-32Q56 0 30 32Q22 14 4 12Z", STEEL)
    pen.plain(box(-8, -100, 16, 32, 4), GOLD, 4)


def maul(pen):
    pen.limb("M0 30L0-80", WOOD, 8)
    with pen.patterned("M-34-112L28-118L38-106L36-70L-30-66L-38-78Z", f.STONE):
        pen.line("M-10-118L10-64M10-118L-10-64", LEATHER, 6)


def scimitar(pen):
    pen.limb("M0 24L0-16", LEATHER, 6)
    pen.shape("M-7-20Q0-70-18-124C26-104 30-56 9-20Z", STEEL)
    pen.shine("M6-96Q14-72 8-46", 3)
    pen.limb("M-16-20L18-20", GOLD, 5)


def icicle(pen):
    pen.shape("M-6 26L-18-60L-30-84L-14-80L-10-110L4-128L16-100L17-78L30-86L18-52L6 26Z", f.ICE)
    pen.shine("M4-106L5-50", 4)


BRUTES = (
    (ogre_head, f.MOSS, f.BROWN, club),
    (minotaur_head, f.BROWN, RED, axe),
    (cyclops_head, "#e89a6b", f.PURPLE, maul),
    (lizard_head, "#45b39a", GOLD, scimitar),
    (yeti_head, f.SNOW, f.BLUE, icicle),
)


def sprites():
    for number, (head, skin, cloth, weapon) in enumerate(BRUTES, 1):
        yield drawn(f"{FOLDER}/HeadImage/monster_head0{number}", head, skin)
        yield drawn(f"{FOLDER}/BodyImage/monster_body0{number}", body, skin, cloth)
        yield drawn(f"{FOLDER}/LeftHandImage/monster_lefthand0{number}", arm, skin, cloth, True)
        yield drawn(f"{FOLDER}/RightHandImage/monster_righthand0{number}", arm, skin, cloth, False)
        yield drawn(f"{FOLDER}/EquipImage/sword0{number}", weapon)
