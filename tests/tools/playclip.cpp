// Plays one of the built-in clips through the program's own sound player and returns when it
// has ended, for tests against a real sound server.
#include "platform/soundplayer.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const QStringList clips = QDir(QStringLiteral(":/clips")).entryList(QDir::Files, QDir::Name);
    const int k = argc == 2 ? std::atoi(argv[1]) : -1;
    if (k < 0 || k >= clips.size()) {
        std::fprintf(stderr, "usage: playclip 0-%lld\n", static_cast<long long>(clips.size()) - 1);
        return 2;
    }
    QFile file(QStringLiteral(":/clips/") + clips[k]);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    if (platform::waveOutGetNumDevs() == 0)
        return 1;
    return platform::sndPlaySound(file.readAll(), platform::SND_SYNC | platform::SND_MEMORY) ? 0
                                                                                             : 1;
}
