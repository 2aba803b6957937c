"""ProTracker MOD tunes (four channels, 31 samples, "M.K.") with samples we synthesize here:
a bell, a plucked string, a breathy lead, a bass and three pieces of hand percussion. A tune
is written in the same note strings as the MIDI tunes and turned into 64-row patterns: four
rows to a beat, speed 6, the tempo set by the first row. Identical patterns are stored once.
"""
import math
import os
import random
import struct

from music_kit import ARPEGGIOS, BASS, BEATS_PER_BAR, VOICINGS, parse_line, pitch

RATE = 8287  # what period 428 (C-2) plays a sample at
CYCLE = 32   # samples per cycle of a pitched sample: C-2 sounds as MIDI 60
ROWS_PER_BEAT = 4
ROWS_PER_BAR = ROWS_PER_BEAT * BEATS_PER_BAR
PERIODS = [  # C-1 .. B-3, finetune 0
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113]


# --- Samples -------------------------------------------------------------------------------


class Sample:
    def __init__(self, name, data, base, volume=64, loop=None):
        self.name = name
        self.data = data          # floats in -1..1
        self.base = base          # the MIDI note that C-2 plays
        self.volume = volume
        self.loop = loop          # (start, length) in samples, or None

    def bytes(self):
        peak = max(1e-9, max(abs(v) for v in self.data))
        out = bytes((int(round(v / peak * 112)) & 0xFF) for v in self.data)
        return out + (b"\0" if len(out) % 2 else b"")


def harmonics(n, cycle, partials, decay=None):
    """Sum of sine partials (multiple, amplitude, decay per second) over n samples."""
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for multiple, amp, fall in partials:
            v += amp * math.exp(-fall * t) * math.sin(2 * math.pi * multiple * i / cycle)
        out.append(v * (math.exp(-decay * t) if decay else 1.0))
    return out


def bell():
    """A soft vibraphone-like bar: the fundamental with its fourth harmonic, which fades first."""
    n = int(RATE * 1.6)
    data = harmonics(n, CYCLE, [(1, 1.0, 1.6), (4, 0.35, 5.0), (10, 0.06, 14.0)])
    return Sample("bell", attack(data, 0.004), 60)


def pluck():
    """A plucked string: bright at first, the upper partials dying away fast."""
    n = int(RATE * 1.2)
    partials = [(k, 1.0 / k, 2.0 + 2.5 * k) for k in range(1, 9)]
    return Sample("pluck", attack(harmonics(n, CYCLE, partials), 0.003), 60, volume=52)


def lead():
    """A breathy flute: a swell into a looped, slightly hollow tone."""
    swell = CYCLE * 24
    loop = CYCLE * 16
    data = harmonics(swell + loop, CYCLE, [(1, 1.0, 0), (2, 0.18, 0), (3, 0.12, 0)])
    for i in range(swell):
        data[i] *= math.sin(0.5 * math.pi * i / swell)
    return Sample("lead", data, 60, volume=56, loop=(swell, loop))


def bass():
    """A round bass two octaves down: four times the cycle length."""
    n = int(RATE * 1.4)
    data = harmonics(n, CYCLE * 4, [(1, 1.0, 1.2), (2, 0.35, 3.0), (3, 0.12, 6.0)])
    return Sample("bass", attack(data, 0.006), 36, volume=60)


def drum():
    """A low hand drum: a sine falling from 140 Hz to 55 Hz."""
    n, phase, out = int(RATE * 0.35), 0.0, []
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * (55 + 85 * math.exp(-t * 18)) / RATE
        out.append(math.sin(phase) * math.exp(-t * 9))
    return Sample("drum", out, 60, volume=58)


def shaker():
    rng = random.Random(7)
    n, out, last = int(RATE * 0.09), [], 0.0
    for i in range(n):
        noise = rng.uniform(-1, 1)
        out.append((noise - last) * math.sin(math.pi * i / n) ** 2)  # high-passed, swelled
        last = noise
    return Sample("shaker", out, 60, volume=30)


def wood():
    n = int(RATE * 0.08)
    return Sample("wood", [math.sin(2 * math.pi * 820 * i / RATE) * math.exp(-i / RATE * 60)
                           for i in range(n)], 60, volume=40)


def attack(data, seconds):
    n = max(1, int(RATE * seconds))
    for i in range(min(n, len(data))):
        data[i] *= i / n
    return data


# --- Patterns ------------------------------------------------------------------------------


class Channel:
    """One channel's cells for the whole tune: row -> (sample number, MIDI key or None, effect,
    parameter)."""

    def __init__(self):
        self.cells = {}

    def put(self, row, sample, key, effect=0, param=0):
        self.cells[row] = (sample, key, effect, param)


class ModSong:
    def __init__(self, title, bpm, samples, gain=1.0):
        self.title = title
        self.gain = gain                    # scales every note's volume
        self.bpm = bpm
        self.samples = samples              # name -> Sample, numbered in this order from 1
        self.numbers = {name: i + 1 for i, name in enumerate(samples)}
        self.channels = [Channel() for _ in range(4)]
        self.bars = 0

    def note(self, channel, row, sample, key, velocity):
        volume = max(1, min(64, int(velocity * self.gain * 64 / 127)))
        self.channels[channel].put(row, self.numbers[sample], key, 0xC, volume)

    def silence(self, channel, row):
        if row not in self.channels[channel].cells:
            self.channels[channel].put(row, 0, None, 0xC, 0)

    def melody(self, channel, sample, bars, first_bar, velocity):
        row = first_bar * ROWS_PER_BAR
        for bar in bars:
            for key, beats in bar:
                if key is None:
                    self.silence(channel, row)
                else:
                    self.note(channel, row, sample, key, velocity)
                row += int(round(beats * ROWS_PER_BEAT))
        self.bars = max(self.bars, row // ROWS_PER_BAR)

    def arpeggio(self, channel, sample, chords, first_bar, velocity, shift=0):
        for i, chord in enumerate(chords):
            pattern = ARPEGGIOS[(i + shift) % len(ARPEGGIOS)]
            row = (first_bar + i) * ROWS_PER_BAR
            for j in range(8):
                accent = 1.15 if j % 4 == 0 else 1.0
                self.note(channel, row + 2 * j, sample, VOICINGS[chord][pattern[j]], velocity * accent)
        self.bars = max(self.bars, first_bar + len(chords))

    def bassline(self, channel, sample, chords, first_bar, velocity):
        for i, chord in enumerate(chords):
            root, other = BASS[chord]
            row = (first_bar + i) * ROWS_PER_BAR
            self.note(channel, row, sample, root, velocity)
            self.note(channel, row + 10, sample, other, velocity * 0.85)

    def percussion(self, channel, first_bar, bars, velocity, busy=False):
        for i in range(bars):
            row = (first_bar + i) * ROWS_PER_BAR
            hits = {0: "drum", 6: "wood", 8: "drum", 14: "wood"}
            if busy:
                hits.update({10: "drum", 15: "wood"})
                for j in range(1, 16, 2):
                    hits.setdefault(j, "shaker")
            for offset, name in sorted(hits.items()):
                soft = 0.7 if name == "shaker" else 1.0
                self.note(channel, row + offset, name, pitch("C4"), velocity * soft)

    def tempo_channel(self):
        return next(ch for ch, channel in enumerate(self.channels) if 0 not in channel.cells)

    def cell_bytes(self, cell):
        sample, key, effect, param = cell
        period = 0
        if key is not None:
            base = self.samples[next(n for n, k in self.numbers.items() if k == sample)].base
            index = key - base + 12
            while index < 0:
                index += 12
            while index >= len(PERIODS):
                index -= 12
            period = PERIODS[index]
        return bytes([(sample & 0xF0) | (period >> 8), period & 0xFF,
                      ((sample & 0x0F) << 4) | effect, param])

    def write(self, path):
        rows = self.bars * ROWS_PER_BAR
        patterns, order = [], []
        for start in range(0, rows, 64):
            body = bytearray()
            for row in range(start, start + 64):
                for ch, channel in enumerate(self.channels):
                    cell = channel.cells.get(row, (0, None, 0, 0))
                    if row == 0 and ch == self.tempo_channel():
                        cell = (0, None, 0xF, self.bpm)  # the tempo, in beats a minute
                    body += self.cell_bytes(cell)
            if bytes(body) not in patterns:
                patterns.append(bytes(body))
            order.append(patterns.index(bytes(body)))
        header = self.title.encode("ascii")[:20].ljust(20, b"\0")
        sample_data = b""
        for number in range(1, 32):
            name = next((n for n, k in self.numbers.items() if k == number), None)
            if name is None:
                header += b"\0" * 22 + struct.pack(">HBBHH", 0, 0, 0, 0, 1)
                continue
            s = self.samples[name]
            data = s.bytes()
            loop_start, loop_length = (s.loop[0] // 2, s.loop[1] // 2) if s.loop else (0, 1)
            header += s.name.encode("ascii").ljust(22, b"\0")
            header += struct.pack(">HBBHH", len(data) // 2, 0, s.volume, loop_start, loop_length)
            sample_data += data
        header += bytes([len(order), 127]) + bytes(order).ljust(128, b"\0") + b"M.K."
        with open(path + ".tmp", "wb") as f:
            f.write(header + b"".join(patterns) + sample_data)
        os.replace(path + ".tmp", path)
        return rows / ROWS_PER_BEAT * 60 / self.bpm


def standard_samples():
    return {s.name: s for s in (lead(), pluck(), bell(), bass(), drum(), shaker(), wood())}


# The lead plays an octave below the MIDI tunes' register, where the samples sound best.
def down(text):
    return parse_line(" ".join(
        token if token.startswith(("r", "|")) else
        f"{token.split(':')[0][:-1]}{int(token.split(':')[0][-1]) - 1}:{token.split(':')[1]}"
        for token in text.split()))


def koi_drift():
    """Slow and floating, G major at 80 beats a minute: a bell over a plucked string."""
    song = ModSong("Koi Drift", 80, standard_samples(), gain=0.8)
    intro = ["G", "Em", "C", "D"]
    part_a = ["G", "Em", "C", "D", "G", "Em", "Am", "D"]
    part_a2 = ["G", "Em", "C", "D", "Em", "C", "D", "G"]
    part_b = ["C", "G", "Am", "Em", "C", "G", "Am", "D"]
    opening = "B4:1 D5:1 G5:1.5 F#5:.5 | E5:2 D5:1 B4:1 | C5:1 E5:1 G5:1 E5:1 | D5:3 r:1 |"
    melody_a = down(opening + "B4:1 D5:1 G5:1 A5:1 | B5:2 A5:1 G5:1 | E5:1.5 G5:.5 A5:1 C5:1 |"
                    "F#5:3 r:1")
    melody_a2 = down(opening + "G5:1.5 E5:.5 B4:1 E5:1 | C5:1 E5:1 G5:1 E5:1 |"
                     "F#5:1.5 E5:.5 D5:1 A4:1 | G4:3 r:1")
    melody_b = down("E5:2 G5:2 | D5:2 B4:2 | C5:1 E5:1 A5:2 | G5:3 r:1 |"
                    "E5:1 G5:1 C6:1.5 B5:.5 | B5:1 A5:1 G5:1 D5:1 | C5:1.5 E5:.5 A5:1 G5:1 |"
                    "F#5:3 r:1")
    outro = down("E5:2 D5:2 | F#5:2 A5:2 | G5:4 | r:4")
    bar = 0
    song.arpeggio(1, "pluck", intro, bar, 84)
    song.bassline(2, "bass", intro, bar, 90)
    bar += 4
    # The looped lead sounds louder than the fading bell, so it plays softer.
    for chords, line, sample, loud in ((part_a, melody_a, "bell", 110),
                                       (part_a2, melody_a2, "bell", 110),
                                       (part_b, melody_b, "lead", 80),
                                       (part_a2, melody_a2, "bell", 110)):
        song.arpeggio(1, "pluck", chords, bar, 76, shift=bar)
        song.bassline(2, "bass", chords, bar, 92)
        song.melody(0, sample, line, bar, loud)
        song.percussion(3, bar, 8, 70)
        bar += 8
    closing = ["C", "D", "G", "G"]
    song.arpeggio(1, "pluck", closing, bar, 70)
    song.bassline(2, "bass", closing, bar, 84)
    song.melody(0, "bell", outro, bar, 100)
    song.bars = bar + 4
    return song


def night_market():
    """Livelier, A minor at 96 beats a minute: a flute over bell arpeggios and busy hand drums."""
    song = ModSong("Night Market", 96, standard_samples(), gain=0.6)
    intro = ["Am", "F", "C", "G"]
    part_a = ["Am", "F", "C", "G", "Am", "F", "Em", "Am"]
    part_b = ["F", "G", "Em", "Am", "Dm", "Em", "F", "G"]
    melody_a = down("A4:.5 C5:.5 E5:1 D5:.5 C5:.5 A4:1 | F5:1 E5:.5 D5:.5 C5:2 |"
                    "E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1 | D5:3 r:1 |"
                    "A5:1 G5:.5 E5:.5 A5:1 C6:1 | C6:.5 A5:.5 F5:1 A5:1 G5:1 |"
                    "E5:1 G5:1 B5:1.5 A5:.5 | A5:3 r:1")
    melody_b = down("C5:2 F5:2 | D5:2 G5:2 | E5:1 G5:1 B5:2 | A5:3 r:1 |"
                    "F5:1 E5:1 D5:1 F5:1 | G5:1 E5:1 B4:1 E5:1 | A5:1 G5:1 F5:1 C5:1 |"
                    "D5:2 B4:1 D5:1")
    outro = down("A5:2 C6:2 | B5:2 D6:2 | A5:4 | r:4")
    bar = 0
    song.arpeggio(1, "bell", intro, bar, 80)
    song.percussion(3, bar, 4, 76)
    bar += 4
    for chords, line, busy in ((part_a, melody_a, False), (part_b, melody_b, True),
                               (part_a, melody_a, True), (part_b, melody_b, True)):
        song.arpeggio(1, "bell", chords, bar, 74, shift=bar)
        song.bassline(2, "bass", chords, bar, 94)
        song.melody(0, "lead", line, bar, 108)
        song.percussion(3, bar, 8, 76, busy=busy)
        bar += 8
    closing = ["F", "G", "Am", "Am"]
    song.arpeggio(1, "bell", closing, bar, 70)
    song.bassline(2, "bass", closing, bar, 86)
    song.melody(0, "lead", outro, bar, 100)
    song.bars = bar + 4
    return song


TUNES = {
    "Koi Drift": koi_drift,
    "Night Market": night_market,
}
