"""Sprites: SVG files and generated markup, rendered to PNG and indexed in sprites.json."""

import re
import sys
from xml.etree import ElementTree

from . import store
from .common import SOURCES, BuildError, Output, digest, find_sources, json_bytes, literal, run, source_name

sys.path.insert(0, str(SOURCES))
from art.sprite import Sprite  # noqa: E402

# As many as the engine expects of a sprite that states no density.
PIXELS_PER_UNIT = 1.5
# Screens show these pictures up to about 1.7 times their size (the star of an empty altar and the orb of a summons
# nearly 3 times), so they have more pixels to a unit, which keeps them sharp on a screen 1080 wide. The first prefix
# that fits counts, and a sprite's own density comes before them all.
DENSITIES = [
    ("Knights/shiningStar/", 4),
    ("Icons/summon", 4.5),
    ("Icons/", 2),
    ("Knights/", 2),
    ("Sprites/add", 2),
    ("Store/", 2.5),
    ("Forge/", 2.5),
    ("Sprites/EquipImage/", 2.5),
    ("Sprites/RelicImage/", 2.5),
    ("Sprites/HLSkillIcon_assets/", 2.5),
    ("Portraits/", 2),
    ("Figures/", 2),
]


def outputs(generated):
    layouts = {}
    for file in find_sources("art", "*.svg"):
        sprite = _describe_file(file)
        layouts[sprite.path] = _with_density(sprite.path, sprite.layout())
        yield _rendering(sprite.path, source_name(file), layouts[sprite.path], digest(file.read_bytes()), file)
    for source, result in generated.items():
        for sprite in result["sprites"]:
            layouts[sprite["path"]] = _with_density(sprite["path"], sprite["layout"])
            yield _rendering(sprite["path"], source, layouts[sprite["path"]], sprite["content"])
    yield literal("sprites.json", "assets/art", json_bytes(dict(sorted(layouts.items()))))


def _with_density(path, layout):
    density = next((density for prefix, density in DENSITIES if path.startswith(prefix)), None)
    return {"density": density} | layout if density else layout


def _rendering(path, source, layout, markup_key, file=None):
    """The PNG of an SVG `file`, or else of the markup cached under `markup_key`."""
    density = layout.get("density", PIXELS_PER_UNIT)
    width, height = (max(1, round(side * density)) for side in layout["size"])

    def render(target):
        markup = (file or store.location(markup_key)).read_bytes()
        run(["rsvg-convert", "-w", width, "-h", height, "-o", target], f"{source}: {path}", markup)

    size = "{:g}x{:g}".format(*layout["size"])
    return Output(f"{path}.png", source, digest("png", markup_key, width, height), render, size)


def _describe_file(file):
    """The size, pivot and border that an SVG file's root element states."""
    try:
        root = ElementTree.parse(file).getroot()
        left, top, width, height = _numbers(root.get("viewBox") or f"0 0 {root.get('width')} {root.get('height')}")
        pivot, border = _numbers(root.get("data-pivot")), _numbers(root.get("data-border"))
        path = file.relative_to(SOURCES / "art").with_suffix("").as_posix()
        return Sprite(path, width, height, "", pivot, border, (left, top))
    except (ElementTree.ParseError, ValueError) as error:
        raise BuildError(f"{source_name(file)}: {error}") from None


def _numbers(text):
    return tuple(float(word) for word in re.split(r"[\s,]+", text.strip())) if text else None
