#!/usr/bin/env python3
"""Packs PNG pictures into one Windows icon file, each stored as PNG: ico.py OUTPUT PNG..."""

import struct
import sys


def main(output, pictures):
    images = []
    for path in pictures:
        with open(path, "rb") as f:
            data = f.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
            sys.exit(f"ico.py: {path} is not a PNG picture")
        width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
        # Palette pictures count as 8 bits a pixel, true colour with alpha as 32.
        bits = 8 if colour == 3 else 32
        images.append((width, height, bits, data))
    offset = 6 + 16 * len(images)
    header = struct.pack("<HHH", 0, 1, len(images))
    entries, blobs = b"", b""
    for width, height, bits, data in images:
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, bits, len(data),
                               offset + len(blobs))
        blobs += data
    with open(output, "wb") as f:
        f.write(header + entries + blobs)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: ico.py OUTPUT PNG...")
    main(sys.argv[1], sys.argv[2:])
