"""Faces. Any face may meet any hair, so none of them says male or female; beards belong to the hair."""

from typing import NamedTuple

from art.knights import pen as p

CENTRE = (0, -112)
SHAPE = "M-44-112C-44-146-22-160 2-160 28-160 47-144 47-112 47-84 28-70 2-70-24-70-44-84-44-112Z"
EYES_X = (-4, 28)
EYES_Y = -104

FAIR = p.tone("#ffd9b3", "#f0b994")
ROSY = p.tone("#ffe3d2", "#f3bfae")
TAN = p.tone("#e9b184", "#d2926c")
BROWN = p.tone("#c78a5b", "#a96d49")
DEEP = p.tone("#a06a48", "#84513a")
BLUSH = "#f0786b"
MOUTH = "#8c2f3f"


def round_eye(iris, _side):
    return (
        p.flat(p.oval(0, 0, 7, 10), p.INK)
        + p.flat(p.oval(0, 4, 4.6, 4.8), iris.base)
        + p.flat(p.oval(2, -4, 2.8), p.WHITE)
    )


def bright_eye(iris, side):
    return p.placed(round_eye(iris, side) + p.flat(p.oval(-2.5, 5, 1.4), p.WHITE), scale=1.14)


def fierce_eye(iris, side):
    below_brow = f"M-12 {-6 + 4 * side}L12 {-6 - 4 * side}V14H-12Z"
    return p.inside(below_brow, round_eye(iris, side)) + p.line(f"M-9 {-7 + 3 * side}L9 {-7 - 3 * side}", width=4)


def calm_eye(iris, side):
    return p.inside("M-12-5H12V14H-12Z", round_eye(iris, side)) + p.line("M-9-5H9", width=3.5)


def happy_eye(_iris, _side):
    return p.line("M-7 3Q0-9 7 3", width=4)


def winking_eye(iris, side):
    return p.line("M6-5-5 1 6 5", width=3.8) if side > 0 else round_eye(iris, side)


def keen_eye(iris, side):
    white = p.inked(f"M-9 {-5 + side}Q0-10 9 {-5 - side}Q9 9 0 9T-9 {-5 + side}Z", p.WHITE, 2.8)
    pupil = p.flat(p.oval(2, 0, 5.2, 7), iris.shade) + p.flat(p.oval(2, 0, 2.8, 4.2), p.INK)
    return white + pupil + p.flat(p.oval(4, -3, 1.8), p.WHITE)


SMILE = p.line("M7-86Q13-80 19-86")
FIRM = p.line("M8-84H18")
SMIRK = p.line("M7-84Q15-81 20-88")
POUT = p.line("M8-82Q13-87 18-82")
CAT = p.line("M5-86Q9-80 13-85Q17-80 21-86", width=2.6)
LAUGH = p.inked("M6-88H20Q19-77 13-77T6-88Z", MOUTH, 2.6) + p.flat(p.oval(13, -80.5, 3.6, 2.2), BLUSH)
GRIN = p.inked("M4-88H22Q20-79 13-79T4-88Z", p.WHITE, 2.6)
FANG = p.inked("M15-84 17.5-78 20-86Z", p.WHITE, 1.6) + SMILE
GASP = p.inked(p.oval(13, -83, 3.4, 4), MOUTH, 2.4)

FRECKLES = "".join(
    p.flat(p.oval(x, y, 1.4), "#a85a3a") for x, y in ((-20, -92), (-14, -89), (-11, -93), (35, -90), (39, -93))
)
SCAR = p.line("M-24-100-15-84M-24-92-17-96M-21-86-14-90", "#a8443f", 2.2)
PLASTER = p.placed(p.inked(p.box(-9, -4, 18, 8), p.LINEN.base, 2), -18, -89, -18)
GLASSES = p.line(p.oval(-4, -104, 13) + p.oval(28, -104, 13) + "M9-106H15M-17-106-40-111", "#7a4a2a", 2.8)
EYE_PATCH = p.line("M-42-96 30-136", width=3.5) + p.inked(p.oval(-5, -105, 11), p.NIGHT.base)
WAR_PAINT = p.line("M-26-94H-13M-24-87H-13M34-91H42", p.BLUE.base, 3.6)
WHISKERS = p.line("M-27-96-16-93M-26-87-16-88M35-91 43-93", p.RED.base, 2.6)
MOLE = p.flat(p.oval(30, -87, 1.8), p.INK)


class Face(NamedTuple):
    skin: p.Tone
    eye: object
    iris: p.Tone
    mouth: str
    mark: str = ""

    def draw(self):
        cheeks = p.flat(p.oval(-16, -90, 8, 4.5) + p.oval(37, -90, 5, 4), BLUSH, 0.45)
        eyes = "".join(p.placed(self.eye(self.iris, side), x, EYES_Y) for x, side in zip(EYES_X, (-1, 1)))
        return p.solid(SHAPE, self.skin, cheeks + eyes + self.mouth + self.mark, width=5)


FACES = [
    Face(FAIR, round_eye, p.BLUE, SMILE),
    Face(TAN, fierce_eye, p.GREEN, FIRM),
    Face(ROSY, bright_eye, p.VIOLET, LAUGH),
    Face(BROWN, round_eye, p.GOLD, GRIN),
    Face(FAIR, bright_eye, p.TEAL, SMILE),
    Face(DEEP, keen_eye, p.BRONZE, SMILE),
    Face(FAIR, calm_eye, p.RED, SMIRK),
    Face(ROSY, happy_eye, p.BLUE, LAUGH),
    Face(TAN, round_eye, p.WOOD, SMILE, FRECKLES),
    Face(FAIR, fierce_eye, p.SKY, POUT, SCAR),
    Face(BROWN, winking_eye, p.LEAF, GRIN),
    Face(ROSY, round_eye, p.BLUE, SMILE, GLASSES),
    Face(TAN, keen_eye, p.TEAL, SMIRK),
    Face(FAIR, bright_eye, p.PINK, CAT),
    Face(DEEP, bright_eye, p.GOLD, LAUGH),
    Face(FAIR, fierce_eye, p.ORANGE, GRIN, PLASTER),
    Face(ROSY, calm_eye, p.SKY, FIRM),
    Face(TAN, fierce_eye, p.GOLD, SMIRK, EYE_PATCH),
    Face(FAIR, keen_eye, p.GREEN, SMILE, FRECKLES),
    Face(BROWN, fierce_eye, p.ICE, FIRM, WAR_PAINT),
    Face(ROSY, winking_eye, p.VIOLET, FANG),
    Face(FAIR, round_eye, p.WOOD, GASP),
    Face(TAN, happy_eye, p.BLUE, SMILE),
    Face(DEEP, fierce_eye, p.ORANGE, GRIN),
    Face(FAIR, calm_eye, p.VIOLET, SMILE, MOLE),
    Face(ROSY, keen_eye, p.RED, FANG),
    Face(TAN, bright_eye, p.SKY, LAUGH, PLASTER),
    Face(FAIR, round_eye, p.GOLD, CAT, WHISKERS),
    Face(BROWN, calm_eye, p.TEAL, SMILE, GLASSES),
    Face(ROSY, fierce_eye, p.BLUE, SMILE),
    Face(FAIR, winking_eye, p.GREEN, LAUGH, FRECKLES),
    Face(TAN, calm_eye, p.BRONZE, POUT, SCAR),
    Face(DEEP, round_eye, p.LEAF, SMILE),
    Face(ROSY, bright_eye, p.LEAF, GASP),
    Face(FAIR, keen_eye, p.BLUE, FIRM, WAR_PAINT),
    Face(BROWN, bright_eye, p.VIOLET, SMILE, MOLE),
    Face(FAIR, fierce_eye, p.RED, LAUGH),
]
