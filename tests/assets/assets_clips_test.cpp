// Checks the built-in sound clips: the exact MS ADPCM layout the player
// expects, and that each one decodes to a sound that is not clipped, starts and
// ends without a click, and is as loud to the ear as every other clip.

#include "embedded.h"
#include "sdlwave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ebur128.h>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Clip {
    const char *file;
    int samples;
    int bytes;
};

void PrintTo(const Clip &c, std::ostream *os)
{
    *os << c.file;
}

constexpr std::array<Clip, 20> kClips{{
    {"00-yippi.wav", 34816, 17918},   {"01-mmmm.wav", 78021, 40042},
    {"02-oooh.wav", 54760, 28130},    {"03-tada.wav", 131854, 67601},
    {"04-ohh-ahh.wav", 83070, 42627}, {"05-heehee.wav", 122575, 62853},
    {"06-hahaha.wav", 67117, 34458},  {"07-ahhh.wav", 97465, 49992},
    {"08-umm.wav", 71803, 36855},     {"09-amen.wav", 117985, 60498},
    {"10-lalala.wav", 59674, 30647},  {"11-waah.wav", 74123, 38045},
    {"12-zoom.wav", 34909, 17964},    {"13-aha.wav", 39713, 20426},
    {"14-eeek.wav", 42300, 21750},    {"15-yikes.wav", 50469, 25930},
    {"16-grrrr.wav", 40026, 20589},   {"17-oops.wav", 38403, 19753},
    {"18-boo.wav", 40048, 20600},     {"19-hmmm.wav", 41319, 21247},
}};

constexpr int kRate = 11025;
constexpr int kBlockAlign = 256;
constexpr int kSamplesPerBlock = 500;
constexpr int kHeaderBytes = 90;
constexpr std::array<std::array<int, 2>, 7> kCoefs{
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};

std::string clipPath(const Clip &c)
{
    return std::string("clips/") + c.file;
}

unsigned u16(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return b[at] | b[at + 1] << 8;
}
int s16(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return static_cast<std::int16_t>(u16(b, at));
}
std::uint32_t u32(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}
std::string tag(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return {b.begin() + at, b.begin() + at + 4};
}

// A short last block carries two samples in its header and one per nibble
// after it; it is not padded out to a whole block.
int dataBytes(int samples)
{
    const int rest = samples % kSamplesPerBlock;
    return samples / kSamplesPerBlock * kBlockAlign + (rest ? 7 + (rest - 2) / 2 : 0);
}

int decodableSamples(int samples)
{
    const int rest = samples % kSamplesPerBlock;
    return samples / kSamplesPerBlock * kSamplesPerBlock + (rest ? 2 + (rest - 2) / 2 * 2 : 0);
}

// As the player decodes it: its short last block included.
std::vector<std::int16_t> decode(const std::vector<std::uint8_t> &bytes)
{
    const sdlwave::Wave wave = sdlwave::Decode(bytes.data(), bytes.size());
    if (wave.Channels == 0) {
        ADD_FAILURE() << "SDL cannot load it: " << SDL_GetError();
        return {};
    }
    if (wave.Channels != 1 || wave.Rate != kRate) {
        ADD_FAILURE() << "SDL decoded it as " << wave.Channels << " channels at " << wave.Rate
                      << " Hz";
        return {};
    }
    return wave.Samples;
}

class ClipFile : public testing::TestWithParam<Clip> {};

TEST_P(ClipFile, HasTheExactAdpcmLayout)
{
    const Clip &c = GetParam();
    const auto b = Embedded(clipPath(c));
    ASSERT_EQ(static_cast<int>(b.size()), c.bytes) << clipPath(c);

    EXPECT_EQ(tag(b, 0), "RIFF");
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");

    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(u32(b, 16), 50u);
    EXPECT_EQ(u16(b, 20), 2u) << "format tag";
    EXPECT_EQ(u16(b, 22), 1u) << "channels";
    EXPECT_EQ(u32(b, 24), static_cast<std::uint32_t>(kRate));
    EXPECT_EQ(u32(b, 28), 5645u) << "average bytes per second";
    EXPECT_EQ(u16(b, 32), static_cast<unsigned>(kBlockAlign));
    EXPECT_EQ(u16(b, 34), 4u) << "bits per sample";
    EXPECT_EQ(u16(b, 36), 32u) << "extra format bytes";
    EXPECT_EQ(u16(b, 38), static_cast<unsigned>(kSamplesPerBlock));
    EXPECT_EQ(u16(b, 40), kCoefs.size());
    for (std::size_t i = 0; i < kCoefs.size(); ++i) {
        EXPECT_EQ(s16(b, 42 + 4 * i), kCoefs[i][0]) << "coefficient pair " << i;
        EXPECT_EQ(s16(b, 44 + 4 * i), kCoefs[i][1]) << "coefficient pair " << i;
    }

    EXPECT_EQ(tag(b, 70), "fact");
    EXPECT_EQ(u32(b, 74), 4u);
    EXPECT_EQ(u32(b, 78), static_cast<std::uint32_t>(c.samples));

    EXPECT_EQ(tag(b, 82), "data");
    EXPECT_EQ(u32(b, 86), static_cast<std::uint32_t>(dataBytes(c.samples)));
    EXPECT_EQ(u32(b, 86), b.size() - kHeaderBytes);

    // Every block starts with a valid predictor and a step size a decoder accepts.
    for (std::size_t at = kHeaderBytes; at < b.size(); at += kBlockAlign) {
        EXPECT_LT(b[at], kCoefs.size()) << "block at byte " << at;
        EXPECT_GE(s16(b, at + 1), 16) << "block at byte " << at;
    }
}

double dbfs(double amplitude)
{
    return 20 * std::log10(std::max(amplitude, 1.0) / 32768.0);
}

double peakDb(const std::vector<std::int16_t> &pcm, std::size_t from, std::size_t to)
{
    int peak = 0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(int(pcm[i])));
    return dbfs(peak);
}

// The level of what is heard: the RMS of the 20 ms windows above -45 dBFS, so that
// the pauses between words do not make a clip count as quieter than it sounds.
double soundingDb(const std::vector<std::int16_t> &pcm)
{
    constexpr std::size_t window = kRate / 50;
    const double floor = 32768.0 * std::pow(10.0, -45.0 / 20);
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t at = 0; at + window <= pcm.size(); at += window) {
        double w = 0;
        for (std::size_t i = at; i < at + window; ++i)
            w += double(pcm[i]) * pcm[i];
        if (std::sqrt(w / window) > floor) {
            sum += w;
            count += window;
        }
    }
    return count ? dbfs(std::sqrt(sum / static_cast<double>(count))) : -999.0;
}

TEST_P(ClipFile, DecodesAudibleWithoutClipping)
{
    const Clip &c = GetParam();
    const auto pcm = decode(Embedded(clipPath(c)));
    ASSERT_EQ(static_cast<int>(pcm.size()), decodableSamples(c.samples));

    int railHits = 0;
    for (const std::int16_t s : pcm)
        railHits += s == 32767 || s == -32768;
    EXPECT_EQ(railHits, 0) << "clipped";
    EXPECT_GE(soundingDb(pcm), -20.0) << "too quiet to hear beside other sounds";

    // Sound, not one word and then silence: most 50 ms windows are audible.
    constexpr std::size_t window = kRate / 20;
    const double floor = 32768.0 * std::pow(10.0, -45.0 / 20);
    std::size_t windows = 0, audible = 0;
    for (std::size_t at = 0; at + window <= pcm.size(); at += window, ++windows) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += double(pcm[i]) * pcm[i];
        audible += std::sqrt(sum / window) > floor;
    }
    EXPECT_GE(static_cast<double>(audible) / static_cast<double>(windows), 0.4)
        << audible << " of " << windows << " windows audible";
}

// A clip that starts on a loud sample is heard as a click before it; one that is
// still sounding at its last sample is heard as cut off.
TEST_P(ClipFile, FadesInAndDiesAwayWithinItsLength)
{
    const auto pcm = decode(Embedded(clipPath(GetParam())));
    ASSERT_GT(pcm.size(), std::size_t{kRate});
    EXPECT_LE(peakDb(pcm, 0, kRate * 3 / 1000), -40.0) << "peak in the first 3 ms";
    EXPECT_LE(peakDb(pcm, pcm.size() - kRate / 20, pcm.size()), -50.0) << "peak in the last 50 ms";
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipFile, testing::ValuesIn(kClips), [](const auto &row) {
    std::string name;
    for (const char *p = row.param.file + 3; *p && *p != '.'; ++p)
        name += *p == '-' ? '_' : *p;
    return name;
});

// Loudness as BS.1770 has it (K-weighted, gated), and the true peak between samples, which
// the player's resampling and the speaker's filter reconstruct.
struct Loudness {
    double Lufs;
    double TruePeakDb;
};

Loudness measure(const std::vector<std::int16_t> &pcm)
{
    ebur128_state *meter = ebur128_init(1, kRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    if (!meter) {
        ADD_FAILURE() << "libebur128 refused a mono meter at " << kRate << " Hz";
        return {-999, 999};
    }
    double lufs = -999, peak = 0;
    if (ebur128_add_frames_short(meter, pcm.data(), pcm.size()) != EBUR128_SUCCESS ||
        ebur128_loudness_global(meter, &lufs) != EBUR128_SUCCESS ||
        ebur128_true_peak(meter, 0, &peak) != EBUR128_SUCCESS)
        ADD_FAILURE() << "libebur128 could not measure it";
    ebur128_destroy(&meter);
    return {lufs, 20 * std::log10(std::max(peak, 1e-9))};
}

// The level assets/clips/src/clips.py levels every clip to.
constexpr double kTargetLufs = -16.0;

// The meter itself, on a sound whose answer is known: a 1 kHz sine at -20 dBFS reads
// -23.0 LUFS (its mean square is half its peak's squared) and a true peak of -20 dBTP.
TEST(Clips, MeterReadsAKnownSine)
{
    const double amplitude = 32768.0 * std::pow(10.0, -20.0 / 20);
    std::vector<std::int16_t> sine(kRate * 5);
    for (std::size_t i = 0; i < sine.size(); ++i)
        sine[i] = static_cast<std::int16_t>(std::lround(
            amplitude * std::sin(2 * std::numbers::pi * 1000.0 * double(i) / kRate + 0.3)));
    const Loudness l = measure(sine);
    EXPECT_NEAR(l.Lufs, -23.01, 0.1);
    EXPECT_NEAR(l.TruePeakDb, -20.0, 0.2);
}

// Played one after another, no clip may sound louder than the one before, and none may
// overshoot between its samples once the player smooths them.
TEST(Clips, ShareOneLoudness)
{
    std::string levels;
    for (const Clip &c : kClips) {
        const Loudness l = measure(decode(Embedded(clipPath(c))));
        EXPECT_NEAR(l.Lufs, kTargetLufs, 1.0) << c.file;
        EXPECT_LE(l.TruePeakDb, -1.0) << c.file << " true peak";
        levels += std::string(c.file) + " " + std::to_string(l.Lufs) + " LUFS, true peak " +
                  std::to_string(l.TruePeakDb) + " dBTP\n";
    }
    std::cout << levels;
}

TEST(Clips, AreAllDifferent)
{
    std::set<std::vector<std::uint8_t>> seen;
    for (const Clip &c : kClips)
        EXPECT_TRUE(seen.insert(Embedded(clipPath(c))).second) << c.file;
}

} // namespace
