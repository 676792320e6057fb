// The module's C functions, natively: the clips decoded sample for sample as SDL decodes them
// (the window's player), for the catalogue's clips and for made-up files of other shapes, and
// the composer's state as the page's changes drive it.

#include "sdlwave.h"
#include "web/msadpcm.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

extern "C" {
// These declarations are written by hand, and C linkage does not check parameter types, so they
// must be kept in step with the definitions in web/module.cpp.
const char *plimsms_clip_file(int clip);
void plimsms_start();
// Both change functions return a pointer into one shared string that the next change overwrites,
// so a caller that keeps the text must copy it.
const char *plimsms_picture_change(int position);
const char *plimsms_sound_change(int position);
}

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::string &path)
{
    // A file that cannot be opened gives an empty result rather than an error, so callers have to
    // check for that.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void Put16(Bytes &b, unsigned v)
{
    // Low byte first, as RIFF stores numbers: 0x1234 becomes 34 12. Bits above the sixteenth are
    // dropped.
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes &b, std::uint32_t v)
{
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
void PutId(Bytes &b, const char *id)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(id[i]));
}

// A chunk of the given name and body, padded to an even length.
Bytes Chunk(const char *id, const Bytes &body)
{
    Bytes chunk;
    PutId(chunk, id);
    // The stated length leaves out the padding byte. A body of 869 bytes states 869 but takes 878
    // with its header and padding, and a reader must skip the extra byte to find the next chunk.
    Put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2)
        chunk.push_back(0);
    return chunk;
}

Bytes Fact(std::uint32_t frames)
{
    Bytes body;
    Put32(body, frames);
    return Chunk("fact", body);
}

// Where the RIFF chunk's length says the file ends.
enum class Riff { AllChunks, EndsAtData };

// An MS ADPCM file of random blocks: any nibble is a valid step, so SDL decodes it all. `before`
// and `after` are whole chunks laid between the format and the data, and after the data.
Bytes MadeUpWave(unsigned channels, unsigned blockAlign, std::size_t dataBytes, unsigned seed,
                 const Bytes &before = {}, const Bytes &after = {}, Riff riff = Riff::AllChunks)
{
    constexpr std::array<std::array<int, 2>, 7> coeffs{
        {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 engine(seed);
    const auto random = [&engine] { return static_cast<unsigned>(engine()); };
    Bytes data;
    // Blocks are generated whole and the data is cut to size afterwards, so a short last block is
    // the front of a normal one, even when the cut falls inside its header.
    while (data.size() < dataBytes) {
        const std::size_t start = data.size();
        // The predictor index stays within 0 to 6, the seven pairs above; the decoder refuses a
        // block that names any other.
        for (unsigned c = 0; c < channels; ++c)
            data.push_back(static_cast<std::uint8_t>(random() % 7));
        // The starting step size is 16 to 3015, never under the decoder's minimum of 16.
        for (unsigned c = 0; c < channels; ++c)
            Put16(data, 16 + random() % 3000);
        // Two starting samples for each channel, stored as the newer one of all channels and then
        // the older one of all channels.
        for (unsigned c = 0; c < 2 * channels; ++c)
            Put16(data, random() & 0xffff);
        while (data.size() < start + blockAlign)
            data.push_back(static_cast<std::uint8_t>(random()));
    }
    data.resize(dataBytes);

    Bytes fmt;
    // The decoder accepts only a value that agrees exactly with the block size: 2 + (256 - 7) * 2
    // = 500 for a mono block of 256 bytes.
    const unsigned samplesPerBlock = 2 + (blockAlign - 7 * channels) * 2 / channels;
    Put16(fmt, 2);
    Put16(fmt, channels);
    Put32(fmt, 11025);
    // Average bytes per second, rounded down: 11025 * 256 / 500 gives 5644. The page's decoder
    // does not read this field.
    Put32(fmt, 11025 * blockAlign / samplesPerBlock);
    Put16(fmt, blockAlign);
    Put16(fmt, 4);
    // Size of the extension that follows: two 16-bit counts and seven pairs of 4 bytes, 4 + 28 =
    // 32. The whole format body is therefore 50 bytes.
    Put16(fmt, 32);
    Put16(fmt, samplesPerBlock);
    Put16(fmt, 7);
    for (const auto &pair : coeffs) {
        // The mask keeps the two's complement form of negative coefficients: -256 is written as
        // 0xff00.
        Put16(fmt, static_cast<unsigned>(pair[0]) & 0xffff);
        Put16(fmt, static_cast<unsigned>(pair[1]) & 0xffff);
    }

    Bytes chunks = Chunk("fmt ", fmt);
    chunks.insert(chunks.end(), before.begin(), before.end());
    const Bytes dataChunk = Chunk("data", data);
    chunks.insert(chunks.end(), dataChunk.begin(), dataChunk.end());
    // Taken before the trailing chunks are added, so that the RIFF length can be made to stop
    // right after the data.
    const std::size_t dataEnd = chunks.size();
    chunks.insert(chunks.end(), after.begin(), after.end());
    Bytes wave;
    PutId(wave, "RIFF");
    // The RIFF length counts the 4 bytes of "WAVE" and the chunks, but not its own 8-byte header.
    Put32(wave,
          static_cast<std::uint32_t>(4 + (riff == Riff::EndsAtData ? dataEnd : chunks.size())));
    PutId(wave, "WAVE");
    wave.insert(wave.end(), chunks.begin(), chunks.end());
    return wave;
}

// A failed ASSERT leaves only this helper, so a caller that loops goes on to its next file.
void ExpectSameAsSdl(const Bytes &wave)
{
    const sdlwave::Wave expected = sdlwave::Decode(wave.data(), wave.size());
    // SDL must decode the file itself, or there would be nothing to compare with.
    ASSERT_FALSE(expected.Samples.empty()) << SDL_GetError();
    web::DecodedWave decoded;
    ASSERT_TRUE(web::DecodeMsAdpcm(wave.data(), wave.size(), decoded));
    EXPECT_EQ(decoded.Channels, expected.Channels);
    EXPECT_EQ(decoded.Rate, expected.Rate);
    // Equal sizes are required before the loop, which indexes both vectors with one counter.
    ASSERT_EQ(decoded.Samples.size(), expected.Samples.size());
    for (std::size_t i = 0; i < expected.Samples.size(); ++i)
        ASSERT_EQ(decoded.Samples[i], expected.Samples[i]) << "sample " << i;
}

TEST(PageClips, EveryClipOfTheCatalogueDecodesAsSdlDecodesIt)
{
    int clips = 0;
    // The loop ends at the empty name returned past the last clip. An empty name in the middle
    // would end it early too, which the final count of 20 would reveal.
    for (int k = 0; *plimsms_clip_file(k); ++k, ++clips) {
        SCOPED_TRACE(plimsms_clip_file(k));
        const Bytes wave = ReadFile(std::string(ASSETS_DIR) + "/" + plimsms_clip_file(k));
        ASSERT_FALSE(wave.empty());
        ExpectSameAsSdl(wave);
        web::DecodedWave decoded;
        web::DecodeMsAdpcm(wave.data(), wave.size(), decoded);
        EXPECT_EQ(decoded.Channels, 1);
        EXPECT_EQ(decoded.Rate, 11025);
    }
    EXPECT_EQ(clips, 20);
}

struct Shape {
    const char *name;
    unsigned channels;
    unsigned blockAlign;
    // A size that is no multiple of blockAlign makes a short last block: 256 * 3 + 101 bytes give
    // 1500 + 2 + 94 * 2 = 1690 mono samples.
    std::size_t dataBytes;
    Bytes before = {};
    Bytes after = {};
    Riff riff = Riff::AllChunks;
};

// Found by GoogleTest through the argument's type, so a failure shows the shape's name instead of
// its raw bytes.
void PrintTo(const Shape &s, std::ostream *os)
{
    *os << s.name;
}

class OtherShapes : public testing::TestWithParam<Shape> {};

TEST_P(OtherShapes, DecodeAsSdlDecodesThem)
{
    const Shape &s = GetParam();
    // All shapes share one seed, so those with equal sizes hold identical audio and differ only in
    // the chunks around it.
    ExpectSameAsSdl(
        MadeUpWave(s.channels, s.blockAlign, s.dataBytes, 16, s.before, s.after, s.riff));
}

// Mono blocks of 256 bytes hold 500 samples, stereo ones of 512 bytes 500 frames. The "fact"
// lengths end inside a block, never one frame into it, which SDL writes past its buffer.
INSTANTIATE_TEST_SUITE_P(
    PageWave, OtherShapes,
    testing::Values(
        Shape{"WholeBlocks", 1, 256, 256 * 9}, Shape{"ShortLastBlock", 1, 256, 256 * 3 + 101},
        Shape{"LastBlockJustItsHeader", 1, 256, 256 * 2 + 7},
        Shape{"LastBlockShorterThanItsHeader", 1, 256, 256 * 2 + 5},
        Shape{"StereoWholeBlocks", 2, 512, 512 * 4},
        Shape{"StereoShortLastBlock", 2, 512, 512 * 2 + 77},
        Shape{"SmallBlocks", 1, 64, 64 * 30 + 20},
        Shape{"FactEndsInsideABlock", 1, 256, 256 * 3 + 101, Fact(500 + 123)},
        Shape{"FactEndsInsideTheShortLastBlock", 1, 256, 256 * 3 + 101, Fact(1500 + 50)},
        Shape{"FactLongerThanTheData", 1, 256, 256 * 3 + 101, Fact(1000000)},
        Shape{"FactAfterTheData", 1, 256, 256 * 3 + 101, {}, Fact(700)},
        Shape{"OnlyTheFirstFactCounts", 1, 256, 256 * 3 + 101, Fact(900), Fact(300)},
        Shape{"FactTooShortForALength", 1, 256, 256 * 3 + 101, Chunk("fact", {1, 1}), Fact(300)},
        Shape{"FactPastTheRiffLength", 1, 256, 256 * 3 + 101, {}, Fact(300), Riff::EndsAtData},
        Shape{"StereoFactEndsInsideABlock", 2, 512, 512 * 2 + 77, Fact(500 + 201)}),
    [](const testing::TestParamInfo<Shape> &row) { return std::string(row.param.name); });

TEST(PageClips, WhatIsNoMsAdpcmIsRefused)
{
    // The offsets below rely on this layout: format body at 20, data chunk header at 70, first
    // block at 78.
    const Bytes good = MadeUpWave(1, 256, 512, 3);
    // One byte is overwritten and the file is then cut to keep bytes. Rows that only cut write 'R'
    // at 0, which is already there.
    struct Case {
        const char *name;
        std::size_t at;
        std::uint8_t value;
        std::size_t keep;
    };
    const Case cases[] = {
        {"not RIFF", 0, 'X', good.size()},
        {"PCM", 20, 1, good.size()},
        {"three channels", 22, 3, good.size()},
        {"eight bits", 34, 8, good.size()},
        {"predictor past the table", 78, 7, good.size()},
        {"cut inside the format", 0, 'R', 40},
        {"no data chunk", 0, 'R', 70},
        {"data shorter than a block header", 0, 'R', 78 + 6},
    };
    for (const Case &c : cases) {
        // Each case starts from an undamaged copy, so no change carries over to the next.
        Bytes wave = good;
        wave[c.at] = c.value;
        // The RIFF length still states the full size, so the decoder has to notice from the actual
        // size that bytes are lacking. With 6 data bytes left, under the 7 of a mono header, no
        // frame can be decoded.
        wave.resize(c.keep);
        web::DecodedWave decoded;
        EXPECT_FALSE(web::DecodeMsAdpcm(wave.data(), wave.size(), decoded)) << c.name;
        EXPECT_TRUE(decoded.Samples.empty()) << c.name;
    }
}

// The page's selectors drive the same state as the window's: each step is a change of one
// selector to a position, -1 for its starting text.
TEST(PageComposer, ChangesComposeAsInTheWindow)
{
    struct Step {
        char selector;
        int position;
        // The code expected right after this step, not only at the end of the case.
        const char *code;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"heart then tada", {{'p', 5, "(44008)"}, {'s', 4, "(4404C)"}}},
        {"sound first", {{'s', 20, "(000KK)"}, {'p', 1, "(BB0Kg)"}}},
        {"no picture no sound", {{'p', 0, "(00000)"}, {'s', 0, "(00000)"}}},
        {"picture back to its starting text counts for nothing",
         {{'p', 5, "(44008)"}, {'s', 4, "(4404C)"}, {'p', -1, "(044)"}}},
        {"sound back to its starting text", {{'p', 5, "(44008)"}, {'s', -1, "(4408)"}}},
    };
    for (const Case &c : cases) {
        // The composer's state is global to the module, so without this reset a case would begin
        // with the choices of the one before.
        plimsms_start();
        for (const Step &step : c.steps) {
            // Copied into a string at once, which also makes the comparison below one of text and
            // not of pointers.
            const std::string code = step.selector == 'p' ? plimsms_picture_change(step.position)
                                                          : plimsms_sound_change(step.position);
            EXPECT_EQ(code, step.code) << c.name;
        }
    }
}

} // namespace
