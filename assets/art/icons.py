"""Silhouettes from game-icons.net (CC BY 3.0), fetched once into the user's cache folder.

To find a name: python3 assets/art/icons.py sword shield
"""

import difflib
import functools
import json
import os
import re
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path

VERSION = "1.2.4"
PACKAGE = f"@iconify-json/game-icons@{VERSION}"
ICON_SIZE = 512
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quillmarch"


def icon_path(name):
    """The path data of an icon, in a box of 512 x 512."""
    icons = _icons()
    if name not in icons:
        raise KeyError(f"no icon is called {name}; similar: {', '.join(difflib.get_close_matches(name, icons, 6))}")
    return " ".join(re.findall(r' d="([^"]+)"', icons[name]["body"]))


def search(word):
    return [name for name in _icons() if word in name]


@functools.cache
def _icons():
    file = CACHE / f"game-icons-{VERSION}.json"
    if not file.exists():
        _download(file)
    return json.loads(file.read_bytes())["icons"]


def _download(file):
    file.parent.mkdir(parents=True, exist_ok=True)
    print(f"Fetching the icon set {PACKAGE} with npm, into {file.parent}", file=sys.stderr)
    with tempfile.TemporaryDirectory(dir=file.parent) as folder:
        try:
            subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=folder, check=True, stdout=subprocess.DEVNULL)
        except (FileNotFoundError, subprocess.CalledProcessError) as error:
            sys.exit(f"cannot fetch {PACKAGE} with npm: {error}")
        draft = Path(folder) / "icons.json"
        with tarfile.open(next(Path(folder).glob("*.tgz"))) as archive:
            draft.write_bytes(archive.extractfile("package/icons.json").read())
        os.replace(draft, file)


if __name__ == "__main__":
    for wanted in sys.argv[1:]:
        print(f"{wanted}: {' '.join(search(wanted))}")
