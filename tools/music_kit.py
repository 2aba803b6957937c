"""The MIDI side of the tune makers: Standard MIDI Files (format 1) written bar by bar from
short note strings ("A4:1.5 B4:.5 D5:2", durations in beats, "r" a rest, "|" a bar line that is
checked), over a chord per bar that drives the plucked accompaniment, the pad and the bass.
Velocities get a little seeded jitter so the output is the same on every run.
"""
import os
import random
import struct

PPQ = 480  # ticks per beat
BEATS_PER_BAR = 4

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' is 60; accidentals '#' and 'b' follow the letter."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_BASE[letter] + shift


def parse_line(text):
    """Turns 'A4:1.5 r:.5 | ...' into bars of (pitch or None, beats); each bar must fill 4 beats."""
    bars = []
    for bar_text in text.split("|"):
        bar_text = bar_text.strip()
        if not bar_text:
            continue
        bar = []
        for token in bar_text.split():
            name, beats = token.split(":")
            bar.append((None if name == "r" else pitch(name), float(beats)))
        total = sum(b for _, b in bar)
        if abs(total - BEATS_PER_BAR) > 1e-6:
            raise ValueError(f"bar '{bar_text}' lasts {total} beats")
        bars.append(bar)
    return bars


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, channel=None, program=None, volume=100, pan=64, reverb=70, chorus=20):
        self.name = name
        self.channel = channel
        self.events = []  # (tick, order, bytes); order puts note-offs before note-ons
        self.notes = []  # (start tick, end tick, key, velocity)
        self.meta(0, 0x03, name.encode("ascii"))
        if channel is not None:
            if program is not None:
                self.add(0, 1, bytes([0xC0 | channel, program]))
            for controller, value in ((7, volume), (10, pan), (91, reverb), (93, chorus)):
                self.add(0, 1, bytes([0xB0 | channel, controller, value]))
            # Pitch-bend range of two semitones, stated so every synthesizer agrees.
            for controller, value in ((101, 0), (100, 0), (6, 2), (38, 0), (101, 127), (100, 127)):
                self.add(0, 1, bytes([0xB0 | channel, controller, value]))

    def add(self, tick, order, data):
        self.events.append((int(round(tick)), order, data))

    def meta(self, tick, kind, data):
        self.add(tick, 0, bytes([0xFF, kind]) + varlen(len(data)) + data)

    def note(self, beat, beats, key, velocity):
        velocity = max(1, min(127, int(velocity)))
        start = int(round(beat * PPQ))
        self.notes.append((start, start + max(1, int(round(beats * PPQ)) - 1), key, velocity))

    def control(self, beat, controller, value):
        self.add(beat * PPQ, 1, bytes([0xB0 | self.channel, controller, max(0, min(127, int(value)))]))

    def bend(self, beat, semitones):
        value = max(0, min(16383, 8192 + int(semitones / 2 * 8191)))
        self.add(beat * PPQ, 1, bytes([0xE0 | self.channel, value & 0x7F, value >> 7]))

    def note_events(self):
        """A note struck again while it still rings is cut short first: a synthesizer would
        otherwise end the new note at the old one's note-off."""
        by_key = {}
        for note in sorted(self.notes):
            by_key.setdefault(note[2], []).append(note)
        events = []
        for notes in by_key.values():
            for i, (start, end, key, velocity) in enumerate(notes):
                if i + 1 < len(notes):
                    end = min(end, notes[i + 1][0])
                events.append((start, 3, bytes([0x90 | self.channel, key, velocity])))
                events.append((max(end, start + 1), 2, bytes([0x80 | self.channel, key, 0])))
        return events

    def chunk(self):
        body = bytearray()
        last = 0
        for tick, _, data in sorted(self.events + self.note_events(), key=lambda e: (e[0], e[1])):
            body += varlen(tick - last) + data
            last = tick
        body += varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


class Song:
    def __init__(self, title, bpm, seed):
        self.title = title
        self.bpm = bpm
        self.rng = random.Random(seed)
        self.tracks = []
        self.conductor = Track(title)
        self.conductor.meta(0, 0x51, struct.pack(">I", round(60_000_000 / bpm))[1:])
        self.conductor.meta(0, 0x58, bytes([4, 2, 24, 8]))
        self.length_beats = 0

    def track(self, *args, **kwargs):
        t = Track(*args, **kwargs)
        self.tracks.append(t)
        return t

    def jitter(self, velocity, spread=6):
        return velocity + self.rng.randint(-spread, spread)

    def end_at(self, beat):
        self.length_beats = max(self.length_beats, beat)

    def write(self, path):
        # The conductor track ends with the last bar so a player loops on a whole bar.
        self.conductor.meta(self.length_beats * PPQ, 0x01, b"")
        chunks = [self.conductor.chunk()] + [t.chunk() for t in self.tracks]
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ)
        with open(path + ".tmp", "wb") as f:
            f.write(header + b"".join(chunks))
        os.replace(path + ".tmp", path)


# --- Players: each turns bars of notes or chords into events ------------------------------


def play_melody(song, track, bars, first_bar, velocity, breath=False, slide=False):
    """A monophonic line. With breath, each note swells in and out (expression); with slide,
    long notes start a little flat and bend up, as a bamboo flute player does."""
    beat = first_bar * BEATS_PER_BAR
    for bar in bars:
        for key, beats in bar:
            if key is not None:
                vel = song.jitter(velocity, 5)
                if slide and beats >= 2:
                    track.bend(beat, -0.6)
                    for step in range(1, 5):
                        track.bend(beat + step * 0.06, -0.6 + 0.15 * step)
                if breath:
                    track.control(beat, 11, 70)
                    track.control(beat + min(beats, 1) * 0.4, 11, 112)
                    if beats >= 2:
                        track.control(beat + beats * 0.55, 11, 118)
                        track.control(beat + beats * 0.95, 11, 88)
                track.note(beat, beats * 0.97, key, vel)
            beat += beats
    song.end_at(beat)


def play_tremolo(song, track, beat, beats, key, velocity, rate=0.125):
    """Quick repeated plucks fading out: the plucked-string ending of a phrase."""
    n = int(beats / rate)
    for i in range(n):
        v = velocity * (1.0 - 0.6 * i / n)
        track.note(beat + i * rate, rate * 1.5, key, song.jitter(v, 3))


ARPEGGIOS = [
    [0, 2, 4, 5, 3, 4, 2, 1],
    [0, 3, 2, 4, 5, 4, 3, 2],
    [0, 2, 3, 5, 4, 2, 3, 1],
    [0, 1, 3, 4, 5, 3, 4, 2],
]


def play_arpeggio(song, track, chords, first_bar, velocity, pattern_shift=0, sparse=False):
    """Eighth-note broken chords over a six-note voicing; sparse plays quarter notes."""
    for i, chord in enumerate(chords):
        voicing = VOICINGS[chord]
        start = (first_bar + i) * BEATS_PER_BAR
        pattern = ARPEGGIOS[(i + pattern_shift) % len(ARPEGGIOS)]
        step = 1.0 if sparse else 0.5
        for j in range(int(BEATS_PER_BAR / step)):
            index = pattern[(j * 2 if sparse else j) % len(pattern)]
            accent = 1.12 if j % (2 if sparse else 4) == 0 else 1.0
            track.note(start + j * step, step * 2.5, voicing[index], song.jitter(velocity * accent, 5))
        song.end_at(start + BEATS_PER_BAR)


def play_pad(song, track, chords, first_bar, velocity):
    for i, chord in enumerate(chords):
        start = (first_bar + i) * BEATS_PER_BAR
        for key in PADS[chord]:
            track.note(start, BEATS_PER_BAR, key, velocity)
    song.end_at((first_bar + len(chords)) * BEATS_PER_BAR)


def play_bass(song, track, chords, first_bar, velocity, pattern="half"):
    for i, chord in enumerate(chords):
        root, other = BASS[chord]
        start = (first_bar + i) * BEATS_PER_BAR
        if pattern == "whole":
            track.note(start, 4, root, song.jitter(velocity, 3))
        else:
            track.note(start, 2.5, root, song.jitter(velocity, 3))
            track.note(start + 2.5, 1.5, other, song.jitter(velocity - 8, 3))
    song.end_at((first_bar + len(chords)) * BEATS_PER_BAR)


# General MIDI drum keys used here.
FLOOR_TOM, LOW_TOM, HI_WOOD, LOW_WOOD, SHAKER, TRIANGLE = 41, 45, 76, 77, 70, 81


def play_drums(song, track, first_bar, bars, style, velocity):
    """Light hand percussion: 'soft' wood blocks and a low tom, 'flow' adds a shaker."""
    for i in range(bars):
        start = (first_bar + i) * BEATS_PER_BAR
        if style == "bell":
            if i % 2 == 0:
                track.note(start, 2, TRIANGLE, song.jitter(velocity, 4))
            continue
        if style == "taiko":
            # Festival drums: a deep beat on one, a double stroke on three, wood on the offbeats.
            track.note(start, 1, LOW_TOM, song.jitter(velocity + 10, 4))
            track.note(start + 2, 0.5, FLOOR_TOM, song.jitter(velocity + 4, 4))
            track.note(start + 2.5, 0.5, FLOOR_TOM, song.jitter(velocity - 4, 4))
            for off in (0.5, 1.5, 3.5):
                track.note(start + off, 0.25, HI_WOOD, song.jitter(velocity - 16, 3))
            for j in range(8):
                track.note(start + j * 0.5, 0.25, SHAKER, song.jitter(velocity - (18 if j % 2 else 26), 3))
            continue
        track.note(start, 1, FLOOR_TOM, song.jitter(velocity + 8, 4))
        track.note(start + 1, 0.5, LOW_WOOD, song.jitter(velocity - 6, 4))
        track.note(start + 3, 0.5, LOW_WOOD, song.jitter(velocity - 6, 4))
        if i % 2 == 1:
            track.note(start + 3.5, 0.5, HI_WOOD, song.jitter(velocity - 12, 4))
        if i % 4 == 0:
            track.note(start, 2, TRIANGLE, song.jitter(velocity - 10, 4))
        if style == "flow":
            for j in range(8):
                track.note(start + j * 0.5, 0.25, SHAKER, song.jitter(velocity - (14 if j % 2 else 22), 3))
    song.end_at((first_bar + bars) * BEATS_PER_BAR)


# --- Harmony: the tunes stay on the five notes G A B D E -----------------------------------


def keys(text):
    return [pitch(n) for n in text.split()]


VOICINGS = {
    "G": keys("G3 D4 G4 A4 B4 D5"),
    "Em": keys("E3 B3 E4 G4 B4 D5"),
    "Bm": keys("B2 A3 D4 E4 A4 B4"),
    "D": keys("D3 A3 D4 E4 A4 D5"),
    "A": keys("A2 E3 A3 D4 E4 A4"),
    "Am": keys("A2 E3 A3 C4 E4 A4"),
    "Dm": keys("D3 A3 D4 F4 A4 C5"),
    "F": keys("F2 C3 F3 G3 A3 C4"),
    "E": keys("E2 B2 E3 F3 B3 E4"),
    "C": keys("C3 G3 C4 D4 E4 G4"),
    "F#m": keys("F#2 C#3 F#3 A3 C#4 F#4"),
    "A7": keys("A2 E3 G3 C#4 E4 A4"),
    "Dmaj": keys("D3 A3 D4 F#4 A4 D5"),
}
PADS = {
    "G": keys("G3 B3 D4 A4"),
    "Em": keys("E3 G3 B3 D4"),
    "Bm": keys("B2 D3 A3 E4"),
    "D": keys("D3 A3 D4 E4"),
    "A": keys("A2 D3 E3 A3"),
    "Am": keys("A2 E3 A3 C4"),
    "Dm": keys("D3 F3 A3 C4"),
    "F": keys("F2 C3 E3 A3"),
    "E": keys("E2 B2 E3 F3"),
    "C": keys("C3 E3 G3 B3"),
    "F#m": keys("F#2 C#3 E3 A3"),
    "A7": keys("A2 E3 G3 C#4"),
    "Dmaj": keys("D3 F#3 A3 C#4"),
}
BASS = {
    "G": keys("G2 D2"),
    "Em": keys("E2 B1"),
    "Bm": keys("B1 A1"),
    "D": keys("D2 A1"),
    "A": keys("A1 E2"),
    "Am": keys("A1 E2"),
    "Dm": keys("D2 A1"),
    "F": keys("F1 C2"),
    "E": keys("E1 B1"),
    "C": keys("C2 G1"),
    "F#m": keys("F#1 C#2"),
    "A7": keys("A1 E2"),
    "Dmaj": keys("D2 A1"),
}

# General MIDI programs (0-based).
KOTO, SHAKUHACHI, FLUTE, WARM_PAD, FRETLESS, HARP, KALIMBA, SHAMISEN, CHOIR_PAD, STRINGS = (
    107, 77, 73, 89, 35, 46, 108, 106, 91, 49)
PIANO, VIBRAPHONE, MARIMBA, NYLON_GUITAR, ACOUSTIC_BASS, PIZZICATO, OBOE, CLARINET = (
    0, 11, 12, 24, 32, 45, 68, 71)
DRUMS = 9
