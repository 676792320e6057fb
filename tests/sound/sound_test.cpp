// The sound player as heard through SDL's disk driver, which writes what the device plays to a
// file in real time, and on a system where no sound driver can start. Each case runs in a
// process of its own (see CMakeLists.txt): the player's sound system starts once per process.

#include "embedded.h"
#include "media/lmdwavelist.h"
#include "platform/qt/sound/deviceperiod.h"
#include "platform/sound.h"
#include "sound.h"

#include <QDir>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using soundtest::Decoded;
using soundtest::Heard;
using soundtest::Samples;
constexpr std::size_t NotFound = ~std::size_t{0};

// A built-in clip, kept for the run as the program keeps its own.
platform::TBytes Clip(const char *name)
{
    static std::map<std::string, std::vector<std::uint8_t>> kept;
    auto found = kept.find(name);
    if (found == kept.end())
        found = kept.emplace(name, Embedded(std::string("clips/") + name)).first;
    return {reinterpret_cast<const char *>(found->second.data()), found->second.size()};
}

// Without the silence at its start: the device writes silence from the moment it opens until
// the first sound is queued, however short that is.
Samples Trimmed(Samples samples)
{
    samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(),
                                                [](std::int16_t s) { return s != 0; }));
    return samples;
}

// Waits until the output has grown past the given number of samples.
Samples HeardAtLeast(std::size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    Samples heard;
    while ((heard = Heard()).size() < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    return heard;
}

bool Silent(const Samples &samples, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        if (samples[i] != 0)
            return false;
    return true;
}

// Where a run of the clip's opening samples starts in the output, or npos.
std::size_t Find(const Samples &heard, const Samples &clip)
{
    const auto opening = clip.begin() + 2000; // past any quiet lead-in
    const auto at = std::search(heard.begin(), heard.end(), opening, opening + 500);
    return at == heard.end() ? NotFound : static_cast<std::size_t>(at - heard.begin()) - 2000;
}

// Each case starts with no output: the disk driver creates the file when the device opens.
class DiskDriver : public testing::Test {
protected:
    void SetUp() override { std::remove(std::getenv("SDL_DISKAUDIOFILE")); }
};

TEST_F(DiskDriver, PlayingAClipWritesItsDecodedSamples)
{
    const platform::TBytes yippi = Clip("00-yippi.wav");
    ASSERT_EQ(Decoded(yippi).size(), 34816u);
    const Samples expected = Trimmed(Decoded(yippi));
    ASSERT_TRUE(platform::sndPlaySound(yippi, platform::SND_ASYNC | platform::SND_NODEFAULT |
                                                  platform::SND_MEMORY));
    const Samples heard = Trimmed(HeardAtLeast(expected.size() + 11025 / 2 + 4096));
    ASSERT_GE(heard.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), heard.begin()));
    EXPECT_TRUE(Silent(heard, expected.size(), heard.size())) << "something after the clip";
    EXPECT_EQ(platform::waveOutGetNumDevs(), 1u);
}

TEST_F(DiskDriver, ANewClipCutsOffTheOneThatPlays)
{
    const platform::TBytes tada = Clip("03-tada.wav");
    const platform::TBytes yippi = Clip("00-yippi.wav");
    const Samples first = Trimmed(Decoded(tada)), second = Decoded(yippi);
    platform::sndPlaySound(tada, platform::SND_ASYNC | platform::SND_MEMORY);
    std::this_thread::sleep_for(400ms);
    platform::sndPlaySound(yippi, platform::SND_ASYNC | platform::SND_MEMORY);
    const Samples heard = Trimmed(HeardAtLeast(11025 * 5));

    const std::size_t cut = Find(heard, second);
    ASSERT_NE(cut, NotFound) << "Yippi was not heard";
    // Tada up to the cut, then Yippi whole, then nothing.
    EXPECT_GT(cut, 11025u * 2 / 10);
    EXPECT_LT(cut, 11025u * 8 / 10);
    EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + static_cast<long>(cut), first.begin()));
    EXPECT_TRUE(std::equal(second.begin(), second.end(), heard.begin() + static_cast<long>(cut)));
    EXPECT_TRUE(Silent(heard, cut + second.size(), heard.size()));
}

TEST_F(DiskDriver, StopEndsTheOutputAtOnce)
{
    const media::TLMDWaveItem tada(Clip("03-tada.wav"));
    const Samples clip = Trimmed(Decoded(tada.Data()));
    tada.Play();
    std::this_thread::sleep_for(400ms);
    const auto stopped = std::chrono::steady_clock::now();
    media::TLMDWaveItem(Clip("00-yippi.wav")).Stop(); // stop does not depend on the clip
    const std::size_t atStop = Heard().size();
    const std::size_t lead = Heard().size() - Trimmed(Heard()).size();
    const Samples heard = Trimmed(HeardAtLeast(atStop + 11025));
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 3s);

    // What was heard is Tada's opening, and at most a device buffer or two after the stop.
    std::size_t end = 0;
    while (end < heard.size() && end < clip.size() && heard[end] == clip[end])
        ++end;
    EXPECT_GE(end + lead + 1024, atStop);
    EXPECT_LE(end + lead, atStop + 2 * 256 + 2048);
    EXPECT_TRUE(Silent(heard, end, heard.size())) << "sound after the stop";
}

TEST_F(DiskDriver, AClipThatCannotBePlayedIsSilent)
{
    const media::TLMDWaveItem broken(platform::TBytes("RIFF\x10\0\0\0WAVEfmt ", 16));
    const media::TLMDWaveItem empty{platform::TBytes()};
    broken.Play();
    empty.Play();
    EXPECT_TRUE(platform::sndPlaySound(platform::TBytes("RIFF"),
                                       platform::SND_SYNC | platform::SND_MEMORY));
    std::this_thread::sleep_for(500ms);
    const Samples before = Heard();
    EXPECT_TRUE(Silent(before, 0, before.size())) << "a broken clip was heard";

    // The device still plays the next clip whole, with nothing of the broken ones before it.
    const platform::TBytes yippi = Clip("00-yippi.wav");
    const Samples expected = Trimmed(Decoded(yippi));
    media::TLMDWaveItem(yippi).Play();
    const Samples heard = Trimmed(HeardAtLeast(before.size() + expected.size() + 11025 / 2));
    ASSERT_GE(heard.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), heard.begin()));
}

// The player's thread is held in opening the device: the disk driver's file is a named pipe
// that nobody reads yet, so opening it for writing blocks, as a sound server that is slow to
// answer would. A stop meanwhile returns at once; the window would freeze if it waited.
TEST_F(DiskDriver, AStopDoesNotWaitForABusyPlayer)
{
    const char *pipe = std::getenv("SDL_DISKAUDIOFILE");
    ASSERT_EQ(mkfifo(pipe, 0600), 0);
    media::TLMDWaveItem(Clip("00-yippi.wav")).Play();
    // Time for the player to take the clip and reach the device; a stop sent before would
    // replace the clip, and the player would never be held.
    std::this_thread::sleep_for(300ms);
    auto stopped =
        std::async(std::launch::async, [] { media::TLMDWaveItem(platform::TBytes()).Stop(); });
    const bool returned = stopped.wait_for(10s) == std::future_status::ready;
    // Lets the player go: a reader that takes whatever it writes until the process ends.
    std::thread([pipe] {
        std::ifstream in(pipe, std::ios::binary);
        char buffer[4096];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        }
    }).detach();
    EXPECT_TRUE(returned) << "the stop waited for the player's thread";
    stopped.wait();
}

TEST(NoDriver, PlayIsSilentAndReturnsAtOnce)
{
    const media::TLMDWaveItem yippi(Clip("00-yippi.wav"));
    const auto start = std::chrono::steady_clock::now();
    yippi.Play();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    // Once the sound system has tried to start, it reports no device, and play stays silent.
    const auto deadline = start + 10s;
    while (platform::waveOutGetNumDevs() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(platform::waveOutGetNumDevs(), 0u);
    yippi.Play();
    yippi.Stop();
    EXPECT_TRUE(platform::sndPlaySound({}, platform::SND_MEMORY));
}

// SDL holds one device buffer and has the sound server hold one more, so a stop or a new clip
// is heard about two of them later: long ones are heard as a lag, very short ones run dry on a
// busy machine.
TEST(DevicePeriod, LastsTenToTwentyMillisecondsAtEveryRate)
{
    for (const int rate : {4000, 8000, 11025, 16000, 22050, 44100, 48000, 96000, 192000}) {
        const unsigned frames = platform::DeviceFrames(rate);
        const double ms = 1000.0 * frames / rate;
        EXPECT_EQ(frames & (frames - 1), 0u) << rate << " Hz: " << frames << " frames";
        EXPECT_GE(ms, 10) << rate << " Hz";
        EXPECT_LT(ms, 20) << rate << " Hz";
    }
}

TEST(DevicePeriod, TwoOfThemLastUnder25MillisecondsAtTheClipsRates)
{
    const QStringList clips = QDir(QStringLiteral(":/clips")).entryList(QDir::Files);
    ASSERT_EQ(clips.size(), 20);
    for (const QString &name : clips) {
        const std::vector<std::uint8_t> wave = Embedded("clips/" + name.toStdString());
        const int rate = sdlwave::Decode(wave.data(), wave.size()).Rate;
        ASSERT_GT(rate, 0) << name.toStdString();
        EXPECT_LT(2000.0 * platform::DeviceFrames(rate) / rate, 25) << name.toStdString();
    }
}

TEST(Player, RefusesSoundsNamedByFile)
{
    EXPECT_FALSE(platform::sndPlaySound(platform::TBytes("/etc/passwd"), platform::SND_ASYNC));
}

} // namespace
