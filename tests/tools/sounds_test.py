"""Measures the built music and effects: python3 tests/tools/sounds_test.py"""

import array
import math
import subprocess
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
AUDIO = ROOT / "build/assets/Audio"
sys.path.insert(0, str(ROOT / "tools/assets"))

from pipeline.sound import EFFECT_LOUDNESS, EFFECT_STRETCH, PEAK_CEILING, RATE  # noqa: E402

FULL_SCALE = 32768
LOOPS = sorted(score.stem for score in (ROOT / "assets/audio/music").glob("*.abc"))
# Lossy coding moves a peak a little.
CODING_MARGIN = 0.5


def samples(file, *trim):
    """The file's samples, channels interleaved, as 16-bit numbers."""
    command = ["sox", file, "-t", "raw", "-e", "signed", "-b", 16, "-r", RATE, "-", *(["trim", *trim] if trim else [])]
    return array.array("h", subprocess.run(list(map(str, command)), capture_output=True, check=True).stdout)


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1) / FULL_SCALE)


def channels(file):
    return int(subprocess.run(["soxi", "-c", file], capture_output=True, check=True, text=True).stdout)


def seconds(file):
    return float(subprocess.run(["soxi", "-D", file], capture_output=True, check=True, text=True).stdout)


class SoundsTest(unittest.TestCase):
    def test_nothing_clips(self):
        files = sorted(AUDIO.rglob("*.*"))
        self.assertTrue(files)
        for file in files:
            peak = decibels(max(map(abs, samples(file))))
            self.assertLess(peak, PEAK_CEILING + CODING_MARGIN, file.name)

    def test_music_is_a_tune_of_half_a_minute_that_loops_without_a_click(self):
        self.assertEqual(len(LOOPS), 5)
        for name in LOOPS:
            file = AUDIO / f"Music/{name}.ogg"
            self.assertGreaterEqual(seconds(file), 30, name)
            # Where the end runs into the start, the wave moves no further than it does on either side.
            width = channels(file)
            end, start = samples(file, "-0.02"), samples(file, 0, 0.02)
            joined = end + start
            steps = [abs(joined[i + width] - joined[i]) for i in range(len(joined) - width)]
            seam = range(len(end) - width, len(end))
            elsewhere = [step for i, step in enumerate(steps) if i not in seam]
            self.assertLessEqual(max(steps[i] for i in seam), max(elsewhere), name)
            self.assertGreater(max(map(abs, start)), 0, f"{name} starts with silence")

    def test_effects_are_short_and_equally_loud(self):
        effects = sorted((AUDIO / "Effects").glob("*.wav"))
        self.assertEqual(len(effects), 22)
        for file in effects:
            self.assertLess(seconds(file), 3, file.name)
            values = samples(file)
            window = min(round(EFFECT_STRETCH * RATE) * channels(file), len(values))
            energy = [0]
            for value in values:
                energy.append(energy[-1] + value * value)
            loudest = max(energy[min(i + window, len(values))] - energy[i] for i in range(0, len(values), window // 10))
            level, peak = decibels(math.sqrt(loudest / window)), decibels(max(map(abs, values)))
            self.assertLess(level, EFFECT_LOUDNESS + 1, file.name)
            # A click may stay quieter: its peak has reached the ceiling first.
            if peak < PEAK_CEILING - 0.1:
                self.assertGreater(level, EFFECT_LOUDNESS - 1, file.name)


if __name__ == "__main__":
    unittest.main()
