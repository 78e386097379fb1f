"""Imports one generator module and prints, as JSON, what it yields and which sources it read."""

import base64
import contextlib
import csv
import importlib
import io
import json
import os
import sys


def watch_reads(root):
    """Returns a set that collects the files opened and the folders listed under `root`."""
    seen = set()

    def hook(event, arguments):
        if event not in ("open", "os.scandir", "os.listdir") or not isinstance(arguments[0], (str, os.PathLike)):
            return
        is_import_search = event == "os.listdir" and sys._getframe(1).f_code.co_name == "_fill_cache"
        path = os.path.abspath(arguments[0])
        if path.startswith(root + os.sep) and "__pycache__" not in path and not is_import_search:
            seen.add(os.path.relpath(path, root))

    sys.addaudithook(hook)
    return seen


def imported_sources(root):
    files = (getattr(module, "__file__", None) or "" for module in list(sys.modules.values()))
    return {os.path.relpath(file, root) for file in files if file.startswith(root + os.sep)}


def csv_text(header, rows):
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows([header, *rows])
    return text.getvalue()


def collect(module):
    def yielded(entry_point):
        function = getattr(module, entry_point, None)
        return function() if callable(function) and function.__module__ == module.__name__ else ()

    return {
        "sprites": [
            {"path": sprite.path, "content": sprite.svg(), "layout": sprite.layout()} for sprite in yielded("sprites")
        ],
        "documents": [[path, json.dumps(document, separators=(",", ":"))] for path, document in yielded("documents")],
        "tables": [[name, csv_text(header, rows)] for name, header, rows in yielded("tables")],
        "texts": [list(term) for term in yielded("texts")],
        "sounds": [{"name": name, "content": base64.b64encode(wave).decode()} for name, wave in yielded("sounds")],
    }


def main(root, name):
    sys.path.insert(0, root)
    reads = watch_reads(root)
    with contextlib.redirect_stdout(sys.stderr):
        result = collect(importlib.import_module(name))
    json.dump({"inputs": sorted(reads | imported_sources(root)), "result": result}, sys.stdout)


if __name__ == "__main__":
    main(*sys.argv[1:])
