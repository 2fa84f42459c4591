#!/usr/bin/env python3
"""Synthesises the game's sounds as resources/Sound/<name>.wav.

One short effect per row of the sound table (buy, button, level_up, synthesis, get_fragments, shot,
gifts, victory, failure, explosion, debut, death, hit), the tutorial's tip and the looping background
music bgm. Every clip is 16-bit PCM, mono, 22050 Hz.

Everything here is plain arithmetic on floats: sine, exp and log are computed by the series below rather
than by the C library, and noise comes from random.Random seeded with the clip's name, so the files are
the same byte for byte on every machine and one clip never changes because another one did.

Effects are normalised to a peak just under full scale (the table's Loud column sets the playing
volume), start and end with short raised-cosine fades and have decayed before their fade-out. The music
is rendered on a circular buffer: what rings past the end of the last bar (releases, echoes, filter
state) lands on the first bar, so the file loops without a seam; it is then turned to start on a quiet
zero crossing and kept well below the effects' level.

    tools/sound/gen_sounds.py            # writes every clip
    tools/sound/gen_sounds.py --check    # exits 1 if a committed clip differs from what the script makes
"""

import argparse
import io
import math
import os
import random
import struct
import sys
import wave

SR = 22050
PI = 3.141592653589793
LN2 = 0.6931471805599453
OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Sound"))

# --------------------------------------------------------------------------------------------------
# Deterministic maths


def _sin_near_zero(x):
    """sin(x) for |x| <= pi/2, Taylor series to x^15 (error below 1e-11)."""
    x2 = x * x
    term = x
    total = x
    for k in range(1, 8):
        term *= -x2 / ((2 * k) * (2 * k + 1))
        total += term
    return total


def _sin(x):
    """sin(x) for 0 <= x <= 2 pi."""
    if x > PI:
        x -= 2 * PI
    if x > PI / 2:
        x = PI - x
    elif x < -PI / 2:
        x = -PI - x
    return _sin_near_zero(x)


TABLE = 4096
_SINE = [_sin(2 * PI * i / TABLE) for i in range(TABLE + 1)]


def sine(phase):
    """sin(2 pi phase), phase in cycles; a 4096-point table read with linear interpolation."""
    p = (phase % 1.0) * TABLE
    i = int(p)
    a = _SINE[i]
    return a + (_SINE[i + 1] - a) * (p - i)


def dexp(x):
    """e^x by range reduction to |r| <= ln2/2 and a Taylor series."""
    k = int(math.floor(x / LN2 + 0.5))
    r = x - k * LN2
    term = 1.0
    total = 1.0
    for n in range(1, 14):
        term *= r / n
        total += term
    return math.ldexp(total, k)


def dlog(x):
    """ln x for x > 0: x = m 2^e with m in [0.5, 1), ln m = 2 atanh((m - 1) / (m + 1))."""
    m, e = math.frexp(x)
    z = (m - 1.0) / (m + 1.0)
    z2 = z * z
    term = z
    total = 0.0
    for n in range(1, 42, 2):
        total += term / n
        term *= z2
    return e * LN2 + 2.0 * total


def midi_hz(note):
    return 440.0 * dexp((note - 69) * LN2 / 12.0)


_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    pitch = _NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


def hz(name):
    return midi_hz(note_number(name))


# --------------------------------------------------------------------------------------------------
# Building blocks. A signal is a list of floats at SR; times are in seconds.


def samples(seconds):
    return int(round(seconds * SR))


def silence(seconds):
    return [0.0] * samples(seconds)


def glide(n, f0, f1, seconds=None):
    """Per-sample frequency going exponentially from f0 to f1 in `seconds` (all of n by default), then holding."""
    steps = max(1, samples(seconds) if seconds is not None else n)
    ratio = dexp(dlog(f1 / f0) / steps)
    out = []
    f = f0
    for i in range(n):
        out.append(f)
        if i < steps:
            f *= ratio
    return out


def vibrato(freqs, rate, semitones, delay=0.0):
    """Adds a sine vibrato of +-`semitones` at `rate` Hz that fades in after `delay` seconds."""
    depth = dexp(semitones * LN2 / 12.0) - 1.0
    start = samples(delay)
    ramp = samples(0.08)
    out = list(freqs)
    for i in range(start, len(out)):
        amount = min(1.0, (i - start) / ramp) if ramp else 1.0
        out[i] *= 1.0 + depth * amount * sine(rate * (i - start) / SR)
    return out


def _blep(t, dt):
    """Polynomial band-limited step correction around a discontinuity at phase 0."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(n, freq, shape="sine", duty=0.5):
    """n samples of a waveform at amplitude 1; freq is a number or a per-sample list (Hz)."""
    freqs = freq if isinstance(freq, list) else None
    f = freq
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        if freqs is not None:
            f = freqs[i]
        dt = f / SR
        if shape == "sine":
            v = sine(ph)
        elif shape == "tri":
            v = 4.0 * ph - 1.0 if ph < 0.5 else 3.0 - 4.0 * ph
        elif shape == "saw":
            v = 2.0 * ph - 1.0 - _blep(ph, dt)
        else:  # pulse
            v = (1.0 if ph < duty else -1.0) + _blep(ph, dt) - _blep((ph - duty) % 1.0, dt)
            v -= 2.0 * duty - 1.0  # no DC for narrow pulses
        out[i] = v
        ph += dt
        if ph >= 1.0:
            ph -= 1.0
    return out


def fm_bell(n, f, ratio=3.5, index=1.2, index_tau=0.08):
    """A bell: a sine carrier phase-modulated by a sine at f * ratio, the modulation fading with index_tau."""
    out = [0.0] * n
    k = dexp(-1.0 / (index_tau * SR))
    idx = index
    pc = 0.0
    pm = 0.0
    dc = f / SR
    dm = f * ratio / SR
    for i in range(n):
        out[i] = sine(pc + idx * sine(pm))
        idx *= k
        pc += dc
        pm += dm
    return out


def noise(n, rng):
    return [rng.random() * 2.0 - 1.0 for _ in range(n)]


def env_decay(n, attack, tau, hold=0.0):
    """Raised-cosine attack, optional hold, then exponential decay with time constant tau."""
    a = max(1, samples(attack))
    h = samples(hold)
    k = dexp(-1.0 / (tau * SR))
    out = [0.0] * n
    g = 1.0
    for i in range(n):
        if i < a:
            s = sine(i / (4.0 * a))
            out[i] = s * s
        elif i < a + h:
            out[i] = 1.0
        else:
            out[i] = g
            g *= k
    return out


def env_adsr(n, attack, decay, sustain, release, gate=None):
    """Linear attack, a quadratic fall to the sustain level, linear release from `gate` (default: n - release)."""
    a = max(1, samples(attack))
    d = max(1, samples(decay))
    r = max(1, samples(release))
    g_end = n - r if gate is None else min(n, samples(gate))
    out = [0.0] * n
    level = 0.0
    for i in range(n):
        if i < g_end:
            if i < a:
                level = (i + 1) / a
            elif i < a + d:
                t = (i - a) / d
                level = sustain + (1.0 - sustain) * (1.0 - t) * (1.0 - t)
            else:
                level = sustain
            out[i] = level
            held = level
        else:
            out[i] = held * max(0.0, 1.0 - (i - g_end + 1) / r) if g_end > 0 else 0.0
    return out


def fade_tail(x, seconds=0.01):
    """Brings the last `seconds` down to zero, so a note cut short ends without a click."""
    n = len(x)
    f = min(n, max(1, samples(seconds)))
    out = list(x)
    for i in range(f):
        s = sine(i / (4.0 * f))
        out[n - 1 - i] *= s * s
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def mix_into(buf, at, sig, gain=1.0):
    """Adds sig into buf from `at` seconds on, growing buf; sig's last 5 ms fade out so no layer stops with a click."""
    sig = fade_tail(sig, 0.005)
    start = samples(at)
    end = start + len(sig)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(sig):
        buf[start + i] += v * gain
    return buf


def _one_pole(fc):
    w = 2.0 * PI * fc / SR
    return w / (1.0 + w)


def lowpass(x, fc):
    """One-pole low-pass; fc is a number or a per-sample list (Hz)."""
    out = [0.0] * len(x)
    y = 0.0
    if isinstance(fc, list):
        for i, v in enumerate(x):
            y += _one_pole(fc[i]) * (v - y)
            out[i] = y
    else:
        a = _one_pole(fc)
        for i, v in enumerate(x):
            y += a * (v - y)
            out[i] = y
    return out


def highpass(x, fc):
    return [v - l for v, l in zip(x, lowpass(x, fc))]


def bandpass(x, fc, q=1.0):
    """State-variable band-pass (Chamberlin); fc is a number or a per-sample list, kept under 4 kHz."""
    out = [0.0] * len(x)
    low = band = 0.0
    damp = 1.0 / q
    fixed = None if isinstance(fc, list) else 2.0 * sine(min(fc, 4000.0) / (2.0 * SR))
    for i, v in enumerate(x):
        f = fixed if fixed is not None else 2.0 * sine(min(fc[i], 4000.0) / (2.0 * SR))
        low += f * band
        high = v - low - damp * band
        band += f * high
        out[i] = band
    return out


def softclip(v):
    """Identity below 0.5, then a smooth knee towards 1 (continuous slope at the knee)."""
    a = v if v >= 0 else -v
    if a <= 0.5:
        return v
    z = 2.0 * a - 1.0
    y = 0.5 + 0.5 * z / (1.0 + z)
    return y if v >= 0 else -y


def finish(x, peak, fade_in=0.002, fade_out=0.01, drive=None):
    """Optional soft clipping at `drive`, normalisation to `peak`, raised-cosine fades, 16-bit samples."""
    if drive is not None:
        m = max(abs(v) for v in x)
        x = [softclip(v / m * drive) for v in x]
    m = max(abs(v) for v in x)
    g = peak / m
    n = len(x)
    fi = max(1, samples(fade_in))
    fo = max(1, samples(fade_out))
    out = []
    for i, v in enumerate(x):
        v *= g
        if i < fi:
            s = sine(i / (4.0 * fi))
            v *= s * s
        left = n - 1 - i
        if left < fo:
            s = sine(left / (4.0 * fo))
            v *= s * s
        out.append(v)
    return to_pcm(out)


def to_pcm(x):
    return [max(-32768, min(32767, int(math.floor(v * 32767.0 + 0.5)))) for v in x]


def wav_bytes(pcm):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(struct.pack("<%dh" % len(pcm), *pcm))
    return buf.getvalue()


# --------------------------------------------------------------------------------------------------
# Layers shared by several effects


def thump(seconds, f0, f1, sweep, tau):
    """A drum-like low hit: a sine gliding down, decaying."""
    n = samples(seconds)
    return fade_tail(mul(osc(n, glide(n, f0, f1, sweep)), env_decay(n, 0.001, tau)))


def blast(seconds, rng, cut0, cut1, sweep, tau, attack=0.002):
    """Noise through a low-pass closing from cut0 to cut1: the body of an explosion."""
    n = samples(seconds)
    body = lowpass(lowpass(noise(n, rng), glide(n, cut0, cut1, sweep)), glide(n, cut0 * 1.5, cut1 * 1.5, sweep))
    return fade_tail(mul(body, env_decay(n, attack, tau)))


def crackle(seconds, rng, count, tau_each=0.004):
    """Sparse small noise pops scattered over the first two thirds: debris."""
    n = samples(seconds)
    out = [0.0] * n
    for _ in range(count):
        at = int(rng.random() * n * 0.66)
        gain = 0.3 + 0.7 * rng.random()
        pop = mul(noise(samples(0.02), rng), env_decay(samples(0.02), 0.0005, tau_each))
        for i, v in enumerate(pop):
            if at + i < n:
                out[at + i] += v * gain * (1.0 - at / n)
    return highpass(out, 1500.0)


def chip_note(seconds, f, duty=0.5, attack=0.003, tau=0.12, hold=0.0, shape="pulse"):
    n = samples(seconds)
    return fade_tail(mul(osc(n, f, shape, duty), env_decay(n, attack, tau, hold)))


def bell(seconds, f, tau, ratio=3.5, index=1.0):
    n = samples(seconds)
    return fade_tail(mul(fm_bell(n, f, ratio, index, index_tau=tau * 0.5), env_decay(n, 0.002, tau)))


# --------------------------------------------------------------------------------------------------
# Effects


def sfx_button(rng):
    # A soft rounded "tok": a sine dropping an octave, with a touch of noise for the finger's tap.
    n = samples(0.07)
    body = mul(osc(n, glide(n, 1300.0, 620.0, 0.03)), env_decay(n, 0.002, 0.014))
    tap = mul(lowpass(noise(n, rng), 3000.0), env_decay(n, 0.0005, 0.003))
    return finish([b + 0.25 * t for b, t in zip(body, tap)], 0.7, fade_out=0.008)


def sfx_shot(rng):
    # A small, soft "pew" (it plays many times a second): a triangle falling fast, low-passed.
    n = samples(0.085)
    body = mul(osc(n, glide(n, 1250.0, 380.0, 0.07), "tri"), env_decay(n, 0.003, 0.022))
    puff = mul(lowpass(noise(n, rng), 1800.0), env_decay(n, 0.001, 0.006))
    return finish(lowpass([b + 0.3 * p for b, p in zip(body, puff)], 3500.0), 0.55, fade_out=0.01)


def sfx_hit(rng):
    # The hero's strike: a crack of band-passed noise over a deep punch, driven into the soft clipper.
    n = samples(0.2)
    punch = mul(osc(n, glide(n, 230.0, 70.0, 0.09)), env_decay(n, 0.002, 0.045))
    crack = mul(bandpass(noise(n, rng), 2200.0, 0.8), env_decay(n, 0.001, 0.018))
    snap = mul(osc(n, glide(n, 900.0, 300.0, 0.03), "tri"), env_decay(n, 0.001, 0.01))
    return finish([p + 1.1 * c + 0.35 * s for p, c, s in zip(punch, crack, snap)], 0.88, drive=1.6, fade_out=0.015)


def sfx_buy(rng):
    # A coin: B5 then a ringing E6, bright pulse with a sine an octave up for shine.
    out = silence(0.34)
    first = chip_note(0.075, hz("B5"), 0.5, tau=0.5, hold=0.05)
    second = chip_note(0.265, hz("E6"), 0.5, tau=0.06, hold=0.02)
    shine = bell(0.265, hz("E7"), 0.05, ratio=2.0, index=0.3)
    mix_into(out, 0.0, first, 0.8)
    mix_into(out, 0.07, second, 0.8)
    mix_into(out, 0.07, shine, 0.25)
    return finish(lowpass(out, 6000.0), 0.62)


def sfx_level_up(rng):
    # A quick rising C major arpeggio that lands on a held, shimmering C6.
    out = silence(0.6)
    step = 0.05
    for k, name in enumerate(["G4", "C5", "E5", "G5"]):
        mix_into(out, k * step, chip_note(0.09, hz(name), 0.5, tau=0.04, hold=0.02), 0.6)
        mix_into(out, k * step, chip_note(0.09, hz(name) / 2, shape="tri", tau=0.05, hold=0.02), 0.4)
    top = samples(0.4)
    lead = osc(top, vibrato([hz("C6")] * top, 7.0, 0.25, delay=0.05), "pulse", 0.25)
    mix_into(out, 4 * step, mul(lead, env_decay(top, 0.003, 0.09, hold=0.06)), 0.5)
    mix_into(out, 4 * step, bell(0.35, hz("G6"), 0.09, ratio=2.0, index=0.5), 0.35)
    mix_into(out, 4 * step, chip_note(0.35, hz("C4"), shape="tri", tau=0.1, hold=0.04), 0.5)
    return finish(lowpass(out, 7000.0), 0.85)


def sfx_synthesis(rng):
    # Two ships becoming one: a rising whoosh pulls them together, a soft thunk, then a bright chord rings.
    out = silence(0.6)
    rise_n = samples(0.16)
    whoosh = mul(bandpass(noise(rise_n, rng), glide(rise_n, 500.0, 3200.0), 2.0), env_decay(rise_n, 0.12, 0.03))
    zip_up = mul(osc(rise_n, glide(rise_n, 300.0, 1200.0), "tri"), env_decay(rise_n, 0.1, 0.03))
    mix_into(out, 0.0, whoosh, 0.6)
    mix_into(out, 0.0, zip_up, 0.35)
    mix_into(out, 0.15, thump(0.15, 240.0, 90.0, 0.06, 0.035), 0.45)
    for name, gain in (("G5", 0.5), ("D6", 0.4), ("G6", 0.35), ("B6", 0.2)):
        mix_into(out, 0.15, bell(0.45, hz(name), 0.09, ratio=2.0, index=0.7), gain)
    mix_into(out, 0.15, chip_note(0.45, hz("G5"), 0.25, tau=0.08, hold=0.02), 0.18)
    return finish(out, 0.85)


def sfx_get_fragments(rng):
    # Diamonds: glassy bells climbing C major, with a few high glints scattered over them.
    out = silence(0.5)
    for k, name in enumerate(["E6", "G6", "C7", "E7"]):
        mix_into(out, k * 0.045, bell(0.3, hz(name), 0.07, ratio=3.0, index=0.5 - 0.08 * k), 0.5)
    sparkle = ["C7", "D7", "E7", "G7", "A7"]
    for _ in range(7):
        at = 0.03 + rng.random() * 0.25
        name = sparkle[int(rng.random() * len(sparkle))]
        mix_into(out, at, bell(0.12, hz(name), 0.02, ratio=1.0, index=0.0), 0.12 + 0.1 * rng.random())
    return finish(highpass(out, 300.0), 0.8)


def sfx_gifts(rng):
    # A gift box opening: a pop, a fast run up the scale and a sparkling C major chord.
    out = silence(0.66)
    mix_into(out, 0.0, blast(0.06, rng, 2500.0, 600.0, 0.04, 0.012), 0.9)
    mix_into(out, 0.0, thump(0.08, 420.0, 150.0, 0.04, 0.02), 0.6)
    run = ["C5", "E5", "G5", "C6", "E6", "G6"]
    for k, name in enumerate(run):
        mix_into(out, 0.05 + k * 0.032, chip_note(0.07, hz(name), 0.25, tau=0.03, hold=0.01), 0.45)
    chord_at = 0.05 + len(run) * 0.032
    for name, gain in (("C6", 0.45), ("E6", 0.38), ("G6", 0.34), ("C7", 0.22)):
        mix_into(out, chord_at, bell(0.43, hz(name), 0.085, ratio=3.0, index=0.6), gain)
    mix_into(out, chord_at, mul(highpass(noise(samples(0.3), rng), 5000.0), env_decay(samples(0.3), 0.01, 0.06)), 0.12)
    return finish(lowpass(out, 8000.0), 0.85)


def sfx_victory(rng):
    # The stage-passed jingle: C-E-G-C up, a IV-V lift, and a held C major with a cymbal wash.
    out = silence(1.55)
    lead = [("C5", 0.0, 0.1), ("E5", 0.09, 0.1), ("G5", 0.18, 0.1), ("C6", 0.27, 0.16),
            ("A5", 0.45, 0.15), ("B5", 0.6, 0.15)]
    for name, at, dur in lead:
        mix_into(out, at, chip_note(dur + 0.03, hz(name), 0.5, tau=0.12, hold=dur - 0.03), 0.45)
    final = samples(0.8)
    top = osc(final, vibrato([hz("C6")] * final, 6.0, 0.2, delay=0.18), "pulse", 0.5)
    mix_into(out, 0.75, mul(top, env_decay(final, 0.004, 0.22, hold=0.16)), 0.45)
    harmony = [(("F4", "A4", "C5"), 0.45, 0.15), (("G4", "B4", "D5"), 0.6, 0.15), (("E4", "G4", "C5", "E5"), 0.75, 0.8)]
    for chord, at, dur in harmony:
        for name in chord:
            tau = 0.25 if dur > 0.5 else 0.1
            mix_into(out, at, chip_note(dur, hz(name), 0.25, tau=tau, hold=min(dur * 0.5, 0.1)), 0.14)
    for name, at, dur in (("C3", 0.0, 0.45), ("F2", 0.45, 0.15), ("G2", 0.6, 0.15), ("C3", 0.75, 0.8)):
        mix_into(out, at, chip_note(dur, hz(name), shape="tri", tau=0.25, hold=dur * 0.6), 0.55)
    for at in (0.45, 0.6):
        mix_into(out, at, mul(highpass(noise(samples(0.08), rng), 2500.0), env_decay(samples(0.08), 0.001, 0.02)), 0.2)
    cymbal = mul(highpass(noise(samples(0.8), rng), 4000.0), env_decay(samples(0.8), 0.003, 0.2))
    mix_into(out, 0.75, cymbal, 0.18)
    return finish(lowpass(out, 7000.0), 0.88, fade_out=0.03)


def sfx_failure(rng):
    # A monster got through: four sagging notes down a semitone at a time, the last one wobbling out.
    out = silence(1.15)
    notes = [("G4", 0.0, 0.19), ("F#4", 0.2, 0.19), ("F4", 0.4, 0.19), ("E4", 0.6, 0.55)]
    for name, at, dur in notes:
        n = samples(dur)
        f = hz(name)
        freqs = [v * g for v, g in zip([f] * n, glide(n, 1.0, 0.97 if dur < 0.3 else 0.94))]
        if dur > 0.3:
            freqs = vibrato(freqs, 5.0, 0.35, delay=0.08)
        tone = osc(n, freqs, "pulse", 0.5)
        env = env_adsr(n, 0.01, 0.05, 0.75, 0.05 if dur < 0.3 else 0.3)
        mix_into(out, at, lowpass(mul(tone, env), 1800.0), 0.55)
        mix_into(out, at, mul(osc(n, [v / 2 for v in freqs], "tri"), env), 0.45)
    return finish(out, 0.85, fade_out=0.03)


def sfx_explosion(rng):
    # A monster bursting: a short closing noise burst on a low punch, with a few bits of debris.
    out = silence(0.42)
    mix_into(out, 0.0, blast(0.42, rng, 4000.0, 250.0, 0.3, 0.07), 1.0)
    mix_into(out, 0.0, thump(0.3, 150.0, 45.0, 0.15, 0.06), 0.8)
    mix_into(out, 0.0, crackle(0.42, rng, 6), 0.35)
    return finish(out, 0.85, drive=1.4, fade_out=0.02)


def sfx_debut(rng):
    # A boss arrives: two heavy diminished stabs over a boom, then a low detuned drone swelling under a siren.
    out = silence(2.1)
    for at, root in ((0.0, "A2"), (0.42, "G#2")):
        mix_into(out, at, thump(0.7, 90.0, 32.0, 0.35, 0.22), 0.9)
        base = note_number(root)
        for interval in (0, 3, 6):
            n = samples(0.5)
            tone = osc(n, midi_hz(base + interval), "saw")
            mix_into(out, at, mul(lowpass(lowpass(tone, 900.0), 900.0), env_decay(n, 0.006, 0.14)), 0.45)
    n = samples(1.5)
    swell = env_adsr(n, 0.55, 0.2, 0.8, 0.65)
    cut = [300.0 + 900.0 * sine(0.5 * i / n) for i in range(n)]
    drone = [a + b + 0.7 * c for a, b, c in zip(osc(n, hz("A1"), "saw"), osc(n, hz("A1") * 1.008, "saw"),
                                               osc(n, hz("D#2"), "saw"))]
    drone = lowpass(lowpass(drone, cut), cut)
    rumble = lowpass(lowpass(noise(n, rng), 160.0), 160.0)
    mix_into(out, 0.6, mul(drone, swell), 0.5)
    mix_into(out, 0.6, mul(rumble, swell), 1.2)
    # Over it a warning siren wails twice between A4 and D#5, the tritone above.
    n = samples(1.3)
    low, high = hz("A4"), hz("D#5")
    wail = [low + (high - low) * (0.5 - 0.5 * sine(0.25 + 1.5 * i / SR)) for i in range(n)]
    siren = lowpass(osc(n, wail, "pulse", 0.25), 2200.0)
    mix_into(out, 0.7, mul(siren, env_adsr(n, 0.15, 0.1, 0.9, 0.5)), 0.16)
    return finish(out, 0.9, drive=1.3, fade_out=0.05)


def sfx_death(rng):
    # A boss blown apart: three blasts in a row, the last one long, a falling power-down tone and a sub drop.
    out = silence(1.9)
    for at, tau, length, gain in ((0.0, 0.08, 0.5, 0.7), (0.17, 0.09, 0.5, 0.8), (0.36, 0.32, 1.5, 1.0)):
        mix_into(out, at, blast(length, rng, 4000.0, 160.0, length * 0.8, tau), gain)
        mix_into(out, at, thump(min(length, 0.6), 130.0, 38.0, 0.25, tau * 0.8 + 0.04), gain * 0.9)
    n = samples(1.1)
    down = mul(osc(n, glide(n, 900.0, 55.0), "pulse", 0.5), env_decay(n, 0.01, 0.3))
    mix_into(out, 0.05, fade_tail(lowpass(down, 2000.0)), 0.18)
    n = samples(1.5)
    sub = fade_tail(mul(osc(n, glide(n, 95.0, 30.0, 1.1)), env_decay(n, 0.01, 0.3)), 0.05)
    mix_into(out, 0.36, sub, 0.8)
    mix_into(out, 0.36, crackle(1.2, rng, 18, 0.006), 0.4)
    return finish(out, 0.92, drive=1.6, fade_out=0.05)


def sfx_tip(rng):
    # The tutorial's nudge: a gentle two-note chime, G5 then C6.
    out = silence(0.55)
    mix_into(out, 0.0, bell(0.42, hz("G5"), 0.1, ratio=2.0, index=0.4), 0.55)
    mix_into(out, 0.11, bell(0.44, hz("C6"), 0.11, ratio=2.0, index=0.4), 0.6)
    mix_into(out, 0.11, bell(0.44, hz("C7"), 0.05, ratio=1.0, index=0.0), 0.1)
    return finish(out, 0.75)


# --------------------------------------------------------------------------------------------------
# Music: 16 bars of 4/4 at 128 BPM in C major, chiptune style, rendered as one seamless loop.

STEP = 2583  # samples per sixteenth note (22050 * 60 / 128 / 4, rounded so the grid is exact)
BAR = 16 * STEP
CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G",
          "Am", "F", "C", "G", "Am", "F", "Dm", "G7"]
MELODY = [  # one bar per line, note:sixteenths, r for a rest
    "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4",
    "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4",
    "C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2",
    "F5:4 A5:2 G5:2 F5:2 E5:2 D5:4",
    "E5:2 G5:2 C6:3 D6:1 E6:4 D6:2 C6:2",
    "B5:2 G5:2 D6:4 B5:2 A5:2 G5:4",
    "A5:2 C6:2 F6:4 E6:2 D6:2 C6:2 A5:2",
    "B5:4 D6:4 G5:6 r:2",
    "A5:4 C6:2 E6:2 D6:4 C6:4",
    "A5:4 C6:2 F6:2 E6:4 C6:4",
    "G5:2 E5:2 G5:2 C6:2 E6:4 D6:2 C6:2",
    "D6:4 B5:2 A5:2 G5:6 r:2",
    "E6:2 D6:2 C6:2 A5:2 C6:4 E6:4",
    "F6:4 E6:2 D6:2 C6:4 A5:4",
    "D6:2 F6:2 A6:4 G6:2 F6:2 E6:2 D6:2",
    "G5:2 B5:2 D6:2 F6:2 D6:2 B5:2 G5:2 F5:2",
]


def chord_tones(chord):
    """Chord name -> semitone offsets from its root, and the root's pitch class."""
    root = _NAMES[chord[0]]
    quality = chord[1:]
    if quality == "m":
        return root, [0, 3, 7, 12]
    if quality == "7":
        return root, [0, 4, 7, 10]
    return root, [0, 4, 7, 12]


def parse_bar(text):
    notes = []
    step = 0
    for token in text.split():
        name, length = token.split(":")
        length = int(length)
        if name != "r":
            notes.append((step, length, note_number(name)))
        step += length
    assert step == 16, text
    return notes


def add_circular(buf, start, sig, gain):
    """Adds sig (its last 5 ms faded out) into the loop at sample `start`, wrapping past the end to the start."""
    n = len(buf)
    for i, v in enumerate(fade_tail(sig, 0.005)):
        buf[(start + i) % n] += v * gain


def circular(process, buf):
    """Runs a filter with memory over the loop twice and keeps the second lap, so its state wraps around."""
    return process(buf + buf)[len(buf):]


def render_music(rng):
    length = len(CHORDS) * BAR
    melody = [0.0] * length
    arp = [0.0] * length
    bass = [0.0] * length
    drums = [0.0] * length

    # Lead: a square with a little vibrato on the longer notes.
    for bar, text in enumerate(MELODY):
        for step, steps, note in parse_bar(text):
            n = steps * STEP + samples(0.06)
            gate = steps * STEP / SR - 0.02
            freqs = [midi_hz(note)] * n
            if steps >= 3:
                freqs = vibrato(freqs, 5.5, 0.12, delay=0.14)
            tone = mul(osc(n, freqs, "pulse", 0.5), env_adsr(n, 0.005, 0.09, 0.62, 0.05, gate=gate))
            add_circular(melody, bar * BAR + step * STEP, tone, 1.0)

    # Chords: a narrow-pulse arpeggio on sixteenths; bass: root and octave on eighths.
    arp_shape = [[0, 1, 2, 3], [0, 2, 1, 3]]
    for bar, chord in enumerate(CHORDS):
        root, tones = chord_tones(chord)
        arp_root = 53 + (root - 5) % 12  # voiced between F3 and E4
        bass_root = 41 + (root - 5) % 12  # F2 .. E3
        shape = arp_shape[bar // 8]
        for step in range(16):
            note = arp_root + tones[shape[step % 4]]
            tone = mul(osc(STEP + samples(0.03), midi_hz(note), "pulse", 0.125),
                       env_decay(STEP + samples(0.03), 0.002, 0.045))
            add_circular(arp, bar * BAR + step * STEP, tone, 0.9 if step % 4 == 0 else 0.7)
        pattern = [0, 0, 12, 0, 0, 0, 12, 7]
        for k, offset in enumerate(pattern):
            note = bass_root + offset
            n = 2 * STEP
            f = midi_hz(note)
            tone = [t + 0.3 * p for t, p in zip(osc(n, f, "tri"), osc(n, f, "pulse", 0.5))]
            add_circular(bass, bar * BAR + 2 * k * STEP, mul(tone, env_adsr(n, 0.003, 0.06, 0.6, 0.025)), 1.0)

    # Drums, one take of each played on the grid.
    kick_n = samples(0.2)
    kick = [a + 0.25 * b for a, b in zip(mul(osc(kick_n, glide(kick_n, 170.0, 48.0, 0.06)),
                                             env_decay(kick_n, 0.001, 0.07)),
                                         mul(lowpass(noise(kick_n, rng), 3000.0), env_decay(kick_n, 0.0005, 0.002)))]
    snare_n = samples(0.18)
    snare = [0.8 * a + 0.6 * b for a, b in zip(mul(bandpass(noise(snare_n, rng), 2500.0, 0.7),
                                                   env_decay(snare_n, 0.001, 0.045)),
                                               mul(osc(snare_n, glide(snare_n, 260.0, 180.0, 0.03)),
                                                   env_decay(snare_n, 0.001, 0.03)))]
    hat_n = samples(0.05)
    hat = mul(highpass(highpass(noise(hat_n, rng), 6000.0), 6000.0), env_decay(hat_n, 0.0005, 0.012))
    for bar in range(len(CHORDS)):
        b = bar * BAR
        for step in (0, 8):
            add_circular(drums, b + step * STEP, kick, 1.0)
        if bar % 2 == 1:
            add_circular(drums, b + 10 * STEP, kick, 0.7)
        fill = bar in (7, 15)
        for step in (4, 12):
            add_circular(drums, b + step * STEP, snare, 1.0)
        if fill:
            for step, gain in ((13, 0.5), (14, 0.7), (15, 0.85)):
                add_circular(drums, b + step * STEP, snare, gain)
        for step in range(0, 16, 1 if bar >= 8 else 2):
            gain = 1.0 if step % 4 == 2 else (0.45 if step % 2 else 0.6)
            add_circular(drums, b + step * STEP, hat, gain)

    # A dotted-eighth echo on the lead, its repeats wrapping around the loop.
    delay = 3 * STEP

    def echo(x):
        y = [0.0] * len(x)  # the repeats alone
        for i in range(delay, len(y)):
            y[i] = 0.33 * (x[i - delay] + y[i - delay])
        return y

    dry = circular(lambda x: lowpass(x, 3800.0), melody)
    lead = [d + 0.8 * w for d, w in zip(dry, circular(echo, dry))]
    arp = circular(lambda x: lowpass(x, 3000.0), arp)
    bass = circular(lambda x: lowpass(x, 1600.0), bass)
    mix = [0.26 * m + 0.13 * a + 0.34 * b + 0.30 * d for m, a, b, d in zip(lead, arp, bass, drums)]

    # Start on a quiet, slow zero crossing just before the downbeat, so the first play begins from silence.
    best = min(range(-400, 1), key=lambda k: abs(mix[k]) + abs(mix[k - 1]) + 0.5 * abs(mix[k + 1] - mix[k]))
    mix = mix[best:] + mix[:best]
    peak = max(abs(v) for v in mix)
    return to_pcm([v * 0.45 / peak for v in mix])


CLIPS = {
    "buy": sfx_buy,
    "button": sfx_button,
    "level_up": sfx_level_up,
    "synthesis": sfx_synthesis,
    "get_fragments": sfx_get_fragments,
    "shot": sfx_shot,
    "gifts": sfx_gifts,
    "victory": sfx_victory,
    "failure": sfx_failure,
    "explosion": sfx_explosion,
    "debut": sfx_debut,
    "death": sfx_death,
    "hit": sfx_hit,
    "tip": sfx_tip,
    "bgm": render_music,
}


def render(name):
    return wav_bytes(CLIPS[name](random.Random("skyhull/sound/" + name)))


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=OUT_DIR, help="folder for the WAV files")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk instead of writing")
    parser.add_argument("names", nargs="*", help="only these clips (default: all)")
    args = parser.parse_args()
    names = args.names or list(CLIPS)
    unknown = [n for n in names if n not in CLIPS]
    if unknown:
        parser.error("unknown clip: " + ", ".join(unknown))
    outputs = {name: (os.path.join(args.out, name + ".wav"), render(name)) for name in names}
    if args.check:
        stale = [path for path, data in outputs.values() if not os.path.isfile(path) or read_bytes(path) != data]
        if stale:
            print("out of date (run tools/sound/gen_sounds.py): " + ", ".join(stale), file=sys.stderr)
        return 1 if stale else 0
    os.makedirs(args.out, exist_ok=True)
    for name, (path, data) in outputs.items():
        with open(path, "wb") as f:
            f.write(data)
        print("%-14s %7d bytes  %5.2f s" % (name, len(data), (len(data) - 44) / 2 / SR))
    return 0


if __name__ == "__main__":
    sys.exit(main())
