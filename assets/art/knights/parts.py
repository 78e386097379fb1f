"""The part pictures that knight models are dressed in."""

from art.knights import faces, hair, heads, outfits, weapons
from art.knights import headgear as gear
from art.knights import pen as p
from art.sprite import Sprite

ROOT = "Sprites/AnimationImage/"
# Cards show a knight at up to twice the size it has on the field, so its parts have twice the pixels.
PART_DENSITY = 3

# Centred on the face, since the hair hangs from the middle of these pictures.
FACE_FRAME = (-54, -166, 108, 108)
HEAD_FRAME = (-100, -236, 200, 248)

BODY_FRAME = (-102, -124, 184, 124)
WEAPON_FRAME = (-44, -116, 100, 182)
SHIELD_FRAME = (-44, -44, 88, 88)
GLOVE_FRAME = (-13, -13, 26, 26)
BOOT_FRAME = (-14, -32, 34, 36)

# Where each career's folder is, what its heads are called and what they wear.
CAREER_HEADS = [
    ("Soldier", "warrior_head", gear.plumed_helm),
    ("Mage", "mage_head", gear.wizard_hat),
    ("Priest", "priest_head", gear.mitre),
    ("Archer", "archer_head", gear.feathered_cap),
    ("Paladin", "paladin_head", gear.winged_helm),
    ("Vampire", "vampire_hand", gear.bat_wings),
    ("Tramp", "tramp_head", gear.straw_hat),
    ("Elf", "elf_head", gear.ear_leaves),
    ("Angel", "angel_head", gear.halo),
]
HEAD_COLOURS = [
    (p.BROWN_HAIR, p.RED),
    (p.BLOND, p.BLUE),
    (p.GINGER, p.GREEN),
    (p.SILVER, p.PURPLE),
    (p.BLACK_HAIR, p.GOLD),
]

NUMBERS = (1, 2, 3, 4, 5)
CAREER_GEAR = [
    ("SoldierAnimImage/EquipImage/sword", weapons.sword, (2, 3, 4, 5, 6), WEAPON_FRAME),
    ("SoldierAnimImage/EquipImage/shield", weapons.shield, (1, 2, 3, 4, 5), SHIELD_FRAME),
    ("MageAnimImage/EquipImage/rod", weapons.staff, (1, 2, 3, 4, 8), WEAPON_FRAME),
    ("PriestAnimImage/EquipImage/magic_book", weapons.book, (1, 2, 4, 5, 10), WEAPON_FRAME),
    ("ArcherAnimImage/EquipImage/bow_", weapons.bow, (1, 2, 3, 4, 5), WEAPON_FRAME),
    ("PaladinAnimImage/EquipImage/hammer", weapons.hammer, (2, 3, 4, 6, 10), WEAPON_FRAME),
    ("PaladinAnimImage/EquipImage/shield", weapons.holy_shield, (4, 5, 6, 7, 10), SHIELD_FRAME),
    ("TrampAnimImage/EquipImage/sticks_", weapons.cudgel, NUMBERS, WEAPON_FRAME),
    ("ElfAnimImage/EquipImage/magic_wand_", weapons.flower_wand, NUMBERS, WEAPON_FRAME),
    ("AngelAnimImage/EquipImage/angle_staff_", weapons.holy_staff, NUMBERS, WEAPON_FRAME),
]

# These three careers have their hair offsets in the model's code (knight_hair.cpp) and not in a table,
# so their pictures are framed to suit the offsets.
FIXED_HAIR = [
    ("vampireHead", heads.THIEF, [(-0.005, 0.02931), (-0.0101, 0.0348), (-0.0101, 0.0448), (-0.02, 0.0499), (-0.01, 0.0346)]),
    ("elfHead", heads.ELF, [
        (-0.0152, 0.0001), (-0.0256, 0.055), (-0.0204, 0.0489), (-0.0197, 0.0137), (-0.0106, 0.0298),
        (-0.0106, 0.0298), (-0.0256, 0.055), (-0.0204, 0.0489), (-0.0197, 0.0137),
    ]),
    ("angelHead", heads.ANGEL, [
        (-0.045, 0.0099), (-0.03, 0.0098), (-0.0399, 0.0204), (-0.035, 0.02), (-0.045, 0.0099),
        (-0.03, 0.0098), (-0.0399, 0.0204), (-0.035, 0.02), (-0.03, 0.0098),
    ]),
]  # fmt: skip


def framed(path, frame, markup, pivot=(0, 0)):
    left, top, width, height = frame
    density = PART_DENSITY if path.startswith(ROOT) else None
    return Sprite(path, width, height, markup, pivot=pivot, origin=(left, top), density=density)


def _hair(folder, number, hairdo, offset):
    x, y = (value * heads.UNITS_PER_OFFSET for value in offset)
    return framed(
        f"{ROOT}{folder}/a{number}", hairdo.frame(), hairdo.draw(), (faces.CENTRE[0] + x, faces.CENTRE[1] - y)
    )


def _heads():
    for number, face in enumerate(faces.FACES, 1):
        yield framed(f"{ROOT}face/face{number:02}", FACE_FRAME, face.draw(), faces.CENTRE)
    for folder, hairdos in (("maleHead", heads.MALE), ("femaleHead", heads.FEMALE)):
        for number, hairdo in enumerate(hairdos, 1):
            yield _hair(folder, number, hairdo, hairdo.offset())
    for folder, hairdos, offsets in FIXED_HAIR:
        for number, (hairdo, offset) in enumerate(zip(hairdos, offsets, strict=True), 1):
            yield _hair(folder, number, hairdo, offset)
    for career, name, headgear in CAREER_HEADS:
        for number, (colour, accent) in enumerate(HEAD_COLOURS, 1):
            head = faces.FACES[number].draw() + heads.Hairdo(hair.tousled, colour, headgear, accent).draw()
            yield framed(f"{ROOT}{career}AnimImage/HeadImage/{name}{number:02}", HEAD_FRAME, head, faces.CENTRE)


def _bodies():
    wardrobes = [
        ("body/b{}", outfits.SHARED),
        ("VampireAnimImage/BodyImage/vampire_body{:02}", outfits.THIEF),
        ("ElfAnimImage/BodyImage/elf_body{:02}", outfits.ELF),
        ("AngelAnimImage/BodyImage/angel_body{:02}", outfits.ANGEL),
    ]
    for name, wardrobe in wardrobes:
        for number, outfit in enumerate(wardrobe, 1):
            yield framed(ROOT + name.format(number), BODY_FRAME, outfit.draw())


def _gear():
    for name, draw, variants, frame in CAREER_GEAR:
        for number, variant in enumerate(variants, 1):
            yield framed(f"{ROOT}{name}{number:02}", frame, draw(variant))


def _suits_of_armour():
    """The development template replaces gloves and boots as well."""
    folder = ROOT + "SoldierAnimImage/"
    for number, metal in enumerate((p.STEEL, p.IRON, p.BRONZE, p.GOLD, p.DARK_IRON), 1):
        yield framed(f"{folder}BodyImage/warrior_body{number:02}", BODY_FRAME, outfits.plate(metal, p.RED))
        for side in ("Left", "Right"):
            yield framed(f"{folder}{side}HandImage/{side.lower()}hand{number:02}", GLOVE_FRAME, outfits.glove(metal))
            yield framed(f"{folder}{side}FootImage/{side.lower()}foot{number:02}", BOOT_FRAME, outfits.boot(metal))


def sprites():
    yield from _heads()
    yield from _bodies()
    yield from _gear()
    yield from _suits_of_armour()
