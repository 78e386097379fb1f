"""The knights' skeleton and animations, and the pictures that belong to the rig and not to a look."""

from art.knights import outfits, parts, special_knights
from art.knights import pen as p

FOLDER = parts.ROOT + "Knight/"
# The model shows special knights at 0.8 of the usual scale; this brings them back to about the size of the rest.
SPECIAL_KNIGHT_SCALE = 1.2


def _tombstone():
    carving = p.line("M0-62V-28M-12-51H12", p.IRON.shade, 6) + p.line("M14-72Q24-66 26-56", p.WHITE, 4, 0.6)
    stone = p.solid("M-32-4V-50C-32-92 32-92 32-50V-4Z", p.tone("#bcc3d2"), carving, 5)
    return (
        stone
        + p.solid(p.box(-42, -14, 84, 14, 5), p.IRON, depth=4)
        + p.leaf(-34, -6, -30, scale=0.7)
        + p.flower(32, -12, p.PINK)
    )


def _spirit():
    eyes = p.line("M-9-5Q-6-1-3-5M5-5Q8-1 11-5", width=2.5)
    ghost = p.solid("M-18-4C-18-30 20-30 20-4Q20 18-2 22Q-14 24-22 30Q-14 16-18-4Z", p.SNOW, eyes, 3.5, 4)
    return ghost + p.cord(p.oval(1, -34, 12, 3.5), p.GOLD.base, 1.5)


def _puff():
    return p.cloud([(x, y, 26) for x, y in p.ring_of(0, 0, 36, 7)] + [(0, 0, 36)], p.SILVER)


def sprites():
    yield parts.framed(FOLDER + "glove", parts.GLOVE_FRAME, outfits.glove())
    yield parts.framed(FOLDER + "boot", parts.BOOT_FRAME, outfits.boot())
    yield parts.framed(FOLDER + "tombstone", (-50, -88, 100, 92), _tombstone())
    yield parts.framed(FOLDER + "spirit", (-28, -44, 56, 80), _spirit())
    yield parts.framed(FOLDER + "puff", (-68, -68, 136, 136), _puff())


def _bone(name, parent, x=0, y=0, **rest):
    return {
        "name": name,
        "parent": parent,
        "at": [x, y],
        **{key: value for key, value in rest.items() if value is not None},
    }


def _skeleton(art=None, scale=1):
    """`art` is the folder of a knight with pictures of its own; without it the slots are left for the model to fill."""

    def own(name):
        return art and art + name

    glove, boot = (art or FOLDER) + "glove", (art or FOLDER) + "boot"
    return [
        _bone("stand", "root", scale=[scale, scale]),
        _bone("aura", "stand", sprite=own("aura")),
        _bone("figure", "stand"),
        _bone("cape", "figure", -10, 72, sprite=own("cape")),
        _bone("leftFoot", "figure", -14, 0, sprite=boot),
        _bone("rightFoot", "figure", 14, 0, sprite=boot),
        _bone("torso", "figure", 0, 20),
        _bone("body", "torso", 0, -20, sprite=own("body")),
        _bone("neck", "torso", 0, 52),
        _bone("head", "neck", 0, 40, sprite=own("head")),
        _bone("rightArm", "torso", 48, 25),
        _bone("rightEquip", "rightArm", rotation=-17, sprite=own("rightEquip")),
        _bone("rightHand", "rightArm", sprite=glove),
        _bone("leftArm", "torso", -30, 22),
        _bone("leftHand", "leftArm", sprite=glove),
        _bone("leftEquip", "leftArm", 2, 0, scale=[0.9, 0.9], sprite=own("leftEquip")),
        _bone("tombstone", "stand", alpha=0, sprite=FOLDER + "tombstone"),
        _bone("spirit", "stand", 26, 90, alpha=0, sprite=FOLDER + "spirit"),
        _bone("puff", "stand", 0, 80, alpha=0, sprite=FOLDER + "puff"),
    ]


def _animation(times, poses):
    """`poses` maps "bone.property" to its value at each of the times."""
    tracks = []
    for target, values in poses.items():
        bone, attribute = target.split(".")
        tracks.append(
            {"bone": bone, "property": attribute, "keys": [list(key) for key in zip(times, values, strict=True)]}
        )
    return {"duration": times[-1], "tracks": tracks}


ANIMATIONS = {
    "idle": _animation((0, 0.7, 1.4), {
        "torso.y": (0, -2.5, 0),
        "torso.scaleX": (1, 1.02, 1),
        "neck.y": (0, -2, 0),
        "neck.rotation": (0, -2, 0),
        "rightArm.rotation": (0, -6, 0),
        "leftArm.y": (0, -2, 0),
        "cape.rotation": (0, -5, 0),
        "aura.alpha": (1, 0.55, 1),
    }),
    "walk": _animation((0, 0.14, 0.28, 0.42, 0.56), {
        "torso.y": (0, 6, 0, 6, 0),
        "torso.rotation": (-4, -2, -4, -6, -4),
        "neck.rotation": (3, 0, 3, 5, 3),
        "leftFoot.x": (-8, 6, 20, 6, -8),
        "leftFoot.y": (2, 9, 0, 0, 2),
        "leftFoot.rotation": (-22, 0, 18, 0, -22),
        "rightFoot.x": (8, -6, -20, -6, 8),
        "rightFoot.y": (0, 0, 2, 9, 0),
        "rightFoot.rotation": (18, 0, -22, 0, 18),
        "rightArm.rotation": (-10, -2, 6, -2, -10),
        "leftArm.x": (6, 0, -6, 0, 6),
        "cape.rotation": (-6, -13, -6, -13, -6),
    }),
    "jump": _animation((0, 0.1, 0.28, 0.44, 0.6), {
        "figure.y": (0, 0, 48, 0, 0),
        "figure.scaleX": (1, 1.1, 0.94, 1.1, 1),
        "figure.scaleY": (1, 0.86, 1.08, 0.88, 1),
        "rightArm.y": (0, -4, 20, -4, 0),
        "leftArm.x": (0, 0, -12, 0, 0),
        "leftArm.y": (0, -4, 14, -4, 0),
        "leftFoot.rotation": (0, 0, -28, 0, 0),
        "rightFoot.rotation": (0, 0, -18, 0, 0),
        "cape.rotation": (0, 4, -16, -6, 0),
    }),
    "attack01": _animation((0, 0.1, 0.18, 0.26, 0.38), {
        "figure.x": (0, -10, 24, 22, 0),
        "torso.rotation": (0, 10, -14, -12, 0),
        "neck.rotation": (0, 5, -3, -2, 0),
        "rightArm.x": (0, 2, 12, 8, 0),
        "rightArm.y": (0, 28, 8, 2, 0),
        "rightArm.rotation": (0, 34, -62, -70, 0),
        "leftArm.x": (0, 6, -10, -8, 0),
        "leftFoot.x": (0, 0, -10, -10, 0),
        "leftFoot.rotation": (0, 0, -26, -22, 0),
        "rightFoot.x": (0, 0, 8, 8, 0),
        "cape.rotation": (0, 6, -20, -14, 0),
    }),
    "cast": _animation((0, 0.1, 0.24, 0.38, 0.5), {
        "figure.y": (0, 0, 14, 16, 0),
        "figure.scaleY": (1, 0.92, 1.05, 1.03, 1),
        "neck.rotation": (0, -5, 8, 8, 0),
        "rightArm.x": (0, -4, 12, 12, 0),
        "rightArm.y": (0, -4, 32, 35, 0),
        "rightArm.rotation": (0, -14, 10, 4, 0),
        "leftArm.x": (0, 4, -14, -14, 0),
        "leftArm.y": (0, 0, 12, 14, 0),
        "cape.rotation": (0, 2, -16, -20, 0),
    }),
    # Played at half speed.
    "hurt": _animation((0, 0.04, 0.11, 0.2), {
        "figure.x": (0, -18, -12, 0),
        "figure.rotation": (0, 9, 4, 0),
        "figure.scaleY": (1, 0.92, 1.02, 1),
        "neck.rotation": (0, 12, -5, 0),
        "rightArm.y": (0, 12, 4, 0),
        "rightArm.rotation": (0, -26, -10, 0),
        "rightFoot.rotation": (0, 26, 10, 0),
    }),
    "die": _animation((0, 0.06, 0.22, 0.34, 0.5), {
        "figure.alpha": (0, 0, 0, 0, 0),
        "aura.alpha": (0, 0, 0, 0, 0),
        "puff.alpha": (1, 1, 0.8, 0, 0),
        "puff.scaleX": (0.9, 1.2, 1.35, 1.45, 1.45),
        "puff.scaleY": (1.1, 1.3, 1.35, 1.45, 1.45),
        "tombstone.alpha": (0, 1, 1, 1, 1),
        "tombstone.y": (60, 60, 0, 6, 0),
        "tombstone.scaleY": (1, 1.1, 0.82, 1.05, 1),
        "spirit.alpha": (0, 0, 0, 0.6, 0.85),
        "spirit.y": (-20, -20, -20, 8, 26),
    }),
}  # fmt: skip


def documents():
    yield "Rigs/knight.json", {"bones": _skeleton(), "animations": ANIMATIONS}
    for number in range(1, len(special_knights.KNIGHTS) + 1):
        bones = _skeleton(special_knights.folder(number), SPECIAL_KNIGHT_SCALE)
        yield f"Rigs/rareKnight{number}.json", {"bones": bones, "animations": ANIMATIONS}
