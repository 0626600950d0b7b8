#!/usr/bin/python3
"""Synthesises the game's short sound effects with numpy, each from a few seeded
parameters: modal bodies for wood and metal, bells for chimes, filtered noise for paper
and air, and little sfxr-style sweeps for the interface.

    sfx.py OUT_DIR      writes OUT_DIR/NAME.wav (48 kHz, 16-bit, mono)
"""
import sys
import wave
from pathlib import Path

import numpy as np

RATE = 48000


def t_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def env(t, attack, decay):
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    return a * np.exp(-np.maximum(t - attack, 0) / decay)


def modes(seconds, parts, start=0.0):
    """A struck body: (frequency, amplitude, decay seconds) per mode."""
    t = t_axis(seconds)
    out = np.zeros_like(t)
    for f, a, d in parts:
        tt = np.maximum(t - start, 0)
        out += a * np.sin(2 * np.pi * f * tt) * env(tt, 0.001, d) * (t >= start)
    return out


def noise(rng, seconds):
    return rng.standard_normal(int(seconds * RATE))


def lowpass(x, cutoff):
    alpha = 1 - np.exp(-2 * np.pi * cutoff / RATE)
    y = np.zeros_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc += alpha * (v - acc)
        y[i] = acc
    return y


def bandpass(x, lo, hi):
    return lowpass(x, hi) - lowpass(x, lo)


def bell(freq, seconds, start=0.0, amp=1.0, bright=1.0):
    # Partials of a small bell: slightly inharmonic, the upper ones fading first.
    parts = [(freq, 1.0, 1.2), (freq * 2.0, 0.5 * bright, 0.6), (freq * 3.01, 0.3 * bright, 0.35),
             (freq * 4.17, 0.18 * bright, 0.2), (freq * 5.43, 0.1 * bright, 0.12)]
    return amp * modes(seconds, [(f, a, d * seconds / 1.5) for f, a, d in parts], start)


def sweep(seconds, f0, f1, shape="square", decay=None):
    t = t_axis(seconds)
    f = f0 * (f1 / f0) ** (t / seconds)
    phase = 2 * np.pi * np.cumsum(f) / RATE
    wave_ = np.sign(np.sin(phase)) * 0.6 if shape == "square" else np.sin(phase)
    return wave_ * env(t, 0.002, decay or seconds / 3)


def pad_to(x, seconds):
    n = int(seconds * RATE)
    return np.pad(x, (0, max(0, n - len(x))))[:n]


def mix(*parts):
    n = max(len(p) for p in parts)
    return sum(np.pad(p, (0, n - len(p))) for p in parts)


def at(x, seconds):
    return np.concatenate([np.zeros(int(seconds * RATE)), x])


def dice(rng):
    # A die touching the wooden board: one bright click on a hollow body. It plays at every
    # contact, so a roll's bounces make the rattle.
    body = modes(0.16, [(f * rng.uniform(0.97, 1.03), a, d) for f, a, d in
                        [(420, 0.6, 0.04), (910, 0.8, 0.025), (1630, 0.5, 0.015),
                         (2750, 0.35, 0.01)]])
    click = bandpass(noise(rng, 0.16), 1500, 5000) * env(t_axis(0.16), 0.0005, 0.003)
    return body + 0.5 * click


def counting(rng):
    # One tick of the vote counter: short enough to repeat every frame.
    t = t_axis(0.05)
    return (np.sin(2 * np.pi * 1850 * t) * 0.6 + np.sin(2 * np.pi * 3700 * t) * 0.25) * env(
        t, 0.0005, 0.008)


def players_turn(rng):
    return mix(bell(784, 0.9, 0.0, 0.8), bell(1175, 0.9, 0.12, 0.9))


def select_direction(rng):
    wood = modes(0.18, [(660, 0.7, 0.03), (1320, 0.5, 0.02), (1980, 0.3, 0.01)])
    return mix(wood, 0.35 * sweep(0.12, 500, 1200, "sine", 0.04))


def select_tile(rng):
    t = t_axis(0.22)
    pluck = np.sin(2 * np.pi * 988 * t + 0.8 * np.sin(2 * np.pi * 1976 * t)) * env(t, 0.002, 0.05)
    return mix(pluck, 0.4 * bell(1976, 0.22, 0.03, 0.5, 0.3))


def window_open(rng):
    # Paper sliding open, then a soft wooden tap.
    n = noise(rng, 0.35)
    t = t_axis(0.35)
    swish = bandpass(n, 800, 5000) * np.sin(np.pi * np.clip(t / 0.28, 0, 1)) ** 2 * 0.8
    tap = modes(0.35, [(520, 0.5, 0.04), (1180, 0.35, 0.025)], start=0.22)
    return mix(swish, tap)


def magic(rng):
    # An upgrade: a rising run of glassy bells over a shimmer.
    notes = [523, 659, 784, 1047, 1319, 1568, 2093]
    bells = [bell(f, 1.6, 0.07 * i, 0.6, 0.8) for i, f in enumerate(notes)]
    t = t_axis(1.6)
    shimmer = bandpass(noise(rng, 1.6), 4000, 9000) * env(t, 0.4, 0.5) * 0.25
    return mix(*bells, shimmer)


def use_ability(rng):
    # A shield fading: a falling glassy sweep with a few sparkles.
    body = 0.5 * sweep(0.6, 1800, 500, "sine", 0.25)
    sparks = [bell(rng.uniform(2500, 4000), 0.5, rng.uniform(0, 0.25), 0.25, 0.2) for _ in range(5)]
    return mix(body, *sparks)


def sp_detained(rng):
    # An iron door shutting: inharmonic metal over a low thud.
    metal = modes(0.9, [(213, 0.6, 0.4), (587, 0.5, 0.25), (1033, 0.4, 0.18), (1710, 0.3, 0.1),
                        (2380, 0.2, 0.07)])
    thud = modes(0.9, [(70, 1.0, 0.12), (110, 0.5, 0.08)])
    clang = bandpass(noise(rng, 0.9), 2000, 7000) * env(t_axis(0.9), 0.0005, 0.02) * 0.5
    return mix(metal, thud, clang)


def sp_chance(rng):
    # The supervisor looks away: a bright three-note chime.
    return mix(bell(1047, 1.0, 0.0, 0.7), bell(1319, 1.0, 0.1, 0.7), bell(1568, 1.0, 0.2, 0.9))


def sp_released(rng):
    # Keys and a lock opening: small metal jingles rising.
    jingles = [modes(0.7, [(f, 0.4, 0.08), (f * 2.76, 0.2, 0.04)], start=s)
               for s, f in [(0.0, 1900), (0.05, 2300), (0.11, 2100), (0.18, 2700), (0.26, 3100)]]
    latch = modes(0.7, [(420, 0.6, 0.05), (980, 0.4, 0.03)], start=0.34)
    return mix(*jingles, latch)


def coins(rng):
    # Coins changing hands: a few small bright metal discs landing on each other, each a clink
    # with its own pitch, the last ones a little softer.
    clinks = []
    start = 0.0
    for i in range(5):
        f = rng.uniform(3100, 4300)
        clinks.append(modes(0.5, [(f, 0.55, 0.06), (f * 1.48, 0.35, 0.04), (f * 2.31, 0.2, 0.025),
                                  (f * 0.52, 0.25, 0.03)], start=start) * (1 - 0.12 * i))
        start += rng.uniform(0.045, 0.075)
    tick = bandpass(noise(rng, 0.5), 5000, 11000) * env(t_axis(0.5), 0.0005, 0.004) * 0.3
    return mix(*clinks, tick)

def grab_tile(rng):
    # A square changing hands: the badge whipped round in a quick swish, then stamped down
    # with a wooden thud and a small metal clink.
    t = t_axis(0.5)
    swish = bandpass(noise(rng, 0.5), 1200, 6000) * np.sin(np.pi * np.clip(t / 0.2, 0, 1)) ** 2
    stamp = modes(0.5, [(180, 0.9, 0.06), (410, 0.6, 0.04), (960, 0.3, 0.02)], start=0.2)
    clink = modes(0.5, [(2650, 0.35, 0.09), (3900, 0.2, 0.05)], start=0.21)
    return mix(0.6 * swish * (t < 0.22), stamp, clink)


def destiny(rng):
    # The oracle's card: a falling run of soft bells over a low hum and a shimmer.
    notes = [1568, 1319, 1175, 988, 784]
    bells = [bell(f, 1.4, 0.09 * i, 0.55, 0.6) for i, f in enumerate(notes)]
    t = t_axis(1.4)
    hum = 0.25 * np.sin(2 * np.pi * 196 * t) * env(t, 0.3, 0.5)
    shimmer = bandpass(noise(rng, 1.4), 5000, 9000) * env(t, 0.2, 0.4) * 0.2
    return mix(*bells, hum, shimmer)


EFFECTS = {
    "Dice2": dice,
    "Counting": counting,
    "PlayersTurn2": players_turn,
    "SelectDirection": select_direction,
    "SelectTile2": select_tile,
    "WindowOpen": window_open,
    "Magic_0": magic,
    "UseAbility2": use_ability,
    "SP_Detained": sp_detained,
    "SP_Chance": sp_chance,
    "SP_Released": sp_released,
    "Coins": coins,
    "GrabTile": grab_tile,
    "Destiny": destiny,
}


def write(path, samples):
    fade = min(len(samples), int(0.01 * RATE))
    samples = samples.copy()
    samples[-fade:] *= np.linspace(1, 0, fade)
    peak = np.max(np.abs(samples)) or 1.0
    data = (samples / peak * 0.8 * 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for seed, (name, make) in enumerate(EFFECTS.items()):
        write(out / f"{name}.wav", make(np.random.default_rng(1000 + seed)))


if __name__ == "__main__":
    main()
