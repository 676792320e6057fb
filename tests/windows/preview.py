#!/usr/bin/env python3
"""Checks a screenshot of the preview's inner area against the picture as the preview must show
it (written by the tests' stretched tool), both raw RGB of the same size:
preview.py SHOWN EXPECTED WIDTH HEIGHT. The picture here is decoded by another JPEG decoder than
the system's, which differs by a step or two in a colour; smoothing or another sampling rule
differs by far more (measured under wine: mean 1.1 against 3 to 7)."""

import sys


def read(path, width, height):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) != width * height * 3:
        sys.exit(f"preview.py: {path} holds {len(data)} bytes, not {width}x{height} RGB")
    return data


shown_path, expected_path, width, height = sys.argv[1:5]
width, height = int(width), int(height)
shown = read(shown_path, width, height)
expected = read(expected_path, width, height)
total, far = 0, 0
for at in range(0, width * height * 3, 3):
    step = max(abs(u - v) for u, v in zip(shown[at:at + 3], expected[at:at + 3]))
    total += step
    far += step > 16
mean = total / (width * height)
print(f"preview: {width}x{height}, mean difference {mean:.2f}, {far} pixels far off")
if mean > 2 or far > width * height // 100:
    sys.exit("the preview is not the picture stretched nearest-neighbour")
