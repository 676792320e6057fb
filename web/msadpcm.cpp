#include "web/msadpcm.h"

#include <algorithm>
#include <array>
#include <optional>

namespace web {

namespace {

unsigned U16(const std::uint8_t *p)
{
    return p[0] | p[1] << 8;
}
std::uint32_t U32(const std::uint8_t *p)
{
    return U16(p) | static_cast<std::uint32_t>(U16(p + 2)) << 16;
}
int S16(const std::uint8_t *p)
{
    return static_cast<std::int16_t>(U16(p));
}

struct Channel {
    int coeff1 = 0;
    int coeff2 = 0;
    unsigned delta = 0;
    int sample1 = 0;
    int sample2 = 0;
};

constexpr std::array<unsigned, 16> kAdaptation{230, 230, 230, 230, 307, 409, 512, 614,
                                               768, 614, 512, 409, 307, 230, 230, 230};

std::int16_t Step(Channel &c, unsigned nibble)
{
    int sample = (c.sample1 * c.coeff1 + c.sample2 * c.coeff2) / 256;
    const int error = static_cast<int>(nibble) - (nibble >= 8 ? 16 : 0);
    sample += static_cast<int>(c.delta) * error;
    sample = std::clamp(sample, -32768, 32767);
    c.delta = std::clamp(c.delta * kAdaptation[nibble] / 256, 16u, 65535u);
    c.sample2 = c.sample1;
    c.sample1 = sample;
    return static_cast<std::int16_t>(sample);
}

struct Format {
    unsigned channels = 0;
    std::uint32_t rate = 0;
    std::size_t blockAlign = 0;
    std::size_t samplesPerBlock = 0;
    std::vector<std::array<int, 2>> coeffs;
};

bool ReadFormat(const std::uint8_t *p, std::size_t size, Format &f)
{
    if (size < 20 || U16(p) != 2)
        return false;
    f.channels = U16(p + 2);
    f.rate = U32(p + 4);
    f.blockAlign = U16(p + 12);
    const unsigned bits = U16(p + 14);
    const std::size_t extra = U16(p + 16);
    f.samplesPerBlock = U16(p + 18);
    if (f.channels < 1 || f.channels > 2 || bits != 4 || f.rate == 0 || extra < 4 ||
        size < 18 + extra)
        return false;
    const std::size_t count = U16(p + 20);
    if (count < 7 || extra < 4 + 4 * count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        f.coeffs.push_back({S16(p + 22 + 4 * i), S16(p + 24 + 4 * i)});
    const std::size_t header = 7 * f.channels;
    // A block holds its header's two samples and two samples a byte after it.
    if (f.blockAlign < header || f.samplesPerBlock < 2 ||
        f.samplesPerBlock != 2 + (f.blockAlign - header) * 2 / f.channels)
        return false;
    return true;
}

// Sample frames in a block of `bytes` bytes: samplesPerBlock in a whole one; in a short last one
// its header's two and as many as its bytes after the header hold, none if it lacks a header.
std::size_t FramesIn(const Format &f, std::size_t bytes)
{
    const std::size_t header = 7 * f.channels;
    if (bytes >= f.blockAlign)
        return f.samplesPerBlock;
    return bytes < header ? 0 : 2 + (bytes - header) * 2 / f.channels;
}

void DecodeBlock(const Format &f, const std::uint8_t *p, std::size_t frames,
                 std::vector<std::int16_t> &out)
{
    std::array<Channel, 2> ch;
    const unsigned n = f.channels;
    for (unsigned c = 0; c < n; ++c) {
        ch[c].coeff1 = f.coeffs[p[c]][0];
        ch[c].coeff2 = f.coeffs[p[c]][1];
        ch[c].delta = U16(p + n + 2 * c);
        ch[c].sample1 = S16(p + 3 * n + 2 * c);
        ch[c].sample2 = S16(p + 5 * n + 2 * c);
    }
    for (unsigned c = 0; c < n; ++c)
        out.push_back(static_cast<std::int16_t>(ch[c].sample2));
    for (unsigned c = 0; c < n; ++c)
        out.push_back(static_cast<std::int16_t>(ch[c].sample1));
    // Nibbles run high first; in stereo they alternate between the channels.
    const std::uint8_t *nibbles = p + 7 * n;
    for (std::size_t i = 0; i < (frames - 2) * n; ++i) {
        const std::uint8_t byte = nibbles[i / 2];
        out.push_back(Step(ch[i % n], i % 2 == 0 ? byte >> 4 : byte & 15));
    }
}

} // namespace

bool DecodeMsAdpcm(const std::uint8_t *data, std::size_t size, DecodedWave &out)
{
    out = {};
    if (size < 12 || U32(data) != 0x46464952 || U32(data + 8) != 0x45564157) // "RIFF" "WAVE"
        return false;
    // SDL looks for chunks within the RIFF chunk's stated length, unless it states none.
    const std::size_t riffLength = U32(data + 4);
    const std::size_t end = riffLength && riffLength < size - 8 ? 8 + riffLength : size;
    Format format;
    bool haveFormat = false;
    const std::uint8_t *blocks = nullptr; // the first data chunk's body
    std::size_t dataBytes = 0;
    // The first "fact" chunk's length in frames, which caps the data's; none when that chunk is
    // too short to hold it. It may stand after the data, so the chunks are read to the end.
    std::optional<std::uint32_t> factFrames;
    bool factSeen = false;
    for (std::size_t at = 12; at < end && at + 8 <= size;) {
        const std::uint32_t id = U32(data + at);
        const std::size_t length = U32(data + at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = std::min(length, size - body);
        if (id == 0x20746d66 && !haveFormat) { // "fmt "
            if (available < length || !ReadFormat(data + body, length, format))
                return false;
            haveFormat = true;
        } else if (id == 0x61746164 && !blocks) { // "data"
            if (!haveFormat)
                return false;
            blocks = data + body;
            dataBytes = available;
        } else if (id == 0x74636166 && !factSeen) { // "fact"
            factSeen = true;
            if (available >= 4)
                factFrames = U32(data + body);
        }
        if (length > size - body)
            break;
        at = body + length + (length & 1);
    }
    if (!blocks)
        return false;

    std::size_t frames = 0;
    for (std::size_t block = 0; block < dataBytes; block += format.blockAlign)
        frames += FramesIn(format, dataBytes - block);
    if (factFrames)
        frames = std::min<std::size_t>(frames, *factFrames);
    std::vector<std::int16_t> decoded;
    for (std::size_t block = 0; decoded.size() < frames * format.channels;
         block += format.blockAlign) {
        const std::uint8_t *p = blocks + block;
        for (unsigned c = 0; c < format.channels; ++c) {
            if (p[c] >= format.coeffs.size())
                return false;
        }
        DecodeBlock(format, p, FramesIn(format, dataBytes - block), decoded);
    }
    if (decoded.empty())
        return false;
    decoded.resize(frames * format.channels);
    out.Channels = static_cast<int>(format.channels);
    out.Rate = static_cast<int>(format.rate);
    out.Samples = std::move(decoded);
    return true;
}

} // namespace web
