#!/usr/bin/env python3
"""Composes the shipped tunes and writes them to data/Musics as Standard MIDI Files (format 1).

Standard library only. Each tune is written out bar by bar from short note strings
("A4:1.5 B4:.5 D5:2", durations in beats, "r" a rest, "|" a bar line that is checked), over a
chord per bar that drives the plucked accompaniment, the pad and the bass. Velocities get a
little seeded jitter so the output is the same on every run.
"""
import os
import random
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Musics")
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
}

# General MIDI programs (0-based).
KOTO, SHAKUHACHI, FLUTE, WARM_PAD, FRETLESS, HARP, KALIMBA, SHAMISEN, CHOIR_PAD, STRINGS = (
    107, 77, 73, 89, 35, 46, 108, 106, 91, 49)
DRUMS = 9


def endless():
    """Calm and unhurried: a bamboo flute over a koto's broken chords, 40 bars at 76 beats a
    minute. It ends on the chord that leads into its own first bar, so it loops smoothly."""
    song = Song("Endless", 76, seed=1)
    koto = song.track("Koto", 0, KOTO, volume=96, pan=44)
    koto_lead = song.track("Koto melody", 1, KOTO, volume=104, pan=76)
    flute = song.track("Shakuhachi", 2, SHAKUHACHI, volume=100, pan=70, reverb=90)
    high_flute = song.track("Flute", 3, FLUTE, volume=70, pan=88, reverb=95)
    pad = song.track("Pad", 4, WARM_PAD, volume=62, pan=64, reverb=100, chorus=60)
    bass = song.track("Bass", 5, FRETLESS, volume=80, pan=60, reverb=40)
    drums = song.track("Percussion", DRUMS, volume=78, pan=58, reverb=70)

    intro = ["G", "Em", "G", "A"]
    part_a = ["G", "Em", "G", "Bm", "G", "D", "Em", "A"]
    part_a2 = ["G", "Em", "G", "Bm", "G", "D", "Em", "G"]
    part_b = ["Em", "Bm", "G", "D", "Em", "Bm", "A", "A"]

    melody_a = parse_line(
        "A4:1.5 B4:.5 D5:2 | E5:3 D5:1 | B4:1.5 A4:.5 G4:1 A4:1 | B4:4 |"
        "D5:1.5 E5:.5 G5:2 | A5:2 G5:1 E5:1 | D5:1.5 B4:.5 A4:1 B4:1 | A4:4")
    melody_a2 = parse_line(
        "B4:1.5 D5:.5 E5:2 | G5:2 E5:1 D5:1 | E5:1.5 D5:.5 B4:1 D5:1 | A4:3 B4:1 |"
        "D5:1.5 E5:.5 G5:1 A5:1 | B5:2 A5:1 G5:1 | E5:1.5 D5:.5 B4:1 A4:1 | G4:4")
    # A pentatonic step below the melody: a soft second voice for the last verse.
    harmony_a2 = parse_line(
        "G4:1.5 B4:.5 D5:2 | E5:2 D5:1 B4:1 | D5:1.5 B4:.5 A4:1 B4:1 | E4:3 G4:1 |"
        "B4:1.5 D5:.5 E5:1 G5:1 | G5:2 E5:1 E5:1 | D5:1.5 B4:.5 A4:1 E4:1 | D4:4")
    koto_b = parse_line(
        "E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1 | D5:.5 E5:.5 D5:.5 B4:.5 A4:2 |"
        "B4:.5 D5:.5 G5:1 A5:.5 B5:.5 A5:1 | G5:.5 E5:.5 D5:1 E5:2 |"
        "G5:.5 A5:.5 B5:1 D6:.5 B5:.5 A5:1 | B5:.5 A5:.5 G5:.5 E5:.5 D5:2 |"
        "E5:.5 D5:.5 A4:1 D5:.5 E5:.5 A5:1 | r:4")
    flute_b = parse_line(
        "B4:4 | A4:4 | D5:4 | A4:2 B4:2 | E5:4 | D5:4 | D5:2 E5:2 | A4:2 r:2")
    outro = parse_line("D5:2 B4:2 | A4:4 | G4:1.5 A4:.5 B4:2 | A4:3 r:1")

    bar = 0
    # Intro: the koto alone with the pad, a bell on the first beat.
    play_arpeggio(song, koto, intro, bar, 62)
    play_pad(song, pad, intro, bar, 40)
    play_drums(song, drums, bar, 4, "bell", 44)
    bar += 4
    # Verse: the bamboo flute enters.
    play_arpeggio(song, koto, part_a, bar, 58, pattern_shift=1)
    play_pad(song, pad, part_a, bar, 44)
    play_bass(song, bass, part_a, bar, 70, "whole")
    play_melody(song, flute, melody_a, bar, 88, breath=True, slide=True)
    play_drums(song, drums, bar, 8, "soft", 40)
    bar += 8
    play_arpeggio(song, koto, part_a2, bar, 60, pattern_shift=2)
    play_pad(song, pad, part_a2, bar, 46)
    play_bass(song, bass, part_a2, bar, 72)
    play_melody(song, flute, melody_a2, bar, 90, breath=True, slide=True)
    play_drums(song, drums, bar, 8, "soft", 42)
    bar += 8
    # Middle: the koto sings, the flute holds long notes, a shaker moves it along.
    play_arpeggio(song, koto, part_b, bar, 50, sparse=True)
    play_melody(song, koto_lead, koto_b, bar, 84)
    play_tremolo(song, koto_lead, (bar + 7) * BEATS_PER_BAR, 3, pitch("A5"), 80)
    play_melody(song, high_flute, flute_b, bar, 64, breath=True)
    play_pad(song, pad, part_b, bar, 48)
    play_bass(song, bass, part_b, bar, 72)
    play_drums(song, drums, bar, 8, "flow", 44)
    bar += 8
    # Last verse: both flutes, then the opening koto figure takes us back to the top.
    play_arpeggio(song, koto, part_a2, bar, 58, pattern_shift=3)
    play_pad(song, pad, part_a2, bar, 46)
    play_bass(song, bass, part_a2, bar, 70)
    play_melody(song, flute, melody_a2, bar, 90, breath=True, slide=True)
    play_melody(song, high_flute, harmony_a2, bar, 56, breath=True)
    play_drums(song, drums, bar, 8, "soft", 42)
    bar += 8
    play_arpeggio(song, koto, intro, bar, 56)
    play_pad(song, pad, intro, bar, 40)
    play_bass(song, bass, intro, bar, 64, "whole")
    play_melody(song, flute, outro, bar, 78, breath=True, slide=True)
    play_drums(song, drums, bar, 4, "bell", 40)
    bar += 4
    song.end_at(bar * BEATS_PER_BAR)
    return song


def lanterns():
    """Brighter and quicker: a festival evening, flute and shamisen over a kalimba and hand
    drums, 40 bars at 96 beats a minute, in E minor on the same five notes."""
    song = Song("Lanterns", 96, seed=2)
    kalimba = song.track("Kalimba", 0, KALIMBA, volume=92, pan=40)
    shamisen = song.track("Shamisen", 1, SHAMISEN, volume=100, pan=84)
    flute = song.track("Flute", 2, FLUTE, volume=98, pan=70, reverb=85)
    pad = song.track("Strings", 3, STRINGS, volume=56, pan=64, reverb=100, chorus=40)
    bass = song.track("Bass", 4, FRETLESS, volume=84, pan=60, reverb=30)
    drums = song.track("Drums", DRUMS, volume=84, pan=60, reverb=60)

    intro = ["Em", "D", "Em", "Bm"]
    part_a = ["Em", "D", "Em", "Bm", "Em", "G", "A", "Bm"]
    part_a2 = ["Em", "D", "Em", "Bm", "Em", "G", "A", "Em"]
    part_b = ["G", "D", "Em", "Em", "G", "D", "A", "Bm"]
    melody = ("E5:.5 G5:.5 A5:1 B5:1 A5:.5 G5:.5 | A5:1.5 G5:.5 E5:2 |"
              "G5:.5 A5:.5 B5:1 D6:1 B5:.5 A5:.5 | B5:3 r:1 |"
              "E6:1 D6:.5 B5:.5 A5:1 G5:1 | A5:.5 B5:.5 A5:.5 G5:.5 E5:2 |"
              "D5:1 E5:.5 G5:.5 A5:1 G5:.5 E5:.5 | ")
    melody_a = parse_line(melody + "B4:3 r:1")
    melody_a2 = parse_line(melody + "E5:4")
    lead_b = parse_line(
        "D5:.5 D5:.5 G5:.5 A5:.5 B5:.5 A5:.5 G5:1 | A5:.5 A5:.5 D6:.5 B5:.5 A5:2 |"
        "G5:.5 E5:.5 G5:.5 A5:.5 B5:.5 D6:.5 E6:1 | D6:.5 B5:.5 A5:.5 G5:.5 E5:2 |"
        "D5:.5 G5:.5 B5:.5 D6:.5 E6:.5 D6:.5 B5:1 | A5:.5 B5:.5 A5:.5 G5:.5 E5:1 D5:1 |"
        "E5:.5 A5:.5 B5:.5 A5:.5 E5:1 A5:1 | B5:2 A5:1 B5:1")
    flute_b = parse_line("B5:4 | A5:4 | G5:4 | E5:4 | D6:4 | A5:4 | A5:2 E5:2 | D5:2 r:2")
    outro = parse_line("B5:2 A5:2 | G5:2 E5:2 | D5:2 E5:2 | B4:3 r:1")

    bar = 0
    play_arpeggio(song, kalimba, intro, bar, 60)
    play_drums(song, drums, bar, 4, "soft", 40)
    bar += 4
    for chords, line in ((part_a, melody_a), (part_a2, melody_a2)):
        play_arpeggio(song, kalimba, chords, bar, 56, pattern_shift=bar)
        play_pad(song, pad, chords, bar, 40)
        play_bass(song, bass, chords, bar, 74)
        play_melody(song, flute, line, bar, 92, breath=True)
        play_drums(song, drums, bar, 8, "taiko", 46)
        bar += 8
    play_arpeggio(song, kalimba, part_b, bar, 50, sparse=True)
    play_melody(song, shamisen, lead_b, bar, 90)
    play_melody(song, flute, flute_b, bar, 62, breath=True)
    play_pad(song, pad, part_b, bar, 44)
    play_bass(song, bass, part_b, bar, 76)
    play_drums(song, drums, bar, 8, "taiko", 50)
    bar += 8
    play_arpeggio(song, kalimba, part_a2, bar, 56, pattern_shift=3)
    play_pad(song, pad, part_a2, bar, 42)
    play_bass(song, bass, part_a2, bar, 74)
    play_melody(song, flute, melody_a2, bar, 92, breath=True)
    play_melody(song, shamisen, parse_line("r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | E5:1 r:3"),
                bar, 80)
    play_drums(song, drums, bar, 8, "taiko", 48)
    bar += 8
    play_arpeggio(song, kalimba, intro, bar, 52)
    play_bass(song, bass, intro, bar, 66, "whole")
    play_melody(song, flute, outro, bar, 80, breath=True)
    play_drums(song, drums, bar, 4, "soft", 38)
    bar += 4
    song.end_at(bar * BEATS_PER_BAR)
    return song


TUNES = {
    "Endless": endless,
    "Lanterns": lanterns,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    names = sys.argv[1:] or list(TUNES)
    for name in names:
        song = TUNES[name]()
        path = os.path.join(OUT, name + ".mid")
        song.write(path)
        seconds = song.length_beats * 60 / song.bpm
        print(f"{path}: {song.length_beats // BEATS_PER_BAR} bars, {seconds:.0f} s")


if __name__ == "__main__":
    main()
