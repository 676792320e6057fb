#!/usr/bin/env python3
"""Reads a PAM (RGB) image on stdin, writes a 4-bit (16-colour) Windows BMP on stdout.

The program keys out the bottom-left pixel's colour; it goes first in the
palette so it is easy to find when checking a file by eye.
"""
import struct
import sys


def read_pam(data):
    header, _, pixels = data.partition(b"ENDHDR\n")
    fields = dict(line.split(b" ", 1) for line in header.split(b"\n")[1:] if b" " in line)
    width, height = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"])
    if fields[b"DEPTH"] != b"3" or fields[b"MAXVAL"] != b"255":
        sys.exit("bmp4: expected 8-bit RGB input")
    return width, height, [pixels[i:i + 3] for i in range(0, width * height * 3, 3)]


def main():
    width, height, pixels = read_pam(sys.stdin.buffer.read())
    key = pixels[(height - 1) * width]
    palette = [key] + sorted(set(pixels) - {key})
    if len(palette) > 16:
        sys.exit(f"bmp4: {len(palette)} colours, 4 bits hold 16 (is it drawn on the pixel grid?)")
    index = {p: i for i, p in enumerate(palette)}
    stride = (width + 7) // 8 * 4  # two pixels a byte, rows padded to 4 bytes
    body = b""
    for y in reversed(range(height)):  # BMP rows run bottom-up
        row = [index[p] for p in pixels[y * width:(y + 1) * width]] + [0]
        packed = bytes(row[x] << 4 | row[x + 1] for x in range(0, width, 2))
        body += packed.ljust(stride, b"\0")
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette).ljust(16 * 4, b"\0")
    offset = 14 + 40 + len(colours)
    out = b"BM" + struct.pack("<IHHI", offset + len(body), 0, 0, offset)
    out += struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(body), 2835, 2835, 16, 0)
    sys.stdout.buffer.write(out + colours + body)


if __name__ == "__main__":
    main()
