"""Runs the asset build on a tiny project: python3 tests/tools/asset_build_test.py"""

import array
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TEXT_HEADER = "Key,English,Chinese (Simplified),Chinese (Traditional)\n"
DOT = """
from art.sizes import SIDE
from art.sprite import Sprite

def sprites():
    yield Sprite("Marks/dot", SIDE, 20, '<circle r="5"/>', pivot=(0, 10), origin=(-10, -10))
    yield Sprite("Marks/sharpDot", SIDE, 20, '<circle r="5"/>', density=4)
"""
TABLE = """
from pathlib import Path

def tables():
    yield "names", ["name"], [[Path(__file__).with_name("name.txt").read_text()]]
"""

TICK = """
import io, math, wave
from array import array

def sounds():
    content = io.BytesIO()
    with wave.open(content, "wb") as file:
        file.setparams((1, 2, 44100, 0, "NONE", ""))
        file.writeframes(array("h", (round(3000 * math.sin(i / 10)) for i in range(2205))).tobytes())
    yield "tick", content.getvalue()
"""


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.project / "build/assets"
        shutil.copytree(ROOT / "tools/assets", self.project / "tools/assets")
        self.write({"art/sprite.py": (ROOT / "assets/art/sprite.py").read_text()})
        self.write({"art/dot.py": DOT, "art/sizes.py": "SIDE = 20"})

    def write(self, sources):
        for name, text in sources.items():
            file = self.project / "assets" / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)

    def build(self, status=0):
        result = subprocess.run(
            [sys.executable, self.project / "tools/assets/build.py"],
            env=os.environ | {"XDG_CACHE_HOME": str(self.project / "cache")},
            capture_output=True,
            text=True,
        )
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def built_json(self, name):
        return json.loads((self.out / name).read_text())

    def test_follows_what_generators_read_and_removes_only_its_own_files(self):
        self.write({"data/names.py": TABLE, "data/name.txt": "Ada"})
        self.build()
        self.assertEqual(self.built_json("sprites.json")["Marks/dot"]["pivot"], [0.5, 0])
        self.assertEqual(self.build(), "")

        self.write({"art/sizes.py": "SIDE = 40", "data/name.txt": "Bea"})
        self.build()
        self.assertEqual(int.from_bytes((self.out / "Marks/dot.png").read_bytes()[16:20]), 60)
        self.assertEqual(int.from_bytes((self.out / "Marks/sharpDot.png").read_bytes()[16:20]), 160)
        self.assertEqual(self.built_json("sprites.json")["Marks/sharpDot"]["density"], 4)
        self.assertEqual((self.out / "Data/names.csv").read_text(), "name\nBea\n")

        (self.project / "assets/art/dot.py").unlink()
        (self.out / "mine.txt").touch()
        self.build()
        self.assertFalse((self.out / "Marks").exists())
        self.assertTrue((self.out / "mine.txt").exists())

    def test_fills_only_the_empty_traditional_texts(self):
        self.write({"text/a.csv": TEXT_HEADER + 'Two,"a,\\nb",骑\\n士,\nOwn,own,骑士,武士\n'})
        self.build()
        terms = self.built_json("text.json")["terms"]
        self.assertEqual(terms, {"Two": ["a,\nb", "骑\n士", "騎\n士"], "Own": ["own", "骑士", "武士"]})

    def test_brings_even_a_short_effect_to_the_loudness_of_the_others(self):
        self.write({"audio/tick.py": TICK})
        self.build()
        with wave.open(str(self.out / "Audio/Effects/tick.wav")) as file:
            samples = array.array("h", file.readframes(file.getnframes()))
        level = 20 * math.log10(math.sqrt(sum(sample * sample for sample in samples) / len(samples)) / 32768)
        self.assertAlmostEqual(level, -17, delta=0.5)

    def test_names_the_source_of_a_fault(self):
        for name, text, complaint in (
            ("art/Marks/dot.svg", '<svg viewBox="0 0 4 4"/>', "Marks/dot.png is made by both"),
            ("art/torn.svg", "<svg", "assets/art/torn.svg"),
            ("art/Rigs/torn.json", "{", "assets/art/Rigs/torn.json"),
            ("art/fails.py", "def sprites():\n    yield 1 / 0", "ZeroDivisionError"),
            ("text/twice.csv", TEXT_HEADER + "A,a,a,\nA,b,b,\n", 'twice.csv:3: the key "A" is already defined'),
        ):
            with self.subTest(name):
                self.write({name: text})
                self.assertIn(complaint, self.build(status=1))
                (self.project / "assets" / name).unlink()


if __name__ == "__main__":
    unittest.main()
