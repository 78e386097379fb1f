"""What the table generators share."""

import math


def table(name, rows):
    """A table whose columns are the keys of its first row; a row that lacks one has 0 there."""
    rows = list(rows)
    header = list(rows[0])
    return name, header, [[row.get(column, 0) for column in header] for row in rows]


def tidy(amount):
    """`amount` as a whole number of two significant digits, which is easy on the eye."""
    return round(round(amount, min(0, 1 - math.floor(math.log10(amount))))) if amount > 0 else 0


def along(points, position):
    """The value at `position` of the curve that grows geometrically between `points`, {position: value}."""
    marks = sorted(points)
    upper = next((mark for mark in marks[1:] if mark >= position), marks[-1])
    lower = marks[marks.index(upper) - 1]
    return points[lower] * (points[upper] / points[lower]) ** ((position - lower) / (upper - lower))


def name_pairs(names):
    """Splits "Oak Log 橡木, Flint 燧石" into (English, Chinese) pairs."""
    return [tuple(name.rsplit(" ", 1)) for name in names.split(", ")]
