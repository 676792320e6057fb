#!/usr/bin/env python3
"""Packs 8-bit palette PNGs into one Windows icon file: ico.py OUTPUT PNG...

Each picture is stored as a classic 256-colour icon image (a bitmap and a 1-bit mask), not as
PNG, which Windows reads in an icon only from Vista on.
"""

import struct
import sys
import zlib


def fail(path, why):
    sys.exit(f"ico.py: {path}: {why}")


def unfilter(kind, line, prior):
    """Undoes one row's PNG filter in place, at one byte a pixel."""
    for x in range(len(line)):
        a = line[x - 1] if x else 0
        b = prior[x]
        c = prior[x - 1] if x else 0
        if kind == 1:
            line[x] = (line[x] + a) & 255
        elif kind == 2:
            line[x] = (line[x] + b) & 255
        elif kind == 3:
            line[x] = (line[x] + (a + b) // 2) & 255
        elif kind == 4:
            pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255


def read_png(path):
    """Returns width, height, the palette as (r, g, b, alpha) and the rows of indices, top first."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path, "not a PNG picture")
    chunks, idat, pos = {}, b"", 8
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            fail(path, "cut short")
        if kind == b"IDAT":
            idat += body
        chunks.setdefault(kind, body)
        pos += 12 + length
    if len(chunks.get(b"IHDR", b"")) != 13 or b"PLTE" not in chunks:
        fail(path, "not a palette PNG")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if colour != 3 or depth != 8:
        fail(path, "not an 8-bit palette PNG, which is all a 256-colour icon can hold")
    if interlace:
        fail(path, "interlaced")
    if not 0 < width <= 256 or not 0 < height <= 256:
        fail(path, f"{width}x{height}, larger than an icon")
    plte, trns = chunks[b"PLTE"], chunks.get(b"tRNS", b"")
    palette = [tuple(plte[i:i + 3]) + (trns[i // 3] if i // 3 < len(trns) else 255,)
               for i in range(0, len(plte) - 2, 3)]
    if len(palette) > 256:
        fail(path, f"{len(palette)} palette entries, more than 8 bits can name")
    try:
        raw = zlib.decompress(idat)
    except zlib.error as error:
        fail(path, f"damaged pixel data ({error})")
    if len(raw) != height * (width + 1):
        fail(path, "pixel data of the wrong length")
    rows, prior = [], bytearray(width)
    for y in range(height):
        kind, line = raw[y * (width + 1)], bytearray(raw[y * (width + 1) + 1:(y + 1) * (width + 1)])
        if kind > 4:
            fail(path, f"unknown filter {kind}")
        unfilter(kind, line, prior)
        if max(line) >= len(palette):
            fail(path, "a pixel outside the palette")
        rows.append(line)
        prior = line
    return width, height, palette, rows


def padded(row):
    row = bytes(row)
    return row + bytes(-len(row) % 4)


def icon_image(path, width, height, palette, rows):
    """A BITMAPINFOHEADER of twice the height, 256 colours, the pixels and the mask, bottom up."""
    colours = [p[:3] for p in palette] + [(0, 0, 0)] * (256 - len(palette))
    shown = [[palette[i][3] >= 128 for i in row] for row in rows]
    # Where the mask lets the screen through, the pixel's colour is XORed onto it: black leaves
    # the screen as it is.
    if (0, 0, 0) not in colours and not all(map(all, shown)):
        fail(path, "256 colours and none of them black, for the transparent places")
    black = colours.index((0, 0, 0)) if (0, 0, 0) in colours else 0
    pixels, mask = b"", b""
    for row, on in reversed(list(zip(rows, shown))):
        pixels += padded(i if lit else black for i, lit in zip(row, on))
        bits = int("".join("0" if lit else "1" for lit in on), 2) << (-width % 8)
        mask += padded(bits.to_bytes((width + 7) // 8, "big"))
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 8, 0, len(pixels) + len(mask),
                         0, 0, 256, 0)
    return header + b"".join(bytes((b, g, r, 0)) for r, g, b in colours) + pixels + mask


def main(output, pictures):
    images = []
    for path in pictures:
        width, height, palette, rows = read_png(path)
        images.append((width, height, icon_image(path, width, height, palette, rows)))
    offset = 6 + 16 * len(images)
    header = struct.pack("<HHH", 0, 1, len(images))
    entries, blobs = b"", b""
    for width, height, data in images:
        # Sizes and colour count of 256 are written as 0.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 8, len(data),
                               offset + len(blobs))
        blobs += data
    with open(output, "wb") as f:
        f.write(header + entries + blobs)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: ico.py OUTPUT PNG...")
    main(sys.argv[1], sys.argv[2:])
