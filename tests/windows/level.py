#!/usr/bin/env python3
"""Seconds of sound in a recording: level.py FILE RATE [FROM_SECONDS] prints the audible seconds
(20 ms windows louder than -50 dBFS) from FROM_SECONDS on, of raw signed 16-bit mono samples."""

import array
import math
import sys

samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
rate = int(sys.argv[2])
start = int(float(sys.argv[3]) * rate) if len(sys.argv) > 3 else 0
window = rate // 50
audible = 0
for i in range(start, len(samples) - window, window):
    part = samples[i:i + window]
    rms = math.sqrt(sum(s * s for s in part) / window)
    if rms > 32768 * 10 ** (-50 / 20):
        audible += 1
print(f"{audible / 50:.2f}")
