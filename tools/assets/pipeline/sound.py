"""Music and effects: ABC notation played by a synthesiser, or generated samples, brought to an even loudness."""

import base64
import math
import tempfile
import wave
from array import array
from itertools import accumulate
from pathlib import Path

from . import midi, store
from .common import BuildError, Output, digest, find_sources, run, source_name

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100
FULL_SCALE = 32768

# Decibels below full scale. Loudness is the level of a sound's loudest stretch, of the length given.
PEAK_CEILING = -3
MUSIC_LOUDNESS, MUSIC_STRETCH = -21, 10.0
EFFECT_LOUDNESS, EFFECT_STRETCH = -17, 0.15
# The seconds for which a jingle may ring on after its last note.
RING_OUT = 0.5

# A change to this file makes every sound anew.
RECIPE = digest(Path(__file__).read_bytes(), Path(midi.__file__).read_bytes())


def outputs(generated):
    for folder, pattern, arrange in (
        ("music", "Audio/Music/{}.ogg", _loop),
        ("stings", "Audio/Music/{}.ogg", _jingle),
        ("effects", "Audio/Effects/{}.wav", _jingle),
    ):
        for score in find_sources(f"audio/{folder}", "*.abc"):
            yield _output(pattern.format(score.stem), source_name(score), score, digest(score.read_bytes()), arrange)
    for source, result in generated.items():
        for sound in result["sounds"]:
            samples = store.location(sound["content"])
            yield _output(f"Audio/Effects/{sound['name']}.wav", source, samples, sound["content"], _noise)


def _output(path, source, file, content_key, arrange):
    """`arrange` turns the source file into a WAV file in a scratch folder and says how much to amplify it."""

    def make(target):
        with tempfile.TemporaryDirectory() as scratch:
            recording, gain = arrange(file, Path(scratch))
            encoding = ["-t", "ogg", "-C", 4] if path.endswith(".ogg") else ["-t", "wav"]
            run(["sox", "-D", recording, *encoding, target, "gain", gain], source)

    return Output(path, source, digest(RECIPE, path, arrange.__name__, content_key), make)


def _loop(score, scratch):
    """What rings on after the last bar is laid over the first, so that the seam cannot be heard."""
    performance, seconds = _perform(score, scratch)
    length = f"{round(seconds * RATE)}s"
    body, tail, loop = scratch / "body.wav", scratch / "tail.wav", scratch / "loop.wav"
    run(["sox", performance, body, "trim", 0, length], score.name)
    run(["sox", performance, tail, "trim", length, "fade", 0, "-0", 0.5], score.name)
    run(["sox", "-D", "-m", "-v", 1, body, "-v", 1, tail, loop], score.name)
    return loop, _gain(loop, MUSIC_LOUDNESS, MUSIC_STRETCH)


def _jingle(score, scratch):
    performance, seconds = _perform(score, scratch)
    jingle = scratch / "jingle.wav"
    run(["sox", "-D", performance, jingle, "fade", 0, seconds + RING_OUT, RING_OUT], score.name)
    return jingle, _gain(jingle, EFFECT_LOUDNESS, EFFECT_STRETCH)


def _noise(samples, scratch):
    noise = scratch / "noise.wav"
    noise.write_bytes(base64.b64decode(samples.read_bytes()))
    return noise, _gain(noise, EFFECT_LOUDNESS, EFFECT_STRETCH)


def _perform(score, scratch):
    """Plays a score; returns the recording and the length of the music without its echo."""
    name, notes, recording = source_name(score), scratch / "notes.mid", scratch / "performance.wav"
    if not SOUND_FONT.exists():
        raise BuildError(f"{SOUND_FONT} is missing: install the package timgm6mb-soundfont")
    report = run(["abc2midi", score, "-o", notes], name).decode(errors="replace")
    complaints = [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]
    if complaints:
        raise BuildError(f"{name}: {'; '.join(complaints)}")
    hall = ["-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.7"]
    run(["fluidsynth", "-niq", "-g", 0.4, "-r", RATE, *hall, "-F", recording, SOUND_FONT, notes], name)
    return recording, midi.duration(notes.read_bytes())


def _gain(recording, loudness, stretch):
    """The decibels that bring a recording to `loudness`, or as near as its peaks allow."""
    with wave.open(str(recording)) as file:
        samples = array("h", file.readframes(file.getnframes()))
        window = round(stretch * file.getframerate()) * file.getnchannels()
    # A sound shorter than the stretch is as loud as it is over its own length.
    window = max(1, min(window, len(samples)))
    energy = array("d", accumulate((sample * sample for sample in samples), initial=0))
    starts = range(0, len(samples), window // 10)
    loudest = max(energy[min(start + window, len(samples))] - energy[start] for start in starts)
    level, peak = _decibels(math.sqrt(loudest / window)), _decibels(max(map(abs, samples)))
    return round(min(loudness - level, PEAK_CEILING - peak), 2)


def _decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1) / FULL_SCALE)
