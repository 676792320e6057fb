#!/usr/bin/env python3
"""Checks a screenshot of the preview's inner area against the picture it shows, both raw RGB:
preview.py SHOWN WIDTH HEIGHT PICTURE PWIDTH PHEIGHT. The preview must be the picture stretched
nearest-neighbour: each pixel the picture's pixel under its centre. The picture here is decoded
by another JPEG decoder than the system's, which differs by a step or two in a colour; smoothing
or another sampling rule differs by far more (measured under wine: mean 1.1 against 3 to 7)."""

import sys


def read(path, width, height):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) != width * height * 3:
        sys.exit(f"preview.py: {path} holds {len(data)} bytes, not {width}x{height} RGB")
    return data


shown_path, sw, sh, picture_path, pw, ph = sys.argv[1:7]
sw, sh, pw, ph = int(sw), int(sh), int(pw), int(ph)
shown = read(shown_path, sw, sh)
picture = read(picture_path, pw, ph)
total, far = 0, 0
for y in range(sh):
    sy = (2 * y + 1) * ph // (2 * sh)
    for x in range(sw):
        sx = (2 * x + 1) * pw // (2 * sw)
        a = shown[(y * sw + x) * 3:(y * sw + x) * 3 + 3]
        b = picture[(sy * pw + sx) * 3:(sy * pw + sx) * 3 + 3]
        step = max(abs(u - v) for u, v in zip(a, b))
        total += step
        far += step > 16
mean = total / (sw * sh)
print(f"preview: {sw}x{sh} from {pw}x{ph}, mean difference {mean:.2f}, {far} pixels far off")
if mean > 2 or far > sw * sh // 100:
    sys.exit("the preview is not the picture stretched nearest-neighbour")
