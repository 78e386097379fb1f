"""Relics: a figure on a plaque whose colour tells the bonus and whose rim tells the rarity."""

from art import draw
from art.items.cell import glints, item
from art.knights import pen as p

# HP, strength, MP, magic damage and gold.
GROUNDS = (p.tone("#2f7a4f"), p.WINE, p.NAVY, p.tone("#59389c"), p.tone("#7a4d2a"))

# By rarity: (metal, outline of the plaque).
RIMS = (
    (p.WOOD, p.oval(0, 0, 42)),
    (p.BRONZE, p.box(-40, -40, 80, 80, 20)),
    (p.STEEL, p.star(0, 0, 45, 4, 0.99)),
    (p.GOLD, p.star(0, 0, 45, 8, 0.86)),
    (p.ICE, p.star(0, 0, 46, 14, 0.84)),
)

# In store order, five to a rank.
FIGURES = (
    (("shiny-apple", p.RED), ("wood-axe", p.STEEL), ("candle-holder", p.STRAW),
     ("pointy-hat", p.SKY), ("clover", p.LEAF)),
    (("honeypot", p.FLAME), ("hunting-horn", p.STRAW), ("spiral-shell", p.PINK),
     ("quill-ink", p.SNOW), ("horseshoe", p.STEEL)),
    (("acorn", p.BRONZE), ("gauntlet", p.STEEL), ("old-lantern", p.ICE),
     ("cauldron", p.LEAF), ("shiny-purse", p.GOLD)),
    (("turtle-shell", p.STRAW), ("boar-tusks", p.LINEN), ("harp", p.GOLD),
     ("crystal-ball", p.ICE), ("treasure-map", p.STRAW)),
    (("heart-organ", p.PINK), ("knight-banner", p.GOLD), ("lotus", p.PINK),
     ("spell-book", p.ORANGE), ("scales", p.GOLD)),
    (("jeweled-chalice", p.GOLD), ("horned-helm", p.STEEL), ("hourglass", p.STRAW),
     ("bottled-bolt", p.ICE), ("key", p.GOLD)),
    (("unicorn", p.SNOW), ("warhammer", p.STEEL), ("owl", p.PALE_WOOD),
     ("magic-lamp", p.GOLD), ("goose", p.GOLD)),
    (("cosmic-egg", p.FLAME), ("trident", p.ICE), ("spyglass", p.GOLD),
     ("bolt-eye", p.SKY), ("cornucopia", p.ORANGE)),
    (("ankh", p.GOLD), ("dinosaur-bones", p.LINEN), ("moon", p.STRAW),
     ("comet-spark", p.ICE), ("open-treasure-chest", p.GOLD)),
    (("seedling", p.LEAF), ("relic-blade", p.GOLD), ("water-fountain", p.ICE),
     ("heraldic-sun", p.FLAME), ("jewel-crown", p.GOLD)),
)  # fmt: skip


def relic(rank, ground, figure, colours):
    metal, plaque = RIMS[rank // 2]
    field = p.inked(p.oval(0, 0, 33), ground.base, 3) + p.glow(0, 0, 32, ground.light)
    emblem = draw.silhouette(figure, 0, 0, 62, (colours.light, colours.base), 3)
    return p.solid(plaque, metal, width=4, depth=4) + field + emblem + (glints() if rank % 2 else "")


def sprites():
    for rank, figures in enumerate(FIGURES):
        for kind, (ground, figure) in enumerate(zip(GROUNDS, figures, strict=True)):
            yield item(f"Sprites/RelicImage/relic_{rank * len(GROUNDS) + kind}", relic(rank, ground, *figure))
