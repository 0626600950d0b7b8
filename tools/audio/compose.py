#!/usr/bin/python3
"""Composes the game's music and its orchestral stingers as General MIDI files.

Every tune is written here as data: a key, a tempo, sections of chord progressions, the
layers that play in each section and a seeded melody built from a two-bar motif. Looping
tunes are written three times over so that the renderer can cut the middle pass, which
then joins its own start without a gap (the first pass's reverb rings into it).

    compose.py OUT_DIR      writes OUT_DIR/NAME.mid and OUT_DIR/tunes.json
"""
import json
import random
import sys
from pathlib import Path

from midiutil import MIDIFile

# General MIDI programs (zero-based).
CELESTA, GLOCKEN, MUSICBOX, MARIMBA = 8, 9, 10, 12
NYLON, STEEL = 24, 25
ACOUSTIC_BASS, FRETLESS = 32, 35
VIOLIN, CELLO, CONTRABASS, TREMOLO, PIZZ, HARP, TIMPANI = 40, 42, 43, 44, 45, 46, 47
STRINGS, SLOW_STRINGS, CHOIR = 48, 49, 52
TRUMPET, TROMBONE, TUBA, HORN, BRASS = 56, 57, 58, 60, 61
OBOE, BASSOON, CLARINET, PICCOLO, FLUTE, RECORDER = 68, 70, 71, 72, 73, 74
FIDDLE = 110

DRUM_CH = 9
KICK, SNARE, CLAP, HAT, OPEN_HAT, CRASH, TAMB = 36, 38, 39, 42, 46, 49, 54
HI_BONGO, LO_BONGO, MUTE_CONGA, HI_CONGA, LO_CONGA = 60, 61, 62, 63, 64
SHAKER, CLAVES, WOOD_HI, WOOD_LO, TRIANGLE = 70, 75, 76, 77, 81
TOM_LO, TOM_MID = 45, 47

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
}
# Chord name -> (semitones above the tonic, intervals of the chord).
MAJ, MIN, DIM, SUS = (0, 4, 7), (0, 3, 7), (0, 3, 6), (0, 5, 7)
CHORDS = {
    "I": (0, MAJ), "ii": (2, MIN), "iii": (4, MIN), "IV": (5, MAJ), "V": (7, MAJ),
    "vi": (9, MIN), "bVII": (10, MAJ), "Vsus": (7, SUS), "IVm": (5, MIN),
    "i": (0, MIN), "iv": (5, MIN), "v": (7, MIN), "III": (3, MAJ), "VI": (8, MAJ),
    "VII": (10, MAJ), "iio": (2, DIM), "IV+": (5, MAJ), "bII": (1, MAJ),
}

# Rhythms of one bar of melody, in beats; 0 marks a rest of the following length.
RHYTHMS = {
    "walk": [1, 1, 1, 1],
    "lilt": [1.5, 0.5, 1, 1],
    "skip": [0.5, 0.5, 1, 0.5, 0.5, 1],
    "long": [3, 1],
    "hold": [4],
    "dot": [1.5, 0.5, 2],
    "run": [0.5, 0.5, 0.5, 0.5, 1, 1],
    "call": [1, 0.5, 0.5, 2],
    "sigh": [2, 1, 1],
    "march": [0.75, 0.25, 1, 0.75, 0.25, 1],
    "rush": [0.5] * 8,
    "rest_end": [1, 1, 1.5, 0.5],
}


class Key:
    def __init__(self, tonic, mode):
        self.tonic = tonic
        self.scale = SCALES[mode]

    def chord(self, name):
        root, shape = CHORDS[name]
        return [(self.tonic + root + i) % 12 for i in shape], self.tonic + root

    def scale_pcs(self, chord_pcs):
        # The scale, bent to the chord's tones (a major V in minor raises the seventh).
        pcs = {(self.tonic + s) % 12 for s in self.scale}
        for pc in chord_pcs:
            if pc not in pcs:
                pcs.discard((pc - 1) % 12)
                pcs.discard((pc + 1) % 12)
                pcs.add(pc)
        return sorted(pcs)


def notes_in(pcs, lo, hi):
    return [n for n in range(lo, hi + 1) if n % 12 in pcs]


def nearest(pitches, target):
    return min(pitches, key=lambda p: (abs(p - target), p))


class Song:
    """One tune's MIDI events, written relative to the start of one pass."""

    def __init__(self, name, bpm, seed):
        self.name = name
        self.bpm = bpm
        self.rng = random.Random(seed)
        self.events = []  # (channel, pitch, start, length, velocity)
        self.programs = {}
        self.levels = {}
        self.bars = 0

    def program(self, channel, program, level=100):
        self.programs[channel] = program
        self.levels[channel] = level

    def note(self, ch, pitch, start, length, vel):
        vel = max(1, min(127, int(vel + self.rng.randint(-6, 6))))
        self.events.append((ch, pitch, start, length, vel))

    # Layers: each writes one bar at beat `at` over chord (pcs, root).
    def pad(self, ch, at, chord, lo=52, hi=72, vel=60, length=4):
        pcs, _ = chord
        for p in notes_in(pcs, lo, hi)[:4]:
            self.note(ch, p, at, length, vel)

    def bass(self, ch, at, chord, style="root5", vel=80, octave=36):
        pcs, root = chord
        r = octave + (root % 12)
        fifth = r + 7 if r + 7 <= octave + 19 else r - 5
        pattern = {
            "root": [(0, r, 4)],
            "root5": [(0, r, 2), (2, fifth, 2)],
            "walk": [(0, r, 1), (1, r + (pcs[1] - pcs[0]) % 12, 1), (2, fifth, 1), (3, r + 12, 1)],
            "pulse": [(i * 0.5, r if i % 4 else r, 0.45) for i in range(8)],
            "drone": [(0, r, 4)],
        }[style]
        for beat, p, length in pattern:
            self.note(ch, p, at + beat, length, vel if beat in (0, 2) else vel - 12)

    def arp(self, ch, at, chord, lo=55, vel=62, pattern=(0, 1, 2, 3, 2, 1, 0, 1), step=0.5):
        pcs, _ = chord
        tones = notes_in(pcs, lo, lo + 19)
        for i, k in enumerate(pattern):
            self.note(ch, tones[k % len(tones)], at + i * step, step * 1.8, vel - (0 if i % 4 else -8))

    def strum(self, ch, at, chord, lo=52, vel=66, beats=(0, 1.5, 2, 3)):
        pcs, _ = chord
        tones = notes_in(pcs, lo, lo + 16)[:5]
        for b in beats:
            for j, p in enumerate(tones):
                self.note(ch, p, at + b + j * 0.02, 1.0, vel - j * 3)

    def pizz(self, ch, at, chord, lo=55, vel=58):
        pcs, root = chord
        tones = notes_in(pcs, lo, lo + 14)
        for i in range(4):
            self.note(ch, tones[(i * 2) % len(tones)], at + i, 0.4, vel)

    def ostinato(self, ch, at, chord, lo=50, vel=64):
        pcs, root = chord
        r = nearest(notes_in([root % 12], lo, lo + 12), lo + 6)
        seq = [r, r, r + 7, r, r, r + 7, r + 12, r + 7]
        for i, p in enumerate(seq * 2):
            self.note(ch, p, at + i * 0.25, 0.22, vel + (10 if i % 4 == 0 else 0))

    def stabs(self, ch, at, chord, lo=53, vel=84, beats=(0, 2.5)):
        pcs, _ = chord
        for b in beats:
            for p in notes_in(pcs, lo, lo + 12)[:3]:
                self.note(ch, p, at + b, 0.45, vel)

    def counter(self, ch, at, chord, key, lo=48, vel=56):
        # A slow line of half notes under the tune, on the chord's thirds and fifths.
        pcs, _ = chord
        tones = notes_in(pcs[1:], lo, lo + 12)
        self.note(ch, tones[0], at, 2, vel)
        self.note(ch, tones[-1], at + 2, 2, vel - 6)

    def drums(self, at, pattern, vel=70):
        for beat, pitch, accent in pattern:
            self.note(DRUM_CH, pitch, at + beat, 0.25, vel + accent)

    def melody(self, ch, at, chords, key, lo, hi, rhythms, seed, vel=84, cadence=True):
        """A phrase over the given bars: a two-bar motif stated, answered and closed."""
        rng = random.Random(seed)
        motif_steps = [rng.choice([-2, -1, -1, 1, 1, 2, 0, 3, -3]) for _ in range(16)]
        center = (lo + hi) // 2
        pitch = None
        for bar, chord in enumerate(chords):
            pcs, root = chord
            scale = notes_in(key.scale_pcs(pcs), lo, hi)
            tones = notes_in(pcs, lo, hi)
            last_bar = cadence and bar == len(chords) - 1
            rhythm = RHYTHMS["hold" if last_bar else rhythms[bar % len(rhythms)]]
            beat = 0.0
            for i, length in enumerate(rhythm):
                strong = beat in (0.0, 2.0) or length >= 1.5
                if pitch is None:
                    pitch = nearest(tones, center)
                elif last_bar:
                    pitch = nearest(notes_in([key.tonic % 12, pcs[0]], lo, hi), pitch)
                else:
                    step = motif_steps[(bar % 2) * 8 + i % 8]
                    if pitch > center + 5 and step > 0:
                        step = -step
                    if pitch < center - 5 and step < 0:
                        step = -step
                    idx = scale.index(nearest(scale, pitch)) + step
                    pitch = scale[max(0, min(len(scale) - 1, idx))]
                    if strong:
                        pitch = nearest(tones, pitch)
                accent = 10 if beat == 0 else 0
                self.note(ch, pitch, at + bar * 4 + beat, length * 0.95, vel + accent)
                beat += length

    def write(self, path, passes, tail_beats=0):
        midi = MIDIFile(1, deinterleave=False, adjust_origin=False)
        midi.addTempo(0, 0, self.bpm)
        for ch, prog in self.programs.items():
            if ch != DRUM_CH:
                midi.addProgramChange(0, ch, 0, prog)
            midi.addControllerEvent(0, ch, 0, 7, self.levels[ch])
            midi.addControllerEvent(0, ch, 0, 91, 50)
        length = self.bars * 4
        for rep in range(passes):
            for ch, pitch, start, dur, vel in self.events:
                midi.addNote(0, ch, pitch, rep * length + start, dur, vel)
        # A silent note keeps the file running until the tails have rung out.
        midi.addControllerEvent(0, 15, 0, 7, 0)
        midi.addNote(0, 15, 60, passes * length + tail_beats, 0.25, 1)
        with open(path, "wb") as f:
            midi.writeFile(f)


def section(song, key, start_bar, progression, layers):
    """Writes the bars of one section; layers map a name to a function of (at, chord)."""
    chords = [key.chord(c) for c in progression]
    for name, layer in layers.items():
        layer(start_bar * 4, chords)
    return start_bar + len(chords)


def per_bar(fn):
    return lambda at, chords: [fn(at + 4 * i, c) for i, c in enumerate(chords)]


# Hand-drum grooves: (beat, drum, accent).
GROOVE_VILLAGE = [(0, LO_BONGO, 8), (1, HI_BONGO, -4), (1.5, HI_BONGO, -8), (2, LO_BONGO, 4),
                  (3, HI_BONGO, -4), (3.5, SHAKER, -10)]
GROOVE_TAMB = [(1, TAMB, -6), (3, TAMB, -6), (2.5, TAMB, -14)]
GROOVE_MARKET = [(0, LO_CONGA, 8), (0.5, MUTE_CONGA, -8), (1, HI_CONGA, -2), (2, LO_CONGA, 4),
                 (2.5, MUTE_CONGA, -8), (3, HI_CONGA, 0), (3.5, HI_CONGA, -10)]
GROOVE_MARCH = [(0, KICK, 6), (1, SNARE, -8), (1.75, SNARE, -16), (2, KICK, 0), (3, SNARE, -4),
                (3.5, SNARE, -14)]
GROOVE_TENSE = [(0, TOM_LO, 10), (0.75, TOM_LO, -6), (1.5, TOM_MID, -4), (2, TOM_LO, 6),
                (2.75, TOM_LO, -6), (3.5, TOM_MID, 0), (3.75, TOM_MID, -8)]
GROOVE_SHAKE = [(i * 0.5, SHAKER, -16 if i % 2 else -8) for i in range(8)]


def title():
    s = Song("Title", 96, 11)
    k = Key(62, "major")  # D
    s.program(0, FLUTE, 96); s.program(1, HARP, 92); s.program(2, STRINGS, 78)
    s.program(3, ACOUSTIC_BASS, 90); s.program(4, HORN, 80); s.program(5, NYLON, 84)
    s.program(DRUM_CH, 0, 78)
    a = ["I", "V", "vi", "IV", "I", "V", "IV", "I"]
    b = ["IV", "I", "ii", "V", "vi", "IV", "Vsus", "V"]
    bar = section(s, k, 0, a, {
        "mel": lambda at, ch: s.melody(0, at, ch, k, 69, 86, ["lilt", "sigh", "dot", "long"], 3),
        "harp": per_bar(lambda at, c: s.arp(1, at, c, lo=57)),
        "pad": per_bar(lambda at, c: s.pad(2, at, c, vel=48)),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "root", vel=70, octave=38)),
    })
    bar = section(s, k, bar, b, {
        "mel": lambda at, ch: s.melody(0, at, ch, k, 69, 88, ["call", "lilt", "skip", "dot"], 5,
                                       cadence=False),
        "guitar": per_bar(lambda at, c: s.strum(5, at, c, lo=50, vel=58)),
        "pad": per_bar(lambda at, c: s.pad(2, at, c, vel=54)),
        "horn": per_bar(lambda at, c: s.counter(4, at, c, k, lo=53, vel=62)),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "root5", vel=78, octave=38)),
        "drum": per_bar(lambda at, c: s.drums(at, GROOVE_TAMB, 64)),
    })
    s.bars = bar
    return s


def stage_select():
    s = Song("StageSelect", 120, 21)
    k = Key(67, "major")  # G
    s.program(0, RECORDER, 98); s.program(1, NYLON, 92); s.program(2, PIZZ, 84)
    s.program(3, ACOUSTIC_BASS, 92); s.program(4, CLARINET, 76)
    s.program(DRUM_CH, 0, 80)
    a = ["I", "IV", "V", "I", "vi", "ii", "V", "I"]
    b = ["IV", "V", "iii", "vi", "ii", "V", "IV", "V"]
    bar = section(s, k, 0, a, {
        "mel": lambda at, ch: s.melody(0, at, ch, k, 71, 88, ["skip", "walk", "lilt", "dot"], 8),
        "lute": per_bar(lambda at, c: s.arp(1, at, c, lo=55, pattern=(0, 2, 1, 3, 2, 4, 1, 3))),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "root5", vel=76)),
        "drum": per_bar(lambda at, c: s.drums(at, GROOVE_VILLAGE, 62)),
    })
    bar = section(s, k, bar, b, {
        "mel": lambda at, ch: s.melody(4, at, ch, k, 67, 84, ["run", "walk", "call", "lilt"], 9,
                                       cadence=False),
        "lute": per_bar(lambda at, c: s.arp(1, at, c, lo=55)),
        "pizz": per_bar(lambda at, c: s.pizz(2, at, c)),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "walk", vel=76)),
        "drum": per_bar(lambda at, c: s.drums(at, GROOVE_VILLAGE + GROOVE_TAMB, 64)),
    })
    s.bars = bar
    return s


def stage(name, bpm, seed, tonic, mode, lead, second, calm, busy, groove, rhythms):
    s = Song(name, bpm, seed)
    k = Key(tonic, mode)
    s.program(0, lead, 96); s.program(1, NYLON, 90); s.program(2, STRINGS, 70)
    s.program(3, ACOUSTIC_BASS, 90); s.program(4, second, 84); s.program(5, HARP, 80)
    s.program(DRUM_CH, 0, 80)
    lo = tonic + 7
    # Calm first: the guitar and the tune alone, then the band comes in.
    bar = section(s, k, 0, calm, {
        "mel": lambda at, ch: s.melody(0, at, ch, k, lo, lo + 17, rhythms[:2] + ["long", "sigh"],
                                       seed),
        "lute": per_bar(lambda at, c: s.arp(1, at, c, lo=tonic - 7, vel=58)),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "root", vel=62, octave=36)),
    })
    bar = section(s, k, bar, calm, {
        "mel": lambda at, ch: s.melody(0, at, ch, k, lo, lo + 17, rhythms, seed + 1),
        "lute": per_bar(lambda at, c: s.arp(1, at, c, lo=tonic - 7, vel=60)),
        "pad": per_bar(lambda at, c: s.pad(2, at, c, vel=44)),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "root5", vel=72, octave=36)),
        "drum": per_bar(lambda at, c: s.drums(at, GROOVE_SHAKE, 58)),
    })
    bar = section(s, k, bar, busy, {
        "mel": lambda at, ch: s.melody(4, at, ch, k, lo - 2, lo + 14, rhythms[::-1], seed + 2,
                                       cadence=False),
        "harp": per_bar(lambda at, c: s.arp(5, at, c, lo=tonic + 2, vel=54,
                                            pattern=(0, 1, 2, 3, 4, 3, 2, 1))),
        "lute": per_bar(lambda at, c: s.strum(1, at, c, lo=tonic - 10, vel=56)),
        "pad": per_bar(lambda at, c: s.pad(2, at, c, vel=52)),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "walk", vel=76, octave=36)),
        "drum": per_bar(lambda at, c: s.drums(at, groove, 66)),
    })
    s.bars = bar
    return s


def before_voting():
    s = Song("BeforeVoting", 128, 41)
    k = Key(64, "minor")  # E minor
    s.program(0, STRINGS, 84); s.program(1, TREMOLO, 70); s.program(2, BRASS, 84)
    s.program(3, CONTRABASS, 96); s.program(4, TIMPANI, 96); s.program(5, OBOE, 90)
    s.program(DRUM_CH, 0, 86)
    a = ["i", "i", "VI", "V", "i", "iv", "VI", "V"]
    b = ["iv", "i", "VI", "III", "iv", "VI", "V", "V"]
    bar = section(s, k, 0, a, {
        "ost": per_bar(lambda at, c: s.ostinato(0, at, c, lo=52, vel=62)),
        "trem": per_bar(lambda at, c: s.pad(1, at, c, lo=59, hi=76, vel=44)),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "pulse", vel=70, octave=28)),
        "tim": per_bar(lambda at, c: s.note(4, 40 + (c[1] % 12 + 8) % 12 - 8 + 12, at, 1, 80)),
        "drum": per_bar(lambda at, c: s.drums(at, GROOVE_TENSE, 62)),
    })
    bar = section(s, k, bar, b, {
        "ost": per_bar(lambda at, c: s.ostinato(0, at, c, lo=52, vel=66)),
        "mel": lambda at, ch: s.melody(5, at, ch, k, 71, 86, ["sigh", "call", "dot", "march"], 43,
                                       cadence=False),
        "brass": per_bar(lambda at, c: s.stabs(2, at, c, lo=52, vel=76)),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "pulse", vel=74, octave=28)),
        "drum": per_bar(lambda at, c: s.drums(at, GROOVE_TENSE + [(0, CRASH, -30)], 66)),
    })
    s.bars = bar
    return s


def victory():
    s = Song("Victory", 120, 51)
    k = Key(65, "major")  # F
    s.program(0, TRUMPET, 100); s.program(1, BRASS, 84); s.program(2, STRINGS, 76)
    s.program(3, TUBA, 84); s.program(4, TIMPANI, 90); s.program(5, GLOCKEN, 66)
    s.program(DRUM_CH, 0, 84)
    a = ["I", "IV", "V", "I", "vi", "IV", "Vsus", "V"]
    bar = section(s, k, 0, a, {
        "mel": lambda at, ch: s.melody(0, at, ch, k, 69, 84, ["march", "dot", "call", "long"], 52,
                                       cadence=False),
        "brass": per_bar(lambda at, c: s.stabs(1, at, c, lo=53, vel=76, beats=(0, 1.5, 2, 3))),
        "pad": per_bar(lambda at, c: s.pad(2, at, c, vel=60)),
        "bass": per_bar(lambda at, c: s.bass(3, at, c, "root5", vel=80, octave=29)),
        "tim": per_bar(lambda at, c: [s.note(4, 41 + (c[1] - 65) % 12 - (12 if (c[1] - 65) % 12 > 6
                                                                        else 0), at + b, 0.5, 86)
                                      for b in (0, 2)]),
        "glock": per_bar(lambda at, c: s.arp(5, at, c, lo=77, vel=48, pattern=(0, 2, 4, 2),
                                             step=1)),
        "drum": per_bar(lambda at, c: s.drums(at, GROOVE_MARCH, 62)),
    })
    s.bars = bar
    return s


def defeat():
    s = Song("Defeat", 75, 61)
    k = Key(62, "minor")  # D minor
    s.program(0, OBOE, 92); s.program(1, SLOW_STRINGS, 80); s.program(2, HARP, 76)
    s.program(3, CELLO, 86)
    a = ["i", "VI", "iv", "V", "i", "III", "iv", "V"]
    bar = section(s, k, 0, a, {
        "mel": lambda at, ch: s.melody(0, at, ch, k, 67, 81, ["sigh", "long", "dot", "hold"], 62,
                                       vel=76, cadence=False),
        "pad": per_bar(lambda at, c: s.pad(1, at, c, lo=53, vel=52)),
        "harp": per_bar(lambda at, c: s.arp(2, at, c, lo=50, vel=50, pattern=(0, 1, 2, 3),
                                            step=1)),
        "cello": per_bar(lambda at, c: s.bass(3, at, c, "root", vel=64, octave=38)),
    })
    s.bars = bar
    return s


def tunes():
    return [
        title(),
        stage_select(),
        stage("Stage0", 96, 101, 60, "major", RECORDER, CLARINET,
              ["I", "vi", "IV", "V", "I", "IV", "V", "I"],
              ["IV", "V", "iii", "vi", "ii", "V", "IV", "V"], GROOVE_VILLAGE, ["lilt", "walk",
                                                                             "skip", "dot"]),
        stage("Stage1", 100, 211, 57, "dorian", OBOE, FIDDLE,
              ["i", "IV", "i", "VII", "i", "IV", "v", "i"],
              ["III", "VII", "IV", "i", "III", "VII", "IV", "v"], GROOVE_MARKET, ["skip", "call",
                                                                                 "lilt", "run"]),
        stage("Stage2", 120, 307, 62, "minor", FLUTE, HORN,
              ["i", "VI", "III", "VII", "i", "iv", "V", "i"],
              ["VI", "VII", "III", "i", "iv", "VI", "V", "V"], GROOVE_MARCH, ["dot", "walk",
                                                                             "march", "sigh"]),
        before_voting(),
        victory(),
        defeat(),
    ]


# Stingers the music player plays; the others are sound effects.
MUSIC_STINGERS = {"Alarm"}


# One-shot pieces: (name, bpm, events as (channel, program, [(pitch, beat, length, vel)])).
def stingers():
    out = []

    def sting(name, bpm, parts, drums=()):
        s = Song(name, bpm, 7)
        for ch, (prog, notes) in enumerate(parts):
            s.program(ch, prog, 110)
            for pitch, beat, length, vel in notes:
                s.note(ch, pitch, beat, length, vel)
        if drums:
            s.program(DRUM_CH, 0, 100)
            for pitch, beat, vel in drums:
                s.note(DRUM_CH, pitch, beat, 0.5, vel)
        s.bars = 0
        out.append(s)

    def chord(pitches, beat, length, vel):
        return [(p, beat, length, vel) for p in pitches]

    # The countdown warning: brass calls rising over a timpani roll.
    roll = [(43, i * 0.125, 0.125, 60 + i * 3) for i in range(16)]
    sting("Alarm", 120, [
        (BRASS, chord([55, 62, 67], 0, 0.4, 100) + chord([55, 62, 67], 0.5, 0.4, 100)
         + chord([58, 65, 70], 1, 0.4, 108) + chord([58, 65, 70], 1.5, 0.4, 108)
         + chord([60, 67, 72], 2, 2.5, 118)),
        (TIMPANI, roll + [(43, 2, 2, 120)]),
        (TREMOLO, chord([67, 74, 79], 0, 4.5, 90)),
    ], drums=[(CRASH, 2, 110)])
    # Stage results.
    sting("Win", 132, [
        (TRUMPET, [(72, 0, 0.3, 110), (72, 0.33, 0.3, 110), (72, 0.66, 0.3, 110), (77, 1, 1, 118),
                   (76, 2, 0.5, 108), (77, 2.5, 0.5, 110), (81, 3, 2.5, 122)]),
        (BRASS, chord([53, 60, 65], 1, 1, 100) + chord([58, 65, 70], 2, 1, 100)
         + chord([60, 65, 69, 72], 3, 2.5, 110)),
        (TIMPANI, [(41, 1, 0.5, 110), (41, 3, 2, 120)]),
    ], drums=[(CRASH, 3, 110)])
    sting("Lose", 84, [
        (TROMBONE, [(58, 0, 0.9, 96), (57, 1, 0.9, 92), (56, 2, 0.9, 88), (55, 3, 2.6, 84)]),
        (SLOW_STRINGS, chord([46, 53, 58], 0, 2, 70) + chord([43, 50, 55], 2, 3.5, 66)),
    ])
    sting("StageClear", 120, [
        (BRASS, chord([60, 64, 67], 0, 0.45, 112) + chord([62, 65, 69], 0.5, 0.45, 112)
         + chord([64, 67, 72], 1, 3, 122)),
        (GLOCKEN, [(84, 1, 0.5, 100), (88, 1.25, 0.5, 100), (91, 1.5, 0.5, 100), (96, 1.75, 2, 110)]),
        (STRINGS, chord([48, 60, 64, 67, 72], 1, 3, 100)),
        (TIMPANI, [(36, 0, 0.5, 100), (36, 1, 2, 122)]),
    ], drums=[(CRASH, 1, 120)])
    # Forming and breaking an alliance.
    sting("AllyForm", 112, [
        (HARP, [(60, 0, 1, 96), (64, 0.15, 1, 96), (67, 0.3, 1, 96), (72, 0.45, 2, 104)]),
        (HORN, chord([55, 60, 64], 0.5, 1.6, 92)),
    ])
    sting("AllyBreak", 100, [
        (PIZZ, [(67, 0, 0.4, 100), (63, 0.4, 0.4, 96), (60, 0.8, 1, 92)]),
        (CELLO, [(48, 0.8, 1.2, 84)]),
    ])
    # The monster crusade and the monster record.
    sting("MonsterCrusade_success", 126, [
        (TRUMPET, [(67, 0, 0.25, 110), (72, 0.33, 0.25, 112), (76, 0.66, 0.3, 114), (79, 1, 2, 122)]),
        (BRASS, chord([48, 55, 60, 64], 1, 2, 110)),
        (TIMPANI, [(36, 1, 1.5, 124)]),
    ], drums=[(CRASH, 1, 110), (SNARE, 0, 80), (SNARE, 0.33, 86), (SNARE, 0.66, 92)])
    sting("MonsterCrusade_failed2", 90, [
        (TUBA, [(43, 0, 0.9, 104), (42, 1, 0.9, 100), (41, 2, 2, 96)]),
        (TREMOLO, chord([53, 56, 59], 0, 3.5, 80)),
        (TIMPANI, [(41, 2, 1.5, 118)]),
    ])
    sting("MonsterRecord_success", 120, [
        (CELESTA, [(72, 0, 1, 100), (76, 0.25, 1, 100), (79, 0.5, 1, 102), (84, 0.75, 2, 110)]),
        (STRINGS, chord([60, 64, 67], 0.75, 2, 86)),
    ])
    sting("MonsterRecord_failed", 96, [
        (CLARINET, [(62, 0, 0.6, 92), (61, 0.66, 0.6, 88), (57, 1.33, 1.6, 84)]),
        (CONTRABASS, [(38, 1.33, 1.6, 90)]),
    ])
    return out


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    table = {}
    for s in tunes():
        assert 60_000_000 % s.bpm == 0 and (s.bars * 4 * 45000) % s.bpm == 0, s.name
        s.write(out / f"{s.name}.mid", passes=3, tail_beats=8)
        table[s.name] = {"loop": True, "seconds": s.bars * 4 * 60 / s.bpm, "folder": "BGM"}
    for s in stingers():
        s.write(out / f"{s.name}.mid", passes=1, tail_beats=4)
        table[s.name] = {"loop": False, "folder": "BGM" if s.name in MUSIC_STINGERS else "SFX"}
    (out / "tunes.json").write_text(json.dumps(table, indent=1))


if __name__ == "__main__":
    main()
