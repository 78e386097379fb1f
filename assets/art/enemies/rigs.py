"""The enemies' rigs, and the smoke and the little spirit that a death leaves behind."""

import math

from art.enemies import bosses
from art.enemies.features import SNOW, YELLOW
from art.enemies.pen import INK, drawn, ellipse

SMOKE = "Sprites/EnemyAnimImage/Death/smoke"
SPIRIT = "Sprites/EnemyAnimImage/Death/spirit"
PUFFS = 7
DURATIONS = {
    "idle": 1.4,
    "walk": 0.6,
    "jump": 0.5,
    "attack": 0.38,
    "attack01": 0.38,
    "cast": 0.5,
    "hurt": 0.2,
    "die": 0.5,
}
IMPACT = 0.18 / DURATIONS["attack"]


def smoke(pen):
    pen.shape("M-26 14C-46 8-38-20-22-16C-20-40 14-40 18-20C42-24 46 10 28 14C22 34-20 34-26 14Z", "#e6def2", 4)
    pen.line("M-8 4Q-10-10 4-8", "#b3a6cc", 3.5)


def spirit(pen):
    pen.shape("M-22 0C-22-34 22-34 22 0Q22 28-10 38Q0 24-10 20Q-22 16-22 0Z", SNOW, 4)
    pen.line("M-11-9L-3-1M-3-9L-11-1M6-9L14-1M14-9L6-1", INK, 3)
    pen.spot(2, 9, 3, 4, INK)
    pen.line(ellipse(0, -37, 14, 4), YELLOW, 4)


def sprites():
    yield drawn(SMOKE, smoke)
    yield drawn(SPIRIT, spirit)


def bone(name, parent, at=(0, 0), **rest):
    return {"name": name, "parent": parent, "at": list(at), **rest}


def evenly(*values):
    """Keys are (share of the animation, value)."""
    return [(i / (len(values) - 1), value) for i, value in enumerate(values)]


def strike(rest, wind_up, impact):
    return [(0, rest), (IMPACT * 0.55, wind_up), (IMPACT, impact), (0.7, impact), (1, rest)]


def flinch(rest, value):
    return [(0, rest), (0.25, value), (1, rest)]


def figure_moves(bounce):
    """What the whole figure does; light creatures squash and stretch more than heavy ones."""

    def squash(*amounts):
        return {
            ("figure", "scaleY"): evenly(*(1 + amount * bounce for amount in amounts)),
            ("figure", "scaleX"): evenly(*(1 - amount * bounce * 0.8 for amount in amounts)),
        }

    return {
        "idle": squash(0, 0.06, -0.03, 0.05, 0),
        "walk": {
            ("figure", "y"): evenly(0, 14 * bounce, 0, 14 * bounce, 0),
            ("figure", "rotation"): evenly(0, 6 * bounce, 0, -6 * bounce, 0),
        },
        "jump": {("figure", "y"): evenly(0, 0, 46, 54, 0, 0), **squash(0, -0.2, 0.16, 0.04, -0.16, 0)},
        "attack": {
            ("figure", "x"): strike(0, -16, 34),
            ("figure", "rotation"): strike(0, 14 * bounce, -18 * bounce),
            **squash(0, -0.14, 0.1, 0.04, 0),
        },
        "cast": {("figure", "y"): evenly(0, 0, 20, 22, 0), **squash(0, -0.16, 0.18, 0.12, 0)},
        "hurt": {
            ("figure", "x"): flinch(0, -18),
            ("figure", "rotation"): flinch(0, 14 * bounce),
            **squash(0, -0.16, 0.06, 0),
        },
    }


LIMB_MOVES = {
    "idle": {
        ("head", "rotation"): evenly(0, 2.5, 0, -2, 0),
        ("head", "y"): evenly(0, -3, 0),
        ("weaponArm", "rotation"): evenly(0, 7, 0),
        ("freeArm", "rotation"): evenly(0, -7, 0),
    },
    "walk": {
        ("weaponArm", "rotation"): evenly(0, 18, 0, -14, 0),
        ("freeArm", "rotation"): evenly(0, -18, 0, 18, 0),
        ("leftFoot", "rotation"): evenly(0, 22, 0, -22, 0),
        ("rightFoot", "rotation"): evenly(0, -22, 0, 22, 0),
    },
    "jump": {
        ("weaponArm", "rotation"): evenly(0, -10, 40, 30, 0),
        ("freeArm", "rotation"): evenly(0, 10, -50, -40, 0),
    },
    "attack": {
        ("weaponArm", "rotation"): strike(0, 95, -10),
        ("weapon", "rotation"): strike(0, -30, -62),
        ("freeArm", "rotation"): strike(0, 24, -36),
        ("head", "rotation"): strike(0, 8, -8),
    },
    "cast": {
        ("weaponArm", "rotation"): evenly(0, 70, 100, 95, 0),
        ("weapon", "rotation"): evenly(0, -60, -88, -84, 0),
        ("freeArm", "rotation"): evenly(0, -70, -110, -100, 0),
        ("head", "rotation"): evenly(0, -5, 10, 10, 0),
    },
    "hurt": {
        ("head", "rotation"): flinch(0, 16),
        ("weaponArm", "rotation"): flinch(0, 28),
        ("freeArm", "rotation"): flinch(0, -28),
    },
}


def death(height):
    """The bones and the moves of a burst of smoke that fits a figure of the given height."""
    size = height / 130
    bones = [bone("spirit", "root", (0, height * 0.4), sprite=SPIRIT, alpha=0, scale=[size, size])]
    moves = {
        ("figure", "alpha"): [(0, 1), (0.3, 0), (1, 0)],
        ("spirit", "alpha"): evenly(0, 1, 1, 1, 0),
        ("spirit", "y"): evenly(0, height * 0.8),
        ("spirit", "rotation"): evenly(0, 10, -10, 6),
    }
    for i in range(PUFFS):
        name, angle = f"smoke{i}", math.tau * (i + 0.3) / PUFFS
        x, y = math.cos(angle) * height, math.sin(angle) * height
        at = (round(x * 0.16), round(height * 0.42 + y * 0.18))
        bones.append(bone(name, "root", at, sprite=SMOKE, alpha=0, scale=[size, size], rotation=i * 50))
        moves[name, "alpha"] = [(0, 1), (0.5, 1), (0.85, 0), (1, 0)]
        moves[name, "x"] = [(0, 0), (0.6, x * 0.3), (1, x * 0.34)]
        moves[name, "y"] = [(0, 0), (0.6, y * 0.24), (1, y * 0.3)]
        moves[name, "scaleX"] = moves[name, "scaleY"] = [(0, 0.8), (0.2, 1.1), (1, 0.2)]
    return bones, moves


def rig(limbs, height, bounce, hover=0, size=1):
    death_bones, death_moves = death(height * size)
    bones = [bone("figure", "root", scale=[size, size]), *limbs, *death_bones]
    names = {each["name"] for each in bones}
    moves = {name: tracks | LIMB_MOVES[name] for name, tracks in figure_moves(bounce).items()}
    moves["attack01"] = moves["attack"]
    moves["die"] = death_moves
    if hover:
        moves["idle"]["figure", "y"] = evenly(0, hover, 0)

    def animation(name):
        duration = DURATIONS[name]
        tracks = [
            {"bone": target, "property": prop, "keys": [[round(t * duration, 3), round(v, 3)] for t, v in keys]}
            for (target, prop), keys in moves[name].items()
            if target in names
        ]
        return {"duration": duration, "tracks": tracks}

    return {"bones": bones, "animations": {name: animation(name) for name in DURATIONS}}


def brute_limbs():
    return [
        bone("body", "figure"),
        bone("weaponArm", "figure", (50, 120)),
        bone("weapon", "weaponArm", (24, -52), rotation=-20),
        bone("leftEquip", "weapon"),
        bone("leftHand", "weaponArm"),
        bone("freeArm", "figure", (-48, 120)),
        bone("rightHand", "freeArm"),
        bone("head", "figure", (6, 122)),
    ]


def boss_limbs(art):
    hip_x, hip_y = bosses.HIP
    shoulder_x, shoulder_y = bosses.SHOULDER
    limbs = [
        bone("leftFoot", "figure", (-hip_x, hip_y)),
        bone("rightFoot", "figure", (hip_x, hip_y)),
        bone("body", "figure", bosses.WAIST),
        bone("weaponArm", "figure", (shoulder_x, shoulder_y)),
        bone("weapon", "weaponArm", bosses.GRIP, rotation=-bosses.WEAPON_LEAN),
        bone("rightEquip", "weapon"),
        bone("rightHand", "weaponArm"),
        bone("freeArm", "figure", (-shoulder_x, shoulder_y)),
        bone("leftEquip", "freeArm", (-bosses.GRIP[0], bosses.GRIP[1])),
        bone("leftHand", "freeArm"),
        bone("head", "figure", bosses.NECK),
    ]
    for limb in limbs:
        if limb["name"] in art:
            limb["sprite"] = art[limb["name"]]
    return limbs


def documents():
    yield "Rigs/monster", rig([bone("body", "figure"), bone("head", "figure")], 130, bounce=1)
    yield "Rigs/bigMonster", rig(brute_limbs(), 200, bounce=0.45, size=0.85)
    yield "Rigs/boss", rig(boss_limbs({}), 280, bounce=0.35)
    yield "Rigs/ownArtBoss", rig(boss_limbs(bosses.ELDER_PARTS), 280, bounce=0.35)
    yield "Rigs/dimensionBoss", rig(boss_limbs(bosses.VOID_LORD_PARTS), 280, bounce=0.3, hover=14)
