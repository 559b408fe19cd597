#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/sounds (22050 Hz, mono, 16-bit).

The sounds are built from noise, resonant filters, decaying modes, FM and
envelopes. Loops are made periodic by construction: noise is filtered as a
ring (the filters run over the buffer twice and keep the second pass), tones
complete whole cycles, and events that spill past the end wrap to the start.
Each loop is then turned to begin on a rising zero crossing, so its first and
last samples meet at zero. Every file is normalised to its own peak level,
never above -1 dBFS.

Only the standard library is used and each sound has its own seeded generator,
so every run writes byte-identical files.
Run from anywhere:  python3 tools/make_sounds.py
"""

import math
import os
import random
import struct
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "sounds")
SR = 22050
TAU = 2.0 * math.pi


def ns(seconds):
    return int(round(seconds * SR))


def zeros(seconds):
    return [0.0] * ns(seconds)


# --------------------------------------------------------------------------
# buffers

def place(dst, src, at, gain=1.0, wrap=False):
    """Add src into dst starting at `at` seconds. With wrap dst is a ring and the
    tail comes round to the start; without, dst grows so no tail is cut off."""
    start = ns(at)
    n = len(dst)
    if not wrap and start + len(src) > n:
        dst.extend([0.0] * (start + len(src) - n))
    for i, v in enumerate(src):
        j = start + i
        if j >= n and wrap:
            j %= n
        dst[j] += v * gain
    return dst


def fade_tail(x, part=0.25):
    """Bring the last part of a decaying sound smoothly to zero instead of cutting it."""
    n = len(x)
    m = max(1, int(n * part))
    for i in range(m):
        x[n - 1 - i] *= math.sin(0.5 * math.pi * i / m)
    return x


def scale(x, g):
    return [v * g for v in x]


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def multiply(x, env):
    return [a * b for a, b in zip(x, env)]


def saturate(x, drive):
    k = 1.0 / math.tanh(drive)
    return [math.tanh(v * drive) * k for v in x]


# --------------------------------------------------------------------------
# sources

def white(n, rng):
    return [rng.random() * 2.0 - 1.0 for _ in range(n)]


def sine(freq, seconds, phase=0.0):
    """freq: a number or a per-sample list of Hz."""
    n = ns(seconds)
    out = [0.0] * n
    ph = phase
    if isinstance(freq, (int, float)):
        step = TAU * freq / SR
        for i in range(n):
            out[i] = math.sin(ph + step * i)
        return out
    for i in range(n):
        out[i] = math.sin(ph)
        ph += TAU * freq[i] / SR
    return out


def saw(freq, n, phase=0.0):
    """Band-limited (polyBLEP) sawtooth; freq a number or a per-sample list."""
    out = [0.0] * n
    p = phase % 1.0
    const = isinstance(freq, (int, float))
    dt = freq / SR if const else 0.0
    for i in range(n):
        if not const:
            dt = freq[i] / SR
        v = 2.0 * p - 1.0
        if p < dt:
            t = p / dt
            v -= t + t - t * t - 1.0
        elif p > 1.0 - dt:
            t = (p - 1.0) / dt
            v -= t * t + t + t + 1.0
        out[i] = v
        p += dt
        if p >= 1.0:
            p -= 1.0
    return out


def smooth_noise(n, rate, rng, periodic=False):
    """Slowly wandering noise in -1..1, about `rate` changes per second."""
    knots = max(2, int(round(n * rate / SR)))
    vals = [rng.random() * 2.0 - 1.0 for _ in range(knots)]
    if not periodic:
        vals.append(rng.random() * 2.0 - 1.0)
    out = [0.0] * n
    seg = n / knots
    for i in range(n):
        f = i / seg
        k = int(f)
        t = f - k
        t = t * t * (3 - 2 * t)
        a = vals[k % len(vals)]
        b = vals[(k + 1) % len(vals)]
        out[i] = a + (b - a) * t
    return out


def modes(freqs, decays, amps, seconds, rng, attack=0.0):
    """Struck resonator: a sum of exponentially decaying sinusoids."""
    n = ns(seconds)
    out = [0.0] * n
    for f, d, a in zip(freqs, decays, amps):
        if f >= SR * 0.45:
            continue
        step = TAU * f / SR
        ph = rng.random() * TAU
        k = math.exp(-1.0 / (d * SR))
        amp = a
        for i in range(n):
            out[i] += amp * math.sin(ph + step * i)
            amp *= k
    if attack > 0:
        m = ns(attack)
        for i in range(min(m, n)):
            out[i] *= i / m
    return fade_tail(out)


def thump(f0, f1, decay, seconds, amp=1.0):
    """Low body hit: a sine whose pitch falls from f0 to f1."""
    n = ns(seconds)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = f1 + (f0 - f1) * math.exp(-t / (decay * 0.6))
        out[i] = amp * math.sin(ph) * math.exp(-t / decay)
        ph += TAU * f / SR
    return fade_tail(out, 0.1)


def burst(rng, seconds, decay, fc, q=0.8, mode="bp", attack=0.001, amp=1.0):
    """A noise burst with a fast attack and exponential decay, then filtered."""
    n = ns(seconds)
    a = max(1, ns(attack))
    env = [(i / a if i < a else 1.0) * math.exp(-max(0, i - a) / (decay * SR)) for i in range(n)]
    x = multiply(white(n, rng), fade_tail(env))
    return scale(svf(x, fc, q, mode), amp)


def creak(rng, seconds, pitch, res, env, jitter=0.12, noise=0.0):
    """Stick-slip friction (hinges, strained metal): a jittery pulse train at
    pitch(t) Hz, shaped by env(t), rung through resonant band-passes res."""
    n = ns(seconds)
    x = [0.0] * n
    pos = 0.0
    while pos < n:
        t = pos / SR
        x[int(pos)] += env(t) * (0.6 + 0.4 * rng.random())
        pos += SR / pitch(t) * (1.0 + jitter * (rng.random() * 2.0 - 1.0))
    out = [0.0] * n
    for f, q, g in res:
        for i, v in enumerate(svf(x, f, q, "bp")):
            out[i] += v * g
    if noise:
        hiss = multiply(white(n, rng), [env(i / SR) * noise for i in range(n)])
        out = mix(out, svf(hiss, res[0][0], 1.5, "bp"))
    return out


# --------------------------------------------------------------------------
# envelopes

def curve(seconds, points):
    """Piecewise linear envelope through (time, value) points."""
    n = ns(seconds)
    out = [0.0] * n
    pts = sorted(points)
    k = 0
    for i in range(n):
        t = i / SR
        while k < len(pts) - 2 and t > pts[k + 1][0]:
            k += 1
        t0, v0 = pts[k]
        t1, v1 = pts[min(k + 1, len(pts) - 1)]
        out[i] = v0 if t1 <= t0 else v0 + (v1 - v0) * clamp((t - t0) / (t1 - t0))
    return out


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


# --------------------------------------------------------------------------
# filters

def svf(x, fc, q=0.707, mode="lp", periodic=False):
    """State-variable filter (trapezoidal), stable under fast cutoff sweeps.
    fc: Hz as a number or a per-sample list. periodic: treat x as a ring."""
    n = len(x)
    if n == 0:
        return []
    k = 1.0 / q
    const = isinstance(fc, (int, float))

    def coeffs(f):
        g = math.tan(math.pi * min(f, SR * 0.45) / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        return a1, g * a1, g * g * a1

    a1, a2, a3 = coeffs(fc) if const else (0.0, 0.0, 0.0)
    ic1 = ic2 = 0.0
    out = [0.0] * n
    passes = 2 if periodic else 1
    for p in range(passes):
        for i in range(n):
            if not const:
                a1, a2, a3 = coeffs(fc[i])
            v0 = x[i]
            v3 = v0 - ic2
            v1 = a1 * ic1 + a2 * v3
            v2 = ic2 + a2 * ic1 + a3 * v3
            ic1 = 2.0 * v1 - ic1
            ic2 = 2.0 * v2 - ic2
            if p == passes - 1:
                if mode == "lp":
                    out[i] = v2
                elif mode == "bp":
                    out[i] = v1
                else:
                    out[i] = v0 - k * v1 - v2
    return out


def lowpass(x, fc, periodic=False):
    return svf(x, fc, 0.707, "lp", periodic)


def highpass(x, fc, periodic=False):
    return svf(x, fc, 0.707, "hp", periodic)


def bandpass(x, fc, q, periodic=False):
    return svf(x, fc, q, "bp", periodic)


def reverb(x, wet=0.25, size=1.0, decay=0.8, damp=0.35, periodic=False, tail=0.0):
    """Small Schroeder reverb: four damped combs into two all-passes.
    tail adds that many seconds of silence first so the reverb can ring out."""
    if tail and not periodic:
        x = x + zeros(tail)
    n = len(x)
    combs = [int(d * size) for d in (558, 638, 711, 778)]
    bufs = [[0.0] * d for d in combs]
    idx = [0] * 4
    lows = [0.0] * 4
    aps = [278, 171]
    abufs = [[0.0] * d for d in aps]
    aidx = [0, 0]
    out = [0.0] * n
    passes = 2 if periodic else 1
    for p in range(passes):
        for i in range(n):
            v = x[i] * 0.25
            acc = 0.0
            for c in range(4):
                b = bufs[c]
                j = idx[c]
                y = b[j]
                lows[c] = y * (1.0 - damp) + lows[c] * damp
                b[j] = v + lows[c] * decay
                idx[c] = (j + 1) % combs[c]
                acc += y
            for a in range(2):
                b = abufs[a]
                j = aidx[a]
                bv = b[j]
                y = -acc * 0.5 + bv
                b[j] = acc + bv * 0.5
                aidx[a] = (j + 1) % aps[a]
                acc = y
            if p == passes - 1:
                out[i] = x[i] + acc * wet
    return out


# --------------------------------------------------------------------------
# finishing and output

PEAK_LIMIT = 10 ** (-1.0 / 20.0)


def finish_oneshot(x, peak_db):
    """Remove DC, drop the silent tail, fade the edges so the clip starts and
    ends at zero, normalise."""
    x = highpass(x, 20.0)
    floor = max(abs(v) for v in x) * 10 ** (-66 / 20.0)
    end = len(x)
    while end > 1 and abs(x[end - 1]) < floor:
        end -= 1
    x = x[:min(len(x), end + ns(0.02))]
    n = len(x)
    fin, fout = min(n // 4, ns(0.002)), min(n // 4, ns(0.03))
    for i in range(fin):
        x[i] *= i / fin
    for i in range(fout):
        x[n - 1 - i] *= i / fout
    return normalise(x, peak_db)


def finish_loop(x, peak_db):
    """Remove DC and rotate the ring to start on its quietest rising zero crossing."""
    mean = sum(x) / len(x)
    x = [v - mean for v in x]
    n = len(x)
    best, best_i = None, 0
    for i in range(n):
        a, b = x[i - 1], x[i]
        if a < 0.0 <= b:
            cost = abs(a) + abs(b)
            if best is None or cost < best:
                best, best_i = cost, i
    x = x[best_i:] + x[:best_i]
    return normalise(x, peak_db)


def normalise(x, peak_db):
    target = min(PEAK_LIMIT, 10 ** (peak_db / 20.0))
    peak = max(abs(v) for v in x) or 1.0
    g = target / peak
    return [v * g for v in x]


def write_wav(name, x):
    data = struct.pack("<%dh" % len(x), *(int(round(v * 32767.0)) for v in x))
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data)


# --------------------------------------------------------------------------
# footsteps

def step(rng, surface, hard=1.0):
    """One footfall: heel strike, body thump and toe scuff; metal also rings, frost crunches."""
    out = zeros(0.45)
    heel_fc = rng.uniform(700, 1100) if surface == "beton" else rng.uniform(1300, 1800)
    place(out, burst(rng, 0.12, 0.022 * hard, heel_fc, 0.9), 0.0, 0.9 * hard)
    place(out, thump(rng.uniform(105, 125), 55, 0.03, 0.15), 0.0, 0.55 * hard)
    toe = rng.uniform(0.05, 0.09)
    place(out, burst(rng, 0.1, 0.025, rng.uniform(2200, 3200), 0.7), toe, 0.3)
    grit = [0.0] * ns(0.12)
    for _ in range(14):
        grit[rng.randrange(len(grit))] = rng.random() * 2 - 1
    place(out, highpass(grit, 3000), toe, 0.35)
    if surface == "es":  # frost on the freezer tiles: a crunch of crystals under the sole
        crunch = [0.0] * ns(0.2)
        for _ in range(60):
            crunch[rng.randrange(len(crunch))] = rng.random() * 2 - 1
        place(out, bandpass(crunch, rng.uniform(3500, 5000), 0.9), 0.01, 0.7 * hard)
    if surface == "besi":
        base = rng.uniform(380, 470)
        ring = modes([base, base * 2.71, base * 4.13, base * 5.87, base * 7.9],
                     [0.2, 0.15, 0.11, 0.08, 0.05], [0.35, 0.25, 0.18, 0.12, 0.08], 0.45, rng)
        place(out, ring, 0.0, 0.6 * hard)
        place(out, modes([base * 1.07, base * 3.3], [0.08, 0.05], [0.15, 0.1], 0.3, rng), toe, 0.5)
    return out


def single_step(seed, surface):
    rng = random.Random(seed)
    return reverb(step(rng, surface), wet=0.18, size=0.7, decay=0.7, tail=0.15)


def step_loop(seed, period, count, surface="beton", hard=1.0, click=False, wet=0.18):
    """Walking as a ring: `count` steps `period` seconds apart, alternate feet."""
    rng = random.Random(seed)
    ring = zeros(period * count)
    for k in range(count):
        s = step(rng, surface, hard)
        if click:
            # hard leather heels
            s = mix(s, burst(rng, 0.05, 0.006, rng.uniform(2600, 3200), 2.5, amp=0.8))
        at = (k * period + rng.uniform(-0.012, 0.012)) % (period * count)
        place(ring, s, at, 1.0 if k % 2 == 0 else 0.82, wrap=True)
    return reverb(ring, wet=wet, size=0.8, decay=0.72, periodic=True)


def monster_steps():
    rng = random.Random(40)
    ring = zeros(1.6)
    for k in range(2):
        at = k * 0.8
        place(ring, thump(70, 34, 0.12, 0.5), at, 1.0, wrap=True)
        place(ring, burst(rng, 0.4, 0.09, 380, 0.7, "lp"), at, 0.7, wrap=True)
        sweep = [900 - 600 * min(1.0, i / ns(0.2)) for i in range(ns(0.35))]
        wet = multiply(white(len(sweep), rng), [math.exp(-i / ns(0.12)) for i in range(len(sweep))])
        place(ring, svf(wet, sweep, 4.0, "bp"), at + 0.01, 0.5, wrap=True)
        for c in range(3):
            place(ring, burst(rng, 0.03, 0.005, rng.uniform(2800, 3600), 4.0), at + 0.03 + c * 0.025,
                  0.25, wrap=True)
    return reverb(ring, wet=0.35, size=1.3, decay=0.8, periodic=True)


# --------------------------------------------------------------------------
# the monster's voice

def voice(rng, f0, seconds, formants, breath=0.1, vibrato=0.02, jitter=0.02, vib_rate=6.0):
    """A buzzing source at pitch f0(t) through vowel formants (Hz, q, gain)."""
    n = ns(seconds)
    wobble = smooth_noise(n, 12.0, rng)
    freq = [f0(i / SR) * (1.0 + vibrato * math.sin(TAU * vib_rate * i / SR) + jitter * wobble[i])
            for i in range(n)]
    src = mix(saw(freq, n), scale(white(n, rng), breath))
    out = [0.0] * n
    for f, q, g in formants:
        for i, v in enumerate(svf(src, f, q, "bp")):
            out[i] += v * g
    return out


def monster_first_roar():
    rng = random.Random(41)
    dur = 4.0
    n = ns(dur)

    def f0(t):
        if t < 0.8:
            return 52 + 24 * t / 0.8
        return 76 - 36 * min(1.0, (t - 0.8) / 2.7)
    growl = voice(rng, f0, dur, [(300, 2.0, 1.0), (650, 3.0, 0.7), (1300, 4.0, 0.3)],
                  breath=0.4, vibrato=0.03, jitter=0.08, vib_rate=4.0)
    sub = sine([f0(i / SR) * 0.5 for i in range(n)], dur)
    rough = [0.6 + 0.4 * math.sin(TAU * 27 * i / SR) for i in range(n)]
    body = multiply(mix(growl, scale(sub, 0.6)), rough)
    rasp = bandpass(white(n, rng), 900, 1.2)
    body = mix(saturate(body, 2.5), scale(rasp, 0.35))
    env = curve(dur, [(0, 0), (0.3, 0.8), (0.8, 1.0), (2.6, 0.8), (3.9, 0.0), (4.0, 0.0)])
    body = lowpass(multiply(body, env), 2600)
    return reverb(body, wet=0.45, size=1.6, decay=0.86, damp=0.45, tail=1.5)


def monster_breath():
    rng = random.Random(42)
    ring = zeros(3.6)
    n_in = ns(1.3)
    sweep = [500 + 600 * i / n_in for i in range(n_in)]
    env_in = curve(1.3, [(0, 0), (0.5, 0.8), (1.1, 1.0), (1.3, 0)])
    inhale = svf(multiply(white(n_in, rng), env_in), sweep, 2.5, "bp")
    wheeze = svf(multiply(white(n_in, rng), env_in), 2200, 8.0, "bp")
    place(ring, mix(inhale, scale(wheeze, 0.3)), 0.1, wrap=True)
    n_out = ns(1.7)
    env_out = curve(1.7, [(0, 0), (0.15, 1.0), (0.9, 0.7), (1.7, 0)])
    sweep = [900 - 500 * i / n_out for i in range(n_out)]
    exhale = svf(multiply(white(n_out, rng), env_out), sweep, 1.5, "bp")
    rough = smooth_noise(n_out, 30.0, rng)
    growl = multiply(saw([46 * (1 + 0.05 * r) for r in rough], n_out), env_out)
    growl = lowpass(saturate(growl, 2.0), 600)
    place(ring, mix(exhale, scale(growl, 0.6)), 1.6, wrap=True)
    return reverb(ring, wet=0.3, size=1.1, decay=0.75, periodic=True)


def monster_laugh():
    """Pulsed 'ha' syllables falling in pitch, an octave ghost beneath, then a rasping breath."""
    rng = random.Random(43)
    ring = zeros(3.4)
    at = 0.1
    count = 10
    for k in range(count):
        f = 330 * (150 / 330) ** (k / (count - 1))
        length = 0.15
        ha = voice(rng, lambda t, f=f: f * (1 - 0.4 * t), length,
                   [(760, 5.0, 1.0), (1150, 6.0, 0.7), (2500, 8.0, 0.35)],
                   breath=0.25, vibrato=0.015, jitter=0.03)
        ghost = voice(rng, lambda t, f=f: f * 0.5 * 1.03, length,
                      [(500, 4.0, 1.0), (900, 5.0, 0.5)], breath=0.1)
        env = curve(length, [(0, 0), (0.015, 1.0), (0.09, 0.6), (length, 0)])
        place(ring, multiply(mix(ha, scale(ghost, 0.6)), env), at, 1.0 - 0.03 * k, wrap=True)
        at += 0.19 + 0.008 * k
    n_b = ns(0.6)
    breath_env = curve(0.6, [(0, 0), (0.3, 1), (0.6, 0)])
    sweep = [700 + 500 * i / n_b for i in range(n_b)]
    place(ring, svf(multiply(white(n_b, rng), breath_env), sweep, 3.0, "bp"), at + 0.15, 0.5, wrap=True)
    return reverb(ring, wet=0.4, size=1.4, decay=0.82, periodic=True)


# --------------------------------------------------------------------------
# the player

def scream():
    rng = random.Random(50)
    dur = 2.0

    def f0(t):
        if t < 0.25:
            return 420 + 200 * t / 0.25
        if t < 1.2:
            return 620 - 60 * (t - 0.25) / 0.95
        return 560 - 200 * min(1.0, (t - 1.2) / 0.7)
    v = voice(rng, f0, dur, [(820, 6.0, 1.0), (1250, 8.0, 0.8), (2600, 10.0, 0.45), (3400, 10.0, 0.2)],
              breath=0.35, vibrato=0.02, jitter=0.025)
    v = saturate(v, 2.2)
    env = curve(dur, [(0, 0), (0.05, 0.9), (0.3, 1.0), (1.3, 0.85), (1.95, 0), (2.0, 0)])
    return reverb(multiply(v, env), wet=0.2, size=0.9, decay=0.7, tail=0.4)


def blood_splat():
    rng = random.Random(51)
    out = zeros(1.3)
    n = ns(0.3)
    sweep = [3000 * (0.1 ** min(1.0, i / ns(0.15))) for i in range(n)]
    hit = multiply(white(n, rng), [math.exp(-i / ns(0.08)) for i in range(n)])
    place(out, svf(hit, sweep, 0.9, "lp"), 0.0, 1.0)
    sq = [1200 - 950 * min(1.0, i / ns(0.25)) for i in range(ns(0.4))]
    wet = multiply(white(len(sq), rng), [math.exp(-i / ns(0.25)) for i in range(len(sq))])
    place(out, svf(wet, sq, 4.0, "bp"), 0.01, 0.8)
    place(out, thump(90, 50, 0.06, 0.3), 0.0, 0.7)
    for k in range(8):
        t = rng.uniform(0.15, 1.0)
        place(out, burst(rng, 0.05, rng.uniform(0.008, 0.02), rng.uniform(1500, 3500), 6.0),
              t, 0.3 * (1 - k / 10))
    return reverb(out, wet=0.15, size=0.7, decay=0.6, tail=0.2)


def hit_thud():
    rng = random.Random(52)
    out = zeros(0.8)
    place(out, thump(95, 45, 0.09, 0.6), 0.0, 1.0)
    place(out, burst(rng, 0.3, 0.05, 600, 0.7, "lp"), 0.0, 0.8)
    place(out, burst(rng, 0.08, 0.012, 1800, 1.0), 0.0, 0.5)
    return reverb(out, wet=0.15, size=0.8, decay=0.6, tail=0.2)


# --------------------------------------------------------------------------
# doors, hatches and mechanisms

def clank(rng, base, seconds=0.6, decay=0.3, amp=1.0):
    """A struck steel part: inharmonic modes plus a short noise edge."""
    ratios = [1.0, 2.63, 4.41, 6.2, 8.7]
    out = modes([base * r * rng.uniform(0.97, 1.03) for r in ratios],
                [decay * d for d in (1.0, 0.8, 0.55, 0.4, 0.25)],
                [1.0, 0.6, 0.4, 0.25, 0.15], seconds, rng)
    out = mix(out, burst(rng, 0.06, 0.01, base * 3, 1.0, amp=0.5))
    return scale(out, amp)


def click(rng, fc=3200, amp=1.0):
    return scale(mix(burst(rng, 0.03, 0.004, fc, 2.0), scale(thump(400, 200, 0.008, 0.03), 0.3)), amp)


def freezer_door():
    rng = random.Random(60)
    out = zeros(3.6)
    place(out, thump(80, 48, 0.06, 0.4), 0.0, 0.8)
    place(out, clank(rng, 210, 0.8, 0.3), 0.0, 0.5)
    place(out, burst(rng, 0.05, 0.02, 1200, 1.0), 0.0, 0.5)
    groan = creak(rng, 2.3, lambda t: 90 + 50 * math.sin(math.pi * t / 2.3),
                  [(320, 8.0, 1.0), (780, 10.0, 0.7), (1350, 12.0, 0.4)],
                  lambda t: math.sin(math.pi * min(1.0, t / 2.3)) ** 0.7, jitter=0.18, noise=0.3)
    place(out, groan, 0.15, 0.7)
    n = ns(0.6)
    seal = lowpass(multiply(white(n, rng), curve(0.6, [(0, 0), (0.3, 1), (0.6, 0)])), 300)
    place(out, seal, 0.25, 0.8)
    place(out, thump(60, 34, 0.15, 0.8), 2.6, 1.0)
    place(out, clank(rng, 150, 1.0, 1.0), 2.6, 0.55)
    place(out, burst(rng, 0.2, 0.05, 900, 0.8), 2.6, 0.6)
    return reverb(out, wet=0.35, size=1.5, decay=0.85, tail=1.2)


def factory_door():
    """A big rolling door: roller rumble, rattling sheet metal, a clank at the stop."""
    rng = random.Random(61)
    out = zeros(3.2)
    n = ns(2.4)
    env = curve(2.4, [(0, 0), (0.3, 1), (2.0, 0.9), (2.4, 0)])
    bumps = [0.0] * n
    pos = 0
    while pos < n:
        bumps[pos] = 1.0
        pos += int(SR / rng.uniform(7, 11))
    bump_env = lowpass(bumps, 30)
    rumble = multiply(lowpass(white(n, rng), 200), [0.6 + 6.0 * b for b in bump_env])
    rattle = multiply(bandpass(white(n, rng), 1500, 2.0), smooth_noise(n, 40, rng))
    place(out, multiply(mix(rumble, scale(rattle, 0.5)), env), 0.0)
    place(out, thump(70, 40, 0.12, 0.6), 2.45, 0.9)
    place(out, clank(rng, 180, 0.8, 0.6), 2.45, 0.5)
    return reverb(out, wet=0.35, size=1.6, decay=0.85, tail=1.0)


def door_open():
    rng = random.Random(62)
    out = zeros(1.7)
    place(out, click(rng, 3000), 0.0, 0.6)
    place(out, click(rng, 2600), 0.07, 0.5)
    place(out, thump(160, 90, 0.02, 0.1), 0.07, 0.4)
    squeak = creak(rng, 1.0, lambda t: 250 + 170 * t, [(450, 6.0, 1.0), (1100, 8.0, 0.6), (2300, 10.0, 0.3)],
                   lambda t: math.sin(math.pi * t / 1.0), jitter=0.1)
    place(out, squeak, 0.2, 0.7)
    return reverb(out, wet=0.2, size=0.9, decay=0.7, tail=0.3)


def door_close():
    rng = random.Random(63)
    out = zeros(1.3)
    squeak = creak(rng, 0.4, lambda t: 380 - 200 * t, [(450, 6.0, 1.0), (1100, 8.0, 0.6)],
                   lambda t: math.sin(math.pi * t / 0.4), jitter=0.1)
    place(out, squeak, 0.0, 0.5)
    place(out, thump(70, 40, 0.1, 0.5), 0.45, 1.0)
    place(out, modes([180, 420, 900], [0.15, 0.1, 0.06], [1.0, 0.5, 0.3], 0.4, rng), 0.45, 0.4)
    place(out, burst(rng, 0.15, 0.04, 1200, 0.7, "lp"), 0.45, 0.6)
    place(out, click(rng, 2800), 0.47, 0.5)
    return reverb(out, wet=0.2, size=0.9, decay=0.7, tail=0.3)


def secret_door():
    """Key turning in an old lock, the bolt going back, a metal door swinging open."""
    rng = random.Random(64)
    out = zeros(2.4)
    for t in (0.0, 0.12, 0.3):
        place(out, click(rng, 3500), t, 0.6)
    place(out, thump(150, 90, 0.03, 0.2), 0.35, 0.7)
    place(out, modes([900, 2100], [0.08, 0.05], [1.0, 0.6], 0.2, rng), 0.35, 0.4)
    swing = creak(rng, 1.4, lambda t: 180 + 80 * t, [(600, 8.0, 1.0), (1400, 9.0, 0.6), (2600, 10.0, 0.3)],
                  lambda t: math.sin(math.pi * t / 1.4) ** 0.8, jitter=0.15)
    place(out, swing, 0.5, 0.8)
    return reverb(out, wet=0.3, size=1.2, decay=0.8, tail=0.6)


def grate_pry():
    """A crowbar strains a grate, the catch snaps and the grate clatters loose."""
    rng = random.Random(65)
    out = zeros(2.3)
    strain = creak(rng, 0.8, lambda t: 300 + 400 * t * t, [(900, 9.0, 1.0), (1900, 10.0, 0.6), (3200, 12.0, 0.3)],
                   lambda t: 0.3 + 0.7 * t / 0.8, jitter=0.2)
    place(out, strain, 0.0, 0.6)
    place(out, burst(rng, 0.1, 0.015, 2500, 0.7), 0.85, 0.9)
    place(out, modes([700, 1650, 2900, 4100], [0.3, 0.2, 0.15, 0.1], [1.0, 0.6, 0.4, 0.2], 0.7, rng), 0.85, 0.5)
    for k, t in enumerate((0.95, 1.2, 1.36, 1.47, 1.54)):
        place(out, clank(rng, rng.uniform(380, 520), 0.5, 0.2), t, 0.6 * (1 - k * 0.12))
    return reverb(out, wet=0.3, size=1.2, decay=0.8, tail=0.6)


def box_open():
    rng = random.Random(66)
    out = zeros(1.4)
    place(out, click(rng, 3000), 0.0, 0.7)
    place(out, modes([1800, 3100, 4700], [0.1, 0.07, 0.05], [1.0, 0.6, 0.3], 0.2, rng), 0.0, 0.4)
    squeak = creak(rng, 0.4, lambda t: 500 + 500 * t, [(1200, 10.0, 1.0), (2600, 12.0, 0.5)],
                   lambda t: math.sin(math.pi * t / 0.4), jitter=0.1)
    place(out, squeak, 0.1, 0.4)
    place(out, clank(rng, 520, 0.6, 0.25), 0.6, 0.6)
    place(out, thump(120, 70, 0.03, 0.15), 0.6, 0.5)
    return reverb(out, wet=0.2, size=0.9, decay=0.7, tail=0.3)


def lever():
    """Ratchet clicks, a heavy clunk, then the relays catch and the power hums up."""
    rng = random.Random(67)
    out = zeros(1.8)
    t = 0.0
    for k in range(5):
        place(out, click(rng, 2500), t, 0.5)
        place(out, modes([1800], [0.02], [1.0], 0.05, rng), t, 0.2)
        t += 0.13 - 0.02 * k
    place(out, thump(90, 50, 0.1, 0.5), 0.55, 1.0)
    place(out, clank(rng, 240, 0.8, 0.4), 0.55, 0.5)
    n = ns(1.1)
    hum = [sum(math.sin(TAU * 50 * h * i / SR) / h for h in (1, 2, 3, 4, 5, 7)) for i in range(n)]
    env = curve(1.1, [(0, 0), (0.3, 0.5), (0.7, 0.35), (1.1, 0)])
    place(out, saturate(multiply(hum, env), 1.5), 0.62, 0.35)
    for _ in range(6):
        place(out, burst(rng, 0.02, 0.003, 5000, 0.7, "hp"), rng.uniform(0.6, 0.9), 0.25)
    return reverb(out, wet=0.25, size=1.1, decay=0.75, tail=0.4)


# --------------------------------------------------------------------------
# small handled things

def lighter_flick():
    rng = random.Random(70)
    out = zeros(1.8)
    n = ns(0.07)
    rasp = [0.5 + 0.5 * math.sin(TAU * 180 * i / SR) for i in range(n)]
    place(out, multiply(bandpass(white(n, rng), 4000, 1.0), rasp), 0.0, 0.7)
    for _ in range(10):
        place(out, burst(rng, 0.01, 0.001, 6000, 0.7, "hp"), rng.uniform(0.02, 0.1), 0.4)
    m = ns(1.7)
    flame_env = curve(1.7, [(0, 0), (0.04, 1.0), (0.3, 0.35), (1.4, 0.3), (1.7, 0)])
    flicker = smooth_noise(m, 10, rng)
    flame = multiply(lowpass(white(m, rng), 900), [e * (0.8 + 0.2 * f) for e, f in zip(flame_env, flicker)])
    place(out, flame, 0.08, 1.0)
    return out


def flame_loop():
    rng = random.Random(71)
    n = ns(2.0)
    flicker = smooth_noise(n, 8, rng, periodic=True)
    body = lowpass(white(n, rng), 600, periodic=True)
    body = multiply(body, [0.75 + 0.25 * f for f in flicker])
    ring = list(body)
    for _ in range(9):
        place(ring, burst(rng, 0.03, 0.004, 2200, 2.0), rng.uniform(0, 2.0), 0.15, wrap=True)
    return ring


def fuse_fit():
    rng = random.Random(72)
    out = zeros(1.3)
    place(out, burst(rng, 0.1, 0.04, 2000, 1.0), 0.0, 0.3)
    place(out, click(rng, 3500), 0.08, 0.9)
    place(out, modes([2400, 4300], [0.04, 0.03], [1.0, 0.5], 0.1, rng), 0.08, 0.4)
    place(out, burst(rng, 0.05, 0.02, 5000, 0.7, "hp"), 0.1, 0.3)
    n = ns(1.05)
    buzz = [sum(math.sin(TAU * 60 * h * i / SR) / h for h in range(1, 9)) for i in range(n)]
    env = curve(1.05, [(0, 0), (0.05, 1.0), (0.5, 0.55), (1.05, 0)])
    place(out, saturate(multiply(buzz, env), 1.8), 0.12, 0.35)
    return out


def pickup():
    rng = random.Random(73)
    out = zeros(0.7)
    for t, fc in ((0.0, 2500), (0.12, 3000)):
        n = ns(0.14)
        rustle = multiply(white(n, rng), curve(0.14, [(0, 0), (0.04, 1), (0.14, 0)]))
        place(out, bandpass(rustle, fc, 0.7), t, 0.5)
    place(out, burst(rng, 0.1, 0.05, 400, 0.7, "lp"), 0.2, 0.8)
    place(out, modes([1900, 4100], [0.05, 0.03], [1.0, 0.4], 0.15, rng), 0.21, 0.15)
    return out


def select_item():
    rng = random.Random(74)
    out = zeros(0.3)
    place(out, burst(rng, 0.04, 0.01, 1800, 1.5), 0.0, 0.7)
    place(out, multiply(sine(660, 0.2), [math.exp(-i / ns(0.05)) for i in range(ns(0.2))]), 0.0, 0.3)
    place(out, thump(180, 120, 0.015, 0.08), 0.0, 0.4)
    return out


def ui_click(fc, tone, seed):
    rng = random.Random(seed)
    out = zeros(0.15)
    place(out, burst(rng, 0.03, 0.004, fc, 2.0), 0.0, 0.8)
    f = [tone * (1.0 - 0.3 * min(1.0, i / ns(0.02))) for i in range(ns(0.1))]
    place(out, multiply(sine(f, 0.1), [math.exp(-i / ns(0.02)) for i in range(ns(0.1))]), 0.0, 0.4)
    return out


def page_turn():
    rng = random.Random(75)
    out = zeros(0.75)
    n = ns(0.4)
    sweep = [1500 + 3000 * i / n for i in range(n)]
    env = curve(0.4, [(0, 0), (0.1, 1), (0.4, 0)])
    crinkle = [0.6 + 0.4 * v for v in smooth_noise(n, 60, rng)]
    swish = svf(multiply(multiply(white(n, rng), env), crinkle), sweep, 0.8, "bp")
    place(out, swish, 0.0, 0.8)
    place(out, burst(rng, 0.08, 0.03, 800, 0.8), 0.42, 0.5)
    return reverb(out, wet=0.12, size=0.6, decay=0.5)


def banging():
    """Fists on the freezer's steel door."""
    rng = random.Random(76)
    out = zeros(2.9)
    for t in (0.0, 0.42, 0.78, 1.3, 1.62, 2.0):
        v = rng.uniform(0.75, 1.0)
        place(out, thump(rng.uniform(88, 100), 55, 0.07, 0.4), t, v)
        panel = modes([f * rng.uniform(0.95, 1.05) for f in (140, 310, 520, 790, 1150)],
                      [0.5, 0.4, 0.3, 0.25, 0.2], [1.0, 0.7, 0.5, 0.3, 0.2], 0.7, rng)
        place(out, panel, t, 0.35 * v)
        place(out, burst(rng, 0.12, 0.06, 2200, 3.0), t, 0.12 * v)
    return reverb(out, wet=0.3, size=1.4, decay=0.8, tail=0.8)


def corpse_search():
    """Hands going through stiff, frozen clothes: rustles and a few wet sounds, as a ring."""
    rng = random.Random(77)
    ring = zeros(3.0)
    for _ in range(8):
        length = rng.uniform(0.1, 0.35)
        n = ns(length)
        env = curve(length, [(0, 0), (length * 0.3, 1), (length, 0)])
        crinkle = [0.5 + 0.5 * v for v in smooth_noise(n, 50, rng)]
        rustle = bandpass(multiply(multiply(white(n, rng), env), crinkle), rng.uniform(1500, 3500), 0.8)
        place(ring, rustle, rng.uniform(0, 3.0), rng.uniform(0.4, 0.8), wrap=True)
    for _ in range(2):
        n = ns(0.3)
        sweep = [900 - 600 * i / n for i in range(n)]
        wet = multiply(white(n, rng), [math.exp(-i / ns(0.12)) for i in range(n)])
        place(ring, svf(wet, sweep, 5.0, "bp"), rng.uniform(0, 3.0), 0.35, wrap=True)
    drag = lowpass(white(len(ring), rng), 800, periodic=True)
    slow = smooth_noise(len(ring), 3, rng, periodic=True)
    ring = mix(ring, multiply(drag, [0.1 + 0.08 * v for v in slow]))
    return reverb(ring, wet=0.15, size=0.8, decay=0.6, periodic=True)


# --------------------------------------------------------------------------
# rooms and machines

def freezer_room():
    """Compressor hum and the evaporator fans, as an 8 s ring."""
    rng = random.Random(80)
    dur = 8.0
    n = ns(dur)
    hum = [0.0] * n
    for h, a in ((50, 1.0), (100, 0.5), (150, 0.25), (200, 0.15), (300, 0.06)):
        step = TAU * h / SR
        for i in range(n):
            hum[i] += a * math.sin(step * i)
    wob = [0.85 + 0.15 * math.sin(TAU * 0.25 * i / SR) for i in range(n)]  # 2 cycles per loop
    hum = multiply(hum, wob)
    air = lowpass(white(n, rng), 900, periodic=True)
    blade = [1.0 + 0.15 * math.sin(TAU * 13.75 * i / SR) for i in range(n)]  # 110 cycles per loop
    tone = bandpass(white(n, rng), 350, 3.0, periodic=True)
    fans = multiply(mix(air, scale(tone, 0.8)), blade)
    return mix(scale(hum, 0.35), scale(fans, 1.0))


def television():
    """Dead-channel static with mains buzz, as a 4 s ring."""
    rng = random.Random(81)
    dur = 4.0
    n = ns(dur)
    static = highpass(white(n, rng), 1500, periodic=True)
    hiss = bandpass(white(n, rng), 3000, 1.0, periodic=True)
    flicker = smooth_noise(n, 6, rng, periodic=True)
    static = multiply(mix(static, scale(hiss, 0.5)), [0.85 + 0.15 * f for f in flicker])
    buzz = [sum(math.sin(TAU * 60 * h * i / SR) / h for h in (1, 2, 3, 5)) for i in range(n)]
    ring = mix(static, scale(buzz, 0.08))
    for _ in range(25):
        place(ring, burst(rng, 0.01, 0.001, 4000, 1.0), rng.uniform(0, dur), rng.uniform(0.3, 0.8), wrap=True)
    return ring


def warehouse_room():
    """The warehouse at night: fluorescent tubes buzzing at twice the mains,
    a low building rumble and now and then a tick of cooling roof metal; 10 s ring."""
    rng = random.Random(82)
    dur = 10.0
    n = ns(dur)
    buzz = [sum(math.sin(TAU * 100 * h * i / SR) / (h * h) for h in (1, 2, 3, 4)) for i in range(n)]
    buzz = multiply(buzz, [0.8 + 0.2 * v for v in smooth_noise(n, 2, rng, periodic=True)])
    rumble = lowpass(white(n, rng), 120, periodic=True)
    room = mix(scale(buzz, 0.12), scale(rumble, 1.6))
    for _ in range(5):
        place(room, clank(rng, rng.uniform(900, 1500), 0.3, 0.05, 0.3), rng.uniform(0, dur), rng.uniform(0.05, 0.12), wrap=True)
    return reverb(room, wet=0.3, size=1.5, decay=0.8, periodic=True)


def compressor_cycle():
    """The freezer's compressor as a 16 s ring: it kicks in with a clunk, labours
    for ten seconds with a rattle, cuts out with a sigh of gas; quiet ticking between."""
    rng = random.Random(83)
    dur = 16.0
    n = ns(dur)
    on, off = 1.0, 11.0
    run = curve(dur, [(0, 0), (on, 0), (on + 0.4, 1), (off - 0.3, 1), (off + 0.6, 0), (dur, 0)])
    motor = [sum(math.sin(TAU * 50 * h * i / SR + h) / h for h in (1, 2, 3, 6)) for i in range(n)]
    rattle = multiply(bandpass(white(n, rng), 700, 4.0, periodic=True),
                      [0.5 + 0.5 * math.sin(TAU * 25 * i / SR) for i in range(n)])
    ring = multiply(mix(scale(motor, 0.35), scale(rattle, 0.5)), run)
    place(ring, clank(rng, 180, 0.8, 0.25), on, 0.8)
    place(ring, thump(70, 45, 0.12, 0.5), on, 0.6)
    hiss = multiply(bandpass(white(ns(1.5), rng), 2500, 0.7), curve(1.5, [(0, 0), (0.1, 1), (1.5, 0)]))
    place(ring, hiss, off, 0.25)
    for k in range(6):  # metal contracting as it cools
        place(ring, click(rng, rng.uniform(2000, 4000), 0.3), off + 1.0 + k * 0.7 + rng.uniform(0, 0.3), 0.3, wrap=True)
    return reverb(ring, wet=0.35, size=1.3, decay=0.8, periodic=True)


def metal_creaks():
    """Cold-stressed shelving and hooks groaning, sparse, as a 12 s ring."""
    rng = random.Random(84)
    dur = 12.0
    ring = zeros(dur)
    for t in (0.8, 4.9, 8.3):
        length = rng.uniform(0.8, 1.6)
        base = rng.uniform(40, 70)
        res = [(rng.uniform(400, 900), 7.0, 1.0), (rng.uniform(1400, 2200), 9.0, 0.5)]
        groan = creak(rng, length, lambda t, b=base, d=length: b + 25 * t / d, res,
                      lambda t, d=length: min(1.0, t / 0.1) * max(0.0, 1.0 - t / d) ** 0.5)
        place(ring, groan, t, rng.uniform(0.5, 0.9), wrap=True)
    for _ in range(3):  # a hook chain swinging
        t = rng.uniform(0, dur)
        for k in range(3):
            place(ring, clank(rng, rng.uniform(1800, 2600), 0.25, 0.05, 0.4), t + k * 0.22, 0.25, wrap=True)
    return reverb(ring, wet=0.45, size=1.6, decay=0.85, periodic=True)


def duct():
    """Inside the air duct: a hollow draught with the tube's resonances and far-off knocks; 8 s ring."""
    rng = random.Random(85)
    dur = 8.0
    n = ns(dur)
    wind = white(n, rng)
    gust = [0.5 + 0.5 * v for v in smooth_noise(n, 0.6, rng, periodic=True)]
    tube = mix(*(scale(bandpass(wind, f, 12.0, periodic=True), a) for f, a in ((180, 1.0), (360, 0.6), (540, 0.35), (95, 0.8))))
    ring = multiply(mix(tube, scale(lowpass(wind, 300, periodic=True), 0.5)), gust)
    for _ in range(3):
        place(ring, thump(rng.uniform(90, 130), 60, 0.1, 0.4), rng.uniform(0, dur), 0.3, wrap=True)
    return reverb(ring, wet=0.3, size=0.7, decay=0.7, periodic=True)


def heartbeat():
    """Lub-dub at 80 beats a minute, felt more than heard; the game raises its pitch and volume."""
    dur = 3.0  # four beats
    ring = zeros(dur)
    for k in range(4):
        t = k * 0.75
        place(ring, thump(65, 38, 0.06, 0.3), t, 1.0, wrap=True)
        place(ring, thump(55, 34, 0.05, 0.25), t + 0.24, 0.6, wrap=True)
    return lowpass(ring, 180, periodic=True)


def player_breath():
    """Short, shaky breaths through the mouth, in and out, as a 4 s ring."""
    rng = random.Random(86)
    dur = 4.0
    ring = zeros(dur)
    for k in range(4):
        t = k * 1.0 + rng.uniform(-0.05, 0.05)
        for start, length, fc, gain in ((0.0, 0.35, 1800, 0.5), (0.45, 0.45, 1100, 0.8)):
            m = ns(length)
            tremble = [0.7 + 0.3 * v for v in smooth_noise(m, 18, rng)]
            env = curve(length, [(0, 0), (length * 0.3, 1), (length, 0)])
            air = bandpass(multiply(multiply(white(m, rng), env), tremble), fc, 1.2)
            place(ring, air, t + start, gain, wrap=True)
    return ring


def menu_music():
    """The menu: a detuned music box picking out a slow minor figure over a
    cold drone and tape hiss, as a 24 s ring."""
    rng = random.Random(93)
    dur = 24.0
    n = ns(dur)

    def hz(midi):
        return round(440.0 * 2 ** ((midi - 69) / 12.0) * 20) / 20.0

    drone = [0.0] * n
    for f, a in ((hz(45), 0.3), (hz(52), 0.12), (hz(33), 0.25)):
        for i in range(n):
            drone[i] += a * math.sin(TAU * f * i / SR)
    drone = multiply(drone, [0.75 + 0.25 * math.sin(TAU * 2 * i / n) for i in range(n)])
    figure = [69, 72, 76, 75, 72, 69, 68, 64]  # A minor, a flattened turn, falling away
    music = mix(drone, scale(lowpass(white(n, rng), 4000, periodic=True), 0.02))
    for bar in range(3):
        for k, note in enumerate(figure):
            t = bar * 8.0 + k * 1.0 + rng.uniform(-0.03, 0.03)  # an old box: uneven
            detune = 2 ** (rng.uniform(-15, 15) / 1200.0)
            place(music, bell(rng, hz(note) * detune, 1.8), t, 0.16, wrap=True)
    return reverb(music, wet=0.5, size=1.8, decay=0.88, damp=0.5, periodic=True)


def monster_stinger():
    """The first sight of the monster: a struck low cluster, a screech of bowed
    metal sliding up and a roar of noise, all at once."""
    rng = random.Random(94)
    out = zeros(4.0)
    place(out, thump(90, 30, 0.4, 1.5), 0.0, 1.0)
    cluster = mix(*(saw(f, ns(3.0)) for f in (55.0, 58.3, 61.7, 82.4)))
    place(out, multiply(lowpass(cluster, 900), curve(3.0, [(0, 0), (0.02, 1), (3.0, 0)])), 0.0, 0.25)
    n = ns(2.5)
    screech_f = [900 + 1400 * (i / n) ** 0.5 for i in range(n)]
    screech = multiply(mix(sine(screech_f, 2.5), scale(sine([f * 1.5 for f in screech_f], 2.5), 0.5)),
                       curve(2.5, [(0, 0), (0.05, 1), (2.5, 0)]))
    place(out, saturate(screech, 3.0), 0.02, 0.3)
    place(out, burst(rng, 1.2, 0.4, 1200, 0.6), 0.0, 0.5)
    return reverb(out, wet=0.4, size=1.6, decay=0.85, tail=1.0)


# --------------------------------------------------------------------------
# endings

def gong():
    rng = random.Random(90)
    dur = 10.0
    base = 82.0
    ratios = [1.0, 1.47, 2.09, 2.56, 2.91, 3.63, 4.35, 5.18, 6.02, 7.3]
    n = ns(dur)
    out = [0.0] * n
    for k, r in enumerate(ratios):
        f = base * r
        decay = 5.0 / (1 + 0.55 * k)
        amp = 1.0 / (1 + 0.35 * k)
        bloom = 0.02 + 0.06 * k  # upper partials swell after the strike
        for pair in (0.0, 0.35):
            step0 = TAU * (f + pair) / SR
            ph = rng.random() * TAU
            for i in range(n):
                t = i / SR
                e = amp * math.exp(-t / decay) * (1 - math.exp(-t / bloom)) * 0.5
                out[i] += e * math.sin(ph + step0 * i * (1.0 - 0.004 * min(1.0, t / 3.0)))
    mallet = burst(rng, 0.2, 0.04, 500, 0.7, "lp")
    place(out, mallet, 0.0, 0.4)
    place(out, thump(70, 55, 0.2, 0.8), 0.0, 0.3)
    out = multiply(out, curve(dur, [(0, 1), (7.0, 1), (dur, 0)]))
    return reverb(out, wet=0.25, size=1.4, decay=0.82)


def ending_music():
    """A slow, dark pad in D minor over a low drone, as a 20 s ring.
    All pitches are rounded to 0.05 Hz so every oscillator closes its cycle."""
    rng = random.Random(91)
    dur = 20.0
    n = ns(dur)

    def hz(midi):
        return round(440.0 * 2 ** ((midi - 69) / 12.0) * 20) / 20.0

    chords = [(50, 53, 57), (46, 50, 53), (43, 46, 50), (45, 48, 52)]  # Dm, Bb, Gm, Am
    pad = [0.0] * n
    slot = dur / len(chords)
    fade = 1.5
    for c, chord in enumerate(chords):
        start = c * slot - fade
        length = slot + 2 * fade
        m = ns(length)
        env = [math.sin(math.pi * min(1.0, min(i, m - i) / ns(fade)) / 2) ** 2 for i in range(m)]
        voice_sum = [0.0] * m
        for note in chord:
            for cents in (-5, 5):
                f = hz(note) * 2 ** (cents / 1200.0)
                f = round(f * 20) / 20.0
                ph = (f * start) % 1.0  # keep the phase the oscillator has in the ring
                for i, v in enumerate(saw(f, m, ph)):
                    voice_sum[i] += v
        place(pad, multiply(voice_sum, env), start % dur, 0.15, wrap=True)
    sweep = [650 + 250 * math.sin(TAU * 2 * i / n) for i in range(n)]
    pad = svf(pad, sweep, 0.9, "lp", periodic=True)
    drone = [0.0] * n
    for f, a in ((hz(38), 0.35), (hz(26), 0.25), (hz(45), 0.08)):
        step = TAU * f / SR
        for i in range(n):
            drone[i] += a * math.sin(step * i)
    swell = [0.8 + 0.2 * math.sin(TAU * i / n) for i in range(n)]
    music = mix(pad, multiply(drone, swell))
    for t, note in ((2.0, 74), (7.5, 77), (12.2, 76), (16.8, 69)):
        place(music, bell(rng, hz(note), 3.0), t, 0.12, wrap=True)
    return reverb(music, wet=0.45, size=1.7, decay=0.88, damp=0.5, periodic=True)


def bell(rng, f, seconds):
    """Soft FM bell: inharmonic modulator ratio for a cold, glassy tone."""
    n = ns(seconds)
    out = [0.0] * n
    ph = rng.random() * TAU
    for i in range(n):
        t = i / SR
        e = math.exp(-t / 1.0)
        index = 1.2 * math.exp(-t / 0.4)
        out[i] = e * math.sin(ph + TAU * f * t + index * math.sin(TAU * f * 3.5 * t))
    a = ns(0.01)
    for i in range(a):
        out[i] *= i / a
    return out


def flash_device():
    """The agent's device charges with a rising whine, fires, and leaves the ears ringing."""
    rng = random.Random(92)
    out = zeros(3.2)
    charge = 1.6
    n = ns(charge)
    freq = [600 * 12 ** (i / n) for i in range(n)]
    env = [(i / n) ** 1.5 for i in range(n)]
    whine = mix(sine(freq, charge), scale(sine([f * 2 for f in freq], charge), 0.15))
    place(out, multiply(whine, env), 0.0, 0.35)
    place(out, burst(rng, 0.8, 0.25, 6000, 0.7, "lp"), 1.65, 1.0)
    place(out, thump(70, 40, 0.15, 0.6), 1.65, 0.6)
    m = ns(1.5)
    ringing = multiply(sine(4000, 1.5), [math.exp(-i / ns(0.6)) for i in range(m)])
    place(out, ringing, 1.7, 0.12)
    return reverb(out, wet=0.25, size=1.2, decay=0.8)


# --------------------------------------------------------------------------
# the list of files: name -> (maker, peak in dBFS, is a loop)

SOUNDS = {
    # clips the game's components name
    "ambil_item": (pickup, -4, False),
    "buka_box": (box_open, -3, False),
    "buka_pintu": (secret_door, -3, False),
    "buka_teralis": (grate_pry, -2, False),
    "klik": (lambda: ui_click(3000, 1200, 78), -6, False),
    "pasang_sekring": (fuse_fit, -3, False),
    "pilih_item": (select_item, -6, False),
    "cek_mayat": (corpse_search, -6, True),
    "korek": (lighter_flick, -4, False),
    "gedor2": (banging, -2, False),
    "monster_awal": (monster_first_roar, -1.5, False),
    "tuas": (lever, -3, False),
    "pintu_freezer": (freezer_door, -2, False),
    "pukul": (hit_thud, -2, False),
    "flash": (flash_device, -2, False),
    "gong_ending": (gong, -2, False),
    "buku": (page_turn, -5, False),
    "player_teriak": (scream, -2, False),
    "efek_darah": (blood_splat, -2, False),
    "pintu": (factory_door, -3, False),
    "langkah": (lambda: step_loop(20, 0.5, 4), -4, True),
    "langkah_es": (lambda: step_loop(24, 0.5, 4, surface="es", wet=0.3), -4, True),
    # loops set on audio sources
    "lari": (lambda: step_loop(21, 0.34, 4, hard=1.25), -3, True),
    "langkah_teman": (lambda: step_loop(22, 0.55, 4, wet=0.25), -4, True),
    "langkah_agen": (lambda: step_loop(23, 0.5, 4, click=True, wet=0.3), -4, True),
    "langkah_monster": (monster_steps, -2, True),
    "napas_monster": (monster_breath, -3, True),
    "ketawa_monster": (monster_laugh, -2, True),
    "ruangan_freezer": (freezer_room, -8, True),
    "televisi": (television, -9, True),
    "api_korek": (flame_loop, -8, True),
    "musik_ending": (ending_music, -3, True),
    "ruangan_gudang": (warehouse_room, -12, True),
    "kompresor_freezer": (compressor_cycle, -9, True),
    "besi_berderit": (metal_creaks, -8, True),
    "saluran_udara": (duct, -9, True),
    "detak_jantung": (heartbeat, -3, True),
    "napas_player": (player_breath, -8, True),
    "musik_menu": (menu_music, -4, True),
    "stinger_monster": (monster_stinger, -1.5, False),
    # other effects
    "pintu_buka": (door_open, -3, False),
    "pintu_tutup": (door_close, -3, False),
    "klik_ui": (lambda: ui_click(1500, 520, 79), -6, False),
}
for _k in range(4):
    SOUNDS["langkah_beton_%d" % (_k + 1)] = ((lambda s: lambda: single_step(s, "beton"))(30 + _k), -4, False)
    SOUNDS["langkah_besi_%d" % (_k + 1)] = ((lambda s: lambda: single_step(s, "besi"))(34 + _k), -4, False)
    SOUNDS["langkah_es_%d" % (_k + 1)] = ((lambda s: lambda: single_step(s, "es"))(38 + _k), -4, False)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (make, peak_db, loop) in SOUNDS.items():
        x = make()
        x = finish_loop(x, peak_db) if loop else finish_oneshot(x, peak_db)
        write_wav(name, x)
        print("%-18s %6.2f s%s" % (name, len(x) / SR, "  loop" if loop else ""))


if __name__ == "__main__":
    main()
