#!/usr/bin/env python3
"""Makes the three hammer-blow sounds of the simulator: a struck metal body, a decaying
mix of a low thump and a few ringing partials, 16-bit mono at 22050 Hz."""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050


def blow(path, base_hz, ring_hz, seconds=0.45, seed=1):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    frames = bytearray()
    for i in range(n):
        t = i / RATE
        thump = math.exp(-t * 30.0) * math.sin(2 * math.pi * base_hz * t)
        ring = sum(math.exp(-t * d) * math.sin(2 * math.pi * f * t) / k
                   for k, (f, d) in enumerate(((ring_hz, 9.0), (ring_hz * 2.76, 14.0), (ring_hz * 5.4, 22.0)), 1))
        click = math.exp(-t * 400.0) * (rng.random() * 2 - 1)
        v = 0.55 * thump + 0.3 * ring + 0.4 * click
        frames += struct.pack('<h', max(-32767, min(32767, int(v * 26000))))
    with wave.open(str(path), 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


here = Path(__file__).resolve().parent
blow(here / 'pancadaconv4.wav', 70, 410, seed=4)    # motor side
blow(here / 'pancadaconv2.wav', 95, 620, seed=2)    # reducer
blow(here / 'pancadaconv6.wav', 55, 300, seed=6)    # pump side
