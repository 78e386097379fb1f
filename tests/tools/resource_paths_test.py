"""Checks the paths that the sources spell out against the built assets: python3 tests/tools/resource_paths_test.py

Paths that end in a computed number are followed to their ends in tests/app/pictures_test.cpp.
"""

import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "build/assets"
PATH = re.compile(r'"([A-Z][A-Za-z]+/[\w/.]*)"')
# Written alike: a window's style, a node on the screen, a figure's part within its model's own folder, and the version
# of HTTP that a request gives.
NOT_RESOURCES = re.compile(r"Windows/|(HL|SD|SL)[A-Z]|\w+Image/|HTTP/")


def code_lines():
    for file in sorted((ROOT / "src").rglob("*")):
        if file.suffix in (".cpp", ".h"):
            for number, line in enumerate(file.read_text().splitlines(), 1):
                if not line.lstrip().startswith("//"):
                    yield f"{file.relative_to(ROOT)}:{number}", line


def resources():
    """Every file, with and without its suffix, and every folder."""
    paths = [path.relative_to(ASSETS) for path in ASSETS.rglob("*")]
    return {str(path) for path in paths} | {str(path.with_suffix("")) for path in paths}


class ResourcePathsTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.resources = resources()

    def test_every_path_in_the_code_exists(self):
        found = [(place, path) for place, line in code_lines() for path in PATH.findall(line)]
        self.assertTrue(found)
        stems = {known[: number.start()] for known in self.resources for number in re.finditer(r"\d", known)}
        known = self.resources | stems | {folder + "/" for folder in self.resources}
        missing = [(place, path) for place, path in found if path not in known and not NOT_RESOURCES.match(path)]
        self.assertEqual(missing, [])

    def test_every_picture_in_a_rig_exists(self):
        rigs = [json.loads(file.read_text()) for file in (ASSETS / "Rigs").glob("*.json")]
        pictures = {bone["sprite"] for rig in rigs for bone in rig["bones"] if bone.get("sprite")}
        self.assertTrue(pictures)
        self.assertEqual(pictures - self.resources, set())

    def test_every_tune_and_effect_exists(self):
        source = (ROOT / "src/frame/rules/sound_manager.cpp").read_text()
        for table, folder in ("tracks", "Audio/Music"), ("effects", "Audio/Effects"):
            names = re.findall(r'"(\w+)"', re.search(rf"\b{table} =[^;]*;", source)[0])
            self.assertTrue(names)
            self.assertEqual({f"{folder}/{name}" for name in names} - self.resources, set())


if __name__ == "__main__":
    unittest.main()
