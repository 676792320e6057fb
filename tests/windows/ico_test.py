#!/usr/bin/env python3
"""The icon packer's reading of PNGs the program's own pictures do not show: every row filter,
and the pictures it cannot store as 256-colour images, refused with a message.
    ico_test.py ICO.PY CONVERT PICTURE.PNG
The filtered copies are checked against ImageMagick's decoding, then must pack to the very icon
the unfiltered picture packs to.
"""

import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ico, convert, picture = sys.argv[1:4]
work_folder = tempfile.TemporaryDirectory()  # removed at the end, whatever happens
work = Path(work_folder.name)
failures = 0


def check(passed, what):
    global failures
    print(f"{'ok' if passed else 'FAIL'}: {what}")
    failures += not passed


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def pack(*pictures):
    out = work / "out.ico"
    out.unlink(missing_ok=True)
    run = subprocess.run([sys.executable, ico, str(out), *map(str, pictures)], capture_output=True,
                         text=True)
    return run, out.read_bytes() if out.exists() else None


def rgba(path):
    return subprocess.run([convert, str(path), "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout


# The picture's rows of indices, as written with no filter.
data = Path(picture).read_bytes()
chunks, pos = [], 8
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    chunks.append((kind, data[pos + 8:pos + 8 + length]))
    pos += 12 + length
width, height = struct.unpack(">II", dict(chunks)[b"IHDR"][:8])
raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
rows = [raw[y * (width + 1):(y + 1) * (width + 1)] for y in range(height)]
assert [kind for kind, _ in chunks].count(b"IDAT") == 1 and all(row[0] == 0 for row in rows), \
    "the picture is expected unfiltered, in one IDAT"
rows = [row[1:] for row in rows]


def filtered(kind, line, prior):
    out = bytearray([kind])
    for x, value in enumerate(line):
        a, b, c = (line[x - 1] if x else 0), prior[x], (prior[x - 1] if x else 0)
        p = a + b - c  # Paeth's: the neighbour nearest to p, a then b then c on a tie
        paeth = min((abs(p - a), 0, a), (abs(p - b), 1, b), (abs(p - c), 2, c))[2]
        predictor = [0, a, b, (a + b) // 2, paeth, 0][kind]
        out.append((value - predictor) & 255)
    return bytes(out)


def copy_with(name, kinds):
    """The picture with its rows filtered by KINDS in turn, written to NAME.png."""
    prior, idat = bytes(width), b""
    for y, line in enumerate(rows):
        idat += filtered(kinds[y % len(kinds)], line, prior)
        prior = line
    path = work / f"{name.replace(' ', '-')}.png"
    path.write_bytes(data[:8] + b"".join(chunk(kind, zlib.compress(idat) if kind == b"IDAT"
                                               else body) for kind, body in chunks))
    return path


run, unfiltered = pack(picture)
check(run.returncode == 0 and unfiltered, f"{Path(picture).name} packs {run.stderr}".strip())
# Each filter alone, and all five in turn from row to row.
for name, kinds in [("sub", [1]), ("up", [2]), ("average", [3]), ("Paeth", [4]),
                    ("each in turn", [0, 1, 2, 3, 4])]:
    path = copy_with(name, kinds)
    check(rgba(path) == rgba(picture), f"{name}: the filtered copy is the picture to ImageMagick")
    check(pack(path)[1] == unfiltered, f"{name}: packs to the same icon as the unfiltered picture")

# What a 256-colour icon cannot hold, as ImageMagick writes it, and damaged pictures: refused
# with a message naming the file, and no icon written.
refused = []
for name, options, why in [
        ("true colour with alpha", ["PNG32:"], "not a palette PNG"),
        ("grey", ["-colorspace", "gray", "PNG:"], "not a palette PNG"),
        ("4 bits a pixel", ["-colors", "16", "-define", "png:bit-depth=4", "-define",
                            "png:color-type=3", "PNG:"], "not an 8-bit palette PNG"),
        ("interlaced", ["-interlace", "PNG", "PNG8:"], "interlaced")]:
    path = work / f"{name.replace(' ', '-')}.png"
    subprocess.run([convert, picture, *options[:-1], options[-1] + str(path)], check=True)
    refused.append((name, path, why))
refused.append(("an unknown filter", copy_with("filter 5", [0, 5]), "unknown filter 5"))
# A full palette with no black for the transparent places to show through.
path = work / "no-black.png"
path.write_bytes(data[:8] + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 1, 8, 3, 0, 0, 0)) +
                 chunk(b"PLTE", b"".join(bytes((i, 255 - i, 128)) for i in range(256))) +
                 chunk(b"tRNS", b"\0") + chunk(b"IDAT", zlib.compress(bytes(17))) +
                 chunk(b"IEND", b""))
refused.append(("256 colours, none black", path, "256 colours and none of them black"))
path = work / "cut.png"
path.write_bytes(data[:len(data) // 2])
refused.append(("cut short", path, "cut short"))
for name, path, why in refused:
    run, packed = pack(picture, path)
    check(run.returncode != 0 and packed is None and
          run.stderr.startswith(f"ico.py: {path}: {why}") and "Traceback" not in run.stderr,
          f"{name}: refused, \"{run.stderr.strip()}\"")

sys.exit(1 if failures else 0)
