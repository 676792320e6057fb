"""Builds the twenty sound clips from espeak-ng voices, our own formant voice and sox synthesis.

Usage: clips.py TMPDIR OUTDIR [CLIP_NUMBER ...]
"""

import array
import collections
import concurrent.futures
import math
import os
import subprocess
import sys

import loudness
import msadpcm
from recipes import CLIPS
from synth import FLOAT, Kit

TARGET_LUFS = -16.0  # BS.1770 integrated loudness of every clip as decoded: one loudness to the ear
TOLERANCE_LU = 0.2  # well inside the tests' 1 LU
TRUE_PEAK_DB = -1.0  # no clip may overshoot this between its samples once decoded
CEILING_DB = -2.0  # where the limiter starts; lowered for a clip whose decoding overshoots
START_FADE = 0.02
END_FADE = 0.1
TAIL_DB = -40.0  # a recipe must have died away this far before the closing fade


def slug(name):
    return name.lower().replace(" ", "-")


def running_min(x, reach):
    """Minimum of x over each sample's neighbourhood of reach samples either side."""
    out, q = [0.0] * len(x), collections.deque()
    for i in range(len(x) + reach):
        if i < len(x):
            while q and x[q[-1]] >= x[i]:
                q.pop()
            q.append(i)
        j = i - reach
        if j >= 0:
            while q[0] < j - reach:
                q.popleft()
            out[j] = x[q[0]]
    return out


def limit(x, ceiling):
    """Holds peaks under the ceiling with a smooth gain that starts falling a few
    milliseconds before each peak and recovers over a tenth of a second."""
    reach = msadpcm.RATE * 3 // 1000
    need = running_min([min(1.0, ceiling / abs(v)) if v else 1.0 for v in x], reach)
    step = 1 / (msadpcm.RATE * 0.1)
    for i in range(1, len(need)):
        need[i] = min(need[i], need[i - 1] + step)
    # A moving average over the reach stays below each peak's need, which every
    # window around it already holds.
    gain, acc = [], 0.0
    width = reach + 1
    padded = [need[0]] * (width // 2) + need + [need[-1]] * width
    for i, g in enumerate(padded):
        acc += g
        if i >= width:
            acc -= padded[i - width]
        if i >= width - 1:
            gain.append(acc / width)
    return [v * g for v, g in zip(x, gain[:len(x)])]


def fit(src, samples):
    """A recipe's sound at the clip's rate and exact sample count, as floats."""
    rate = msadpcm.RATE
    cmd = ["sox", "-R", "-D", "-V1", src, "-t", "raw", *FLOAT, "-L", "-",
           "highpass", 40, "rate", "-v", rate, "pad", 0, samples / rate, "trim", 0, f"{samples}s"]
    out = subprocess.run([str(c) for c in cmd], check=True, capture_output=True).stdout
    x = array.array("f")
    x.frombytes(out)
    if sys.byteorder != "little":
        x.byteswap()
    x = x.tolist()
    assert len(x) == samples
    return x


def shape(x, gain, ceiling_db, name):
    """x at this gain, its peaks limited, its ends faded, as 16-bit samples."""
    rate = msadpcm.RATE
    ceiling = 10 ** (ceiling_db / 20)
    y = [v * gain for v in x]
    if max(map(abs, y)) > ceiling:
        y = limit(y, ceiling)
    head, end = int(rate * START_FADE), int(rate * END_FADE)
    tail_db = 20 * math.log10(max(map(abs, y[-end:])) + 1e-12)
    if tail_db > TAIL_DB:
        raise RuntimeError(f"clip {name}: still sounding at {tail_db:.1f} dBFS when it ends")
    # A curve that leaves zero flat: no click where the clip starts, none where it stops.
    for i in range(head):
        y[i] *= (i / head) ** 3
    for i in range(end):
        y[-1 - i] *= (i / end) ** 3
    return [max(-32768, min(32767, round(v * 32768))) for v in y]


def level(x, name):
    """Encodes x at the gain that brings its decoding onto the target loudness with its true
    peak under the limit; returns the file's bytes, the decoded samples and their measure.
    The measure is taken on the decoding, as the player hears it: the coder's error adds a
    little loudness and overshoot of its own."""
    gain, ceiling = 10 ** (-20 / 20) / (max(map(abs, x)) or 1.0), CEILING_DB
    for _ in range(12):
        data, decoded = msadpcm.encode(shape(x, gain, ceiling, name))
        lufs, peak = loudness.measure(decoded, msadpcm.RATE)
        over = peak - (TRUE_PEAK_DB - 0.2)
        miss = TARGET_LUFS - lufs
        if over <= 0 and abs(miss) <= TOLERANCE_LU:
            return data, decoded, (lufs, peak)
        if over > 0:
            ceiling -= over + 0.1
        gain *= 10 ** (miss / 20)
    raise RuntimeError(f"clip {name}: cannot reach {TARGET_LUFS} LUFS under {TRUE_PEAK_DB} dBTP "
                       f"(last {lufs:.2f} LUFS, {peak:.2f} dBTP)")


def level_report(pcm):
    """Share of 50 ms windows above -45 dBFS, so a recipe that trails off is caught here."""
    w = msadpcm.RATE // 20
    loud = 0
    windows = len(pcm) // w
    floor = (10 ** (-45 / 20) * 32768) ** 2
    for i in range(windows):
        seg = pcm[i * w:(i + 1) * w]
        if sum(x * x for x in seg) / w > floor:
            loud += 1
    return loud / windows


def build(tmp, outdir, number):
    _, name, samples, recipe = CLIPS[number]
    folder = os.path.join(tmp, f"{number:02d}")
    os.makedirs(folder, exist_ok=True)
    kit = Kit(folder)
    data, decoded, (lufs, peak) = level(fit(recipe(kit), samples), name)
    # Decoders round a little differently, so keep a hair below the rails.
    if max(map(abs, decoded)) >= 31800:
        raise RuntimeError(f"clip {number} {name}: decodes too close to full scale")
    share = level_report(decoded)
    if share < 0.5:
        raise RuntimeError(f"clip {number} {name}: only {share:.0%} of it is audible")
    target = os.path.join(outdir, f"{number:02d}-{slug(name)}.wav")
    with open(target + ".part", "wb") as f:
        f.write(data)
    os.replace(target + ".part", target)
    return f"{target}: {lufs:.2f} LUFS, true peak {peak:.2f} dBTP"


def main(argv):
    tmp, outdir = argv[1], argv[2]
    numbers = [int(a) for a in argv[3:]] or [c[0] for c in CLIPS]
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(len(numbers), os.cpu_count() or 1)) as pool:
        for f in [pool.submit(build, tmp, outdir, n) for n in numbers]:
            print(f.result())


if __name__ == "__main__":
    main(sys.argv)
