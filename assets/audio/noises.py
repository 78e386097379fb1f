"""The effects that are noises rather than tunes."""

from audio.synth import layered, noise, saturated, shaped, struck, tone, wave_file

WOOD_BLOCK = (1, 2.4, 3.9)
CHIME = (1, 2, 3)
COIN = (1, 2.02, 2.76)
ANVIL = (1, 1.52, 2.31, 2.93, 4.17, 5.4)


def click():
    return layered((0, 1, struck(0.09, 780, WOOD_BLOCK)), (0, 0.3, shaped(noise(0.015, 3000))))


def close():
    return layered((0, 0.8, struck(0.08, 560, WOOD_BLOCK)), (0.06, 1, struck(0.12, 375, WOOD_BLOCK)))


def one_coin():
    return layered((0, 0.7, struck(0.1, 1319, COIN)), (0.06, 1, struck(0.3, 1760, COIN)))


def many_coins():
    pitches = (1568, 2093, 1760, 2349, 1976, 2637, 1760, 2217, 2489, 1865, 2349, 2794)
    return layered(
        *((0.06 * turn + 0.011 * (turn % 3), 1, struck(0.26, pitch, COIN)) for turn, pitch in enumerate(pitches))
    )


def hammer_blows():
    blow = layered(
        (0, 1, struck(0.55, 830, ANVIL)), (0, 0.9, shaped(noise(0.04, 2600))), (0, 0.7, shaped(tone(0.1, 170, 90)))
    )
    return saturated(layered((0, 0.8, blow), (0.5, 0.8, blow), (1, 1, blow)), 1.6)


def window_pop():
    return layered((0, 1, shaped(tone(0.15, 300, 1100), 0.008, 1.5)), (0, 0.2, shaped(noise(0.16, 900, 3200), 0.04)))


def message():
    return layered((0, 1, struck(0.22, 784, CHIME)), (0.09, 1, struck(0.34, 1047, CHIME)))


def slash():
    swing = shaped(noise(0.2, 4800, 900, 0.6), 0.05, 1.5)
    return saturated(
        layered((0, 1, swing), (0.07, 0.7, shaped(tone(0.14, 240, 70))), (0.07, 0.1, struck(0.2, 2100, ANVIL))), 2
    )


def spell():
    glints = ((0.1 + 0.05 * step, 0.25, struck(0.25, 1175 * 1.19**step, CHIME)) for step in range(6))
    return layered(
        (0, 0.9, shaped(noise(0.6, 500, 5000, 0.25), 0.15, 1.5)),
        (0, 0.35, shaped(tone(0.5, 330, 1320), 0.06, 1.5)),
        (0, 0.35, shaped(tone(0.5, 338, 1350), 0.06, 1.5)),
        *glints,
    )


def bubbling():
    pitches = (210, 330, 180, 400, 260, 190, 350, 240)
    bubbles = (
        (0.065 * turn, 1, shaped(tone(0.1, pitch, pitch * 2.3), 0.006, 1.5)) for turn, pitch in enumerate(pitches)
    )
    return layered((0, 0.2, shaped(noise(0.65, 4500, 2500), 0.1, 1)), *bubbles)


def explosion():
    rumble = shaped(noise(0.95, 900, 70, 1.4))
    return saturated(
        layered((0, 1, rumble), (0, 0.7, shaped(tone(0.6, 130, 38))), (0, 0.5, shaped(noise(0.1, 2500)))), 3
    )


NOISES = {
    "UI": click,
    "Close": close,
    "coinShort": one_coin,
    "coinLong": many_coins,
    "forge": hammer_blows,
    "popWindow": window_pop,
    "msg": message,
    "slash": slash,
    "magic": spell,
    "poison": bubbling,
    "boom": explosion,
}


def sounds():
    for name, make in NOISES.items():
        yield name, wave_file(make())
