"""Runs the Python modules in assets/ and caches what they yield.

A module runs in a process of its own (see `evaluate`), which notes every source that it reads. Its results are
cached under the hash of those sources, so it runs again only when one of them changes.
"""

import functools
import json
import re
import sys
from pathlib import Path

from . import store
from .common import SOURCES, digest, find_sources, in_parallel, run, source_name

EVALUATOR = Path(__file__).with_name("evaluate.py")
ENTRY_POINT = re.compile(rb"^(def )?(sprites|documents|tables|texts|sounds)( =|\()", re.MULTILINE)


def results():
    """Maps each generator's file name to {entry point: list of what it yielded}."""
    modules = [path for path in find_sources("", "*.py") if ENTRY_POINT.search(path.read_bytes())]
    found = {module: _recall(module) for module in modules}
    missing = [module for module in modules if found[module] is None]
    found.update(zip(missing, in_parallel(_evaluate, missing)))
    return {source_name(module): result for module, result in found.items()}


@functools.cache
def _fingerprint(name):
    path = SOURCES / name
    if path.is_dir():
        return digest(*sorted(entry.name for entry in path.iterdir()))
    return digest(path.read_bytes()) if path.exists() else "absent"


def _inputs_key(module):
    return digest("inputs", source_name(module), module.read_bytes(), EVALUATOR.read_bytes())


def _results_key(module, inputs):
    return digest("results", _inputs_key(module), *inputs, *map(_fingerprint, inputs))


def _recall(module):
    try:
        inputs = json.loads(store.location(_inputs_key(module)).read_bytes())
        return json.loads(store.location(_results_key(module, inputs)).read_bytes())
    except FileNotFoundError:
        return None


def _evaluate(module):
    name = ".".join(module.relative_to(SOURCES).with_suffix("").parts)
    report = json.loads(run([sys.executable, "-B", "-P", EVALUATOR, SOURCES, name], source_name(module)))
    inputs, result = report["inputs"], report["result"]
    # Bulky markup and samples are filed apart, which keeps a build without changes quick.
    for item in result["sprites"] + result["sounds"]:
        item["content"] = _file_away(item["content"].encode())
    for key, document in ((_results_key(module, inputs), result), (_inputs_key(module), inputs)):
        store.write_atomically(store.location(key), lambda draft: draft.write_text(json.dumps(document)))
    return result


def _file_away(content):
    key = digest(content)
    store.fetch(key, lambda draft: draft.write_bytes(content))
    return key
