#!/usr/bin/env python3
"""Composes the shipped tunes and writes them to data/Musics: Standard MIDI Files through
music_kit, ProTracker MOD files with our own synthesized samples through mod_tunes.

Standard library only: python3 tools/make_music.py [NAME...]
"""
import os
import sys

from music_kit import *  # noqa: F401,F403 (the tunes are written in the kit's vocabulary)
import mod_tunes
import more_tunes

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Musics")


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
    **more_tunes.TUNES,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    names = sys.argv[1:] or list(TUNES) + list(mod_tunes.TUNES)
    for name in names:
        if name in mod_tunes.TUNES:
            path = os.path.join(OUT, name + ".mod")
            seconds = mod_tunes.TUNES[name]().write(path)
            print(f"{path}: {seconds:.0f} s")
            continue
        song = TUNES[name]()
        path = os.path.join(OUT, name + ".mid")
        song.write(path)
        seconds = song.length_beats * 60 / song.bpm
        print(f"{path}: {song.length_beats // BEATS_PER_BAR} bars, {seconds:.0f} s")


if __name__ == "__main__":
    main()
