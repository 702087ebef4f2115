// Start-up observer: starts a program on the X display of $DISPLAY and
// measures, as the X server sees it, how long the program takes from exec to
// the first paint of its window, and how much memory it has used by then.
//
//   startup_first_paint [--settle-ms N] [--timeout-ms N] [--verbose] PROGRAM [ARG...]
//
// How:
//  - Before the program starts, the observer selects SubstructureNotify on
//    the root window, so it hears of every top-level window created or mapped.
//  - The clock starts in the forked child just before execve (CLOCK_MONOTONIC;
//    the child sends the reading up a close-on-exec pipe).
//  - Every new top-level window gets a DAMAGE object (level NonEmpty: one
//    event when something is first drawn into it) as soon as its CreateNotify
//    arrives, so no drawing can slip past before the object exists.
//  - The program's window is the first top-level mapped whose _NET_WM_PID is
//    the child's (or that has no _NET_WM_PID: the display is the observer's
//    own). Its MapNotify time is "map", its first damage after that "paint".
//    Qt creates its windows with background None, so the server draws nothing
//    into them on map: the first damage is the program's own first frame.
//  - After the paint the observer waits --settle-ms (200 by default), reads
//    VmHWM (peak resident set) and VmRSS from /proc/PID/status, kills the
//    program with SIGKILL and reaps it with wait4, whose ru_maxrss is the
//    kernel's own peak at exit, printed as a cross-check.
//
// Output on success, one line on stdout, times in microseconds from exec:
//   map_us=N paint_us=N cpu_us=N hwm_kb=N rss_kb=N maxrss_kb=N
// cpu_us is the CPU time the program (all its threads) had used when its
// first paint arrived: steadier than the wall time, and blind to the time
// the X server spends for the program.
// Exit status: 0 measured; 1 the program ended, failed to start or did not
// paint within --timeout-ms (10000 by default); 2 usage or X server trouble.
// The program's stdout and stderr go to /dev/null unless --verbose, which
// also traces the X events seen on stderr.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using Micros = std::int64_t;

Micros Now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return Micros{ts.tv_sec} * 1'000'000 + ts.tv_nsec / 1000;
}

struct FreeDeleter {
    void operator()(void* p) const noexcept { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

[[noreturn]] void Fail(int status, const char* what)
{
    std::fprintf(stderr, "startup_first_paint: %s\n", what);
    std::exit(status);
}

struct Options {
    int settleMs = 200;
    int timeoutMs = 10000;
    bool verbose = false;
    char** program = nullptr; // argv of the program, null-terminated
};

Options ParseOptions(int argc, char* argv[])
{
    Options o;
    int i = 1;
    auto number = [&](const char* name) {
        if (i + 1 >= argc)
            Fail(2, "an option lacks its value");
        char* end = nullptr;
        const long v = std::strtol(argv[i + 1], &end, 10);
        if (*end != '\0' || v < 0 || v > 3'600'000) {
            std::fprintf(stderr, "startup_first_paint: bad value for %s\n", name);
            std::exit(2);
        }
        ++i;
        return static_cast<int>(v);
    };
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--settle-ms")
            o.settleMs = number("--settle-ms");
        else if (a == "--timeout-ms")
            o.timeoutMs = number("--timeout-ms");
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--") {
            ++i;
            break;
        } else if (a.starts_with("-"))
            Fail(2, "usage: startup_first_paint [--settle-ms N] [--timeout-ms N] [--verbose] PROGRAM [ARG...]");
        else
            break;
    }
    if (i >= argc)
        Fail(2, "no program given");
    o.program = argv + i;
    return o;
}

// Forks and execs the program; returns its pid and the clock reading taken
// in the child just before execve.
std::pair<pid_t, Micros> Start(const Options& o)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        Fail(2, "pipe2 failed");
    const pid_t pid = fork();
    if (pid < 0)
        Fail(2, "fork failed");
    if (pid == 0) {
        close(fds[0]);
        if (!o.verbose) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
                close(null);
            }
        }
        const Micros start = Now();
        if (write(fds[1], &start, sizeof start) != sizeof start)
            _exit(127);
        execvp(o.program[0], o.program);
        const int error = errno;
        [[maybe_unused]] const ssize_t n = write(fds[1], &error, sizeof error);
        _exit(127);
    }
    close(fds[1]);
    Micros start = 0;
    if (read(fds[0], &start, sizeof start) != sizeof start)
        Fail(2, "the child sent no start time");
    int error = 0;
    if (read(fds[0], &error, sizeof error) == sizeof error) {
        std::fprintf(stderr, "startup_first_paint: cannot run %s: %s\n", o.program[0], std::strerror(error));
        waitpid(pid, nullptr, 0);
        std::exit(1);
    }
    close(fds[0]);
    return {pid, start};
}

std::optional<std::uint32_t> WindowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmPid)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return pid;
}

struct Memory {
    long hwmKb = -1;
    long rssKb = -1;
};

Memory ReadMemory(pid_t pid)
{
    Memory m;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:")
            status >> m.hwmKb;
        else if (key == "VmRSS:")
            status >> m.rssKb;
        status.ignore(1 << 16, '\n');
    }
    return m;
}

// CPU time the program has used so far, all its threads together (also
// those already ended), in microseconds; -1 when it cannot be read.
Micros CpuTime(pid_t pid)
{
    clockid_t clock{};
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return -1;
    return Micros{ts.tv_sec} * 1'000'000 + ts.tv_nsec / 1000;
}

// Kills and reaps the program; its peak resident set in KiB as the kernel
// counted it.
long KillAndReap(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    return usage.ru_maxrss;
}

bool Exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

} // namespace

int main(int argc, char* argv[])
{
    const Options o = ParseOptions(argc, argv);

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        Fail(2, "cannot open the display");
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (damage == nullptr || !damage->present)
        Fail(2, "the X server has no DAMAGE extension");
    // The extension must be told the version before any other request.
    std::free(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const std::uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int s = 0; s < screenNumber && screens.rem > 0; ++s)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr));
    const xcb_atom_t netWmPid = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};

    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before the program starts.
    const Reply<xcb_generic_error_t> selectError(
        xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &rootMask)));
    if (selectError)
        Fail(2, "cannot watch the root window");

    const auto [pid, start] = Start(o);
    const Micros deadline = start + Micros{o.timeoutMs} * 1000;
    if (o.verbose)
        std::fprintf(stderr, "exec at %" PRId64 " us on CLOCK_MONOTONIC, pid %d\n", start, static_cast<int>(pid));

    std::set<xcb_window_t> tracked; // top-levels with a DAMAGE object
    xcb_window_t window = XCB_WINDOW_NONE;
    Micros mapped = -1;
    Micros painted = -1;
    Micros cpu = -1; // the program's CPU time at its first paint
    auto trace = [&](const char* what, xcb_window_t w) {
        if (o.verbose)
            std::fprintf(stderr, "%10.3f ms  %s 0x%08x\n", static_cast<double>(Now() - start) / 1000.0, what, w);
    };
    auto track = [&](xcb_window_t w) {
        if (tracked.insert(w).second)
            xcb_damage_create(c, xcb_generate_id(c), w, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    };

    const int fd = xcb_get_file_descriptor(c);
    while (painted < 0) {
        xcb_flush(c);
        const Micros left = deadline - Now();
        if (left <= 0 || Exited(pid)) {
            std::fprintf(stderr, "startup_first_paint: %s\n",
                         left <= 0 ? "no paint before the time-out" : "the program ended before its first paint");
            KillAndReap(pid);
            return 1;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::min<Micros>(left / 1000 + 1, 50)));
        while (painted < 0) {
            const Reply<xcb_generic_event_t> event(xcb_poll_for_event(c));
            if (!event)
                break;
            const Micros at = Now();
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == 0) {
                continue; // BadWindow and the like, from windows already gone
            } else if (type == XCB_CREATE_NOTIFY) {
                const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                if (e->parent == root) {
                    trace("create", e->window);
                    track(e->window);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                trace(e->override_redirect ? "map (override-redirect)" : "map", e->window);
                if (window != XCB_WINDOW_NONE || e->override_redirect)
                    continue;
                const auto owner = WindowPid(c, e->window, netWmPid);
                if (owner && *owner != static_cast<std::uint32_t>(pid))
                    continue;
                window = e->window;
                mapped = at;
                track(window);
            } else if (type == damageNotify) {
                const auto* e = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
                trace("damage", e->drawable);
                if (e->drawable == window && mapped >= 0) {
                    painted = at;
                    cpu = CpuTime(pid);
                }
            }
        }
        if (xcb_connection_has_error(c)) {
            KillAndReap(pid);
            Fail(2, "lost the display");
        }
    }

    // Let the program finish what it does right after its first frame.
    const Micros settleEnd = Now() + Micros{o.settleMs} * 1000;
    for (Micros left = settleEnd - Now(); left > 0; left = settleEnd - Now()) {
        xcb_flush(c);
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(left / 1000 + 1));
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
        }
    }
    if (Exited(pid)) {
        std::fprintf(stderr, "startup_first_paint: the program ended right after its first paint\n");
        return 1;
    }
    const Memory memory = ReadMemory(pid);
    const long maxRss = KillAndReap(pid);
    xcb_disconnect(c);

    std::printf("map_us=%" PRId64 " paint_us=%" PRId64 " cpu_us=%" PRId64 " hwm_kb=%ld rss_kb=%ld maxrss_kb=%ld\n",
                mapped - start, painted - start, cpu, memory.hwmKb, memory.rssKb, maxRss);
    return 0;
}
