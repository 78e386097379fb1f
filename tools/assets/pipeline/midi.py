"""Just enough MIDI to tell how long a tune lasts."""

META, SET_TEMPO = 0xFF, 0x51
NOTE_OFF, PROGRAM_CHANGE, CHANNEL_PRESSURE = 0x8, 0xC, 0xD


def duration(content):
    """The seconds up to the end of the last note, to the nearest quaver, of a tune with one tempo.

    Reads what abc2midi writes: every event has its status byte.
    """
    ticks_per_beat = int.from_bytes(content[12:14])
    last_tick, microseconds_per_beat = 0, 500_000
    for tick, status, data in _events(content):
        if status >> 4 == NOTE_OFF:
            last_tick = max(last_tick, tick)
        elif status == META and data[0] == SET_TEMPO:
            microseconds_per_beat = int.from_bytes(data[1:])
    return round(2 * last_tick / ticks_per_beat) / 2 * microseconds_per_beat / 1e6


def _events(content):
    position = 14
    while position < len(content):
        end = position + 8 + int.from_bytes(content[position + 4 : position + 8])
        position, tick = position + 8, 0
        while position < end:
            delay, position = _variable_number(content, position)
            tick, status = tick + delay, content[position]
            if status == META:
                length, start = _variable_number(content, position + 2)
                yield tick, status, content[position + 1 : position + 2] + content[start : start + length]
            else:
                start, length = position + 1, 1 if status >> 4 in (PROGRAM_CHANGE, CHANNEL_PRESSURE) else 2
                yield tick, status, content[start : start + length]
            position = start + length


def _variable_number(content, position):
    value = 0
    while content[position] & 0x80:
        value = (value | content[position] & 0x7F) << 7
        position += 1
    return value | content[position], position + 1
