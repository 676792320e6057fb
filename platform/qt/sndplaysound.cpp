#include "platform/qt/helpers.h"
#include "platform/qt/sound/module.h"
#include "platform/sound.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The device is given back this long after the last sound ended, so that an idle window costs
// the sound system nothing, while a quick second play does not wait for the device to reopen.
constexpr auto KeepDevice = std::chrono::seconds(3);
// How long "no device" stands before the sound system is asked again.
constexpr auto RetryAfter = std::chrono::seconds(1);

const PlimsmsSoundModule *LoadModule()
{
    using Entry = const PlimsmsSoundModule *(*)();
    const auto entry =
        reinterpret_cast<Entry>(qt::HelperModuleEntry("plimsms-sound.so", PlimsmsSoundModuleEntry));
    const PlimsmsSoundModule *backend = entry ? entry() : nullptr;
    if (!backend || backend->version != PlimsmsSoundModuleVersion)
        return nullptr;
    return backend; // stays loaded for the life of the process
}

// The player's thread owns the sound system. Requests replace each other: only the newest
// matters, since a new sound cuts off the one before.
class Player {
public:
    // Never destroyed: at the end of the process its thread may be waiting on the sound system,
    // and the sound ends with the process anyway.
    static Player &Instance()
    {
        static Player &player = *new Player;
        return player;
    }

    void Request(TBytes sound, bool wait)
    {
        std::unique_lock lock(mutex);
        pending = sound;
        ++requested;
        const unsigned long long mine = requested;
        if (!worker.joinable())
            worker = std::thread([this] { Run(); });
        wake.notify_one();
        if (!wait)
            return;
        done.wait(lock, [&] { return finished >= mine; });
        if (const auto until = playingUntil) {
            lock.unlock();
            std::this_thread::sleep_until(*until);
        }
    }

    int Devices()
    {
        std::lock_guard lock(mutex);
        // A sound system that was not there a while ago may be now: count it as a device once
        // more, and the next sound tries it.
        if (devices == 0 && Clock::now() - probed > RetryAfter)
            return 1;
        return devices.value_or(1);
    }

private:
    void Run()
    {
        const PlimsmsSoundModule *backend = LoadModule();
        int found = backend ? backend->Start() : 0;
        std::unique_lock lock(mutex);
        devices = found;
        probed = Clock::now();
        while (true) {
            const auto asked = [&] { return requested > finished; };
            if (playingUntil)
                wake.wait_until(lock, *playingUntil + KeepDevice, asked);
            else
                wake.wait(lock, asked);
            if (requested == finished) { // idle long enough
                playingUntil.reset();
                lock.unlock();
                if (backend)
                    backend->Release();
                lock.lock();
                continue;
            }
            const TBytes sound = pending;
            const unsigned long long serving = requested;
            lock.unlock();
            long length = -1;
            if (backend && found == 0 && !sound.empty()) {
                // No sound system at the last try: the person may have started one since.
                found = backend->Start();
                std::lock_guard update(mutex);
                devices = found;
                probed = Clock::now();
            }
            if (backend && found > 0) {
                if (sound.empty())
                    backend->Stop();
                else
                    length = backend->Play(sound.data(), sound.size());
            }
            lock.lock();
            finished = serving;
            if (length >= 0)
                playingUntil = Clock::now() + std::chrono::milliseconds(length);
            else if (playingUntil)
                playingUntil = Clock::now();
            done.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake; // a request
    std::condition_variable done; // a request served
    std::thread worker;
    TBytes pending;
    unsigned long long requested = 0, finished = 0;
    std::optional<int> devices;                    // unknown until the backend started
    Clock::time_point probed;                      // when the backend last looked for devices
    std::optional<Clock::time_point> playingUntil; // the device is open
};

} // namespace

bool sndPlaySound(TBytes sound, unsigned flags)
{
    if (!(flags & SND_MEMORY))
        return false; // sounds are never named by file or alias
    Player::Instance().Request(sound, !(flags & SND_ASYNC) && !sound.empty());
    return true;
}

unsigned waveOutGetNumDevs()
{
    return static_cast<unsigned>(Player::Instance().Devices());
}

} // namespace platform
