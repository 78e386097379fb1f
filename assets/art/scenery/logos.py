"""Pictures with lettering: the game's and the maker's logos, and the result banners."""

from art.scenery.brush import (
    BLUE, CREAM, DUSK, EMBER, GOLD, LAMP, RED, ROCK, SLATE, STEEL, WHITE, at, box, dark, disc, drawing, fade, glow,
    lettering, mirrored, pale, picture, rays, recoloured, right_of, rod, row, shape, solid, star, stroke,
)
from art.scenery.masonry import crown, quill, sword
from art.scenery.nature import flame

HAN = {"simplified": "Noto Sans CJK SC", "traditional": "Noto Sans CJK TC", "english": "Lato"}
TITLES = {"simplified": "羽笔征途", "english": "Quillmarch", "traditional": "羽筆征途"}
WINS = {"english": "VICTORY", "simplified": "挑战成功", "traditional": "挑戰成功"}
LOSSES = {"english": "DEFEAT", "simplified": "挑战失败", "traditional": "挑戰失敗"}
LEVEL_UPS = {"simplified": "王国升级", "traditional": "王國升級", "english": "LEVEL UP!"}
GILDING = (CREAM, LAMP, "#f09a2e")


def ribbon(half, height, colour):
    top = -height / 2
    tail = shape(f"M{half - 40} {top + 22}h84l-26 {height / 2}l26 {height / 2}h-84Z", dark(colour, 0.3), 5)
    cloth = shape(
        f"M{-half} {top}Q0 {top - 24} {half} {top}v{height}Q0 {-top - 24} {-half} {-top}Z",
        fade(pale(colour, 0.15), dark(colour, 0.12)),
        5,
    )
    return mirrored(tail) + cloth


@drawing
def game_logo(language):
    shield = "M0-170q50 30 112 24q10 200-112 290Q-122 54-112-146q62 6 112-24Z"
    yield at(40, 50, quill(), 0.98, 26) + at(-190, -170, sword(), 0.76, 138)
    yield shape(shield, GOLD, 6) + at(0, -2, solid(shield, BLUE, right_of(0)), 0.86) + at(0, -62, crown(), 0.85)
    yield at(0, 30, ribbon(280, 112, RED)) + at(0, 58, lettering(TITLES[language], 104, fade(*GILDING), HAN[language]))


@drawing
def maker_mark():
    """A lantern in a ring."""
    lantern = (
        rod("M-16-58a16 18 0 0 1 32 0", GOLD, 4)
        + shape("M-30-36h60l-8 84h-44Z", LAMP)
        + at(0, 38, flame(EMBER, CREAM, line=0), 0.6)
    )
    yield disc(0, 0, 108, GOLD, 6) + disc(0, 0, 96, DUSK) + glow(0, 6, 94, LAMP, 0.9) + lantern
    yield shape("M-42-34l24-26h36l24 26Z", GOLD) + box(-32, 46, 64, 14, GOLD, 4)


def result_banner(text, language, colour, crest, letters=GILDING):
    return crest + at(0, 50, ribbon(220, 96, colour)) + at(0, 68, lettering(text, 74, fade(*letters), HAN[language]))


def sprites():
    for language in TITLES:
        yield picture(f"Start/logo_{language}", 680, 400, game_logo(language))
    yield picture("Start/makerMark", 230, 230, maker_mark())
    yield picture(
        "Start/maker_english",
        520,
        400,
        at(0, -70, maker_mark()) + at(0, 140, lettering("Tamberlux", 88, fade(*GILDING))),
    )
    yield picture(
        "Start/maker_chinese",
        520,
        400,
        at(0, -70, maker_mark())
        + at(0, 118, lettering("Tamberlux", 70, fade(*GILDING)))
        + at(0, 180, lettering("游戏出品", 44, CREAM, HAN["simplified"])),
    )
    shine = rays(136, LAMP, 14, 0.9)
    won = shine + mirrored(at(130, -112, sword(), 0.42, -130)) + at(0, 0, crown(), 1.2)
    lost = at(20, -6, recoloured(crown(), SLATE, 0.7) + stroke("M4-76l-12 26l16 16l-8 30"), 1.2, 14)
    raised = shine + row(shape(star(40), GOLD, 5), (-84, -22, 0.8), (84, -22, 0.8), (0, -52, 1.35))
    for index, language in enumerate(WINS):
        yield picture(f"Battle/bossBanner/{index}", 560, 280, result_banner(WINS[language], language, RED, won))
        yield picture(
            f"Battle/bossBanner/{index + 3}",
            560,
            280,
            result_banner(LOSSES[language], language, DUSK, lost, (WHITE, STEEL, ROCK)),
        )
    for index, (language, text) in enumerate(LEVEL_UPS.items()):
        yield picture(f"Kingdom/levelUp/{index}", 560, 280, result_banner(text, language, BLUE, raised))
