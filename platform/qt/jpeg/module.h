#pragma once

// The interface between the picture decoder and its module, which holds everything that needs
// libjpeg. The module is loaded when the first picture is shown, so that a start of the program
// pays for none of libjpeg.

#include <cstddef>

extern "C" {

// Where the decoded rows go: given the picture's size, the caller hands out the first of its
// rows of 32-bit pixels (blue, green, red, unused in memory order on a little-endian machine,
// the other way round on a big-endian one) and the distance between rows, or null to refuse.
struct PlimsmsJpegTarget {
    void *context;
    unsigned char *(*Rows)(void *context, unsigned width, unsigned height, std::size_t *stride);
};

struct PlimsmsJpegDecoder {
    int version; // PlimsmsJpegDecoderVersion

    // Decodes a whole JPEG stream into the target's rows. Returns true, or false with the
    // reason in message (at least 200 bytes) for a stream that cannot be decoded or is refused.
    bool (*Decode)(const unsigned char *data, std::size_t size, const PlimsmsJpegTarget *target,
                   char *message, std::size_t messageSize);
};

// The one entry point of the module.
const PlimsmsJpegDecoder *plimsms_jpeg_decoder();
}

inline constexpr int PlimsmsJpegDecoderVersion = 1;
inline constexpr const char *PlimsmsJpegDecoderEntry = "plimsms_jpeg_decoder";
