"""The record that a generator module yields for each picture."""

import hashlib
import re
from dataclasses import dataclass

_definitions = {}


def define(tag, attributes, content):
    """Registers a gradient, clip path or filter and returns its url(). Sprites that use it include it."""
    name = "def" + hashlib.sha1(f"{tag} {attributes} {content}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def _definitions_used(markup):
    used = {}
    for name in dict.fromkeys(re.findall(r"url\(#(\w+)\)", markup)):
        if name in _definitions:
            used |= _definitions_used(_definitions[name]) | {name: _definitions[name]}
    return used


@dataclass
class Sprite:
    """A picture, measured in canvas units with y down as in SVG.

    `origin` is the top-left corner of the view box and `pivot` a point in the same coordinates (by default
    the middle). A `border` of (left, top, right, bottom) makes a nine-slice. A `density` gives the pixels to a
    unit, for a picture that is shown larger than its size.
    """

    path: str
    width: float
    height: float
    body: str
    pivot: tuple | None = None
    border: tuple | None = None
    origin: tuple = (0, 0)
    density: float | None = None

    def svg(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{self.origin[0]} {self.origin[1]} {self.width} {self.height}" preserveAspectRatio="none">'
            f'<defs>{"".join(_definitions_used(self.body).values())}</defs>{self.body}</svg>'
        )

    def layout(self):
        """The sprite's entry in sprites.json, where the pivot runs from 0 to 1 from the bottom left."""
        left, top = self.origin
        x, y = self.pivot or (left + self.width / 2, top + self.height / 2)
        layout = {
            "size": [self.width, self.height],
            "pivot": [round((x - left) / self.width, 5), round(1 - (y - top) / self.height, 5)],
            "border": list(self.border or (0, 0, 0, 0)),
        }
        return layout | ({"density": self.density} if self.density else {})
