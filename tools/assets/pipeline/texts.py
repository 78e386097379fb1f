"""The game's texts in three languages, merged into text.json."""

import csv
import re

from .common import BuildError, Output, digest, fail_if_any, find_sources, json_bytes, run, source_name

LANGUAGES = ["English", "Chinese (Simplified)", "Chinese (Traditional)"]
SIMPLIFIED, TRADITIONAL = 1, 2
# Joins the texts for one run of OpenCC: a private-use character, which no text contains.
SEPARATOR = "\ue000"
# OpenCC's Taiwan phrases make every 通过 透過, "by way of", which fits only "by way of reincarnation": where the game
# means clearing a floor or going through a door it is 通過. Such a 通过 goes through the converter as this mark.
PASSING = re.compile("通过(?!转生)")
PASS_MARK = "\ue001"


def outputs(generated):
    terms = _merge(_all_rows(generated))

    def make(target):
        _fill_traditional(terms)
        target.write_bytes(json_bytes({"languages": LANGUAGES, "terms": terms}))

    key = digest("text", PASSING.pattern, json_bytes(terms))
    yield Output("text.json", "assets/text", key, make, f"{len(terms)} keys")


def _all_rows(generated):
    """Yields (place, [key, text, ...]) from every file and generator."""
    for file in find_sources("text", "*.csv"):
        name = source_name(file)
        with open(file, encoding="utf-8-sig", newline="") as stream:
            reader = csv.reader(stream)
            if next(reader, None) != ["Key", *LANGUAGES]:
                raise BuildError(f"{name}: the header must be {','.join(['Key', *LANGUAGES])}")
            yield from ((f"{name}:{reader.line_num}", row) for row in reader if row)
    for source, result in generated.items():
        yield from ((source, row) for row in result["texts"])


def _merge(rows):
    terms, places, problems = {}, {}, []
    for place, (key, *cells) in rows:
        if key in places:
            problems.append(f'{place}: the key "{key}" is already defined in {places[key]}')
        elif len(cells) not in (len(LANGUAGES) - 1, len(LANGUAGES)):
            problems.append(f'{place}: "{key}" has {len(cells)} texts (a text with a comma needs quotes)')
        else:
            places[key] = place
            terms[key] = [cell.replace("\\n", "\n") for cell in [*cells, ""][: len(LANGUAGES)]]
    fail_if_any(problems)
    return dict(sorted(terms.items()))


def _fill_traditional(terms):
    lacking = [cells for cells in terms.values() if not cells[TRADITIONAL]]
    joined = "".join(PASSING.sub(PASS_MARK, cells[SIMPLIFIED]) + SEPARATOR for cells in lacking)
    converted = run(["opencc", "-c", "s2twp"], "assets/text", joined.encode()).decode()
    converted = converted.replace(PASS_MARK, "通過").split(SEPARATOR)[:-1]
    for cells, text in zip(lacking, converted, strict=True):
        cells[TRADITIONAL] = text
