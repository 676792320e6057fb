// The sound backend on SDL2 audio: decodes WAVE images (Microsoft ADPCM among them) and plays
// them through the desktop's sound server, or ALSA where none runs.

#include "platform/qt/sound/deviceperiod.h"
#include "platform/qt/sound/module.h"
#include "platform/qt/sound/wavehints.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <optional>

namespace {

// SDL opens a device at whatever rate a clip states and clocks it by that rate: at 1 Hz those
// frames last minutes, and closing the device for the next clip waits for them. Sound cards play
// nothing outside this range.
constexpr int MinRate = 4000, MaxRate = 192000;

SDL_AudioDeviceID device = 0;
SDL_AudioSpec deviceSpec{};

void Quiet(void *, int, SDL_LogPriority, const char *) {}
void QuietAlsa(const char *, int, const char *, int, const char *, ...) {}

// ALSA's library prints its complaints on standard error ("Unknown PCM default", "underrun
// occurred"); its error handler is replaced before SDL uses it. The library stays loaded, so SDL
// gets this same copy of it.
void SilenceAlsa()
{
    static bool silenced = false;
    if (silenced)
        return;
    silenced = true;
    void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(QuietAlsa);
}

bool DriverChosen()
{
    const char *chosen = SDL_getenv("SDL_AUDIODRIVER");
    return chosen && *chosen;
}

// Starts SDL's audio afresh: on the driver the person chose, or else on the desktop's sound
// server (PulseAudio, or PipeWire through its PulseAudio service), and on ALSA only where no
// server runs.
bool StartAudio()
{
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (DriverChosen()) {
        if (SDL_strstr(SDL_getenv("SDL_AUDIODRIVER"), "alsa"))
            SilenceAlsa();
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        return true;
    SilenceAlsa();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// Playing through ALSA because no sound server ran at the last start.
bool WithoutServer()
{
    const char *driver = SDL_GetCurrentAudioDriver();
    return !DriverChosen() && driver && SDL_strcmp(driver, "alsa") == 0;
}

int Start()
{
    // The window owns the process's signals; SDL must not turn SIGTERM into its own quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Plim-Sms codegenerator");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sound of the SMS code");
    platform::SetWaveHints();
    SDL_LogSetOutputFunction(Quiet, nullptr);
    if (!StartAudio())
        return 0;
    // No list (-1), or an empty one, still leaves the default device to try.
    return std::max(SDL_GetNumAudioDevices(0), 1);
}

struct WaveBuffer {
    Uint8 *data = nullptr;
    ~WaveBuffer() { SDL_FreeWAV(data); }
};

struct Format {
    int freq;
    SDL_AudioFormat format;
    Uint8 channels;
    bool operator==(const Format &) const = default;
};

// The device opened for the clip's format. A device the sound system has lost (its server went
// away) is replaced, a sound system that cannot open one is started afresh, and one that fell
// back to ALSA tries the sound server again first, so that sound comes back with the server.
bool OpenDevice(const SDL_AudioSpec &clip)
{
    if (device && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    const Format format{clip.freq, clip.format, clip.channels};
    if (device && format == Format{deviceSpec.freq, deviceSpec.format, deviceSpec.channels})
        return true;
    if (device)
        SDL_CloseAudioDevice(device);
    device = 0;
    // A format that no device took right after a fresh start is the clip's fault: another one
    // would only cost a reconnection to the sound server at every play.
    static std::optional<Format> refused;
    if (WithoutServer() && !StartAudio())
        return false;
    SDL_AudioSpec wanted = clip;
    // Small device buffers (deviceperiod.h): SDL's own choice for our clips is 4096 frames,
    // 0.37 s at 11,025 Hz, heard as a lag on every stop and every new clip.
    wanted.samples = platform::DeviceFrames(clip.freq);
    wanted.callback = nullptr; // sound is queued
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &deviceSpec, 0);
    if (!device && refused != format && StartAudio()) {
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &deviceSpec, 0);
        if (!device && SDL_GetNumAudioDevices(0) > 0)
            refused = format;
    }
    return device != 0;
}

void Stop()
{
    if (device)
        SDL_ClearQueuedAudio(device);
}

// SDL allocates as much as the data chunk claims before it reads it, so a few bytes that claim
// 4 GiB cost 4 GiB. The chunks are stepped through as SDL does, to the first data chunk.
bool DataChunkFits(const Uint8 *wave, std::size_t size)
{
    std::uint64_t at; // the next chunk's header
    if (size >= 12 && std::memcmp(wave, "RIFF", 4) == 0)
        at = 12;
    else if (size >= 8 && std::memcmp(wave, "WAVE", 4) == 0)
        at = 4; // no RIFF header: SDL takes the chunks to start right after the name
    else
        return true; // not a WAVE image: SDL refuses it
    while (at + 8 <= size) {
        Uint32 length;
        std::memcpy(&length, wave + at + 4, sizeof length);
        length = SDL_SwapLE32(length);
        if (std::memcmp(wave + at, "data", 4) == 0)
            return length <= size - (at + 8);
        at += 8 + std::uint64_t{length} + (length & 1);
    }
    return true; // no data chunk: SDL refuses it
}

long Play(const void *wave, std::size_t size)
{
    SDL_AudioSpec clip{};
    WaveBuffer buffer;
    Uint32 length = 0;
    SDL_RWops *source = wave && size > 0 && size <= INT32_MAX &&
                                DataChunkFits(static_cast<const Uint8 *>(wave), size)
                            ? SDL_RWFromConstMem(wave, static_cast<int>(size))
                            : nullptr;
    if (!source || !SDL_LoadWAV_RW(source, 1, &clip, &buffer.data, &length) ||
        clip.freq < MinRate || clip.freq > MaxRate || !OpenDevice(clip)) {
        Stop(); // a new sound cuts off the old one, even when it cannot be played itself
        return -1;
    }
    // One step for the device, so that no buffer falls between the old sound and the new.
    SDL_LockAudioDevice(device);
    SDL_ClearQueuedAudio(device);
    const bool queued = SDL_QueueAudio(device, buffer.data, length) == 0;
    SDL_UnlockAudioDevice(device);
    if (!queued)
        return -1;
    SDL_PauseAudioDevice(device, 0);
    const long frameBytes = SDL_AUDIO_BITSIZE(clip.format) / 8 * clip.channels;
    return frameBytes > 0 && clip.freq > 0
               ? static_cast<long>(static_cast<long long>(length) / frameBytes * 1000 / clip.freq)
               : 0;
}

void Release()
{
    if (device)
        SDL_CloseAudioDevice(device);
    device = 0;
}

constexpr PlimsmsSoundModule Backend{PlimsmsSoundModuleVersion, Start, Play, Stop, Release};

} // namespace

extern "C" __attribute__((visibility("default"))) const PlimsmsSoundModule *plimsms_sound_module()
{
    return &Backend;
}
