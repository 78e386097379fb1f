"""The three final bosses: still pictures that stand on the origin."""

from art.enemies import features as f
from art.enemies.features import BONE, CRIMSON, GOLD, MAW, NIGHT, ORANGE, RED, YELLOW
from art.enemies.pen import INK, WHITE, darker, drawn, ellipse, lighter, star

FOLDER = "Sprites/EnemyAnimImage"


def hoard(pen):
    with pen.patterned("M-134 0Q-110-36-60-30Q0-52 60-30Q112-38 136 0Q0 12-134 0Z", GOLD):
        for x in range(-104, 120, 26):
            pen.line(ellipse(x, -10 - x % 3 * 4, 8, 4), darker(GOLD, 0.4), 2.5)
    f.gem(pen, -96, -24, 11, f.CYAN)
    f.gem(pen, 108, -20, 10, f.LIME)


def dragon(pen):
    with pen.at(-24, -180, 16, 1.9, mirror=True):
        f.bat_wing(pen, ORANGE)
    with pen.at(24, -190, -22, 1.7):
        f.bat_wing(pen, darker(ORANGE, 0.15))
    hoard(pen)
    pen.shape("M-50-80C-96-56-116-84-118-126C-150-70-116-12-40-26Z", RED)
    pen.shape("M-136-116L-118-156L-100-118L-118-124Z", BONE, 4)
    pen.shape("M-36-214L-62-204L-44-186L-72-170L-52-154L-82-134L-60-120L-20-130Z", GOLD, 4)
    with pen.patterned("M-34-226L36-226Q34-176 62-130C96-50 50-18 0-18C-70-18-92-70-58-130Q-38-170-34-226Z", RED):
        belly = "M6-220L40-220Q36-170 56-124C78-60 46-20 14-20C-30-24-24-90-6-130Q6-170 6-220Z"
        pen.plain(belly, "#ffdf9e")
        with pen.inside(belly):
            for y in range(-170, -30, 22):
                pen.line(f"M-30 {y}Q20 {y + 14} 80 {y}", f.SAND, 4)
    pen.oval(-46, -60, 34, 38, RED)
    for x in (-44, 56):
        pen.oval(x, -24, 32, 15, RED)
        pen.plain(f.saw_teeth(x - 16, -18, 45, 3, 14), BONE)
    for x, y in ((-28, -136), (56, -140)):
        with pen.at(x, y):
            pen.plain(f.saw_teeth(14, 24, 27, 3, 14), BONE)
            pen.limb("M0 0Q6 22 30 16", RED, 18)
    pen.shape("M-26-266Q-62-284-66-326Q-38-296-2-290ZM10-290Q0-316 10-340Q22-308 42-286Z", BONE)
    pen.shape("M-30-256L-72-256L-50-236L-68-216L-26-216Z", GOLD, 4)
    pen.plain("M10-230L100-228L88-190L10-200Z", MAW, 4)
    pen.glow(84, -208, 40, YELLOW)
    pen.plain(f.saw_teeth(42, -198, 50, 4, -12), WHITE, 2.5)
    pen.shape("M-16-224Q20-198 96-199Q90-174 44-178Q-10-182-16-224Z", RED)
    pen.plain(f.saw_teeth(32, -226, 72, 5, 14), WHITE, 2.5)
    pen.shape("M-42-246C-42-308 52-308 62-264C116-272 122-226 100-225L28-225Q10-200-16-208Q-42-216-42-246Z", RED)
    f.fierce_eyes(pen, 22, -260, 21, YELLOW, 1.3)
    pen.line("M84-250L87-247M99-250L101-247", INK, 5)
    pen.shine("M16-286Q32-285 40-280", 4)


def tentacle(pen, colour):
    with pen.patterned("M-20 0C30-30-26-70-4-116C12-146 56-132 46-102C40-120 18-118 20-98C24-66 66-30 26 0Z", colour):
        for x, y in ((30, -22), (32, -44), (22, -66), (13, -88)):
            pen.plain(ellipse(x, y, 5, 6), f.PINK, 2.5)


def kraken(pen):
    skin = "#8a55c9"
    for _ in pen.pair(0, -30, 66, 6, 1.3):
        tentacle(pen, darker(skin, 0.2))
    with pen.patterned("M-66-130C-126-220-70-300 0-300C74-300 126-220 70-130Q84-70 60-20L-58-20Q-82-70-66-130Z", skin):
        for x, y, radius in ((-48, -236, 15), (-16, -262, 10), (-64, -198, 8), (52, -232, 9)):
            pen.spot(x, y, radius, radius * 0.8, lighter(skin, 0.3))
    pen.shine("M36-274Q64-262 74-236", 8)
    with pen.at(4, -294, 6, 1.6):
        f.crown(pen)
    f.fierce_eyes(pen, 10, -164, 35, YELLOW, 2.1)
    pen.plain(ellipse(10, -104, 38, 28), MAW, 5)
    with pen.inside(ellipse(10, -104, 38, 28)):
        pen.plain(f.saw_teeth(-30, -130, 80, 5, 24), WHITE, 2.5)
        pen.plain(f.saw_teeth(-22, -76, 64, 4, -20), WHITE, 2.5)
    for _ in pen.pair(4, -10, 44, 24, 0.8):
        tentacle(pen, skin)
    sea = (
        "M-140-2Q-136-34-108-28Q-92-10-72-32Q-50-12-28-36Q0-14 26-36Q50-12 72-32Q92-10 110-28Q138-32 142-2Q0 16-140-2Z"
    )
    with pen.patterned(sea, f.BLUE):
        pen.line(sea.split("Q0 16")[0], f.ICE, 14)


def fallen_king(pen):
    pen.glow(0, -200, 140, RED, 0.45)
    pen.limb(star(2, -256, 84, 66, 12), GOLD, 3)
    for y, lean, size in ((-130, 42, 0.95), (-178, -4, 1.08)):
        for _ in pen.pair(0, y, 28, lean, size):
            f.feathered_wing(pen, NIGHT)
    with pen.patterned("M-50-190L52-190Q56-90 88 0L56-12L34 4L2-10L-30 4L-54-12L-88 0Q-54-90-50-190Z", CRIMSON):
        pen.plain("M-24-130L28-130L44 6L-40 6Z", NIGHT)
        pen.line("M-26-130L-42 4M30-130L46 4", GOLD, 6)
    pen.shape("M-48-194Q2-210 52-194L40-122L2-104L-36-122Z", f.IRON)
    f.gem(pen, 2, -168, 14, RED)
    pen.shape("M-13-104L17-104L14-24L2 2L-10-24Z", f.STEEL)
    pen.line("M2-96L2-28", RED, 4)
    pen.limb("M-34-114Q2-94 38-114M2-108L2-138", GOLD, 7)
    for _ in pen.pair(2, -180):
        pen.limb("M54 0Q66 42 20 50", NIGHT, 19)
        pen.oval(12, 50, 13, 13, f.IRON, 4)
        pen.shape("M30-6Q50-36 96-36Q78-18 82 16Q54 4 30-6Z", GOLD)
    for _ in pen.pair(2, -270, 30):
        pen.shape("M0 4Q36 2 34-52C66-14 46 30 8 30Z", BONE)
    with pen.patterned("M-42-248C-44-304 50-304 48-248L40-208L4-186L-34-208Z", f.IRON):
        pen.flat("M-30-256L6-244L42-256L38-232L14-226L12-196L0-196L-2-226L-26-232Z", INK)
    f.burning_eyes(pen, 6, -239, 19, RED)
    with pen.at(3, -282, scale=1.35):
        f.crown(pen)


def sprites():
    for number, boss in enumerate((dragon, kraken, fallen_king), 1):
        yield drawn(f"{FOLDER}/FinalBoss/finalBoss{number}", boss)
        yield drawn(f"{FOLDER}/Portrait/boss{number + 5}", boss, centred=True)
