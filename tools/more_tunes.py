"""Three more tunes for General MIDI, each about two minutes and built like the first two: an
intro, a verse and its answer, a middle part with another lead, the answer again and a short
ending that leads back to the top, so a tune loops without a seam.
"""
from music_kit import (ACOUSTIC_BASS, BEATS_PER_BAR, CLARINET, DRUMS, FLUTE, FRETLESS, HARP,
                       MARIMBA, NYLON_GUITAR, OBOE, PIANO, PIZZICATO, STRINGS, VIBRAPHONE,
                       WARM_PAD, Song, parse_line, play_arpeggio, play_bass, play_drums,
                       play_melody, play_pad)


def tea_garden():
    """Unhurried and warm, in C major at 70 beats a minute: a piano sings over a nylon guitar's
    broken chords, a clarinet takes the middle, strings hold the harmony."""
    song = Song("Tea Garden", 70, seed=3)
    guitar = song.track("Guitar", 0, NYLON_GUITAR, volume=108, pan=42)
    piano = song.track("Piano", 1, PIANO, volume=118, pan=72, reverb=80)
    clarinet = song.track("Clarinet", 2, CLARINET, volume=92, pan=80, reverb=85)
    flute = song.track("Flute", 3, FLUTE, volume=70, pan=90, reverb=95)
    strings = song.track("Strings", 4, STRINGS, volume=60, pan=64, reverb=100, chorus=40)
    bass = song.track("Bass", 5, ACOUSTIC_BASS, volume=84, pan=58, reverb=30)
    drums = song.track("Percussion", DRUMS, volume=64, pan=66, reverb=70)

    intro = ["C", "Am", "F", "G"]
    part_a = ["C", "Am", "F", "G", "C", "Am", "Dm", "G"]
    part_a2 = ["C", "Am", "F", "G", "Am", "F", "G", "C"]
    part_b = ["Am", "Em", "F", "C", "Dm", "Am", "F", "G"]
    opening = "E5:1.5 D5:.5 C5:1 G4:1 | A4:1 C5:1 E5:2 | F5:1.5 E5:.5 D5:1 C5:1 | D5:3 r:1 |"
    melody_a = parse_line(opening + "E5:1.5 F5:.5 G5:1 E5:1 | A5:1 G5:1 E5:1 C5:1 |"
                          "D5:1.5 E5:.5 F5:1 A4:1 | B4:3 r:1")
    melody_a2 = parse_line(opening + "C5:1.5 E5:.5 A5:1 G5:1 | F5:1 E5:1 D5:1 C5:1 |"
                           "D5:1.5 E5:.5 D5:1 B4:1 | C5:4")
    harmony_a2 = parse_line("r:4 | r:4 | A4:2 F4:2 | B4:3 r:1 | A4:2 C5:2 | A4:2 F4:2 |"
                            "B4:2 G4:2 | E4:4")
    melody_b = parse_line(
        "A5:2 G5:1 E5:1 | G5:2 E5:1 B4:1 | C5:1 F5:1 A5:1.5 G5:.5 | G5:3 E5:1 |"
        "F5:1.5 E5:.5 D5:1 F5:1 | E5:1.5 D5:.5 C5:1 A4:1 | A4:1 C5:1 F5:1 E5:1 |"
        "D5:2 G4:1 B4:1")
    outro = parse_line("E5:2 D5:2 | D5:2 B4:2 | C5:4 | r:4")

    bar = 0
    play_arpeggio(song, guitar, intro, bar, 60)
    play_pad(song, strings, intro, bar, 34)
    bar += 4
    play_arpeggio(song, guitar, part_a, bar, 56, pattern_shift=1)
    play_bass(song, bass, part_a, bar, 70, "whole")
    play_melody(song, piano, melody_a, bar, 84)
    bar += 8
    play_arpeggio(song, guitar, part_a2, bar, 58, pattern_shift=2)
    play_pad(song, strings, part_a2, bar, 40)
    play_bass(song, bass, part_a2, bar, 72)
    play_melody(song, piano, melody_a2, bar, 86)
    play_drums(song, drums, bar, 8, "bell", 36)
    bar += 8
    play_arpeggio(song, guitar, part_b, bar, 52, sparse=True)
    play_pad(song, strings, part_b, bar, 46)
    play_bass(song, bass, part_b, bar, 72)
    play_melody(song, clarinet, melody_b, bar, 88, breath=True)
    bar += 8
    play_arpeggio(song, guitar, part_a2, bar, 56, pattern_shift=3)
    play_pad(song, strings, part_a2, bar, 42)
    play_bass(song, bass, part_a2, bar, 72)
    play_melody(song, piano, melody_a2, bar, 86)
    play_melody(song, flute, harmony_a2, bar, 58, breath=True)
    play_drums(song, drums, bar, 8, "bell", 36)
    bar += 8
    closing = ["F", "G", "C", "C"]
    play_arpeggio(song, guitar, closing, bar, 52)
    play_pad(song, strings, closing, bar, 38)
    play_bass(song, bass, closing, bar, 64, "whole")
    play_melody(song, piano, outro, bar, 76)
    bar += 4
    song.end_at(bar * BEATS_PER_BAR)
    return song


def moonlit_pond():
    """Still and glassy, in D major at 66 beats a minute: a vibraphone over harp arpeggios and
    a soft pad, a flute in the middle."""
    song = Song("Moonlit Pond", 66, seed=4)
    harp = song.track("Harp", 0, HARP, volume=90, pan=40, reverb=90)
    vibes = song.track("Vibraphone", 1, VIBRAPHONE, volume=96, pan=76, reverb=90)
    flute = song.track("Flute", 2, FLUTE, volume=88, pan=70, reverb=95)
    pad = song.track("Pad", 3, WARM_PAD, volume=58, pan=64, reverb=100, chorus=60)
    bass = song.track("Bass", 4, FRETLESS, volume=78, pan=60, reverb=40)

    intro = ["Dmaj", "Bm", "G", "A7"]
    part_a = ["Dmaj", "Bm", "G", "A7", "Dmaj", "F#m", "G", "A7"]
    part_a2 = ["Dmaj", "Bm", "G", "A7", "Bm", "G", "A7", "Dmaj"]
    part_b = ["Em", "G", "Dmaj", "Bm", "Em", "G", "A7", "A7"]
    opening = ("F#5:1.5 E5:.5 D5:1 A4:1 | B4:1 D5:1 F#5:2 | G5:1.5 F#5:.5 E5:1 D5:1 |"
               "E5:3 r:1 |")
    melody_a = parse_line(opening + "F#5:1.5 G5:.5 A5:1 F#5:1 | C#5:1 E5:1 A5:2 |"
                          "B5:1 A5:1 G5:1 D5:1 | E5:2 C#5:1 A4:1")
    melody_a2 = parse_line(opening + "D5:1.5 F#5:.5 B5:1 A5:1 | G5:1 F#5:1 E5:1 D5:1 |"
                           "E5:1.5 F#5:.5 E5:1 C#5:1 | D5:4")
    melody_b = parse_line(
        "B4:2 E5:1 G5:1 | D5:3 B4:1 | A4:1 D5:1 F#5:1.5 E5:.5 | D5:3 r:1 |"
        "G5:2 F#5:1 E5:1 | B5:2 A5:1 G5:1 | A5:1.5 G5:.5 E5:1 C#5:1 | E5:3 r:1")
    high_a2 = parse_line("r:4 | r:4 | r:4 | r:4 | F#5:4 | D5:4 | C#5:4 | A4:4")
    outro = parse_line("A5:2 F#5:2 | E5:2 C#5:2 | D5:4 | r:4")

    bar = 0
    play_arpeggio(song, harp, intro, bar, 58)
    play_pad(song, pad, intro, bar, 36)
    bar += 4
    play_arpeggio(song, harp, part_a, bar, 54, pattern_shift=2)
    play_pad(song, pad, part_a, bar, 40)
    play_bass(song, bass, part_a, bar, 66, "whole")
    play_melody(song, vibes, melody_a, bar, 86)
    bar += 8
    play_arpeggio(song, harp, part_a2, bar, 56, pattern_shift=1)
    play_pad(song, pad, part_a2, bar, 42)
    play_bass(song, bass, part_a2, bar, 68)
    play_melody(song, vibes, melody_a2, bar, 88)
    bar += 8
    play_arpeggio(song, harp, part_b, bar, 50, sparse=True)
    play_pad(song, pad, part_b, bar, 46)
    play_bass(song, bass, part_b, bar, 68, "whole")
    play_melody(song, flute, melody_b, bar, 88, breath=True)
    bar += 8
    play_arpeggio(song, harp, part_a2, bar, 54, pattern_shift=3)
    play_pad(song, pad, part_a2, bar, 42)
    play_bass(song, bass, part_a2, bar, 68)
    play_melody(song, vibes, melody_a2, bar, 86)
    play_melody(song, flute, high_a2, bar, 56, breath=True)
    bar += 8
    closing = ["G", "A7", "Dmaj", "Dmaj"]
    play_arpeggio(song, harp, closing, bar, 50)
    play_pad(song, pad, closing, bar, 36)
    play_bass(song, bass, closing, bar, 60, "whole")
    play_melody(song, vibes, outro, bar, 78)
    bar += 4
    song.end_at(bar * BEATS_PER_BAR)
    return song


def bamboo_path():
    """A walk at 84 beats a minute in E minor: an oboe over a marimba, pizzicato strings that
    take the lead in the middle, a bass and light hand percussion."""
    song = Song("Bamboo Path", 84, seed=5)
    marimba = song.track("Marimba", 0, MARIMBA, volume=88, pan=44)
    oboe = song.track("Oboe", 1, OBOE, volume=90, pan=74, reverb=80)
    pizz = song.track("Pizzicato", 2, PIZZICATO, volume=96, pan=84, reverb=70)
    strings = song.track("Strings", 3, STRINGS, volume=54, pan=64, reverb=100, chorus=40)
    bass = song.track("Bass", 4, ACOUSTIC_BASS, volume=86, pan=58, reverb=30)
    drums = song.track("Percussion", DRUMS, volume=74, pan=60, reverb=60)

    intro = ["Em", "C", "G", "D"]
    part_a = ["Em", "C", "G", "D", "Am", "Em", "C", "D"]
    part_a2 = ["Em", "C", "G", "D", "Am", "Em", "D", "Em"]
    part_b = ["C", "G", "Am", "Em", "C", "G", "D", "D"]
    opening = ("E5:1 G5:1 B5:1.5 A5:.5 | G5:1 E5:1 C5:2 | D5:1 G5:1 B5:1 A5:1 | A5:3 r:1 |"
               "C6:1.5 B5:.5 A5:1 E5:1 | G5:1.5 F#5:.5 E5:1 B4:1 |")
    melody_a = parse_line(opening + "C5:1 E5:1 G5:1 A5:1 | F#5:3 r:1")
    melody_a2 = parse_line(opening + "D5:1.5 E5:.5 F#5:1 D5:1 | E5:4")
    lead_b = parse_line(
        "E5:.5 G5:.5 C6:.5 G5:.5 E5:.5 G5:.5 C6:1 | D5:.5 G5:.5 B5:.5 G5:.5 D5:.5 G5:.5 B5:1 |"
        "C5:.5 E5:.5 A5:.5 E5:.5 C5:.5 E5:.5 A5:1 | B4:.5 E5:.5 G5:.5 E5:.5 B4:.5 E5:.5 G5:1 |"
        "E5:.5 G5:.5 C6:.5 E6:.5 D6:.5 C6:.5 G5:1 | D5:.5 G5:.5 B5:.5 D6:.5 C6:.5 B5:.5 G5:1 |"
        "F#5:.5 A5:.5 D6:.5 A5:.5 F#5:.5 A5:.5 D6:1 | F#5:1 E5:1 D5:2")
    oboe_b = parse_line("E5:4 | D5:4 | C5:4 | B4:4 | C5:2 E5:2 | D5:2 B4:2 | A4:4 | F#4:2 r:2")
    outro = parse_line("E5:2 G5:2 | F#5:2 D5:2 | E5:4 | r:4")

    bar = 0
    play_arpeggio(song, marimba, intro, bar, 58)
    play_drums(song, drums, bar, 4, "soft", 38)
    bar += 4
    for chords, line in ((part_a, melody_a), (part_a2, melody_a2)):
        play_arpeggio(song, marimba, chords, bar, 54, pattern_shift=bar)
        play_pad(song, strings, chords, bar, 36)
        play_bass(song, bass, chords, bar, 74)
        play_melody(song, oboe, line, bar, 86, breath=True)
        play_drums(song, drums, bar, 8, "flow", 40)
        bar += 8
    play_arpeggio(song, marimba, part_b, bar, 48, sparse=True)
    play_melody(song, pizz, lead_b, bar, 92)
    play_melody(song, oboe, oboe_b, bar, 64, breath=True)
    play_pad(song, strings, part_b, bar, 42)
    play_bass(song, bass, part_b, bar, 74)
    play_drums(song, drums, bar, 8, "soft", 40)
    bar += 8
    play_arpeggio(song, marimba, part_a2, bar, 54, pattern_shift=3)
    play_pad(song, strings, part_a2, bar, 38)
    play_bass(song, bass, part_a2, bar, 74)
    play_melody(song, oboe, melody_a2, bar, 86, breath=True)
    play_drums(song, drums, bar, 8, "flow", 40)
    bar += 8
    closing = ["C", "D", "Em", "Em"]
    play_arpeggio(song, marimba, closing, bar, 50)
    play_bass(song, bass, closing, bar, 66, "whole")
    play_melody(song, oboe, outro, bar, 78, breath=True)
    play_drums(song, drums, bar, 4, "soft", 34)
    bar += 4
    song.end_at(bar * BEATS_PER_BAR)
    return song


TUNES = {
    "Tea Garden": tea_garden,
    "Moonlit Pond": moonlit_pond,
    "Bamboo Path": bamboo_path,
}
