// Decodes WAVE files with SDL's loader, as the window's player does, and writes each one's
// 16-bit samples raw, little-endian: "sdldecode OUTDIR FILE..." writes OUTDIR/<name>.s16.
#include <SDL.h>
#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sdldecode OUTDIR FILE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        SDL_AudioSpec spec;
        Uint8 *samples = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(argv[i], &spec, &samples, &length) || spec.format != AUDIO_S16LSB) {
            std::fprintf(stderr, "sdldecode: %s: %s\n", argv[i], SDL_GetError());
            return 1;
        }
        std::string name = argv[i];
        name = name.substr(name.find_last_of('/') + 1);
        const std::string out = std::string(argv[1]) + "/" + name + ".s16";
        std::FILE *file = std::fopen(out.c_str(), "wb");
        const bool written = file && std::fwrite(samples, 1, length, file) == length;
        if (file)
            std::fclose(file);
        SDL_FreeWAV(samples);
        if (!written) {
            std::fprintf(stderr, "sdldecode: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    return 0;
}
