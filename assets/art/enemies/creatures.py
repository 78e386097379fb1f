"""The small monsters, each one drawing in a main and an accent colour.

Every function returns the point where headgear sits.
"""

from art.enemies import features as f
from art.enemies.features import BONE, GOLD, GREEN, LEATHER, MAW, STEEL, WOOD, YELLOW
from art.enemies.pen import INK, WHITE, box, darker, ellipse, lighter, star


def slime(pen, main, accent):
    pen.oval(-62, -8, 10, 7, main, 4)
    with pen.patterned("M-56-14C-60-62-26-82-6-112C10-86 60-70 58-14C56 6-54 6-56-14Z", main):
        for x, y, radius in ((-28, -26, 7), (-16, -16, 4), (-8, -76, 4)):
            pen.spot(x, y, radius, radius, accent, 0.8)
    pen.shine("M14-76Q32-66 40-56")
    f.bead_eyes(pen, 18, -42)
    f.grin(pen, 18, -24, 0.6)
    return -4, -92


def toadstool(pen, main, accent):
    f.paws(pen, darker(BONE))
    pen.limb("M-30-42L-46-28M32-42L50-34", BONE, 7)
    pen.shape("M-30-76Q-44-14-26-10L28-10Q46-14 32-76Z", BONE)
    with pen.patterned("M-66-76C-64-152 66-152 68-76C30-60-30-60-66-76Z", main):
        for x, y, radius in ((-32, -102, 13), (12, -118, 11), (44, -90, 11), (0, -84, 8), (-58, -80, 7)):
            pen.spot(x, y, radius, radius * 0.72, accent)
    f.bead_eyes(pen, 10, -42, 12, 0.85)
    f.brows(pen, 10, -53, 12, 3.5)
    pen.line("M4-23Q10-29 16-23", INK, 3.5)
    return 0, -130


def bat(pen, main, accent):
    for _ in pen.pair(0, -86, 22, -8, 0.9):
        f.bat_wing(pen, accent)
    pen.limb("M-10-44L-12-30M12-44L14-30", darker(main), 5)
    for _ in pen.pair(2, -104, 20):
        pen.shape("M-14 0L10-36Q22-12 12 10Z", main)
        pen.flat("M-2-2L9-22Q13-10 9 2Z", f.PINK)
    pen.oval(2, -78, 38, 36, main)
    f.fierce_eyes(pen, 9, -84, 15, size=0.9)
    f.grin(pen, 9, -65, 0.75)
    return 2, -112


def little_body(pen, cloth, boots=LEATHER):
    for left in (-23, 5):
        pen.shape(box(left, -20, 21, 20, 7), boots)
    pen.shape("M-25-76L27-76L33-20L20-14L10-21L0-13L-12-21L-22-14L-31-20Z", cloth)
    pen.plain(box(-28, -44, 58, 10, 3), LEATHER)
    pen.plain(box(-1, -46, 14, 14, 3), GOLD)


def goblin(pen, main, accent):
    little_body(pen, accent)
    for _ in pen.pair(2, -106, 38):
        pen.shape("M0-12L40-30Q34 10 0 14Z", main)
        pen.flat("M8-6L30-17Q24 2 8 6Z", darker(main, 0.4))
    pen.oval(2, -106, 47, 37, main)
    f.fierce_eyes(pen, 13, -110)
    f.grin(pen, 13, -89, 0.9)
    with pen.at(46, -42, 30):
        pen.shape("M-5 14L-13-48Q0-72 14-48L5 14Z", WOOD, 4)
        pen.line("M-3-46L-3-44M5-33L5-31", INK, 5)
    pen.oval(46, -42, 9, 9, main, 4)
    pen.oval(-30, -48, 9, 9, main, 4)
    return 2, -138


def wasp(pen, main, accent):
    for lean in (-52, -14):
        with pen.at(-8, -90, lean):
            pen.shape("M0 0C-34-30-14-62 0-62C16-62 26-28 0 0Z", "#e4f6ff", 4)
            pen.line("M0-6L-1-44", f.ICE, 3)
    pen.shape("M-46-44L-44-12L-26-36Z", STEEL, 4)
    with pen.at(-22, -60, -40), pen.patterned(ellipse(0, 0, 36, 27), main):
        pen.line("M-18-30Q-26 0-18 30M4-30Q-4 0 4 30", accent, 11)
    pen.line("M6-56L8-36L16-32M20-60L26-42L34-40M22-116Q20-138 8-140M40-114Q48-136 60-132", INK, 5)
    pen.oval(26, -88, 33, 30, main)
    f.fierce_eyes(pen, 33, -91, 14, WHITE, 0.85)
    f.grin(pen, 34, -74, 0.5)
    return 26, -114


def boar(pen, main, accent):
    pen.limb("M-58-58Q-76-60-70-76", main, 4)
    for x in (-46, -24, 8, 30):
        pen.shape(box(x, -28, 18, 28, 5), darker(main, 0.4))
    pen.shape("M-54-70L-52-100L-36-92L-28-118L-12-104L2-124L12-104L30-112L28-80Z", accent)
    pen.shape("M-60-52C-62-112 40-116 56-66C66-20 20-14-10-16C-40-14-60-24-60-52Z", main)
    pen.shape("M-6-80L-14-108L14-90Z", main, 4)
    f.fierce_eyes(pen, 30, -68, 15, size=0.85)
    pen.oval(50, -44, 19, 15, f.PINK, 4)
    pen.line("M45-47L45-42M57-47L57-42", INK, 5)
    pen.plain("M32-26Q10-28 10-54Q20-40 34-38Z", BONE, 3.5)
    pen.plain("M62-30Q82-34 78-58Q74-44 66-42Z", BONE, 3.5)
    return 22, -96


def spider(pen, main, accent):
    with pen.patterned(ellipse(-18, -74, 44, 42), main):
        pen.flat(star(-22, -86, 22, 8, 4), accent)
    for _ in pen.pair(8, 0):
        pen.limb("M20-44L50-66L68-8M20-38L44-46L52-6M16-32L32-30L34-5", darker(main), 5)
    pen.oval(16, -46, 34, 29, lighter(main, 0.15))
    f.fierce_eyes(pen, 22, -47, 13, accent, 0.8)
    for x in (12, 22, 32):
        pen.plain(ellipse(x, -63, 3, 3), accent, 2)
    for _ in pen.pair(22, -28, 9):
        pen.plain("M-5 0Q2 8-3 17Q10 10 6-2Z", BONE)
    return -16, -112


def snapper(pen, main, accent):
    pen.limb("M0-8C-30-30-34-60-14-84", accent, 10)
    for _ in pen.pair(0, -4):
        pen.shape("M0 0Q10-44 56-34Q44 6 0 0Z", accent)
        pen.line("M8-5Q24-20 42-26", darker(accent, 0.5), 3)
    pen.shape(star(-16, -98, 40, 26, 8), YELLOW, 4)
    pen.plain("M-8-96L56-122Q44-96 54-72Z", MAW, 4)
    with pen.at(0, -98, -20):
        pen.plain(f.saw_teeth(10, 0, 50, 4, 13), WHITE, 2.5)
    with pen.at(0, -94, 22):
        pen.plain(f.saw_teeth(14, 0, 42, 4, -11), WHITE, 2.5)
    with pen.patterned("M-4-96L60-120C44-158-32-146-32-98C-32-56 34-44 56-72Z", main):
        for x, y in ((-14, -112), (6, -132), (-14, -82), (14, -70), (34, -126)):
            pen.flat(star(x, y, 8, 3, 4), darker(main, 0.45))
    return 8, -138


def snail(pen, main, accent):
    pen.limb("M34-74L26-102M52-74L60-100", accent, 6)
    pen.shape("M-72-2Q-50-28 14-30C10-96 74-96 68-44Q68 0 40 0Z", accent)
    for x, y in ((26, -106), (60, -104)):
        f.great_eye(pen, x, y, 13, darker(main))
    pen.shape(star(-20, -62, 58, 40, 9), BONE, 4)
    pen.oval(-20, -60, 45, 45, main)
    pen.line("M-18-58C-8-68-30-78-36-60C-40-38-4-34 4-56C10-84-24-98-44-82", darker(main, 0.6), 5)
    f.grin(pen, 48, -52, 0.65)
    return -20, -104


def toad(pen, main, accent):
    for _ in pen.pair(0, 0):
        pen.oval(46, -28, 20, 26, main)
        pen.shape("M30 0Q40-16 56-12L72 0Z", main, 4)
    with pen.patterned("M-50-40C-58-106 60-106 54-40C52 8-48 8-50-40Z", main):
        pen.spot(8, -14, 34, 26, accent)
        pen.line("M-38-62L-37-62M-30-46L-29-46M-42-40L-41-40", darker(main, 0.45), 7)
    for x in (-16, 32):
        pen.oval(x, -90, 20, 20, main)
    f.fierce_eyes(pen, 9, -90, 24, size=1.15)
    pen.plain("M22-54Q22-30 34-30Q46-32 40-58Z", f.TONGUE)
    pen.line("M-22-60Q12-46 48-62", INK, 4.5)
    pen.limb("M-14-24L-16-6M28-22L30-6", main, 8)
    return 8, -106


def stump(pen, main, accent):
    pen.limb("M-34-62L-58-76L-62-98M-56-76L-72-74M34-60L58-66L68-86", main, 8)
    for x, y, lean in ((-62, -98, -60), (68, -86, -10)):
        with pen.at(x, y, lean):
            pen.shape("M0 0Q-10-22 12-30Q22-8 0 0Z", accent, 4)
    trunk = "M-36-108L38-108Q34-40 58 0L28-6L16 2L0-8L-18 2L-28-6L-56 0Q-32-40-36-108Z"
    with pen.patterned(trunk, main):
        pen.line("M-22-92L-22-62M-24-44L-30-16M30-36L36-14", darker(main, 0.5), 3.5)
    pen.oval(1, -108, 37, 12, f.SAND)
    pen.line(ellipse(1, -108, 18, 5), WOOD, 3)
    f.fierce_eyes(pen, 8, -72, 16, lighter(accent))
    pen.plain("M-12-46L-2-52L6-44L16-52L26-46L22-30L12-36L4-28L-8-32Z", MAW)
    return 1, -112


def skeleton(pen, main, accent):
    pen.limb("M-12-30L-14-6L-6-5M14-30L16-6L26-5M20-62L44-48M0-70L0-30", main, 6)
    pen.shape("M-22-38L24-38L28-18L12-24L2-14L-10-24L-26-18Z", accent, 4)
    pen.limb("M-18-64Q0-56 20-64M-15-51Q0-44 17-51", main, 4)
    pen.shape("M-40-104C-46-164 52-164 46-104Q44-90 32-88L30-72L-14-72L-16-86Q-38-88-40-104Z", main)
    for x in (-6, 27):
        pen.spot(x, -112, 12, 13, INK)
        pen.spot(x + 2, -111, 4, 4, lighter(accent))
    pen.flat("M11-102L6-92L16-92Z", INK)
    pen.line("M-2-82L-2-74M9-82L9-74M20-82L20-74M-14-146L-8-136L-14-130", INK, 3)
    with pen.at(46, -46, 22):
        pen.shape("M-6-10L-7-44L-2-48L-7-52L-6-68L2-82L8-66L6-10Z", STEEL, 4)
        pen.limb("M-12-10L12-10M0-8L0 10", WOOD, 3)
    pen.oval(-28, -48, 20, 22, accent)
    pen.oval(-27, -48, 7, 7, STEEL, 3)
    return 2, -144


def ghost(pen, main, accent):
    pen.glow(0, -80, 76, accent, 0.4)
    pen.shape("M34-82Q62-92 66-70Q54-58 34-60Z", main)
    pen.shape(
        "M-42-96C-42-158 50-158 48-96Q50-50 34-22L20-36L6-16L-10-32L-26-16Q-48-14-68-36Q-40-42-42-96Z",
        main,
    )
    pen.shape("M-20-74Q4-78 4-60Q-10-52-22-58", main, 4)
    for _ in pen.pair(14, -104, 16):
        pen.flat("M-9-3L9-12Q14 12 0 12Q-9 10-9-3Z", INK)
        pen.spot(1, 3, 3.5, 4, accent)
    pen.plain(ellipse(20, -76, 8, 11), MAW)
    pen.shine("M14-132Q28-129 34-120", 5)
    return 3, -138


def wolf(pen, main, accent):
    pen.shape("M-44-48C-82-50-84-86-68-110C-62-86-40-84-36-62Z", main)
    pen.limb("M-24-30L-22-7M24-30L30-7", darker(main), 10)
    pen.oval(-10, -46, 42, 26, main)
    pen.limb("M-38-34L-44-7L-38-7M8-32L8-7L14-7", main, 10)
    pen.shape(star(18, -68, 42, 30, 9), accent, 4)
    for x in (2, 34):
        with pen.at(x, -104):
            pen.shape("M-14 6L-4-32L16 0Z", main)
            pen.flat("M-5-1L-2-17L7-3Z", f.PINK)
    pen.oval(22, -84, 36, 30, main)
    pen.plain(f.saw_teeth(30, -62, 36, 3, 10), WHITE, 2.5)
    pen.shape("M22-72Q40-88 72-80Q76-58 50-60Q28-58 22-72Z", accent, 4)
    pen.spot(69, -78, 8, 6, INK)
    f.fierce_eyes(pen, 28, -92, 14, size=0.85)
    return 20, -112


def cactus(pen, main, accent):
    f.paws(pen, darker(main), 17)
    pen.limb("M-26-54Q-56-52-54-88M26-44Q58-42 56-74", main, 17)
    with pen.patterned("M-30-12L-33-98C-32-142 36-142 35-98L32-12Q0-4-30-12Z", main):
        pen.line("M-16-118L-17-10M4-46L4-8M22-46L21-8", darker(main, 0.4), 3)
    pen.line("M-34-108L-44-114M36-104L46-110M-66-80L-74-84M68-62L77-64M-32-28L-42-26M34-22L43-20", INK, 3.5)
    f.bead_eyes(pen, 8, -88, 13, 0.9)
    f.brows(pen, 8, -100, 13)
    pen.plain(ellipse(9, -63, 7, 10), MAW)
    pen.shape(star(-54, -102, 17, 10, 6), accent, 3.5)
    pen.spot(-54, -102, 4, 4, YELLOW)
    return 1, -127


def crab(pen, main, accent):
    for _ in pen.pair():
        pen.limb("M34-30L56-28L62-5M26-22L40-16L42-4M34-48L54-64M14-64L17-86", darker(main, 0.15), 6)
        pen.shape("M54-60C26-70 34-106 50-112L56-86L72-106C88-88 78-60 54-60Z", main)
    with pen.patterned("M-48-40C-44-84 44-84 48-40C40-4-40-4-48-40Z", main):
        pen.spot(2, -12, 38, 16, accent)
    for x in (-16, 18):
        f.great_eye(pen, x, -90, 13, darker(main))
    f.brows(pen, 1, -101, 17)
    f.grin(pen, 6, -46, 0.8)
    return 1, -108


def mummy(pen, main, accent):
    pen.shape("M-34-112Q-60-112-72-84L-58-82Q-52-98-34-98Z", main, 4)
    pen.limb("M-12-24L-14-9M14-24L17-9M20-62L58-64", main, 12)
    with pen.patterned(box(-27, -78, 56, 60, 14), main):
        pen.line("M-30-62L30-50M-30-40L30-46M-30-34L30-24", darker(main, 0.55), 3)
    pen.limb("M-12-56L34-48", main, 12)
    with pen.patterned(ellipse(2, -108, 43, 40), main):
        pen.flat("M-44-118L48-126L48-96L-44-106Z", INK)
        pen.line("M-40-128L30-146M-10-150L44-130M-42-96L40-80M-20-72L46-92", darker(main, 0.55), 3)
    f.burning_eyes(pen, 14, -111, 15, accent)
    return 2, -143


def mimic(pen, main, accent):
    f.paws(pen, darker(main, 0.5), 32, 0)
    pen.plain("M-48-56L-46-76L44-108L48-56Z", MAW, 4)
    f.burning_eyes(pen, 14, -74, 14, YELLOW, 0.8)
    pen.plain(f.saw_teeth(-34, -56, 84, 6, -13), WHITE, 2.5)
    with pen.patterned(box(-52, -58, 104, 48), main):
        pen.line("M-52-34L52-34", darker(main, 0.5), 3)
        pen.line("M-36-60L-36-8M36-60L36-8", accent, 11)
    pen.shape("M6-60Q50-74 66-44Q72-20 56-18Q44-20 44-38Q36-52 6-52Z", f.TONGUE, 4)
    with pen.at(-52, -68, -24):
        pen.plain(f.saw_teeth(20, 0, 84, 6, 14), WHITE, 2.5)
        with pen.patterned("M0 0Q-2-40 26-40L80-40Q108-40 106 0Z", main):
            pen.line("M18-44L16 0M88-44L90 0", accent, 11)
        pen.plain(box(44, -18, 18, 20, 4), accent)
    return -14, -124


def serpent(pen, main, accent):
    pen.limb("M-40-16Q-72-20-66-54", main, 9)
    pen.oval(-2, -17, 52, 17, main)
    pen.oval(-2, -38, 38, 15, main)
    with pen.patterned("M-8-44C-64-84-40-140 8-140C56-140 60-84 22-44Q6-36-8-44Z", main):
        pen.flat("M0-40C-22-80-10-110 10-110C36-110 32-76 18-40Z", accent)
        pen.line("M-6-74L26-74M-3-62L23-62M0-51L20-51", darker(accent, 0.4), 3)
        pen.spot(-24, -98, 6, 10, accent)
    pen.line("M50-96L68-88L76-94M68-88L72-79", f.RED, 4)
    pen.plain("M24-96L28-80L34-96ZM42-98L45-84L51-99Z", WHITE, 2.5)
    pen.shape("M-10-116C-8-148 46-146 60-112C62-88-12-86-10-116Z", lighter(main, 0.15))
    f.fierce_eyes(pen, 28, -117, 14, size=0.85)
    return 16, -138


def golem(pen, main, accent):
    pen.shape("M-34 0L-30-34L-6-34L-6 0ZM8 0L8-34L32-34L38 0Z", darker(main, 0.2))
    with pen.patterned("M-46-104L-20-118L34-116L50-98L34-28L-32-28Z", main):
        pen.line("M-30-60L-16-52L-20-36M30-76L20-66", darker(main, 0.6), 3)
    f.gem(pen, 4, -62, 11, accent)
    for _ in pen.pair(1, 0):
        pen.shape("M46-72L68-74L76-38L64-22L44-26L40-46Z", main)
        pen.shape("M36-104L56-114L72-98L68-74L42-76Z", lighter(main, 0.15))
    pen.shape("M-20-130L-6-142L28-140L38-126L34-92L-16-90Z", lighter(main, 0.15))
    pen.flat("M-10-124L32-124L31-106L-9-106Z", INK)
    f.burning_eyes(pen, 11, -115, 11, accent, 0.75)
    return 9, -140


def watcher(pen, main, accent):
    pen.limb("M-24-52Q-44-36-32-18M0-46Q-10-26 4-14M24-52Q22-32 40-26", darker(main, 0.15), 8)
    for _ in pen.pair(0, -88):
        pen.limb("M34-18Q60-20 58-42", main, 6)
    for x in (-58, 58):
        f.great_eye(pen, x, -134, 12, accent)
    pen.oval(0, -88, 47, 46, main)
    f.great_eye(pen, 8, -96, 26, accent)
    pen.shape("M-22-106Q6-136 38-108L8-110Z", darker(main, 0.2), 4)
    f.grin(pen, 8, -63, 0.85)
    return 0, -131


def imp(pen, main, accent):
    with pen.at(-16, -62, -10, 0.75, mirror=True):
        f.bat_wing(pen, accent)
    pen.limb("M-16-28Q-46-12-52-32", main, 4)
    pen.plain("M-62-30L-56-50L-42-34Z", main, 4)
    pen.limb("M-10-24L-12-7M14-24L17-7M20-54L48-48", main, 9)
    with pen.patterned(ellipse(2, -46, 25, 28), main):
        pen.spot(8, -42, 13, 17, lighter(main))
    with pen.at(2, -132):
        f.horns(pen)
    for _ in pen.pair(2, -98, 36):
        pen.shape("M0-10L22-16L2 12Z", main, 4)
    pen.oval(2, -100, 41, 35, main)
    f.fierce_eyes(pen, 11, -104, 16)
    f.grin(pen, 11, -84, 0.85)
    with pen.at(54, -48, 10):
        pen.limb("M0 38L0-72M-12-68Q-14-48 0-48Q14-48 12-68", GOLD, 3)
    pen.oval(53, -48, 8, 8, main, 4)
    return 2, -132


def wisp(pen, main, accent):
    pen.glow(0, -70, 78, main, 0.5)
    with pen.patterned(
        "M-46-52C-56-82-40-92-44-118L-26-102Q-24-134 4-154C0-126 26-122 28-102L42-118C42-94 58-82 50-52C40-4-36-4-46-52Z",
        main,
    ):
        pen.flat("M-26-46C-32-72-14-76-12-94L0-82L10-106C18-82 42-72 36-46C30-16-20-16-26-46Z", accent)
    for x, y in ((-62, -34), (66, -40)):
        with pen.at(x, y, scale=0.55):
            f.flame(pen, main, accent)
    f.bead_eyes(pen, 10, -60, 14)
    f.brows(pen, 10, -72, 14)
    f.grin(pen, 10, -41, 0.65)
    return 0, -120


def pumpkin(pen, main, accent):
    pen.limb("M-14-30Q-28-16-18-5M16-30Q28-16 22-5M-46-56Q-72-52-64-32M48-56Q74-60 68-82", GREEN, 6)
    pen.shape("M-8-104Q-8-126 6-134L16-124Q8-118 10-104Z", GREEN, 4)
    rind = "M0-106C70-128 80-12 14-22Q0-18-12-22C-80-12-70-128 0-106Z"
    with pen.patterned(rind, main):
        pen.line("M-10-108C-42-94-42-40-16-20M14-108C44-94 44-40 20-20", darker(main, 0.35), 3)
    for _ in pen.pair(8, -76, 19):
        pen.plain("M-11 6L10-13L12 8Z", accent)
    pen.plain("M-26-56L-12-52L-6-58L4-51L14-58L22-52L40-58Q34-34 18-34L12-41L4-33L-4-40L-10-35Q-22-40-26-56Z", accent)
    return 0, -112


def whelp(pen, main, accent):
    with pen.at(-10, -66, 8, 0.9, mirror=True):
        f.bat_wing(pen, accent)
    pen.shape("M-20-40Q-48-24-74-46Q-64-2-14-12Z", main)
    f.paws(pen, darker(main, 0.2), 17)
    with pen.patterned(ellipse(2, -44, 31, 36), main):
        pen.spot(14, -38, 18, 27, BONE)
        pen.line("M0-48L30-48M-1-36L30-36M2-25L26-25", f.SAND, 3)
    pen.limb("M-8-52L2-42M30-56L42-50", main, 7)
    pen.shape("M-10-118L-26-148L6-130ZM14-130L10-156L32-128Z", BONE, 4)
    pen.plain(f.saw_teeth(28, -76, 30, 2, 10), WHITE, 2.5)
    pen.shape("M-22-102C-22-144 40-144 48-110C80-112 76-74 48-74L10-72Q-22-74-22-102Z", main)
    f.fierce_eyes(pen, 20, -107, 15, size=0.9)
    pen.line("M53-98L54-97M63-98L64-97", INK, 4)
    return 10, -132


def jellyfish(pen, main, accent):
    pen.glow(0, -90, 72, main, 0.4)
    for x in (-34, -12, 12, 34):
        pen.limb(f"M{x}-70C{x - 18}-50 {x + 12}-40 {x - 8}-16", accent, 6)
    bell = "M-52-78C-56-158 56-158 54-78Q46-58 32-70Q16-54 2-68Q-14-54-28-70Q-44-58-52-78Z"
    with pen.patterned(bell, main):
        for x, y, radius in ((-26, -112, 8), (-10, -126, 5), (-36, -94, 4)):
            pen.spot(x, y, radius, radius, lighter(main))
    pen.shine("M16-126Q32-121 38-112", 5)
    f.bead_eyes(pen, 14, -97, 15, 0.9)
    f.brows(pen, 14, -108, 15, 3.5)
    pen.line("M9-81Q14-86 19-81", INK, 3)
    return 1, -134


def hollow_armour(pen, main, accent):
    pen.shape("M-22-76Q-52-50-58-10L-40-18L-30-8L-10-30Z", accent)
    little_body(pen, main, darker(main))
    pen.shape("M0-142C-8-172-42-170-54-146Q-36-150-28-130Z", accent)
    with pen.patterned("M-36-78L-38-118C-36-158 44-158 44-118L42-78Q4-62-36-78Z", main):
        pen.flat("M-18-122L12-116L44-122L44-104L20-102L19-76L7-76L6-102L-18-104Z", INK)
    f.burning_eyes(pen, 13, -111, 16, accent, 0.7)
    pen.shine("M14-139Q28-136 33-129", 4)
    with pen.at(52, -44, 12):
        pen.limb("M0 34L0-84", WOOD, 4)
        pen.shape("M2-76L22-92Q38-66 22-42L2-56Z", STEEL, 4)
    pen.oval(52, -44, 9, 9, main, 4)
    pen.oval(-28, -62, 15, 13, main, 4)
    return 4, -146


def reaper(pen, main, accent):
    pen.limb("M46-12L58-142", LEATHER, 4)
    pen.shape("M60-148Q4-176-30-146Q14-154 58-130Z", STEEL, 4)
    pen.shape("M-24-78L26-78L40-14L22-24L10-8L-6-22L-22-8L-30-22L-54-14Q-32-40-24-78Z", main)
    pen.shape("M-38-84Q-42-112-58-128C-10-152 46-140 42-90Q36-62 2-62Q-30-62-38-84Z", main)
    pen.flat(ellipse(10, -94, 26, 24), INK)
    f.burning_eyes(pen, 12, -95, 12, accent, 0.85)
    pen.limb("M22-54L44-56", main, 11)
    pen.oval(51, -57, 8, 8, BONE, 4)
    f.gem(pen, 4, -54, 7, accent)
    return 0, -132


def owlbear(pen, main, accent):
    f.paws(pen, GOLD, 20)
    for _ in pen.pair(2, 0):
        pen.shape("M36-90Q76-76 70-30L58-38L52-24L38-40Z", darker(main, 0.2))
    with pen.patterned("M-44-142L-18-126Q2-132 22-126L50-142C44-110 70-8 2-10C-66-8-40-110-44-142Z", main):
        pen.spot(8, -34, 32, 32, accent)
        pen.line("M-10-46L-4-40L2-46M14-46L20-40L26-46M2-30L8-24L14-30", darker(accent, 0.5), 3)
        for x in (-10, 28):
            pen.spot(x, -96, 22, 22, accent)
    f.fierce_eyes(pen, 9, -96, 19, f.ORANGE, 1.15)
    pen.plain("M1-86L9-92L18-86L10-68Z", GOLD)
    return 2, -128
