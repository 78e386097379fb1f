"""The five special knights. They are not dressed from parts: each is a drawing of its own."""

from typing import NamedTuple

from art.knights import faces, hair, outfits, parts, weapons
from art.knights import headgear as gear
from art.knights import pen as p

BACK_FRAME = (-124, -170, 236, 172)
CAPE_JOINT = (-10, -72)
WEAPON_FRAME = (-56, -140, 126, 216)


class SpecialKnight(NamedTuple):
    head: str
    body: str
    back: str
    weapon: str
    off_hand: str
    gloves: p.Tone
    boots: p.Tone
    aura: p.Tone


def _great_cape(colours, trim):
    hem = "M-92-22Q-76-4-60-14Q-42-2-24-14"
    folds = p.line("M-36-62Q-56-42-60-16", colours.shade) + p.line(hem, trim.base, 12)
    return p.solid("M-14-82Q-66-74-92-22Q-76-4-60-14Q-42-2-24-14H20Z", colours, folds, depth=6)


def _dragon_soldier():
    face = faces.Face(faces.TAN, faces.fierce_eye, p.FLAME, faces.GRIN, faces.SCAR).draw()
    crest = p.solid("M-44-146-70-160-42-168-52-194-20-180-12-210 8-180 28-196 30-164Z", p.RED)
    snout = p.solid("M-26-140Q0-166 40-156L70-134 56-122 46-130 36-120 24-130 12-121 0-130-24-122Z", p.GOLD, depth=4)
    eye = p.inked("M14-150 34-144 20-139Z", p.RED.base, 2.5)
    helm = crest + p.paired(gear.horn(p.GOLD), 0) + p.solid(gear.HELM, p.DARK_IRON) + snout + eye
    spikes = p.small("M-40-64-60-82-32-76Z", p.GOLD)
    body = spikes + outfits.plate(p.DARK_IRON, p.GOLD) + p.gem(7, -56, 6.5, p.RED)
    return SpecialKnight(
        face + helm, body, outfits.bat_cape(p.RED) + _great_cape(p.WINE, p.GOLD), p.placed(weapons.sword(9), turn=8, scale=1.25),
        p.placed(weapons.shield(9), scale=1.1), p.DARK_IRON, p.DARK_IRON, p.FLAME,
    )  # fmt: skip


def _fox_thief():
    face = faces.Face(faces.ROSY, faces.keen_eye, p.GOLD, faces.FANG, faces.WHISKERS).draw()
    ear = p.solid("M-44-148Q-58-184-46-206Q-20-194-8-166Z", p.SILVER, p.flat("M-37-160-41-190-21-168Z", p.PINK.base))
    markings = p.line("M-13-3-5 1M13-3 5 1M0-14V-7", p.RED.base, 3) + p.flat(p.oval(0, 14, 2.5), p.INK)
    mask = p.small("M-18-24-7-15H7L18-24Q24 4 0 19Q-24 4-18-24Z", p.SNOW, markings)
    head = face + p.paired(ear, 3) + hair.shaggy(p.SILVER) + p.placed(mask, -38, -138, -24)
    scarf = p.small("M-28-78Q2-66 32-78L34-64Q2-52-30-64Z", p.RED)
    tip = p.flat("M-120-120H-60L-76-92-86-98-90-82-100-90-120-70Z", p.VIOLET.base)
    tail = p.solid("M-22-30C-70-6-116-46-100-118C-84-92-52-96-46-62Q-40-46-22-48Z", p.SILVER, tip)
    scarf_end = p.small("M-24-74Q-56-84-84-58L-70-56-76-42Q-50-66-24-62Z", p.RED)
    return SpecialKnight(
        head, outfits.wrap(p.NIGHT, p.VIOLET) + scarf, tail + scarf_end, p.placed(weapons.knife(8), turn=20),
        p.placed(weapons.knife(8), turn=-125, scale=0.62), p.NIGHT, p.NIGHT, p.VIOLET,
    )  # fmt: skip


def _sun_paladin():
    face = faces.Face(faces.FAIR, faces.fierce_eye, p.SKY, faces.SMILE).draw()
    diadem = p.small("M-50-128-40-156-20-146-8-172 4-154 13-186 24-154 38-168 52-130Q10-146-50-128Z", p.GOLD)
    wings = p.wing(46, -138, p.SNOW, 0.7, 112) + p.wing(-42, -126, p.SNOW, 0.85, 24)
    head = face + hair.wavy(p.BLOND) + wings + diadem + p.gem(13, -150, 7, p.BLUE)
    sun = p.glow(0, -104, 66, p.GOLD.light) + p.placed(p.wing(0, 0, p.BLOND, 1.6, 6), -20, -56)
    body = outfits.plate(p.SNOW, p.GOLD) + p.inked(p.star(7, -56, 10, 8, 0.55), p.GOLD.base, 2)
    hammer = p.glow(0, -80, 48, p.GOLD.light) + p.placed(weapons.hammer(10), scale=1.25)
    return SpecialKnight(
        head,
        body,
        sun + _great_cape(p.BLUE, p.GOLD),
        hammer,
        p.placed(weapons.shield(10), scale=1.1),
        p.GOLD,
        p.GOLD,
        p.GOLD,
    )


def _moon_archer():
    face = faces.Face(faces.BROWN, faces.keen_eye, p.ICE, faces.SMIRK, faces.WAR_PAINT).draw()
    moon = p.placed(p.small("M4-13A13 13 0 1 0 13 3A9.5 9.5 0 1 1 4-13Z", p.BLOND), 12, -154)
    hooded = p.inside("M-100-134H100V0H-100Z", hair.braid(p.SILVER)) + gear.cat_hood(p.TEAL)
    head = face + p.placed(gear.antlers(p.ICE), 0, 14, scale=1.14) + hooded + moon
    arrows = "".join(p.cord(f"M{x} 0V-46", p.PALE_WOOD.base, 1) + p.leaf(x, -36, x, p.ICE, 0.8) for x in (-8, 0, 8))
    quiver = p.placed(arrows + p.small(p.box(-13, -22, 26, 50, 7), p.LEATHER), -50, -62, -38)
    return SpecialKnight(
        head, outfits.furs(p.NAVY, p.SNOW), _great_cape(p.TEAL, p.SNOW) + quiver, p.placed(weapons.bow(7), 2, -4, scale=1.05),
        "", p.LEATHER, p.NAVY, p.ICE,
    )  # fmt: skip


def _star_mage():
    face = faces.Face(faces.ROSY, faces.bright_eye, p.PINK, faces.SMIRK, faces.MOLE).draw()
    stars = "".join(p.sparkle(x, y, r, p.BLOND.base) for x, y, r in ((-6, -186, 9), (18, -172, 5), (-22, -206, 5)))
    band = p.line("M-42-152Q2-164 46-152", p.PINK.base, 11)
    cone = p.solid("M-40-142C-32-180-26-208-70-192C-30-252 30-212 44-142Q2-132-40-142Z", p.NAVY, stars + band)
    brim = "M-92-122Q-10-182 92-138Q20-112-92-122Z"
    hat = p.solid(brim, p.NAVY, p.line(brim, p.GOLD.base, 11), depth=4) + cone + p.small(p.star(-72, -180, 13), p.BLOND)
    head = face + p.inside("M-100-134H100V0H-100Z", hair.long_hair(p.PINK)) + hat
    planets = p.gem(-92, -84, 10, p.TEAL) + p.gem(-104, -48, 6, p.FLAME) + p.sparkle(-76, -110, 8)
    body = outfits.robe(p.NAVY, p.GOLD) + p.sparkle(22, -32, 6, p.BLOND.base) + p.sparkle(-12, -28, 5, p.BLOND.base)
    return SpecialKnight(
        head, body, _great_cape(p.PURPLE, p.GOLD) + planets, p.placed(weapons.staff(10), 4, 0, 6, 1.2),
        p.placed(weapons.orb(8), -4, -14, scale=0.7), p.SNOW, p.PURPLE, p.PINK,
    )  # fmt: skip


KNIGHTS = [_dragon_soldier, _fox_thief, _sun_paladin, _moon_archer, _star_mage]


def folder(number):
    return f"{parts.ROOT}RareKnight{number}/"


def _aura(colours):
    return p.glow(0, 0, 78, colours.light, 22) + p.line(p.oval(0, 0, 58, 13), colours.base, 3, 0.9)


def sprites():
    for number, draw in enumerate(KNIGHTS, 1):
        knight, at = draw(), folder(number)
        yield parts.framed(at + "head", parts.HEAD_FRAME, knight.head, faces.CENTRE)
        yield parts.framed(at + "body", parts.BODY_FRAME, knight.body)
        yield parts.framed(at + "cape", BACK_FRAME, knight.back, CAPE_JOINT)
        yield parts.framed(at + "rightEquip", WEAPON_FRAME, knight.weapon)
        yield parts.framed(at + "leftEquip", (-60, -54, 120, 108), knight.off_hand)
        yield parts.framed(at + "glove", parts.GLOVE_FRAME, outfits.glove(knight.gloves))
        yield parts.framed(at + "boot", parts.BOOT_FRAME, outfits.boot(knight.boots))
        yield parts.framed(at + "aura", (-80, -24, 160, 48), _aura(knight.aura))
