"""The pieces that battle effects and projectiles are made of. White pieces are tinted by the effect."""

from art.enemies import features as f
from art.enemies.pen import INK, WHITE, box, drawn, ellipse, lighter, star
from art.palette import CREAM


def glow(pen):
    pen.glow(0, 0, 64, WHITE, 1)


def spark(pen):
    pen.glow(0, 0, 20, WHITE, 0.5)
    pen.flat("M0-22Q3-3 22 0Q3 3 0 22Q-3 3-22 0Q-3-3 0-22Z", WHITE)


def ring(pen):
    pen.line(ellipse(0, 0, 84, 84), WHITE, 18, 0.25)
    pen.line(ellipse(0, 0, 86, 86), WHITE, 7)


def runes(pen):
    pen.glow(0, 0, 100, WHITE, 0.4)
    pen.line(ellipse(0, 0, 92, 92) + ellipse(0, 0, 70, 70), WHITE, 5)
    pen.line(star(0, 0, 69, 28, 8), WHITE, 3.5)
    for angle in range(0, 360, 30):
        with pen.at(rotate=angle):
            pen.line("M-5-78L0-85L5-78" if angle % 60 else "M-4-81L4-81", WHITE, 3.5)


def pillar(pen):
    """A shaft of light that stands on the origin and thins out upwards."""
    for step in range(1, 29):
        half, height = 66 - step * 2, 380 - step * 7
        pen.flat(
            f"M{-half} 0Q{-half} {-height} 0 {-height}Q{half} {-height} {half} 0Q0 {half / 2} {-half} 0Z", WHITE, 0.04
        )


def crescent(pen):
    pen.flat("M-62-112C70-76 92 56-22 122C40 40 26-54-62-112Z", WHITE, 0.35)
    pen.flat("M-62-112C66-72 86 54-22 122C58 42 42-60-62-112Z", WHITE)


def cut(pen):
    pen.flat("M-120 0Q0-26 120 0Q0 26-120 0Z", WHITE, 0.35)
    pen.flat("M-120 0Q0-13 120 0Q0 13-120 0Z", WHITE)


def impact(pen):
    pen.flat(star(0, 0, 60, 24, 9), WHITE, 0.6)
    with pen.at(rotate=20):
        pen.flat(star(0, 0, 44, 18, 9), WHITE)


def bolt(pen, colour):
    """Strikes the origin from above."""
    path = "M-6-400L46-400L14-286L46-292L4-160L32-166L0 0L-4-122L-32-114L-4-246L-38-238Z"
    pen.line(path, colour, 26, 0.25)
    pen.line("M-20-244L-62-196L-50-186L-78-140M28-164L62-118L52-106L70-74", lighter(colour), 5)
    pen.flat(path, WHITE)
    pen.line(path, colour, 6)


def cloud(pen, colour, outline=5):
    pen.shape(
        "M-62 30C-104 26-94-28-58-20C-56-62 4-66 16-34C44-58 78-34 68-10C104-4 94 34 62 30Q0 44-62 30Z", colour, outline
    )
    pen.line("M-34-26Q-22-42-4-36", lighter(colour, 0.4), 5)


def smoke(pen):
    pen.flat("M-32 18C-58 10-48-26-28-20C-26-50 18-50 22-26C52-30 58 12 34 18C28 42-26 42-32 18Z", WHITE, 0.85)


def swirl(pen):
    for angle in (0, 120, 240):
        with pen.at(rotate=angle):
            pen.flat("M0-10C50-36 104 20 64 84C82 22 44-18 0-10Z", WHITE, 0.9)


def arrow(pen):
    pen.limb("M-44 0L34 0", f.WOOD, 2)
    pen.plain("M-56-11L-36-11L-26 0L-36 11L-56 11L-48 0Z", f.RED)
    pen.plain("M28-11L56 0L28 11L33 0Z", f.STEEL)


def fire_arrow(pen):
    arrow(pen)
    with pen.at(46, 0, -90, 0.9):
        f.flame(pen)


def plus(pen):
    pen.glow(0, 0, 30, f.LIME, 0.6)
    pen.plain("M-6-18L6-18L6-6L18-6L18 6L6 6L6 18L-6 18L-6 6L-18 6L-18-6L-6-6Z", "#8ff58a")


def drop(pen):
    pen.glow(0, 0, 30, f.CYAN, 0.6)
    pen.shape("M0-22C26 6 12 18 0 18C-12 18-26 6 0-22Z", "#5fb8ff", 3)
    pen.shine("M6 0Q8 6 4 10", 3)


def snore(pen):
    pen.limb("M-14-16L14-16L-14 16L14 16", f.ICE, 6)


def moon(pen):
    pen.glow(0, 0, 90, f.YELLOW, 0.4)
    pen.shape("M10-56C-72-56-72 56 6 56Q40 56 54 26C-2 44-28-26 10-56Z", f.YELLOW)
    pen.line("M-36 2Q-29 10-21 4M-18 30Q-10 36-3 33", INK, 3.5)


def bubble(pen):
    pen.oval(0, 0, 14, 14, f.LIME, 3)
    pen.spot(5, -5, 3.5, 3.5, WHITE, 0.8)


def skull(pen):
    pen.glow(0, 0, 84, f.LIME, 0.7)
    for _ in pen.pair():
        pen.limb("M-46-30L48 46", f.BONE, 8)
    f.skull(pen, 0, 0, 2.6)


def shield(pen, colour, emblem):
    pen.glow(0, 0, 88, lighter(colour), 0.6)
    pen.shape("M-48-50Q0-70 48-50L48 0Q44 44 0 64Q-44 44-48 0Z", f.STEEL)
    pen.shape("M-36-41Q0-56 36-41L36 0Q33 34 0 50Q-33 34-36 0Z", colour, 3)
    pen.plain(emblem, f.GOLD)


def dome(pen):
    pen.spot(0, 0, 104, 104, WHITE, 0.22)
    with pen.inside(ellipse(0, 0, 104, 104)):
        for column in range(-3, 4):
            for row in range(-3, 4):
                pen.line(star(column * 45 + row % 2 * 22.5, row * 39, 26, 26, 3), WHITE, 2, 0.3)
    pen.line(ellipse(0, 0, 104, 104), WHITE, 6)
    pen.line("M24-84Q60-74 78-42", WHITE, 9)


def sword(pen):
    pen.glow(0, -8, 80, f.YELLOW, 0.7)
    pen.limb("M0 30L0 56", f.LEATHER, 6)
    pen.shape("M-12 28L-13-52L0-76L13-52L12 28Z", CREAM, 4)
    pen.line("M0-52L0 22", f.GOLD, 4)
    pen.limb("M-28 24Q0 38 28 24", f.GOLD, 6)
    f.gem(pen, 0, 32, 7, f.RED)


def chevron(pen):
    pen.plain("M0-18L20 2L20 16L0-2L-20 16L-20 2Z", f.ORANGE)


def wings(pen):
    pen.glow(0, -10, 110, f.YELLOW, 0.6)
    for _ in pen.pair(apart=12):
        f.feathered_wing(pen, f.SNOW)
    pen.limb(ellipse(0, -64, 28, 9), f.YELLOW, 5)
    pen.shape("M0 32C-50 0-22-34 0-12C22-34 50 0 0 32Z", f.RED, 4)


def feather(pen):
    pen.plain("M-4 20C-20 0-8-20 10-26C18-6 12 12-4 20Z", f.SNOW, 2.5)
    pen.line("M-7 26L5-12", INK, 2)


def leaf(pen):
    pen.shape("M-16 12Q-16-16 18-14Q16 16-16 12Z", f.LIME, 3)


def anger(pen):
    for angle in range(0, 360, 90):
        with pen.at(rotate=angle):
            pen.limb("M10-36Q10-10 36-10", f.RED, 9)


def shut_eye(pen):
    pen.shape("M-56 0Q0-56 56 0Q0 56-56 0Z", WHITE)
    pen.oval(0, 0, 19, 19, f.PURPLE, 4)
    pen.limb("M-42 36L42-36", f.RED, 7)


def holy_cross(pen):
    pen.glow(0, 0, 100, WHITE, 0.7)
    pen.limb(ellipse(0, -12, 32, 32), f.GOLD, 5)
    pen.shape("M-14-70L14-70L9-21L54-26L54 2L9-3L15 72L-15 72L-9-3L-54 2L-54-26L-9-21Z", CREAM)
    f.gem(pen, 0, -12, 8, f.CYAN)


# Projectiles fly to the right.


def fireball(pen):
    with pen.at(18, 0, -90, 2):
        f.flame(pen)
    pen.oval(10, 0, 24, 24, f.YELLOW, 0)
    pen.spot(14, -2, 13, 13, WHITE)


def energy_blast(pen):
    pen.glow(0, 0, 76, f.VIOLET, 1)
    pen.flat("M0-30L-96-18L-56-6L-120 2L-56 10L-90 22L0 30Z", lighter(f.VIOLET), 0.8)
    pen.oval(0, 0, 32, 32, f.VIOLET, 4)
    pen.flat(star(2, 0, 26, 11, 6), WHITE)
    pen.line(ellipse(0, 0, 14, 48), f.CYAN, 4)


def shot(pen):
    pen.flat("M-130 0L20-14L20 14Z", WHITE, 0.4)
    with pen.at(scale=1.25):
        arrow(pen)


def heaven_sword(pen):
    pen.flat("M-150 0L20-26L20 26Z", f.YELLOW, 0.45)
    with pen.at(rotate=90, scale=1.15):
        sword(pen)


def hammer(pen):
    pen.glow(16, 0, 70, f.YELLOW)
    pen.limb("M-52 0L14 0", f.WOOD, 6)
    pen.shape(box(6, -36, 42, 72, 8), f.GOLD)
    pen.line("M27-18L27 18M17 0L37 0", CREAM, 6)


PIECES = {
    "glow": (glow,),
    "spark": (spark,),
    "ring": (ring,),
    "runes": (runes,),
    "crescent": (crescent,),
    "cut": (cut,),
    "impact": (impact,),
    "smoke": (smoke,),
    "swirl": (swirl,),
    "dome": (dome,),
    "thundercloud": (cloud, f.IRON),
    "darkCloud": (cloud, f.CRIMSON),
    "poisonCloud": (cloud, f.VIOLET),
    "dreamCloud": (cloud, "#c9d4ff"),
    "arrow": (arrow,),
    "fireArrow": (fire_arrow,),
    "flame": (f.flame,),
    "plus": (plus,),
    "drop": (drop,),
    "snore": (snore,),
    "moon": (moon,),
    "bubble": (bubble,),
    "skull": (skull,),
    "shield": (shield, f.BLUE, star(0, -4, 25, 11)),
    "darkShield": (shield, f.CRIMSON, star(0, -4, 28, 9, 4)),
    "leafShield": (shield, f.GREEN, "M-18 20Q-22-24 20-28Q24 18-18 20Z"),
    "sword": (sword,),
    "chevron": (chevron,),
    "wings": (wings,),
    "feather": (feather,),
    "leaf": (leaf,),
    "anger": (anger,),
    "shutEye": (shut_eye,),
    "holyCross": (holy_cross,),
    "pillar": (pillar,),
    "bolt": (bolt, f.CYAN),
    "redBolt": (bolt, "#ff4d7a"),
}

PROJECTILES = {
    "Fireball": fireball,
    "EnergyBlast": energy_blast,
    "Shoot": shot,
    "HeavenSword": heaven_sword,
    "Punish": hammer,
}


def sprites():
    for name, (draw, *arguments) in PIECES.items():
        yield drawn(f"Effects/Pieces/{name}", draw, *arguments)
    for name, draw in PROJECTILES.items():
        yield drawn(f"Effects/Projectiles/{name}", draw)
