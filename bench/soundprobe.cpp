// The player as the window drives it, for bench/sound_latency.sh: reads a WAVE file, then obeys
// one letter at a time on standard input: p plays it, s stops it, q ends. Built for both
// backends, so that the meter times the Linux player and, under wine, the Windows one alike.

#include "platform/sound.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundprobe FILE.wav\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> wave{std::istreambuf_iterator<char>(in), {}};
    if (wave.empty())
        return 2;
    const platform::TBytes clip(wave.data(), wave.size());
    // Unbuffered, so that a letter is acted on the moment it arrives.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    for (int c; (c = std::getchar()) != EOF && c != 'q';) {
        if (c == 'p')
            platform::sndPlaySound(clip, platform::SND_ASYNC | platform::SND_NODEFAULT |
                                             platform::SND_MEMORY);
        else if (c == 's')
            platform::sndPlaySound({}, platform::SND_ASYNC | platform::SND_MEMORY);
    }
    return 0;
}
