"""The kit the recipes are made with: sox and espeak-ng wrapped to write into one clip's scratch
folder, the few sums about pitch that tuning a voice onto a note needs, and the sounds that
several clips are made of."""

import array
import math
import os
import subprocess
import sys

import formant

WORK_RATE = 22050  # espeak-ng's own rate, so speech is not resampled twice
TAIL = 1.5  # room for reverb to ring out before the driver trims
FLOAT = ("-e", "floating-point", "-b", "32", "-c", "1")  # sox's words for the working samples: mono floats


class Kit:
    """Small wrappers over espeak-ng and sox, writing into one clip's scratch folder."""

    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def path(self, stem="t"):
        self.count += 1
        return os.path.join(self.folder, f"{self.count:03d}-{stem}.wav")

    def sox(self, inputs, effects=(), combine=None, stem="fx"):
        out = self.path(stem)
        cmd = ["sox", "-R", "-D", "-V1"]
        if combine:
            cmd += ["--combine", combine]
        for i in inputs:
            cmd += list(i) if isinstance(i, tuple) else [i]
        cmd += ["-r", str(WORK_RATE), *FLOAT, out]
        cmd += [str(e) for e in effects]
        subprocess.run(cmd, check=True)
        return out

    def fx(self, src, *effects):
        return self.sox([src], effects)

    def synth(self, seconds, *spec):
        return self.sox([("-n",)], ["synth", seconds, *spec], stem="synth")

    def say(self, text, voice="en", pitch=50, speed=160, ssml=False):
        """Speech with espeak-ng's silence cut off at both ends."""
        raw = self.path("say")
        cmd = ["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", raw]
        if ssml:
            cmd.append("-m")
        subprocess.run(cmd + [text], check=True)
        lead = ("silence", 1, 0.01, "0.5%")  # sox trims only the start, so the end is trimmed reversed
        return self.fx(raw, *lead, "reverse", *lead, "reverse")

    def sing(self, text, voice="en", pitch=50, speed=120):
        """Speech with a flat pitch line, ready to be shifted onto notes."""
        return self.say(f'<speak><prosody range="x-low">{text}</prosody></speak>',
                        voice=voice, pitch=pitch, speed=speed, ssml=True)

    def voiced(self, samples):
        """A file of samples made by the formant voice, at its rate."""
        raw = self.path("voice")[:-4] + ".f32"
        data = array.array("f", formant.peak(samples, -6))
        if sys.byteorder != "little":
            data.byteswap()
        with open(raw, "wb") as f:
            data.tofile(f)
        return self.sox([("-t", "raw", *FLOAT, "-r", str(formant.RATE), "--endian", "little", raw)], stem="voiced")

    def gap(self, seconds):
        return self.sox([("-n",)], ["trim", 0, seconds], stem="gap")

    def cat(self, *parts):
        """Joins files end to end; a number stands for that many seconds of silence."""
        files = [self.gap(p) if isinstance(p, (int, float)) else p for p in parts]
        return self.sox(files, stem="cat")

    def mix(self, *layers):
        """Layers are (file, start seconds, gain dB); the sum is not rescaled."""
        placed = []
        for f, start, db in layers:
            placed.append(("-v", str(10 ** (db / 20)), self.fx(f, "pad", start, 0)))
        return self.sox(placed, combine="mix", stem="mix")

    def length(self, f):
        out = subprocess.run(["soxi", "-D", f], check=True, capture_output=True, text=True)
        return float(out.stdout)

    def verb(self, src, *args):
        """Reverb with room to ring out (sox keeps the input's length otherwise)."""
        return self.fx(src, "pad", 0, TAIL, "reverb", *args)

    def join(self, *parts, overlap=0.04):
        """Joins sounds end to end with short crossfades, for splicing pieces of one sung word."""
        layers, t = [], 0.0
        for p in parts:
            n = self.length(p)
            layers.append((self.fx(p, "fade", "t", overlap, n, overlap), t, 0))
            t += n - overlap
        return self.mix(*layers)

    def piece(self, src, start, stop):
        """The part of a sound between two fractions of its length."""
        n = self.length(src)
        return self.fx(src, "trim", f"{start * n:.4f}", f"{(stop - start) * n:.4f}")

    def stretch(self, src, seconds, *effects):
        """Slows or speeds a sound to last about this long, keeping its pitch."""
        factor = self.length(src) / seconds
        steps = 1 if factor >= 0.2 else 2  # tempo stops at 0.1 and smears well before
        slow = ["tempo", "-s", f"{factor ** (1 / steps):.4f}"] * steps
        return self.fx(src, *slow, *effects)

    def tune(self, src, hz, *effects):
        """Shifts a flat-pitched sound onto a note."""
        return self.fx(src, "pitch", cents(pitch_of(src), hz), *effects)

    def breath(self, seconds, centre=1200, db=-20):
        """An intake of breath: soft band of noise that swells and stops."""
        n = self.synth(seconds, "pinknoise")
        return self.fx(n, "sinc", f"{centre // 2}-{centre * 2}", "fade", "q", seconds * 0.7, seconds, seconds * 0.15,
                       "gain", db)


def pitch_of(f):
    """Median fundamental frequency of the voiced middle of a sound, by autocorrelation."""
    rate = 11025
    raw = subprocess.run(["sox", "-D", "-V1", f, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", str(rate), "-"],
                         check=True, capture_output=True).stdout
    x = array.array("h")
    x.frombytes(raw)
    size = 1024
    found = []
    start, stop = len(x) // 5, len(x) * 4 // 5 - size
    for at in range(start, max(start + 1, stop), max(size, (stop - start) // 8)):
        seg = x[at:at + size]
        energy = sum(v * v for v in seg) + 1
        corr = []
        for lag in range(rate // 450, rate // 60):  # espeak voices sit within this range
            corr.append((lag, sum(seg[i] * seg[i + lag] for i in range(0, size - lag, 2)) * 2 / energy))
        best = max(c for _, c in corr)
        if best < 0.4:
            continue
        # The first strong peak is the period; later ones are its multiples.
        for j in range(1, len(corr) - 1):
            lag, c = corr[j]
            if c >= 0.85 * best and c >= corr[j - 1][1] and c >= corr[j + 1][1]:
                found.append(rate / lag)
                break
    if not found:
        raise RuntimeError(f"no pitch found in {f}")
    return sorted(found)[len(found) // 2]


def note(name):
    """Frequency of a note such as 'A4' or 'F#3'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + name.count("#") - name.count("b") + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


def cents(frm, to):
    return round(1200 * math.log2(to / frm))


# Sounds that more than one clip is made of.


def steady(*formants):
    """Formants that hold still, from (centre, width) pairs, in the form formant.tract takes."""
    return [([(0, centre)], width) for centre, width in formants]


def aspiration(seconds, loud, formants, seed):
    """Breath through a shaped mouth, as in "h": noise through the formants of what follows."""
    n = round(seconds * formant.RATE)
    amp = formant.line(loud, n)
    return formant.tract([v * a for v, a in zip(formant.noise(n, seed), amp)], formants, n)


def nasal_formants(bright=0):
    """The nose's resonances: one strong low one and only weak, wide ones above it."""
    return steady((260, 70), (1050 + bright, 260), (2250 + bright, 350), (3300, 500))


def nasal(length, pitch, loud, seed, bright=0, vibrato=(5, 12), breath=0.02):
    """A closed-mouth "m": the voice through the nose."""
    return formant.vowel(length, pitch, loud, nasal_formants(bright), breath=breath, vibrato=vibrato, seed=seed)


def brass(k, freqs, seconds, attack=0.03, release=None):
    """A brass section chord: buzzy detuned saws with a quick swell."""
    layers = []
    for f in freqs:
        layers.append((k.synth(seconds, "sawtooth", f), 0, 0))
        layers.append((k.synth(seconds, "sawtooth", f * 1.005), 0, -2))
    chord = k.mix(*layers)
    return k.fx(chord, "lowpass", 2600, "equalizer", 1200, "1q", 4, "gain", -6 - 3 * len(freqs),
                "fade", "t", attack, seconds, release or min(0.08, seconds / 3))
