#!/usr/bin/env python3
"""Reads a PAM (RGB_ALPHA) image on stdin, writes an 8-bit palette PNG on stdout.

ImageMagick's PNG8 keeps only on/off transparency, which leaves jagged edges
on the anti-aliased 32 px icon. The small icons have far fewer than 256
colours anyway, so this keeps every colour and alpha level exactly.
"""
import struct
import sys
import zlib


def read_pam(data):
    header, _, pixels = data.partition(b"ENDHDR\n")
    fields = dict(line.split(b" ", 1) for line in header.split(b"\n")[1:] if b" " in line)
    width, height = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"])
    if fields[b"DEPTH"] != b"4" or fields[b"MAXVAL"] != b"255":
        sys.exit("png8: expected 8-bit RGBA input")
    return width, height, [pixels[i:i + 4] for i in range(0, width * height * 4, 4)]


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def main():
    width, height, pixels = read_pam(sys.stdin.buffer.read())
    # All fully transparent pixels are the same colour to a viewer.
    pixels = [p if p[3] else b"\0\0\0\0" for p in pixels]
    # Translucent entries first so tRNS can stop at the last of them.
    palette = sorted(set(pixels), key=lambda p: (p[3] == 255, p))
    if len(palette) > 256:
        sys.exit(f"png8: {len(palette)} colours, a palette holds 256")
    index = {p: i for i, p in enumerate(palette)}
    rows = b"".join(b"\0" + bytes(index[p] for p in pixels[y * width:(y + 1) * width])
                    for y in range(height))
    alphas = bytes(p[3] for p in palette if p[3] < 255)
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    out += chunk(b"PLTE", b"".join(p[:3] for p in palette))
    if alphas:
        out += chunk(b"tRNS", alphas)
    out += chunk(b"IDAT", zlib.compress(rows, 9))
    out += chunk(b"IEND", b"")
    sys.stdout.buffer.write(out)


if __name__ == "__main__":
    main()
