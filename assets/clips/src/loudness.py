"""BS.1770 integrated loudness and true peak, measured by libebur128 (through ctypes, so the
recipes need no Python binding)."""

import array
import ctypes
import ctypes.util
import math

_MODE_I = (1 << 2) | (1 << 0)
_MODE_TRUE_PEAK = (1 << 5) | (1 << 4) | (1 << 0)

_lib = ctypes.CDLL(ctypes.util.find_library("ebur128") or "libebur128.so.1")
_lib.ebur128_init.restype = ctypes.c_void_p
_lib.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_lib.ebur128_add_frames_short.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t]
_lib.ebur128_loudness_global.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
_lib.ebur128_true_peak.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(ctypes.c_double)]
_lib.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]


def measure(pcm, rate):
    """(integrated loudness in LUFS, true peak in dBTP) of mono 16-bit samples."""
    st = ctypes.c_void_p(_lib.ebur128_init(1, rate, _MODE_I | _MODE_TRUE_PEAK))
    if not st.value:
        raise RuntimeError("libebur128 refused a meter")
    try:
        data = array.array("h", pcm)
        buf = (ctypes.c_short * len(data)).from_buffer(data)
        lufs, peak = ctypes.c_double(), ctypes.c_double()
        if (_lib.ebur128_add_frames_short(st, buf, len(data)) or _lib.ebur128_loudness_global(st, ctypes.byref(lufs))
                or _lib.ebur128_true_peak(st, 0, ctypes.byref(peak))):
            raise RuntimeError("libebur128 could not measure")
    finally:
        _lib.ebur128_destroy(ctypes.byref(st))
    return lufs.value, 20 * math.log10(max(peak.value, 1e-9))
