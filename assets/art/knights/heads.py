"""Every head of hair a knight can have: a style, a colour, headgear and a beard in one picture."""

from typing import NamedTuple

from art.knights import faces, hair
from art.knights import headgear as gear
from art.knights import pen as p
from art.knights.pen import BLACK_HAIR, BLOND, BROWN_HAIR, GINGER, SILVER

HANGING_STYLES = {hair.long_hair, hair.wavy, hair.twin_tails, hair.braid}
UNITS_PER_OFFSET = 100


class Hairdo(NamedTuple):
    style: object
    colour: p.Tone
    headgear: object = None
    accent: p.Tone = p.RED
    beard: object = None

    def draw(self):
        locks = self.style(self.colour)
        if self.headgear in gear.COVERING:
            locks = p.inside(f"M-100 {gear.BRIM_LINE}H100V0H-100Z", locks)
        beard = self.beard(self.colour) if self.beard else ""
        return beard + locks + (self.headgear(self.accent) if self.headgear else "")

    def frame(self):
        """The picture's (left, top, width, height) in figure space."""
        top = -224 if self.headgear else -202
        hangs = self.style in HANGING_STYLES or self.beard is hair.long_beard
        bottom = -24 if hangs else -46
        return -94, top, 188, bottom - top

    def offset(self):
        """Where the middle of the picture lies from the middle of the face, in the tables' units (y up)."""
        left, top, width, height = self.frame()
        x, y = left + width / 2 - faces.CENTRE[0], faces.CENTRE[1] - (top + height / 2)
        return x / UNITS_PER_OFFSET, y / UNITS_PER_OFFSET


MALE = [
    Hairdo(hair.tousled, BROWN_HAIR),
    Hairdo(hair.swept, BLOND, gear.plumed_helm, p.RED),
    Hairdo(hair.spiky, BLACK_HAIR, gear.headband, p.RED),
    Hairdo(hair.shaggy, GINGER, gear.horned_helm, p.IRON, hair.full_beard),
    Hairdo(hair.tousled, GINGER, gear.hood, p.GREEN),
    Hairdo(hair.shaggy, SILVER, gear.wizard_hat, p.BLUE, hair.long_beard),
    Hairdo(hair.quiff, BLOND),
    Hairdo(hair.curly, BLACK_HAIR),
    Hairdo(hair.swept, BROWN_HAIR, gear.kettle_hat, p.STEEL, hair.moustache),
    Hairdo(hair.topknot, BLACK_HAIR, beard=hair.goatee),
    Hairdo(hair.mohawk, p.RED),
    Hairdo(hair.tousled, BLOND, gear.feathered_cap, p.GREEN),
    Hairdo(hair.shaggy, BLACK_HAIR, gear.tricorn, p.NIGHT, hair.full_beard),
    Hairdo(hair.spiky, p.SKY),
    Hairdo(hair.swept, BLACK_HAIR, gear.turban, p.LINEN, hair.moustache),
    Hairdo(hair.tousled, BLACK_HAIR, gear.visored_helm, p.BLUE),
    Hairdo(hair.spiky, GINGER, gear.goggles, p.ICE),
    Hairdo(hair.swept, SILVER),
    Hairdo(hair.shaggy, BROWN_HAIR, gear.straw_hat, p.RED),
    Hairdo(hair.tousled, BLOND, gear.winged_helm, p.BLUE),
    Hairdo(hair.curly, GINGER, beard=hair.full_beard),
    Hairdo(hair.tousled, BROWN_HAIR, gear.bandana, p.RED),
    Hairdo(hair.swept, SILVER, gear.mitre, p.GOLD),
    Hairdo(hair.ponytail, p.NAVY),
    Hairdo(hair.shaggy, BLOND, gear.fur_hat, p.BLUE),
    Hairdo(hair.quiff, BLACK_HAIR, beard=hair.moustache),
    Hairdo(hair.tousled, SILVER, gear.hood, p.NIGHT),
    Hairdo(hair.spiky, BLOND),
    Hairdo(hair.swept, GINGER, gear.beret, p.NAVY, hair.goatee),
    Hairdo(hair.tousled, BLACK_HAIR, gear.plumed_helm, p.BLUE, hair.moustache),
    Hairdo(hair.curly, BLOND, gear.laurel, p.LEAF),
    Hairdo(hair.mohawk, p.TEAL, beard=hair.goatee),
    Hairdo(hair.shaggy, p.WINE),
    Hairdo(hair.tousled, BROWN_HAIR, gear.wizard_hat, p.WINE),
    Hairdo(hair.topknot, SILVER, beard=hair.long_beard),
    Hairdo(hair.swept, p.NAVY, gear.circlet, p.ICE),
    Hairdo(hair.shaggy, BLOND, gear.horned_helm, p.STEEL),
    Hairdo(hair.tousled, p.GREEN, gear.headband, p.LINEN),
    Hairdo(hair.swept, BROWN_HAIR, gear.top_hat, p.NIGHT, hair.moustache),
    Hairdo(hair.spiky, SILVER),
    Hairdo(hair.tousled, GINGER, gear.kettle_hat, p.BRONZE),
    Hairdo(hair.quiff, p.RED),
    Hairdo(hair.shaggy, BROWN_HAIR, gear.hood, p.LEATHER, hair.full_beard),
    Hairdo(hair.swept, BLOND, gear.visored_helm, p.GOLD),
    Hairdo(hair.curly, BROWN_HAIR, gear.headband, p.GOLD),
    Hairdo(hair.tousled, BLACK_HAIR, gear.turban, p.PURPLE),
    Hairdo(hair.ponytail, BROWN_HAIR, beard=hair.goatee),
    Hairdo(hair.swept, BLACK_HAIR, gear.feathered_cap, p.WINE),
    Hairdo(hair.spiky, p.PURPLE),
    Hairdo(hair.shaggy, BLOND, gear.bandana, p.BLUE),
    Hairdo(hair.tousled, GINGER, gear.cat_hood, p.IRON),
    Hairdo(hair.shaggy, SILVER, gear.fur_hat, p.RED, hair.full_beard),
    Hairdo(hair.swept, BROWN_HAIR, gear.plumed_helm, p.LEAF),
    Hairdo(hair.tousled, p.BLUE, gear.goggles, p.FLAME),
]

FEMALE = [
    Hairdo(hair.long_hair, BLOND, gear.ribbon, p.RED),
    Hairdo(hair.ponytail, GINGER),
    Hairdo(hair.long_hair, SILVER, gear.wizard_hat, p.PURPLE),
    Hairdo(hair.twin_tails, p.PINK),
    Hairdo(hair.braid, BLOND, gear.winged_helm, p.RED),
    Hairdo(hair.bob, BLACK_HAIR, gear.blossom, p.RED),
    Hairdo(hair.wavy, BROWN_HAIR, gear.garland, p.PINK),
    Hairdo(hair.buns, BLACK_HAIR),
    Hairdo(hair.braid, BLOND, gear.hood, p.RED),
    Hairdo(hair.long_hair, p.SKY, gear.tiara, p.BLUE),
    Hairdo(hair.wavy, p.RED, gear.tricorn, p.NAVY),
    Hairdo(hair.bob, BLOND, gear.veil, p.NAVY),
    Hairdo(hair.ponytail, BLACK_HAIR, gear.headband, p.LINEN),
    Hairdo(hair.long_hair, GINGER, gear.plumed_helm, p.PINK),
    Hairdo(hair.twin_tails, p.ORANGE),
    Hairdo(hair.bob, p.VIOLET, gear.cat_hood, p.LINEN),
    Hairdo(hair.braid, BROWN_HAIR, gear.feathered_cap, p.TEAL),
    Hairdo(hair.wavy, BLOND, gear.circlet, p.RED),
    Hairdo(hair.buns, p.PINK),
    Hairdo(hair.long_hair, BLACK_HAIR),
    Hairdo(hair.bob, GINGER, gear.goggles, p.LEAF),
    Hairdo(hair.wavy, GINGER, gear.wizard_hat, p.NIGHT),
    Hairdo(hair.ponytail, SILVER),
    Hairdo(hair.braid, GINGER, gear.horned_helm, p.STEEL),
    Hairdo(hair.twin_tails, BLOND, gear.tiara, p.PINK),
    Hairdo(hair.long_hair, BROWN_HAIR, gear.beret, p.RED),
    Hairdo(hair.bob, p.NAVY, gear.ribbon, p.GOLD),
    Hairdo(hair.wavy, p.PURPLE),
    Hairdo(hair.braid, SILVER, gear.fur_hat, p.SKY),
    Hairdo(hair.ponytail, BLOND, gear.circlet, p.LEAF),
    Hairdo(hair.long_hair, p.PINK, gear.mitre, p.RED),
    Hairdo(hair.twin_tails, BROWN_HAIR, gear.straw_hat, p.PINK),
    Hairdo(hair.buns, GINGER, gear.blossom, p.SNOW),
    Hairdo(hair.wavy, BLACK_HAIR, gear.bandana, p.WINE),
    Hairdo(hair.long_hair, p.WINE, gear.visored_helm, p.SNOW),
    Hairdo(hair.bob, p.TEAL),
    Hairdo(hair.braid, p.VIOLET, gear.blossom, p.SKY),
    Hairdo(hair.long_hair, BLACK_HAIR, gear.hood, p.PURPLE),
    Hairdo(hair.twin_tails, p.NAVY, gear.ribbon, p.SNOW),
]

THIEF = [
    Hairdo(hair.widows_peak, BLACK_HAIR, gear.bat_wings, p.WINE),
    Hairdo(hair.shaggy, SILVER, gear.little_horns, p.RED),
    Hairdo(hair.widows_peak, SILVER, gear.bat_wings, p.NIGHT),
    Hairdo(hair.long_hair, p.WINE, gear.top_hat, p.NIGHT),
    Hairdo(hair.bob, p.PURPLE, gear.bat_wings, p.NIGHT),
]


def _elven(ornament):
    return lambda accent: gear.ear_leaves(p.LEAF) + ornament(accent)


def _angelic(ornament=None):
    return lambda accent: (ornament(accent) if ornament else "") + gear.halo(p.GOLD)


ELF = [
    Hairdo(hair.long_hair, BLOND, _elven(gear.circlet), p.TEAL),
    Hairdo(hair.shaggy, p.GREEN, _elven(gear.antlers), p.PALE_WOOD),
    Hairdo(hair.braid, SILVER, _elven(gear.garland), p.SKY),
    Hairdo(hair.wavy, p.PINK, _elven(gear.blossom), p.SNOW),
    Hairdo(hair.swept, GINGER, _elven(gear.laurel), p.GOLD),
    Hairdo(hair.bob, p.TEAL, _elven(gear.garland), p.ORANGE),
    Hairdo(hair.long_hair, SILVER, _elven(gear.antlers), p.LINEN),
    Hairdo(hair.ponytail, p.VIOLET, _elven(gear.circlet), p.PINK),
    Hairdo(hair.tousled, BLOND, _elven(gear.laurel), p.GREEN),
]

ANGEL = [
    Hairdo(hair.long_hair, BLOND, _angelic()),
    Hairdo(hair.curly, BLOND, _angelic(gear.laurel), p.SNOW),
    Hairdo(hair.wavy, SILVER, _angelic(gear.circlet), p.SKY),
    Hairdo(hair.bob, p.SKY, _angelic()),
    Hairdo(hair.twin_tails, p.PINK, _angelic()),
    Hairdo(hair.swept, SILVER, _angelic(gear.laurel), p.GOLD),
    Hairdo(hair.braid, GINGER, _angelic(gear.blossom), p.SNOW),
    Hairdo(hair.ponytail, BLOND, _angelic(gear.circlet), p.RED),
    Hairdo(hair.long_hair, BLACK_HAIR, _angelic(gear.garland), p.SKY),
]
