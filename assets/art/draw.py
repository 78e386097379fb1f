"""Drawing helpers. Each returns SVG markup, or a paint or filter to use in it.

Shapes carry the plum outline unless `line=0`. Further keywords become attributes: `opacity=0.5`,
`stroke_dasharray="4 6"`. Angles are in degrees, clockwise, as in SVG.
"""

import math
from html import escape

from art.icons import ICON_SIZE, icon_path
from art.palette import CREAM, OUTLINE, SHADOW, WHITE
from art.sprite import define

LINE = 4


def element(tag, content="", **attributes):
    def written(value):
        return f"{round(value, 3):g}" if isinstance(value, float) else value

    pairs = (f'{name.replace("_", "-")}="{written(value)}"' for name, value in attributes.items() if value is not None)
    return f'<{tag} {" ".join(pairs)}>{content}</{tag}>'


def _shape(tag, fill, line, content="", **attributes):
    outline = {"stroke": OUTLINE, "stroke_width": line, "stroke_linejoin": "round", "stroke_linecap": "round"}
    return element(tag, content, fill=fill, **((outline if line else {}) | attributes))


# Shapes


def path(data, fill="none", line=LINE, **attributes):
    return _shape("path", fill, line, d=data, **attributes)


def rect(x, y, width, height, fill, radius=0, line=LINE, **attributes):
    return _shape("rect", fill, line, x=x, y=y, width=width, height=height, rx=radius, **attributes)


def circle(x, y, radius, fill, line=LINE, **attributes):
    return _shape("circle", fill, line, cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, line=LINE, **attributes):
    return _shape("ellipse", fill, line, cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def polygon(points, fill, line=LINE, **attributes):
    return path(outline_of(points), fill, line, **attributes)


def stroke(data, colour=OUTLINE, width=LINE, **attributes):
    """A plain line with round ends."""
    return path(data, "none", width, stroke=colour, **attributes)


def rod(data, colour, width, line=LINE):
    """A thick line with an outline of its own: a staff, a rope, a tick."""
    return stroke(data, OUTLINE, width + 2 * line) + stroke(data, colour, width)


def shaded(data, fill, shading, line=LINE):
    """An outlined path with `shading` (any markup) laid over its fill and cut to its shape."""
    return path(data, fill, 0) + clipped(path(data, WHITE, 0), shading) + path(data, "none", line)


def lettering(text, x, y, size, fill, line=LINE, family="Lato", **attributes):
    """Centred, outlined heavy type, for logos; (x, y) is on the baseline."""
    style = {"font_family": family, "font_weight": 900, "text_anchor": "middle", "paint_order": "stroke"}
    return _shape("text", fill, 2 * line, escape(text), x=x, y=y, font_size=size, **(style | attributes))


# Geometry


def polar(x, y, radius, angle):
    """The point at `radius` from (x, y), `angle` degrees clockwise from straight up."""
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def outline_of(points):
    """Path data for the closed polygon through `points`."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star_points(x, y, outer, inner, count=5):
    return [polar(x, y, inner if corner % 2 else outer, corner * 180 / count) for corner in range(2 * count)]


# Grouping


def group(*content, **attributes):
    return element("g", "".join(content), **attributes)


def place(content, x=0, y=0, scale=1, rotate=0, flip=False, **attributes):
    """Scales, mirrors and turns `content` about its own (0, 0), then moves that point to (x, y)."""
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-scale if flip else scale:g} {scale:g})"
    return group(content, transform=transform, **attributes)


def clipped(shape, *content):
    return group(*content, clip_path=define("clipPath", "", shape))


# Paints and filters


def _stops(colours):
    """Evenly spaced stops; each is a colour or (colour, opacity)."""
    pairs = [(colour, 1) if isinstance(colour, str) else colour for colour in colours]
    return "".join(
        element("stop", offset=index / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
        for index, (colour, opacity) in enumerate(pairs)
    )


def gradient(*colours, horizontal=False):
    """A paint that runs from top to bottom, or from left to right."""
    return define("linearGradient", 'x2="1" y2="0"' if horizontal else 'x2="0" y2="1"', _stops(colours))


def radial(*colours):
    """A paint that runs from the middle outwards."""
    return define("radialGradient", "", _stops(colours))


def blur(deviation):
    """A value for the `filter` attribute."""
    region = 'x="-50%" y="-50%" width="200%" height="200%"'
    return define("filter", region, element("feGaussianBlur", stdDeviation=deviation))


def greyed(*content):
    desaturate = element("feColorMatrix", type="saturate", values=0)
    return group(*content, filter=define("filter", 'color-interpolation-filters="sRGB"', desaturate))


# Light


def glow(x, y, radius, colour, opacity=1):
    return circle(x, y, radius, radial((colour, opacity), (colour, 0)), 0)


def ground_shadow(x, y, radius_x, radius_y=None, opacity=0.28):
    return ellipse(x, y, radius_x, radius_y or radius_x / 4, SHADOW, 0, opacity=opacity)


def sparkle(x, y, radius, fill=WHITE, line=0, **attributes):
    """A four-pointed glint."""
    tips = [(x + radius, y), (x, y + radius), (x - radius, y), (x, y - radius)]
    curves = "".join(f"Q{x:.2f} {y:.2f} {tip_x:.2f} {tip_y:.2f}" for tip_x, tip_y in tips)
    return path(f"M{x:.2f} {y - radius:.2f}{curves}Z", fill, line, **attributes)


# The icon set


def silhouette(name, x, y, size, fill=None, line=3, rotate=0, flip=False):
    """An icon of the icon set, `size` wide around (x, y), outlined and painted.

    `fill` is a colour, a paint or a `Tone` (which runs from its light to its base); by default cream.
    """
    fill = fill or (CREAM, "#ecd6a4")
    paint = gradient(*fill[:2]) if isinstance(fill, tuple) else fill
    scale, data = size / ICON_SIZE, icon_path(name)
    backing = path(data, OUTLINE, 2 * line / scale) if line else ""
    return place(place(backing + path(data, paint, 0), -ICON_SIZE / 2, -ICON_SIZE / 2), x, y, scale, rotate, flip)
