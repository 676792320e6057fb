#include "platform/qt/leakcheck.h"

#if defined(__SANITIZE_ADDRESS__)
#define PLIMSMS_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLIMSMS_LEAK_CHECK 1
#endif
#endif
#ifdef PLIMSMS_LEAK_CHECK
#include <chrono>
#include <dirent.h>
#include <fstream>
#include <sanitizer/lsan_interface.h>
#include <string>
#include <thread>
#endif

namespace platform::qt {

#ifdef PLIMSMS_LEAK_CHECK
namespace {

bool ToolkitPoolThreadsLeft()
{
    bool left = false;
    if (DIR *tasks = opendir("/proc/self/task")) {
        while (const dirent *task = readdir(tasks)) {
            std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
            std::string name;
            if (task->d_name[0] != '.' && std::getline(comm, name) && name == "Thread (pooled)")
                left = true;
        }
        closedir(tasks);
    }
    return left;
}

// The toolkit's painting threads are stopped and waited for with the application object, but
// each gives back its last data only as its thread ends, after that wait: the leak check at the
// exit could come first and find that data held by no live thread. So the sanitizer builds
// wait for those threads to be gone.
void WaitForToolkitPoolThreads()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (ToolkitPoolThreadsLeft() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace
#endif

bool LeakCheckBuild()
{
#ifdef PLIMSMS_LEAK_CHECK
    return true;
#else
    return false;
#endif
}

void CheckLeaksNow()
{
#ifdef PLIMSMS_LEAK_CHECK
    __lsan_do_leak_check();
#endif
}

void WaitForToolkitThreads()
{
#ifdef PLIMSMS_LEAK_CHECK
    WaitForToolkitPoolThreads();
#endif
}

} // namespace platform::qt
