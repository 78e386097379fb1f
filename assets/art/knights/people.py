"""The people of the story, as whole figures and as portraits: the rulers, the speakers and the council."""

from typing import NamedTuple

from art.knights import faces, hair, outfits, parts, weapons
from art.knights import headgear as gear
from art.knights import pen as p
from art.knights.faces import Face
from art.knights.heads import Hairdo
from art.knights.outfits import Outfit
from art.sprite import Sprite

FIGURE_FRAME = (-100, -240, 200, 260)
PORTRAIT_SIZE = 256
PORTRAIT_SCALE = 1.3
PORTRAIT_BOTTOM = -30

SCROLL = p.small(p.box(-8, -44, 24, 52), p.LINEN, p.line("M-2-32H10M-2-24H10M-2-16H6", p.LEATHER.base, 2)) + "".join(
    p.small(p.box(-12, y, 32, 8, 4), p.WOOD) for y in (-50, 4)
)
QUILL = p.solid(
    "M0 10C-14-20-4-56 22-72Q28-46 18-34L10-34 15-26Q10-10 0 10Z",
    p.SNOW,
    p.line("M0 8Q4-30 18-62", p.SKY.base, 2),
    3.5,
    4,
)
PURSE = p.small("M-6 0C-26 18-18 36 2 36S28 18 8 0L14-10H-12Z", p.PALE_WOOD) + p.gem(2, 20, 7, p.GOLD)
SCEPTRE = p.placed(weapons.staff(6), scale=0.8)


class Person(NamedTuple):
    face: Face
    hairdo: Hairdo
    outfit: Outfit
    held: str = ""

    def draw(self):
        boots = p.placed(outfits.boot(), -14) + p.placed(outfits.boot(), 14)
        hand = outfits.glove(self.face.skin)
        dressed = self.outfit.draw() + self.face.draw() + self.hairdo.draw()
        return boots + dressed + p.placed(p.placed(self.held, turn=14) + hand, 48, -45) + p.placed(hand, -30, -42)


def _royal_robe(colour, trim):
    ermine = p.cloud([(x, -68 + (30 - abs(x - 2)) * 0.18, 10) for x in range(-30, 40, 13)], p.SNOW, 4)
    spots = "".join(p.flat(p.oval(x, y, 1.6, 2.6), p.INK) for x, y in ((-28, -66), (-12, -62), (24, -63)))
    return outfits.robe(colour, trim) + ermine + spots + p.gem(7, -58, 6.5, p.GOLD)


def _apron(colour, trim):
    return outfits.tunic(colour, colour) + p.small(
        "M-8-68H22L27-18Q6-12-14-18Z", trim, p.line("M-2-40H16V-28H-2Z", trim.shade, 2.5)
    )


def _dread_helm(accent):
    return p.paired(gear.horn(accent), 2) + p.solid(gear.HELM, p.NIGHT) + p.placed(gear.tiara(accent), 6, 30)


def _elven_crown(accent):
    return gear.antlers(p.GOLD) + gear.ear_leaves(faces.ROSY) + gear.circlet(accent)


ASHEN = p.tone("#cfc4e6", "#a395c7")

PEOPLE = {
    "king": Person(
        Face(faces.FAIR, faces.round_eye, p.BLUE, faces.SMILE),
        Hairdo(hair.tousled, p.BROWN_HAIR, gear.crown, p.RED),
        Outfit(_royal_robe, p.BLUE, p.GOLD, outfits.cape, p.RED),
        SCEPTRE,
    ),
    "queen": Person(
        Face(faces.ROSY, faces.bright_eye, p.TEAL, faces.SMILE),
        Hairdo(hair.wavy, p.GINGER, gear.crown, p.PURPLE),
        Outfit(_royal_robe, p.WINE, p.GOLD, outfits.cape, p.PURPLE),
        SCEPTRE,
    ),
    # The royal adviser, the old wizard, the captain, the elf queen, the dark lord, the smith and the merchant.
    "speaker1": Person(
        Face(faces.FAIR, faces.bright_eye, p.GREEN, faces.LAUGH, faces.GLASSES),
        Hairdo(hair.braid, p.BLOND, gear.beret, p.TEAL),
        Outfit(outfits.coat, p.TEAL, p.LINEN),
        QUILL,
    ),
    "speaker2": Person(
        Face(faces.FAIR, faces.calm_eye, p.SKY, faces.SMILE),
        Hairdo(hair.shaggy, p.SILVER, gear.wizard_hat, p.PURPLE, hair.long_beard),
        Outfit(outfits.robe, p.PURPLE, p.GOLD),
        weapons.staff(4),
    ),
    "speaker3": Person(
        Face(faces.TAN, faces.fierce_eye, p.BLUE, faces.FIRM, faces.SCAR),
        Hairdo(hair.swept, p.BROWN_HAIR, gear.plumed_helm, p.RED, hair.moustache),
        Outfit(outfits.plate, p.STEEL, p.GOLD, outfits.cape, p.RED),
        weapons.sword(4),
    ),
    "speaker4": Person(
        Face(faces.ROSY, faces.calm_eye, p.LEAF, faces.SMILE),
        Hairdo(hair.long_hair, p.tone("#bdf0c4"), _elven_crown, p.PINK),
        Outfit(outfits.leaves, p.SNOW, p.GREEN, outfits.fairy_wings, p.ICE),
        weapons.flower_wand(1),
    ),
    "speaker5": Person(
        Face(ASHEN, faces.fierce_eye, p.RED, faces.FANG),
        Hairdo(hair.long_hair, p.SILVER, _dread_helm, p.RED),
        Outfit(outfits.plate, p.NIGHT, p.RED, outfits.bat_cape, p.WINE),
        weapons.sword(8),
    ),
    "speaker6": Person(
        Face(faces.BROWN, faces.round_eye, p.WOOD, faces.GRIN),
        Hairdo(hair.curly, p.GINGER, gear.goggles, p.FLAME, hair.full_beard),
        Outfit(_apron, p.RED, p.LEATHER),
        weapons.hammer(2),
    ),
    "speaker7": Person(
        Face(faces.TAN, faces.happy_eye, p.WOOD, faces.SMILE),
        Hairdo(hair.swept, p.BLACK_HAIR, gear.turban, p.ORANGE, hair.moustache),
        Outfit(outfits.wrap, p.GREEN, p.GOLD),
        PURSE,
    ),
    # The council: the chancellor, the marshal and the treasurer.
    "npc1": Person(
        Face(faces.FAIR, faces.calm_eye, p.BLUE, faces.SMILE, faces.GLASSES),
        Hairdo(hair.shaggy, p.SILVER, gear.beret, p.WINE, hair.full_beard),
        Outfit(outfits.vestment, p.WINE, p.GOLD),
        SCROLL,
    ),
    "npc2": Person(
        Face(faces.DEEP, faces.keen_eye, p.GOLD, faces.SMIRK),
        Hairdo(hair.ponytail, p.BLACK_HAIR, gear.circlet, p.BLUE),
        Outfit(outfits.tabard, p.BLUE, p.GOLD, outfits.cape, p.NAVY),
        weapons.sword(6),
    ),
    "npc3": Person(
        Face(faces.ROSY, faces.winking_eye, p.GREEN, faces.SMILE),
        Hairdo(hair.swept, p.GINGER, gear.top_hat, p.GREEN, hair.moustache),
        Outfit(outfits.coat, p.GREEN, p.STRAW),
        PURSE,
    ),
}


def sprites():
    portrait_origin = (-PORTRAIT_SIZE / 2, PORTRAIT_BOTTOM * PORTRAIT_SCALE - PORTRAIT_SIZE)
    for name, person in PEOPLE.items():
        yield parts.framed(f"Figures/{name}", FIGURE_FRAME, person.draw())
        bust = p.placed(person.draw(), scale=PORTRAIT_SCALE)
        yield Sprite(f"Portraits/{name}", PORTRAIT_SIZE, PORTRAIT_SIZE, bust, origin=portrait_origin)
