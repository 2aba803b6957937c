#!/usr/bin/env python3
"""Synthesizes the three built-in sound effects into resources/ as WAV files.

PCM, mono, 11025 Hz, 16-bit, standard library only. Each effect is a sum of decaying partials
with a short fade at both ends so it never clicks:
  select.wav  0.045 s  a soft wooden tock (two inharmonic partials, a breath of noise)
  done.wav    0.363 s  a bright two-note chime, a rising fourth
  noway.wav   0.068 s  a low, dull buzz that sags in pitch
"""
import array
import math
import os
import random
import sys
import wave

RATE = 11025
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def samples(seconds):
    return int(round(seconds * RATE))


def envelope(i, n, attack, release):
    """Linear fade-in over attack samples and a raised-cosine fade-out over release samples."""
    gain = min(1.0, i / attack) if attack else 1.0
    if i >= n - release:
        x = (n - 1 - i) / release
        gain *= 0.5 - 0.5 * math.cos(math.pi * max(0.0, x))
    return gain


def partial(t, freq, amp, decay, phase=0.0):
    return amp * math.exp(-t / decay) * math.sin(2 * math.pi * freq * t + phase)


def select():
    n = samples(0.045)
    rng = random.Random(7)
    out = []
    noise = 0.0
    for i in range(n):
        t = i / RATE
        v = partial(t, 880, 0.55, 0.012) + partial(t, 2290, 0.22, 0.006) + partial(t, 1320, 0.12, 0.009)
        # A smoothed noise burst gives the tap of a mallet on wood.
        noise = 0.6 * noise + 0.4 * rng.uniform(-1, 1)
        v += noise * 0.18 * math.exp(-t / 0.002)
        out.append(v * envelope(i, n, 8, 60))
    return out


def done():
    n = samples(0.363)
    out = [0.0] * n
    # Two struck notes, E6 then A6; each a bell-like tone with a quickly fading inharmonic ring.
    for start, freq, amp in ((0.0, 1318.5, 0.42), (0.085, 1760.0, 0.46)):
        first = samples(start)
        for i in range(first, n):
            t = (i - first) / RATE
            v = partial(t, freq, amp, 0.11)
            v += partial(t, freq * 2, amp * 0.22, 0.05)
            v += partial(t, freq * 2.76, amp * 0.10, 0.025) if freq * 2.76 < RATE / 2 - 300 else 0.0
            v += partial(t, freq * 0.5, amp * 0.12, 0.16)
            out[i] += v * min(1.0, t / 0.002)
    return [v * envelope(i, n, 0, 400) for i, v in enumerate(out)]


def noway():
    n = samples(0.068)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 108 + 50 * math.exp(-t / 0.02)  # sags from 158 Hz to about 112 Hz
        phase += 2 * math.pi * freq / RATE
        # Odd harmonics, softly rolled off: a muffled buzz rather than a harsh square wave.
        v = sum(math.sin(k * phase) / (k * k * 0.6 + 0.4) for k in (1, 3, 5, 7))
        v *= 0.52 * (0.55 + 0.45 * math.exp(-t / 0.03))
        out.append(v * envelope(i, n, 22, 200))
    return out


def write(name, values):
    peak = max(abs(v) for v in values)
    if peak > 0.98:
        raise ValueError(f"{name} clips ({peak:.2f})")
    data = array.array("h", (int(round(v * 32767)) for v in values))
    if sys.byteorder != "little":
        data.byteswap()
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path + ".tmp", "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())
    os.replace(path + ".tmp", path)
    print(f"{path}: {len(values) / RATE:.3f} s, peak {peak:.2f}")


def main():
    os.makedirs(OUT, exist_ok=True)
    write("select", select())
    write("done", done())
    write("noway", noway())


if __name__ == "__main__":
    main()
