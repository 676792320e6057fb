// Times the player from outside through a PulseAudio server: records the monitor of the sink
// named in argv, starts the probe given after it (bench/soundprobe.cpp, natively or under wine)
// and, try by try, tells it to play a clip and to stop it, taking the moments the monitor turns
// loud and silent again. Prints the medians and quartiles of Play->sound and stop->silence.
//   soundmeter SINK TRIES ONSET PROGRAM ARGS...
// ONSET is where the clip itself turns loud, in milliseconds: a sound counts from its first
// sample, not from the end of its fade-in.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int Rate = 44100;
constexpr int ChunkFrames = Rate / 1000; // one millisecond
constexpr int Loud = 100;                // about -50 dBFS

struct Chunk {
    Clock::time_point at; // when it arrived
    bool loud;
};

std::mutex mutex;
std::vector<Chunk> chunks;
std::atomic<bool> recording{true};

void Record(pa_simple *monitor)
{
    std::int16_t samples[ChunkFrames];
    while (recording) {
        int error = 0;
        if (pa_simple_read(monitor, samples, sizeof samples, &error) < 0) {
            std::fprintf(stderr, "soundmeter: %s\n", pa_strerror(error));
            std::exit(1);
        }
        const bool loud = std::any_of(std::begin(samples), std::end(samples),
                                      [](std::int16_t s) { return s > Loud || s < -Loud; });
        std::lock_guard lock(mutex);
        chunks.push_back({Clock::now(), loud});
    }
}

// The first loud chunk after a moment, or the last one, within the given time after it.
std::optional<Clock::time_point> Loudness(Clock::time_point after, bool last,
                                          Clock::duration within = 1s)
{
    std::lock_guard lock(mutex);
    std::optional<Clock::time_point> found;
    for (const Chunk &chunk : chunks)
        if (chunk.at > after && chunk.at < after + within && chunk.loud) {
            found = chunk.at;
            if (!last)
                break;
        }
    return found;
}

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void Summary(const char *what, std::vector<double> figures)
{
    std::sort(figures.begin(), figures.end());
    const std::size_t n = figures.size();
    if (n == 0) {
        std::printf("%-16s no figures\n", what);
        return;
    }
    std::printf("%-16s median %5.1f ms (quartiles %.1f-%.1f, range %.1f-%.1f), %zu tries\n", what,
                figures[n / 2], figures[n / 4], figures[3 * n / 4], figures.front(), figures.back(),
                n);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: soundmeter SINK TRIES ONSET PROGRAM ARGS...\n");
        return 2;
    }
    const std::string source = std::string(argv[1]) + ".monitor";
    const int tries = std::atoi(argv[2]);
    const auto onset = std::chrono::duration<double, std::milli>(std::atof(argv[3]));
    const pa_sample_spec spec{PA_SAMPLE_S16LE, Rate, 1};
    // Small fragments: each millisecond of the monitor is handed over as soon as it is there.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = ChunkFrames * 2;
    int error = 0;
    pa_simple *monitor = pa_simple_new(nullptr, "soundmeter", PA_STREAM_RECORD, source.c_str(),
                                       "monitor", &spec, nullptr, &attr, &error);
    if (!monitor) {
        std::fprintf(stderr, "soundmeter: %s\n", pa_strerror(error));
        return 1;
    }
    std::thread recorder(Record, monitor);

    int commands[2];
    if (pipe(commands) != 0)
        return 1;
    const pid_t probe = fork();
    if (probe == 0) {
        dup2(commands[0], 0);
        close(commands[0]);
        close(commands[1]);
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    close(commands[0]);
    const auto send = [&](char c) {
        const Clock::time_point at = Clock::now();
        if (write(commands[1], &c, 1) != 1)
            std::exit(1);
        return at;
    };

    // A null sink left idle renders in blocks of seconds until a client asks for less, and only
    // notices at the end of the block: the first play would wait for it.
    std::this_thread::sleep_for(2500ms);
    std::mt19937 random(21);
    std::uniform_int_distribution<int> playFor(300, 700);
    std::vector<double> toSound, toSilence;
    std::optional<double> first;
    for (int i = 0; i <= tries; ++i) {
        const auto played = send('p');
        // The first play starts the sound system (and under wine the whole audio stack): it
        // waits longer, and is reported apart.
        std::optional<Clock::time_point> heard;
        const Clock::duration wait = i == 0 ? 20s : 2s;
        while (!(heard = Loudness(played, false, wait)) && Clock::now() < played + wait)
            std::this_thread::sleep_for(1ms);
        if (!heard) {
            std::fprintf(stderr, "soundmeter: try %d was never heard\n", i);
            send('s');
            std::this_thread::sleep_for(500ms);
            continue;
        }
        const double delay = Ms(*heard - played) - onset.count();
        if (i == 0)
            first = delay;
        else
            toSound.push_back(delay);
        std::this_thread::sleep_until(*heard + std::chrono::milliseconds(playFor(random)));
        const auto stopped = send('s');
        std::this_thread::sleep_for(400ms);
        const auto last = Loudness(stopped, true);
        if (i > 0)
            toSilence.push_back(last ? Ms(*last - stopped) : 0.0);
        std::this_thread::sleep_for(100ms);
    }
    send('q');
    close(commands[1]);
    int status = 0;
    waitpid(probe, &status, 0);
    recording = false;
    recorder.join();
    pa_simple_free(monitor);
    if (first)
        std::printf("%-16s %5.1f ms (the first, starting the sound system)\n", "first play",
                    *first);
    Summary("Play->sound", toSound);
    Summary("stop->silence", toSilence);
    return 0;
}
