// Measures a window program from outside, on the X server it draws to: starts the program and
// prints "<microseconds from its start to the first drawing in one of its windows> <its peak
// resident KiB once the window has been idle for half a second> <microseconds of CPU its
// threads had used by the first drawing>", then ends it. The CPU time is the steadier figure on
// a busy machine, where waiting for a processor stretches the first.
//   first_paint PROGRAM [ARGUMENT...]
// Only drawing in the program's own top-level windows counts (by the process the toolkit names
// in _NET_WM_PID), so that a client of someone else's on the same server cannot pass for it. A
// drawing is reported by the server's damage extension: nothing inside the program is changed
// or linked.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// CPU time used so far by all of the process's threads, from the scheduler's own account.
long long CpuMicroseconds(pid_t pid)
{
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *dir = opendir(tasks.c_str())) {
        while (const dirent *task = readdir(dir)) {
            std::ifstream stat(tasks + "/" + task->d_name + "/schedstat");
            long long ns = 0;
            if (task->d_name[0] != '.' && stat >> ns)
                total += ns;
        }
        closedir(dir);
    }
    return total / 1000;
}

xcb_atom_t Atom(xcb_connection_t *x, const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The process a window says it belongs to, 0 when it does not say.
pid_t WindowPid(xcb_connection_t *x, xcb_window_t window, xcb_atom_t pidAtom)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return static_cast<pid_t>(*static_cast<uint32_t *>(xcb_get_property_value(reply.get())));
}

[[noreturn]] void Fail(const char *message, pid_t child = 0)
{
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::fprintf(stderr, "first_paint: %s\n", message);
    std::exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        Fail("cannot reach the display");
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present)
        Fail("the display has no damage extension");
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t pidAtom = Atom(x, "_NET_WM_PID");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the watch stands before the program starts.
    if (xcb_generic_error_t *error = xcb_request_check(
            x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
        free(error);
        Fail("cannot watch the display's windows");
    }

    const long long start = Now();
    const pid_t child = fork();
    if (child < 0)
        Fail("cannot start the program");
    if (child == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    // A window is watched from its creation on: it cannot draw before it is mapped, which comes
    // well after.
    long long painted = 0;
    long long cpu = 0;
    const long long deadline = start + 30'000'000'000LL;
    pollfd server{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!painted) {
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(x), &free);
        if (!event) {
            if (xcb_connection_has_error(x))
                Fail("lost the display", child);
            if (waitpid(child, nullptr, WNOHANG) == child)
                Fail("the program ended before it drew a window");
            const long long left = (deadline - Now()) / 1'000'000;
            if (left <= 0)
                Fail("the program drew no window in 30 s", child);
            poll(&server, 1, static_cast<int>(std::min(left, 100LL)));
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            if (created->parent == root)
                xcb_damage_create(x, xcb_generate_id(x), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const long long now = Now();
            const long long used = CpuMicroseconds(child);
            const auto *drawn = reinterpret_cast<xcb_damage_notify_event_t *>(event.get());
            if (WindowPid(x, drawn->drawable, pidAtom) == child) {
                painted = now;
                cpu = used;
            }
        }
        // Errors for windows that were gone before they could be watched do not matter.
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long peak = PeakResidentKiB(child);
    kill(child, SIGTERM);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    xcb_disconnect(x);
    std::printf("%lld %ld %lld\n", (painted - start) / 1000, peak, cpu);
    return 0;
}
