// Decodes WAVE files as the window's player has SDL decode them, and writes each one's 16-bit
// samples raw, little-endian: "sdldecode OUTDIR FILE..." writes OUTDIR/<name>.s16.
#include "sdlwave.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Files are handled in argument order and the first failure ends the run with 1, leaving earlier
// outputs in place.
int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sdldecode OUTDIR FILE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::vector<char> image{std::istreambuf_iterator<char>(in), {}};
        const sdlwave::Wave wave = sdlwave::Decode(image.data(), image.size());
        // The stream buffer iterators never touch the stream's state, so reaching the end is no
        // error and !in means the open failed.
        if (!in || wave.Channels == 0) {
            std::fprintf(stderr, "sdldecode: %s: %s\n", argv[i],
                         in ? SDL_GetError() : "cannot be read");
            return 1;
        }
        std::string name = argv[i];
        // Without a slash, npos + 1 wraps to 0 and keeps the whole name; "a/b.wav" gives
        // "b.wav.s16".
        name = name.substr(name.find_last_of('/') + 1);
        const std::string out = std::string(argv[1]) + "/" + name + ".s16";
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char *>(wave.Samples.data()),
                   static_cast<std::streamsize>(wave.Samples.size() * 2));
        // Flushing first brings out errors the destructor would swallow; a failed open also ends
        // here.
        if (!file.flush()) {
            std::fprintf(stderr, "sdldecode: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    return 0;
}
