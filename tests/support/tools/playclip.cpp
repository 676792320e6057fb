// Plays built-in clips through the program's own sound player, each to its end, for tests
// against a real sound server: "playclip 3" plays Tada; "playclip 12 sleep:2 3" plays Zoom,
// waits two seconds, then plays Tada. "mark:FILE" creates FILE, "wait:FILE" waits until it is
// there, so that a test can act between two clips.
#include "platform/sound.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char *argv[])
{
    const QStringList clips = QDir(QStringLiteral(":/clips")).entryList(QDir::Files, QDir::Name);
    if (argc < 2) {
        std::fprintf(stderr, "usage: playclip 0-%lld|sleep:SECONDS...\n",
                     static_cast<long long>(clips.size()) - 1);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "sleep:", 6) == 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[i] + 6)));
            continue;
        }
        if (std::strncmp(argv[i], "mark:", 5) == 0) {
            QFile mark(QString::fromLocal8Bit(argv[i] + 5));
            if (!mark.open(QIODevice::WriteOnly))
                return 2;
            continue;
        }
        if (std::strncmp(argv[i], "wait:", 5) == 0) {
            while (!QFile::exists(QString::fromLocal8Bit(argv[i] + 5)))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        const int k = std::atoi(argv[i]);
        QFile file(k >= 0 && k < clips.size() ? QStringLiteral(":/clips/") + clips[k] : QString());
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        // Like Play: without a device the clip is skipped, silently.
        if (platform::waveOutGetNumDevs() != 0)
            platform::sndPlaySound(
                platform::TBytes(reinterpret_cast<const char *>(file.map(0, file.size())),
                                 static_cast<std::size_t>(file.size())),
                platform::SND_SYNC | platform::SND_MEMORY);
    }
    return 0;
}
