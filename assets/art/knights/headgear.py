"""Helmets, hats and ornaments. Each takes one tone and returns markup in figure space."""

from art.knights import pen as p

DOME = "M-51-126C-52-158-28-174 2-174S55-158 54-126Z"
HELM = "M-52-94C-60-150-30-174 2-174 34-174 57-154 53-124H-22V-92Q-38-80-52-94Z"
BRIM_LINE = -134


def _shine():
    return p.line("M16-163Q32-159 40-147", p.WHITE, 5, 0.8)


def _band(colours, y=-135, left=-54):
    rivets = "".join(p.flat(p.oval(x, y + 6.5, 1.8), colours.shade) for x in range(left + 12, 52, 17))
    return p.small(p.box(left, y, 57 - left, 13, 5), colours, rivets)


def _feather(x, y, colours, turn=0):
    shape = p.small("M0 0C-14-12-20-34-14-48C4-38 8-16 0 0Z", colours, p.line("M0 0Q-6-20-11-38", colours.shade, 2))
    return p.placed(shape, x, y, turn)


def horn(colours=p.LINEN):
    rings = p.line("M-56-146-50-160M-66-156-56-166", colours.shade, 2.5)
    return p.solid("M-42-138C-72-142-80-172-66-196C-62-174-54-164-36-160Z", colours, rings, 4, 4)


def plumed_helm(c, metal=p.STEEL):
    plume = p.solid("M2-170C0-204-44-212-68-178Q-58-182-52-178Q-60-172-62-160Q-44-172-32-160Z", c)
    return plume + p.solid(HELM, metal, _shine()) + _band(p.GOLD, left=-28) + p.gem(-37, -104, 4, p.GOLD)


def horned_helm(c):
    ridge = p.flat("M2-176H14V-126H2Z", p.BRONZE.base)
    return p.paired(horn(), 2) + p.solid(DOME, c, ridge + _shine()) + _band(p.BRONZE)


def kettle_hat(c):
    brim = p.solid("M-46-142H50L70-122Q2-130-68-118Z", c, depth=4)
    return p.solid("M-44-138C-44-188 48-188 48-138Z", c, _shine()) + brim + p.line("M-42-144H46", p.LEATHER.base, 5)


def winged_helm(c):
    peak = p.small("M-26-136 13-146 54-136V-124L13-118-26-124Z", p.GOLD) + p.gem(13, -132, 5.5, c)
    far_wing = p.wing(44, -146, p.SNOW, 0.7, 112)
    return far_wing + p.solid(HELM, p.STEEL, _shine()) + peak + p.wing(-34, -128, p.SNOW, 0.9, 26)


def visored_helm(c, metal=p.IRON):
    slits = p.line("M6-151V-136M18-152V-135M30-151V-135M42-148V-136", width=3.5)
    visor = p.solid("M-38-132Q-4-166 46-158L64-128Q10-120-38-132Z", metal._replace(base=metal.light), slits, depth=4)
    crest = p.solid("M-34-160-40-184Q0-208 30-188L22-168Z", c, p.line("M-20-168-24-190M0-172V-196", c.shade))
    return crest + p.solid(HELM, metal) + visor + p.gem(-36, -131, 6, p.GOLD)


def _cowl(c, crown):
    opening = "Q58-92 44-78Q52-112 36-130C16-146-18-140-28-116Q-34-92-18-72Q-44-64-54-88Z"
    return p.solid(crown + opening, c, p.line("M-10-162Q20-166 38-150", c.light, 5, 0.8))


def hood(c):
    return _cowl(c, "M-54-88C-64-136-46-160-66-182C-14-184 62-182 57-116")


def cat_hood(c):
    ear = p.solid("M-46-146Q-54-176-44-194Q-22-186-10-168Z", c, p.flat("M-39-158-40-182-22-168Z", p.PINK.light))
    return p.paired(ear, 3) + _cowl(c, "M-54-88C-68-150-36-176 2-176S60-152 57-116")


def veil(c):
    band = p.small("M-32-118Q-24-146 10-146T50-122L44-116Q34-134 10-134T-26-110Z", p.SNOW)
    return _cowl(c, "M-54-88-66-56C-68-150-40-174 2-174S60-152 57-116") + band


def wizard_hat(c):
    band = p.line("M-38-154Q2-166 42-154", p.GOLD.base, 9) + p.flat(p.star(0, -184, 8), p.GOLD.light)
    cone = p.solid("M-38-142C-30-178-18-202-54-206-8-238 28-198 42-142Q2-134-38-142Z", c, band)
    return p.solid("M-72-130Q0-172 76-132 4-112-72-130Z", c, depth=5) + cone


def feathered_cap(c):
    crown = p.solid("M-52-130Q-44-176-4-182Q30-170 56-134Z", c)
    brim = p.solid("M-56-122-58-152Q0-136 70-134Q20-118-56-122Z", c._replace(base=c.light, shade=c.base), depth=4)
    return crown + _feather(-26, -142, p.RED, -16) + brim


def bandana(c):
    dots = "".join(
        p.flat(p.oval(x, y, 3.5), p.WHITE, 0.85) for x, y in ((-26, -146), (-4, -160), (8, -142), (32, -150))
    )
    return _knot(c) + p.solid("M-52-116C-56-156-28-173 2-173S56-156 53-126Q0-138-52-116Z", c, dots)


def _knot(c):
    return p.small("M-50-126Q-66-146-82-134Q-68-120-50-126Q-74-116-72-96Q-54-104-50-126Z", c)


def headband(c):
    return _knot(c) + p.small("M-52-132Q0-152 53-138V-126Q0-140-51-119Z", c)


def turban(c):
    folds = p.line("M-52-134Q-10-142 30-178M-44-160Q-24-162-4-180M16-140Q40-146 50-160", c.shade)
    wrap = p.solid("M-52-114C-76-160-32-186 4-186S74-162 53-122Q30-126 14-134Q-14-120-52-114Z", c, folds)
    return wrap + _feather(15, -150, p.TEAL, 22) + p.small(p.oval(14, -144, 10), p.GOLD) + p.gem(14, -144, 5.5, p.RED)


def tricorn(c):
    edge = "M-72-132Q-46-146-34-172Q6-196 40-172Q50-146 76-136"
    hat = p.solid(edge + "Q40-122 10-130Q-30-118-72-132Z", c, p.line(edge, p.GOLD.base, 14))
    return _feather(-38, -158, p.SNOW, -24) + hat + p.inked(p.star(8, -154, 11), p.GOLD.base, 2.5)


def straw_hat(c):
    weave = p.line("M2-186-44-124M2-186-8-120M2-186 34-122", p.STRAW.shade, 2.5) + p.line(
        "M-36-156Q2-146 40-156", c.base, 7
    )
    return p.solid("M-80-128 2-186 82-130Q2-114-80-128Z", p.STRAW, weave)


def mitre(c):
    emblem = p.line("M6-194V-140M-10-170H22", c.base, 8)
    return p.solid("M-42-132Q-52-182 4-214Q56-182 48-132Z", p.LINEN, emblem) + _band(c, -140, -50)


def fur_hat(c):
    fur = p.cloud([(x, -134 - (50 - abs(x)) * 0.1, 13) for x in range(-46, 50, 15)], p.LINEN, 4)
    return p.solid("M-46-136C-46-192 48-192 48-136Z", c) + p.cloud([(0, -184, 11)], p.LINEN) + fur


def beret(c):
    cap = p.solid("M-46-134C-84-144-50-184 6-182S66-150 48-138Q0-146-46-134Z", c, _shine())
    return _feather(-30, -152, p.SNOW, -40) + cap + p.gem(-28, -150, 6, p.GOLD)


def top_hat(c):
    crown = p.solid("M-32-144-40-202Q2-214 42-202L36-144Z", c, p.line("M-38-156H42", p.RED.base, 13))
    return crown + p.solid("M-62-146Q2-138 66-148Q62-126 2-126T-62-146Z", c, depth=4)


def goggles(c):
    lenses = "".join(p.small(p.oval(x, -148, 14), p.BRONZE) + p.gem(x, -148, 8.5, c) for x in (-2, 29))
    return p.small("M-52-136Q0-160 50-148L52-137Q0-148-52-124Z", p.DARK_LEATHER) + lenses


def circlet(c):
    return p.cord("M-49-132Q-14-146 13-134Q32-144 50-136", p.GOLD.base, 3) + p.small(p.diamond(13, -136, 8, 11), c)


def tiara(c):
    return p.small("M-24-156-28-178-10-168 6-192 20-168 38-176 33-154Q4-164-24-156Z", p.GOLD) + p.gem(5, -171, 5, c)


def crown(c):
    velvet = p.solid("M-34-156C-36-202 42-202 40-156Z", c)
    points = p.solid("M-38-148-48-192-20-172 3-202 26-172 52-192 43-148Q2-158-38-148Z", p.GOLD, depth=5)
    pearls = "".join(p.gem(x, y, 5, p.SNOW) for x, y in ((-48, -194), (3, -204), (52, -194)))
    return velvet + points + pearls + p.gem(3, -169, 7, c) + p.gem(-24, -161, 4, p.SKY) + p.gem(29, -161, 4, p.SKY)


def ribbon(c):
    loops = p.paired(p.small("M0 0Q-14-22-27-14Q-31 2-25 14Q-12 14 0 0Z", c))
    return p.placed(loops + p.small(p.oval(0, 0, 6.5), c), -26, -166, -24)


def garland(c):
    leaves = "".join(
        p.leaf(x, y, turn, scale=0.7) for x, y, turn in ((-40, -140, -110), (-18, -152, -40), (20, -154, 50))
    )
    return leaves + p.flower(-34, -144, c, 6) + p.flower(0, -156, p.SNOW) + p.flower(36, -149, c)


def blossom(c):
    return p.leaf(-36, -142, -100) + p.flower(-34, -144, c, 8)


def laurel(c):
    sprigs = ((-44, -128, -30), (-36, -134, 60), (-26, -140, 5), (-16, -143, 75), (48, -134, 10), (42, -139, -70))
    return "".join(p.leaf(x, y, turn, c, 0.8) for x, y, turn in sprigs)


def antlers(c):
    return p.paired(p.cord("M-24-162Q-46-176-46-208M-38-178-62-186M-44-192-28-206", c.base, 5), 3)


def little_horns(c):
    return p.paired(p.small("M-36-152Q-54-172-42-196Q-36-174-16-164Q-22-152-36-152Z", c), 4)


def bat_wings(c):
    return p.paired(p.small("M-38-152Q-48-186-84-186Q-76-174-80-160Q-68-164-64-148Q-54-154-46-138Z", c), 2)


def halo(c):
    return p.glow(2, -190, 48, c.light, 22) + p.cord(p.oval(2, -190, 29, 8), c.base, 4.5)


def ear_leaves(c):
    """The elves' long ears, sheathed in leaves so that they suit every skin."""
    far = p.small("M48-120Q62-134 78-134Q70-110 48-102Z", c)
    return far + p.small("M-34-118Q-56-136-84-134Q-70-100-36-96Z", c, p.line("M-38-106Q-56-112-72-127", c.shade, 2.5))


COVERING = {
    plumed_helm, horned_helm, kettle_hat, winged_helm, visored_helm, hood, cat_hood, veil, wizard_hat,
    feathered_cap, bandana, turban, tricorn, straw_hat, mitre, fur_hat, beret, top_hat,
}  # fmt: skip
