"""A small synthesiser. A sound is a list of samples; times are in seconds and pitches in hertz."""

import io
import math
import random
import wave
from array import array

RATE = 44100


def _progress(duration):
    count = round(duration * RATE)
    return (index / count for index in range(count))


def _glide(start, end, progress):
    return start * (end / start) ** progress


def tone(duration, start, end=None):
    """A sine wave that glides from one pitch to another."""
    samples, phase = [], 0.0
    for progress in _progress(duration):
        phase += math.tau * _glide(start, end or start, progress) / RATE
        samples.append(math.sin(phase))
    return samples


def noise(duration, start, end=None, width=1.0):
    """Noise in a band whose centre glides; a smaller `width` whistles more."""
    generator = random.Random(start)
    samples, low, band = [], 0.0, 0.0
    for progress in _progress(duration):
        tuning = 2 * math.sin(math.pi * _glide(start, end or start, progress) / RATE)
        low += tuning * band
        band += tuning * (generator.uniform(-1, 1) - low - width * band)
        samples.append(band)
    return _normalised(samples)


def shaped(sound, attack=0.002, decay=3.0):
    """Rises for `attack`, then dies away to nothing; a greater `decay` dies sooner."""
    count, rise = len(sound), attack * RATE
    return [sample * min(1, index / rise) * (1 - index / count) ** decay for index, sample in enumerate(sound)]


def layered(*layers):
    """Mixes layers of (start time, gain, sound)."""
    mixed = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for index, sample in enumerate(sound, round(start * RATE)):
            mixed[index] += gain * sample
    return mixed


def struck(duration, pitch, overtones):
    """Something hit: overtones (multiples of the pitch) that fade the faster the higher they are."""
    return layered(
        *(
            (0, 1 / rank, shaped(tone(duration, pitch * ratio), decay=2 + rank))
            for rank, ratio in enumerate(overtones, 1)
        )
    )


def saturated(sound, drive):
    """Rounds off the peaks, which makes a blow fuller."""
    return [math.tanh(drive * sample) for sample in _normalised(sound)]


def wave_file(sound):
    content = io.BytesIO()
    with wave.open(content, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array("h", (round(sample * 30000) for sample in _normalised(sound))).tobytes())
    return content.getvalue()


def _normalised(sound):
    peak = max(map(abs, sound))
    return [sample / peak for sample in sound]
