"""Skill icons: whole tiles. The special knights' "_2" variants have a gilded rim and an emblem of their own."""

from art.draw import clipped, glow, gradient, path, place, polygon, rect, silhouette, sparkle, star_points
from art.interface.menu_icons import icon
from art.palette import (
    BLUE,
    CREAM,
    CYAN,
    DUNGEON,
    GOLD,
    GREEN,
    GREY,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    STEEL,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    darken,
)

FOLDER = "Sprites/HLSkillIcon_assets"
BASIC_ATTACK = 99

# Skill id: (emblem, the emblem's tone, the tile's tone, the special knight's emblem).
SKILLS = {
    0: ("shouting", YELLOW, RED, "lion"),
    1: ("shield-bash", STEEL, BLUE, "crenulated-shield"),
    2: ("saber-slash", STEEL, ORANGE, "sword-spin"),
    3: ("burning-dot", YELLOW, RED, "burning-meteor"),
    4: ("lightning-storm", YELLOW, DUNGEON, "lightning-branches"),
    5: ("beams-aura", CYAN, PURPLE, "implosion"),
    6: ("heart-plus", PINK, GREEN, None),
    7: ("holy-water", CYAN, BLUE, None),
    8: ("healing", YELLOW, TEAL, None),
    9: ("striking-arrows", STEEL, GREEN, "arrow-cluster"),
    10: ("arrow-scope", YELLOW, BLUE, "supersonic-arrow"),
    11: ("flaming-arrow", YELLOW, RED, "fire-ray"),
    12: ("prayer", YELLOW, ORANGE, "sun-priest"),
    13: ("cross-shield", YELLOW, BLUE, "winged-shield"),
    14: ("pouring-chalice", GOLD, PURPLE, "holy-grail"),
    15: ("backstab", STEEL, RED, "daggers"),
    16: ("hooded-figure", STEEL, DUNGEON, "two-shadows"),
    17: ("poison-bottle", GREEN, PURPLE, "poison-cloud"),
    18: ("beer-stein", YELLOW, WOOD, None),
    19: ("sword-clash", STEEL, RED, None),
    20: ("chat-bubble", STEEL, TEAL, None),
    21: ("magic-shield", TEAL, GREEN, None),
    22: ("lotus-flower", PINK, TEAL, None),
    23: ("night-sleep", YELLOW, DUNGEON, None),
    24: ("winged-sword", YELLOW, CYAN, None),
    25: ("heart-wings", YELLOW, PINK, None),
    26: ("angel-outfit", STEEL, ORANGE, None),
    BASIC_ATTACK: ("broadsword", STEEL, GREY, "shining-sword"),
}


def tile(tone):
    return (
        rect(-45, -45, 90, 90, gradient(tone.light, tone.base), 15)
        + rect(-39, -39, 78, 78, gradient(tone.dark, darken(tone.dark)), 10, 0)
        + glow(0, 0, 40, tone.light, 0.7)
    )


def gilded_tile(tone):
    face = rect(-38, -38, 76, 76, darken(tone.dark, 0.45), 9, 0)
    burst = polygon(star_points(0, 0, 62, 16, 12), tone.base, 0, opacity=0.75) + glow(0, 0, 38, tone.light)
    corner = path("M-45-22V-36Q-45-45-36-45H-22L-31-31Z", YELLOW.light, 2.5)
    return (
        rect(-45, -45, 90, 90, gradient(GOLD.light, ORANGE.base), 12)
        + face
        + clipped(face, burst)
        + rect(-38, -38, 76, 76, "none", 9, 2)
        + "".join(place(corner, rotate=angle) for angle in (0, 90, 180, 270))
    )


def sprites():
    for skill, (emblem, ink, tone, special_emblem) in SKILLS.items():
        # The game finds a variant from the first ten characters of the name, so those must be unique.
        resource = f"{FOLDER}/skill_{skill:04}"
        yield icon(resource, tile(tone) + silhouette(emblem, 0, 0, 68, (CREAM, ink.base), 2.5))
        if special_emblem:
            emblem = silhouette(special_emblem, 0, 0, 64, (WHITE, GOLD.light), 2.5)
            yield icon(f"{resource}_2", gilded_tile(tone) + emblem + sparkle(27, -27, 9))
