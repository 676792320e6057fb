"""A small formant voice: a glottal buzz through a chain of vocal-tract resonances.

Shifting recorded speech onto a high or low note moves its formants with the pitch, and the
vowel is lost: an "aah" sung an octave up sounds like nothing in particular. Here the pitch line
and the formant lines are drawn separately, so a vowel stays itself at any pitch and a consonant
is a real glide or burst.
"""

import math
import random

RATE = 22050


def line(points, n):
    """n samples of the line through (seconds, value) points, held flat beyond its ends."""
    out = [points[0][1]] * round(points[0][0] * RATE)
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        a, b = round(t0 * RATE), round(t1 * RATE)
        out += [v0 + (v1 - v0) * (s - a) / (b - a) for s in range(a, b)]
    out += [points[-1][1]] * max(0, n - len(out))
    return out[:n]


def resonate(x, freq, width):
    """A two-pole resonance (unit gain at 0 Hz) whose centre and width follow per-sample lines."""
    y1 = y2 = 0.0
    out = []
    a = b = c = 0.0
    for i, v in enumerate(x):
        if i % 16 == 0:  # the lines move slowly; recomputing every sample buys nothing
            r = math.exp(-math.pi * width[i] / RATE)
            b = 2 * r * math.cos(2 * math.pi * freq[i] / RATE)
            c = -r * r
            a = 1 - b - c
        y = a * v + b * y1 + c * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def tract(x, formants, n):
    """Runs a source through the formants in series, so their levels relate as in a real tract.
    Each formant is (centre points, width in Hz or width points)."""
    for centre, width in formants:
        width = [(0, width)] if isinstance(width, (int, float)) else width
        x = resonate(x, line(centre, n), line(width, n))
    return x


def buzz(pitch, n, vibrato=(5.5, 15), wander=12, seed=1):
    """A band-limited sawtooth on the pitch line (Hz), with vibrato (rate Hz, depth cents) and a
    slow random wander (cents), since a perfectly steady pitch sounds like a machine."""
    f0 = line(pitch, n)
    rnd = random.Random(seed)
    rate, depth = vibrato
    drift, phase, out = 0.0, 0.0, []
    for i in range(n):
        drift += (rnd.gauss(0, 1) * wander - drift) * 0.002
        cents = depth * math.sin(2 * math.pi * rate * i / RATE) + drift
        dt = f0[i] * 2 ** (cents / 1200) / RATE
        phase += dt
        if phase >= 1:
            phase -= 1
        v = 2 * phase - 1
        # PolyBLEP: round off the jump so the harmonics above half the rate do not fold back.
        if phase < dt:
            t = phase / dt
            v -= t + t - t * t - 1
        elif phase > 1 - dt:
            t = (phase - 1) / dt
            v -= t * t + t + t + 1
        out.append(v)
    return out


def noise(n, seed=2):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(n)]


def vowel(seconds, pitch, loud, formants, breath=0.04, vibrato=(5.5, 15), seed=1):
    """A voiced sound: pitch and loudness (0..1) are point lines, formants as for tract().
    breath is the share of aspiration noise riding on the buzz."""
    n = round(seconds * RATE)
    amp = line(loud, n)
    src = buzz(pitch, n, vibrato, seed=seed)
    hiss = noise(n, seed + 100)
    x = [(s + h * breath * 4) * a for s, h, a in zip(src, hiss, amp)]
    return tract(x, formants, n)


def burst(seconds, centre, width, loud, seed=3):
    """A consonant's noise: a burst of release or frication around one centre frequency."""
    n = round(seconds * RATE)
    amp = line(loud, n)
    x = [v * a for v, a in zip(noise(n, seed), amp)]
    return resonate(x, [centre] * n, [width] * n)


def peak(x, db=0.0):
    """x scaled so that its peak sits at db relative to full scale."""
    top = max(map(abs, x)) or 1.0
    g = 10 ** (db / 20) / top
    return [v * g for v in x]


def place(length, *parts):
    """Mixes (seconds, samples, gain) parts into one sound of this many seconds."""
    out = [0.0] * round(length * RATE)
    for at, x, gain in parts:
        start = round(at * RATE)
        for i, v in enumerate(x[:max(0, len(out) - start)]):
            out[start + i] += v * gain
    return out
