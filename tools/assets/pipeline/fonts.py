"""The typefaces, taken from the system's font packages."""

from pathlib import Path

from .common import BuildError, Output, digest

FONT_FOLDER = Path("/usr/share/fonts")
FONTS = {
    "Fonts/body.ttf": ("fonts-lato", "truetype/lato/Lato-Bold.ttf"),
    "Fonts/display.ttf": ("fonts-lato", "truetype/lato/Lato-Black.ttf"),
    "Fonts/cjk.ttc": ("fonts-noto-cjk", "opentype/noto/NotoSansCJK-Bold.ttc"),
}


def outputs():
    for path, (package, name) in FONTS.items():
        yield _copy_of(FONT_FOLDER / name, path, package)


def _copy_of(file, path, package):
    if not file.exists():
        raise BuildError(f"{file} is missing: install the package {package}")
    key = digest("font", file, file.stat().st_size)
    return Output(path, package, key, lambda target: target.write_bytes(file.read_bytes()))
