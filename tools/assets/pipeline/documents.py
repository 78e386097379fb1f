"""Tables, rigs and other documents: checked, then copied."""

import json

from .common import SOURCES, BuildError, find_sources, literal, source_name


def outputs(generated):
    for folder in ("art", "data"):
        for file in find_sources(folder, "*.json"):
            yield literal(file.relative_to(SOURCES / folder).as_posix(), source_name(file), _checked_json(file))
    for file in find_sources("data", "*.csv"):
        yield literal(f"Data/{file.relative_to(SOURCES / 'data').as_posix()}", source_name(file), file.read_bytes())
    for source, result in generated.items():
        for path, text in result["documents"]:
            yield literal(path.removesuffix(".json") + ".json", source, text.encode())
        for name, text in result["tables"]:
            yield literal(f"Data/{name.removesuffix('.csv')}.csv", source, text.encode())


def _checked_json(file):
    content = file.read_bytes()
    try:
        json.loads(content)
    except ValueError as error:
        raise BuildError(f"{source_name(file)}: {error}") from None
    return content
