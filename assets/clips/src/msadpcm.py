"""Microsoft ADPCM (WAVE format tag 2) writer for mono 16-bit sound.

sox's own writer pads the last block to a whole block; the clips need the
short last block instead, so we encode them here.
"""

import struct

RATE = 11025
BLOCK_ALIGN = 256
SAMPLES_PER_BLOCK = 500
COEFS = ((256, 0), (512, -256), (0, 0), (192, 64), (240, 0), (460, -208), (392, -232))
ADAPT = (230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230)
MIN_DELTA = 16
HEADER_BYTES = 7


def block_bytes(samples):
    """Bytes for a block of this many samples: a header holding two, then a nibble each."""
    return HEADER_BYTES + (samples - 2) // 2


def data_bytes(total):
    full, rest = divmod(total, SAMPLES_PER_BLOCK)
    return full * BLOCK_ALIGN + (block_bytes(rest) if rest else 0)


def _predict(c1, c2, s1, s2):
    # C-style division truncates toward zero; decoders follow the reference
    # code, and a floor here would drift from them on negative predictions.
    p = c1 * s1 + c2 * s2
    return p // 256 if p >= 0 else -((-p) // 256)


def _encode_block(x, pred_index, delta):
    """Encodes x[2:] after the two header samples; returns nibbles, squared error,
    last step size and the samples a decoder will produce."""
    c1, c2 = COEFS[pred_index]
    s2, s1 = x[0], x[1]
    nibbles = []
    decoded = [s2, s1]
    err2 = 0
    for target in x[2:]:
        pred = _predict(c1, c2, s1, s2)
        q = (target - pred) / delta
        q = int(q + 0.5) if q >= 0 else -int(-q + 0.5)
        q = max(-8, min(7, q))
        new = pred + q * delta
        if new > 32767:
            new = 32767
        elif new < -32768:
            new = -32768
        err2 += (target - new) ** 2
        code = q & 15
        nibbles.append(code)
        delta = ADAPT[code] * delta // 256
        if delta < MIN_DELTA:
            delta = MIN_DELTA
        s2, s1 = s1, new
        decoded.append(new)
    return nibbles, err2, delta, decoded


def _start_deltas(x):
    # A step near a quarter of the early prediction error lets the first
    # nibbles land mid-range; neighbours cover blocks that start on a swing.
    d = [abs(x[i] - 2 * x[i - 1] + x[i - 2]) for i in range(2, min(len(x), 18))]
    base = max(MIN_DELTA, (sum(d) // max(1, len(d))) // 4)
    return sorted({min(base, 32767), min(base * 2, 32767), max(MIN_DELTA, base // 2)})


def encode_block(x):
    best = None
    for delta in _start_deltas(x):
        for p in range(len(COEFS)):
            nibbles, err2, end_delta, decoded = _encode_block(x, p, delta)
            if end_delta > 32767:
                continue
            if best is None or err2 < best[0]:
                best = (err2, p, delta, nibbles, decoded)
    _, p, delta, nibbles, decoded = best
    out = bytearray(struct.pack("<Bhhh", p, delta, x[1], x[0]))
    for i in range(0, len(nibbles) - 1, 2):
        out.append(nibbles[i] << 4 | nibbles[i + 1])
    # An odd nibble count leaves the last sample out of the block.
    return bytes(out), decoded[:2 + (len(nibbles) // 2) * 2]


def encode(samples):
    """Whole WAVE file bytes for mono 16-bit samples at RATE, and what a decoder
    will make of them."""
    total = len(samples)
    if total % SAMPLES_PER_BLOCK == 1:
        raise ValueError("a last block of one sample cannot be written")
    data = bytearray()
    decoded = []
    for start in range(0, total, SAMPLES_PER_BLOCK):
        block, out = encode_block(samples[start:start + SAMPLES_PER_BLOCK])
        data += block
        decoded += out
    assert len(data) == data_bytes(total)
    avg = (RATE * BLOCK_ALIGN + SAMPLES_PER_BLOCK // 2) // SAMPLES_PER_BLOCK  # rounded, as sox writes it
    fmt = struct.pack("<HHIIHHHHH", 2, 1, RATE, avg, BLOCK_ALIGN, 4, 32, SAMPLES_PER_BLOCK, len(COEFS))
    fmt += b"".join(struct.pack("<hh", a, b) for a, b in COEFS)
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
            + b"fact" + struct.pack("<II", 4, total)
            + b"data" + struct.pack("<I", len(data)) + data)
    # No pad byte after an odd data chunk: players read the sizes given.
    return b"RIFF" + struct.pack("<I", len(body)) + body, decoded
