"""The game's colours. A `Tone` is a flat colour with its highlight and its one shade."""

from typing import NamedTuple


class Tone(NamedTuple):
    light: str
    base: str
    dark: str


OUTLINE = "#2a1a2f"
SHADOW = "#140a1c"
WHITE = "#ffffff"
CREAM = "#fff8e6"
BLUSH = "#f0786b"
ALERT = "#ff4d4d"

GOLD = Tone("#ffe98a", "#f5b93e", "#b56e1c")
YELLOW = Tone("#fff3b8", "#ffd23e", "#f0a52e")
ORANGE = Tone("#ffd76a", "#ff9a2e", "#e0761f")
RED = Tone("#f57d6b", "#d9483b", "#9c2c2c")
PINK = Tone("#ffc4d6", "#f5799f", "#b8406e")
PURPLE = Tone("#c391ff", "#8f63e0", "#59389c")
BLUE = Tone("#6fb7f5", "#3f7fd1", "#2c5ca3")
CYAN = Tone("#c9f6ff", "#5fd8f5", "#2e9fd1")
TEAL = Tone("#b5f5e4", "#5fd8c0", "#2fa596")
GREEN = Tone("#8fdc5a", "#4fa83a", "#357a2c")
GRASS = Tone("#9bd465", "#74b96a", "#4a9145")
PINE = Tone("#4c9b57", "#3f8f4f", "#357344")
SKY = Tone("#bfe8fb", "#58aef0", "#3f7fd1")
GREY = Tone("#b9b0b8", "#8d8390", "#5a5062")
STEEL = Tone("#e8f1f7", "#cfdbe6", "#8fa5bd")
COPPER = Tone("#f09a55", "#c8622d", "#8f3f22")
WOOD = Tone("#b9773f", "#8a5a3b", "#6e4740")
DARK_WOOD = Tone("#6e4740", "#5b3a3a", "#3f2833")
STONE = Tone("#e9dcc6", "#c2ae97", "#8f7c6c")
PARCHMENT = Tone("#fff3d6", "#f0d9a8", "#d9b97f")
DUNGEON = Tone("#6a5c94", "#463a6b", "#2b2347")

# From the commonest to the rarest.
RARITIES = (GREY, GREEN, BLUE, PURPLE, ORANGE)


def mix(colour, other, amount=0.5):
    """The colour `amount` of the way from `colour` to `other`, both written #rrggbb."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(start + (end - start) * amount) for start, end in pairs).hex()


def darken(colour, amount=0.3):
    return mix(colour, OUTLINE, amount)
