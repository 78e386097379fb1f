"""Hair styles and beards. Each takes the hair's tone and returns markup in figure space."""

from art.knights import faces
from art.knights import pen as p

# Hair is one picture above the face and the body, so what hangs behind them is cut out instead.
TORSO = "M-25-80H27L31-20H-29Z"
CROWN = "M-48-100C-60-150-28-171 4-170 37-169 58-148 51-112"


def behind(markup):
    return p.outside([faces.SHAPE, TORSO], markup)


def _cap(shape, colours):
    sheen = p.line("M-14-155Q2-162 18-157M27-153 32-150", colours.light, 5, 0.9)
    return p.solid(shape, colours, sheen)


def _jagged_fringe(colours):
    return _cap(CROWN + "L41-130 32-120 17-136 7-120-10-135-21-117-30-124-35-94Z", colours)


def _swept_fringe(colours):
    return _cap(CROWN + "Q42-120 37-138Q16-116-14-119L-8-128Q-20-120-30-118L-35-92Z", colours)


def _straight_fringe(colours):
    return _cap(CROWN + "L47-102 42-122H22L18-134 14-122H-8L-12-132-16-122H-27L-30-84Q-44-84-48-100Z", colours)


def _parted_fringe(colours):
    return _cap(CROWN + "L48-98Q40-126 16-143Q0-120-27-116Q-26-96-33-80Q-44-86-48-100Z", colours)


def _tie(x, y, colours=p.RED):
    return p.small(p.oval(x, y, 7), colours)


def tousled(c):
    return p.solid("M-6-166Q-8-184 12-186Q4-178 10-166Z", c, depth=3) + _jagged_fringe(c)


def swept(c):
    return _swept_fringe(c)


def spiky(c):
    spikes = "M-44-96-62-112-52-122-70-142-48-148-54-174-28-166-18-190 2-172 24-188 31-166 56-168 50-148 64-134 51-114"
    return _cap(spikes + "L40-132 29-121 18-137 6-121-9-136-22-118-30-124-35-96Z", c)


def quiff(c):
    shape = "M-47-100C-58-146-36-168-6-170Q26-190 62-170Q66-146 46-134Q10-142-22-132L-30-120-33-96Z"
    return p.solid(shape, c, p.line("M-6-158Q22-176 48-164", c.light, 5) + p.line("M-16-144Q16-158 46-148", c.shade))


def curly(c):
    curls = [(-43, -108, 13), (-46, -130, 17), (-34, -152, 19), (-12, -165, 19), (14, -166, 19), (36, -155, 18)]
    return p.cloud(curls + [(46, -135, 13), (26, -138, 14), (3, -140, 15), (-20, -136, 15)], c)


def topknot(c):
    knot = p.solid(p.oval(-8, -178, 15, 13), c) + p.small(p.box(-20, -172, 24, 8), p.RED)
    return knot + _cap("M-47-100C-58-148-28-168 4-167 36-166 54-148 49-120Q36-142 14-132Q-6-142-26-126L-33-98Z", c)


def mohawk(c):
    stubble = p.inside(faces.SHAPE, p.flat("M-50-104Q-30-104-26-126Q10-142 50-126V-170H-50Z", c.shade, 0.55))
    crest = "M-40-142-60-160-36-163-42-186-17-175-10-196 6-177 26-190 26-168 44-168 22-134Q0-160-40-142Z"
    return stubble + p.solid(crest, c)


def shaggy(c):
    mane = "M-46-136-64-104-55-104-62-76-48-82-42-64-20-76H34L50-74 51-88 60-88 50-130Z"
    return behind(p.solid(mane, c)) + _jagged_fringe(c)


def long_hair(c):
    fall = "M-46-136C-66-104-60-74-66-46Q-50-34-24-46H34Q50-42 58-56C54-80 60-104 50-130Z"
    return behind(p.solid(fall, c, p.line("M-50-96Q-48-70-52-48", c.shade))) + _parted_fringe(c)


def wavy(c):
    waves = [(-50, -116, 15), (-55, -94, 15), (-52, -72, 17), (-46, -52, 15), (-30, -66, 16)]
    return behind(p.cloud(waves + [(48, -104, 12), (48, -84, 13), (40, -68, 13)], c)) + _swept_fringe(c)


def bob(c):
    fall = "M-46-136C-64-110-64-80-48-68Q-30-62-16-70H30Q46-66 54-76Q62-100 50-130Z"
    return behind(p.solid(fall, c)) + _straight_fringe(c)


def ponytail(c):
    tail = "M-38-158C-70-184-92-146-80-112Q-72-90-84-70C-52-76-52-112-48-134Z"
    return p.solid(tail, c, p.line("M-66-146Q-72-124-66-100", c.shade)) + _swept_fringe(c) + _tie(-44, -152)


def twin_tails(c):
    tail = p.solid("M-44-142C-80-146-84-104-74-84Q-70-72-76-58C-46-68-48-104-42-124Z", c)
    return behind(tail + p.placed(p.solid("M44-142C74-146 78-108 70-88Q66-76 70-66C46-74 48-104 42-124Z", c))) + (
        _straight_fringe(c) + _tie(-49, -138, p.GOLD) + _tie(50, -140, p.GOLD)
    )


def buns(c):
    bun = p.solid(p.oval(-38, -164, 18), c, p.line("M-46-164Q-40-176-30-168", c.shade))
    return p.paired(bun, 2) + _straight_fringe(c)


def braid(c):
    plaits = "".join(p.small(p.oval(x, y, r, r + 1), c) for x, y, r in ((-51, -58, 8), (-49, -73, 10), (-45, -90, 11)))
    tuft = p.small("M-51-52Q-64-42-56-32Q-42-38-51-52Z", c)
    return tuft + plaits + _parted_fringe(c)


def widows_peak(c):
    shape = "M-47-98-64-128-53-130-62-160Q-20-178 14-170 56-162 50-114Q44-140 32-142L13-124-6-142Q-28-138-33-98Z"
    return _cap(shape, c)


def full_beard(c):
    shape = "M-38-102Q-28-86-4-88Q13-96 30-88Q42-88 46-100Q50-66 12-50Q-36-60-38-102Z"
    return p.solid(shape, c, width=4, depth=5) + p.line("M7-81Q13-76 19-81")


def long_beard(c):
    shape = "M-36-100Q-24-86-2-88H28Q42-88 46-98Q46-56 10-28Q-2-44-12-48Q-36-68-36-100Z"
    return p.solid(shape, c, p.line("M2-68Q4-54 10-44M22-68Q22-58 18-52", c.shade, 2.5), 4, 5) + moustache(c)


def moustache(c):
    return p.paired(p.inked("M13-91Q2-97-4-88Q-8-85-13-89Q-10-76 2-80Q10-82 13-86Z", c.base, 2.8), 13)


def goatee(c):
    return p.inked("M3-76Q13-73 23-76Q21-62 13-57Q5-62 3-76Z", c.base)
