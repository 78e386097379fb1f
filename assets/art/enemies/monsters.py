"""Which creature lives on which floors: the three numbered families of small monsters."""

from art.enemies import creatures as c
from art.enemies import features as f

from art.enemies.features import (
    BLUE, BONE, BROWN, CRIMSON, CYAN, GOLD, GREEN, ICE, IRON, LEATHER, LIME, MOSS, NIGHT, ORANGE,
    PINK, PURPLE, RED, SAND, SNOW, STEEL, STONE, TEAL, VIOLET, WOOD, YELLOW,
)  # fmt: skip
from art.enemies.pen import drawn

FOLDER = "Sprites/EnemyAnimImage/MonsterAnimImage"

# A row is a creature, its main colour, its accent colour and what it wears on its head.
COMMON = (
    # Floors 1 to 39 of every hundred.
    (c.slime, TEAL, SNOW, f.bare),
    (c.toadstool, RED, BONE, f.bare),
    (c.bat, VIOLET, PURPLE, f.bare),
    (c.goblin, LIME, BROWN, f.bare),
    (c.wasp, GOLD, LEATHER, f.bare),
    (c.boar, WOOD, LEATHER, f.bare),
    (c.spider, IRON, RED, f.bare),
    (c.snapper, PINK, GREEN, f.bare),
    (c.snail, ORANGE, LIME, f.bare),
    (c.toad, GREEN, BONE, f.bare),
    (c.stump, WOOD, LIME, f.sprout),
    (c.wolf, STONE, SNOW, f.bare),
    (c.owlbear, BROWN, SAND, f.bare),
    (c.pumpkin, ORANGE, YELLOW, f.bare),
    (c.skeleton, BONE, RED, f.bare),
    # Floors 40 to 69.
    (c.cactus, GREEN, PINK, f.bare),
    (c.crab, RED, BONE, f.bare),
    (c.mummy, BONE, YELLOW, f.bare),
    (c.mimic, WOOD, GOLD, f.bare),
    (c.serpent, TEAL, YELLOW, f.bare),
    (c.golem, SAND, CYAN, f.bare),
    (c.ghost, SNOW, CYAN, f.bare),
    (c.jellyfish, PINK, VIOLET, f.bare),
    (c.goblin, ORANGE, IRON, f.helmet),
    (c.slime, VIOLET, PINK, f.witch_hat),
    (c.toadstool, BLUE, ICE, f.sprout),
    (c.skeleton, BONE, BLUE, f.pirate_hat),
    (c.wasp, RED, NIGHT, f.bare),
    (c.toad, BLUE, YELLOW, f.horns),
    (c.bat, WOOD, RED, f.helmet),
)

# Floors 70 to 99.
ELITE = (
    (c.imp, RED, NIGHT, f.bare),
    (c.watcher, VIOLET, LIME, f.bare),
    (c.wisp, ORANGE, YELLOW, f.bare),
    (c.whelp, GREEN, GOLD, f.bare),
    (c.hollow_armour, STEEL, RED, f.bare),
    (c.reaper, PURPLE, CYAN, f.bare),
    (c.slime, GOLD, SNOW, f.crown),
    (c.wolf, NIGHT, RED, f.flame),
    (c.golem, IRON, ORANGE, f.horns),
    (c.spider, CRIMSON, YELLOW, f.crown),
)

OUTLANDERS = (
    # Floors 71 to 80: frost.
    (c.slime, ICE, SNOW, f.crystals),
    (c.wolf, SNOW, ICE, f.bare),
    (c.owlbear, SNOW, ICE, f.crystals),
    (c.golem, ICE, BLUE, f.crystals),
    (c.wisp, BLUE, ICE, f.bare),
    (c.boar, STEEL, BLUE, f.horns),
    (c.whelp, ICE, BLUE, f.bare),
    (c.crab, BLUE, ICE, f.crystals),
    (c.goblin, ICE, BLUE, f.horns),
    (c.bat, SNOW, BLUE, f.crystals),
    # Floors 81 to 99: fire and shadow.
    (c.whelp, RED, ORANGE, f.bare),
    (c.imp, VIOLET, CRIMSON, f.flame),
    (c.reaper, CRIMSON, YELLOW, f.bare),
    (c.hollow_armour, NIGHT, LIME, f.horns),
    (c.watcher, RED, GOLD, f.horns),
    (c.skeleton, STONE, ORANGE, f.flame),
    (c.serpent, CRIMSON, ORANGE, f.crown),
    (c.ghost, VIOLET, YELLOW, f.crown),
    (c.mimic, PURPLE, STEEL, f.bare),
    (c.pumpkin, TEAL, YELLOW, f.witch_hat),
    (c.boar, CRIMSON, ORANGE, f.helmet),
    (c.mummy, STONE, RED, f.crown),
    (c.wisp, PURPLE, PINK, f.bare),
    (c.stump, NIGHT, ORANGE, f.flame),
    (c.snail, RED, IRON, f.flame),
    # Floors 50 to 70: swamp and shore.
    (c.snapper, VIOLET, TEAL, f.bare),
    (c.jellyfish, CYAN, BLUE, f.pirate_hat),
    (c.serpent, PURPLE, LIME, f.bare),
    (c.toad, ORANGE, BONE, f.witch_hat),
    (c.crab, TEAL, SAND, f.pirate_hat),
    (c.snail, BLUE, PINK, f.crystals),
    (c.spider, MOSS, YELLOW, f.sprout),
    (c.cactus, SAND, RED, f.helmet),
    (c.toadstool, PURPLE, LIME, f.horns),
    (c.golem, MOSS, YELLOW, f.sprout),
)


def monster(pen, creature, main, accent, headgear):
    with pen.at(*creature(pen, main, accent), rotate=-6, scale=0.85):
        headgear(pen)


def sprites():
    for stem, family in (
        ("HeadImage/monster_head_", COMMON),
        ("AllImage/monster_head_", ELITE),
        ("NewMonsterImage/newMonster", OUTLANDERS),
    ):
        for number, row in enumerate(family, 1):
            yield drawn(f"{FOLDER}/{stem}{number}", monster, *row)
    # An outlander met below floor 50 has drawn no number and shows this one.
    yield drawn(f"{FOLDER}/NewMonsterImage/newMonster0", monster, c.slime, PINK, SNOW, f.sprout)
