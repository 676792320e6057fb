// The inputs under fuzz/regressions, each through the decoder that the fuzzer found it with or
// that it was made for: a picture decodes or is refused with TJPEGImage::Error, a sound plays or
// is refused, and nothing brings the process down or leaves the sound backend unable to play.
// The inputs made to hold a boundary must end one way; the rest may end either way.

#include "platform/jpegimage.h"
#include "platform/qt/sound/module.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Inputs(const char *kind)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry :
         fs::directory_iterator(fs::path(REGRESSIONS_DIR) / kind))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray Read(const fs::path &path)
{
    QFile file(QString::fromStdString(path.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

std::string TestName(const testing::TestParamInfo<std::string> &info)
{
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

// A claim of gigabytes that is allocated but never touched passes unseen: the address space is
// capped a little above what the process already holds, so that such a claim fails where it is
// made.
void CapAddressSpace()
{
#ifdef CAP_ADDRESS_SPACE
    static const bool capped = [] {
        std::ifstream statm("/proc/self/statm");
        unsigned long long pages = 0;
        statm >> pages;
        const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (1ull << 30);
        const rlimit cap{limit, limit};
        return setrlimit(RLIMIT_AS, &cap) == 0;
    }();
    ASSERT_TRUE(capped);
#endif
}

// A refusal's message, or "" where any refusal will do.
const std::map<std::string, std::string> RefusedPictures = {
    {"empty.jpg", "Picture is empty"},
    {"start-marker-only.jpg", ""},
    {"zero-width.jpg", ""},
    // A stream that ends early decodes with a warning, and a warning is an error here.
    {"truncated-scan.jpg", ""},
    {"huge-baseline.jpg", "Picture too large"},
    {"huge-progressive.jpg", "Picture too large"},
    {"too-many-scans.jpg", "Picture has more than 100 scans"},
};

const std::vector<std::string> RefusedSounds = {
    "empty.wav",
    "sizes-lie.wav",             // the data chunk claims 2 GiB, the RIFF chunk 4 GiB
    "data-longer-than-file.wav", // 16 MiB, which SDL would allocate and play
    "odd-chunk-before-data.wav", // the same data chunk, after a chunk of odd length and its pad
    "rate-1hz.wav",
    "rate-too-high.wav",
    "no-riff-header-rate-too-high.wav",
};

class Picture : public testing::TestWithParam<std::string> {};

TEST_P(Picture, DecodesOrIsRefused)
{
    CapAddressSpace();
    const QByteArray bytes = Read(fs::path(REGRESSIONS_DIR) / "jpeg" / GetParam());
    const auto refusal = RefusedPictures.find(GetParam());
    try {
        const platform::TBitmap image =
            platform::TJPEGImage::Decode(platform::TBytes(bytes.constData(), bytes.size()));
        EXPECT_FALSE(image.Pixels.empty());
        EXPECT_EQ(refusal, RefusedPictures.end()) << "decoded a picture that must be refused";
    } catch (const platform::TJPEGImage::Error &error) {
        if (refusal != RefusedPictures.end() && !refusal->second.empty()) {
            EXPECT_EQ(error.what(), refusal->second);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Regressions, Picture, testing::ValuesIn(Inputs("jpeg")), TestName);

// The module as the player loads it, started once for the process.
const PlimsmsSoundModule &Backend()
{
    static const PlimsmsSoundModule *backend = [] {
        void *module = dlopen(SOUND_MODULE, RTLD_NOW | RTLD_LOCAL);
        using Entry = const PlimsmsSoundModule *(*)();
        const auto entry =
            module ? reinterpret_cast<Entry>(dlsym(module, PlimsmsSoundModuleEntry)) : nullptr;
        const PlimsmsSoundModule *found = entry ? entry() : nullptr;
        return found && found->Start() > 0 ? found : nullptr;
    }();
    if (!backend)
        throw std::runtime_error("the sound backend did not start on SDL's dummy driver");
    return *backend;
}

class Sound : public testing::TestWithParam<std::string> {};

TEST_P(Sound, PlaysOrIsRefusedAndTheNextClipPlays)
{
    CapAddressSpace();
    const PlimsmsSoundModule &backend = Backend();
    const QByteArray bytes = Read(fs::path(REGRESSIONS_DIR) / "wave" / GetParam());
    const long length = backend.Play(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (std::find(RefusedSounds.begin(), RefusedSounds.end(), GetParam()) != RefusedSounds.end()) {
        EXPECT_EQ(length, -1);
    }
    // Whatever the input left open, a clip of ours still plays after it, and without waiting on
    // a device the input opened.
    const QByteArray clip = Read(GOOD_CLIP);
    EXPECT_GT(backend.Play(clip.constData(), static_cast<std::size_t>(clip.size())), 0);
    backend.Stop();
}

INSTANTIATE_TEST_SUITE_P(Regressions, Sound, testing::ValuesIn(Inputs("wave")), TestName);

// An expectation whose input was renamed or removed would hold nothing.
TEST(Regressions, EveryInputNamedAboveExists)
{
    for (const auto &[name, message] : RefusedPictures)
        EXPECT_TRUE(fs::exists(fs::path(REGRESSIONS_DIR) / "jpeg" / name)) << name;
    for (const std::string &name : RefusedSounds)
        EXPECT_TRUE(fs::exists(fs::path(REGRESSIONS_DIR) / "wave" / name)) << name;
}

} // namespace
