#!/usr/bin/env python3
"""Turns the sources in assets/ into the files that the game loads. See docs/assets.md."""

import argparse
import sys
from pathlib import Path

from pipeline import plan, store
from pipeline.common import DEFAULT_OUT, BuildError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT, metavar="DIR", help="where the files go")
    parser.add_argument("--list", nargs="?", const="", metavar="PREFIX", help="list the resources, build nothing")
    options = parser.parse_args()

    outputs = plan.everything()
    if options.list is not None:
        for output in sorted(outputs, key=lambda output: output.path):
            if output.path.startswith(options.list):
                print(f"{output.path:<64} {output.note:<12} {output.source}")
        return
    written, removed = store.install(outputs, options.out)
    if written or removed:
        print(f"assets: {written} written, {removed} removed, {len(outputs)} in all")


if __name__ == "__main__":
    try:
        main()
    except BuildError as error:
        sys.exit(f"assets: {error}")
