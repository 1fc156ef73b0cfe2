// SPDX-License-Identifier: GPL-2.0-or-later
// Starts a program and watches its first window appear and get painted, for the
// whole-process figures: the same watcher serves the panel and the minimal
// windows alike.
//
//   tarvendoquil_window_watch [--settle MS] [--idle S] CAPTION PROGRAM [ARGUMENT...]
//
// Prints one line of key=value pairs:
//   mapped_us   from just before exec to the first poll that finds a viewable
//               top-level window of the program's pid named CAPTION
//   painted_us  from just before exec to the moment the X server has received
//               images of every pixel of that window from the program: its first
//               frame, painted and flushed (seen through the RECORD extension,
//               whose reports the server sends on at the next poll)
//   poll_us     the mean time between two polls for the window, the resolution
//               of both
//   threads     the program's threads after the settle time, at rest
//   idle_ticks  with --idle: utime+stime in clock ticks spent during S seconds
//   idle_switches  with --idle: context switches of all its threads meanwhile
//   vmhwm_kb    peak resident size, read after the settle (and idle) time,
//               just before the program is told to end
// Exit status 0 when the window was found and painted, 1 otherwise.

#include "bench/ImagePutWatch.h"
#include "bench/ProcessStatus.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Clock = ImagePutWatch::Clock;
using namespace std::chrono_literals;

constexpr auto PollPause = 200us;
constexpr auto GiveUpAfter = 30s;

template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template<typename T>
Reply<T> reply(T *raw)
{
    return Reply<T>(raw, &std::free);
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto answer = reply(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return answer ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Atoms {
    xcb_atom_t clientList;
    xcb_atom_t wmName;
    xcb_atom_t wmPid;
    xcb_atom_t utf8;
};

xcb_get_property_cookie_t askProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    return xcb_get_property(connection, 0, window, property, type, 0, 1024);
}

// The window manager's list of the windows it manages.
std::vector<xcb_window_t> managedWindows(xcb_connection_t *connection, xcb_window_t root, const Atoms &atoms)
{
    const auto list = reply(xcb_get_property_reply(connection, askProperty(connection, root, atoms.clientList, XCB_ATOM_WINDOW), nullptr));
    if (!list || list->format != 32)
        return {};
    std::vector<xcb_window_t> windows(std::size_t(xcb_get_property_value_length(list.get())) / sizeof(xcb_window_t));
    std::memcpy(windows.data(), xcb_get_property_value(list.get()), windows.size() * sizeof(xcb_window_t));
    return windows;
}

// One poll: the viewable window of pid named caption, if there is one now. The
// questions for all managed windows go out at once, so a poll costs two round trips.
std::optional<xcb_window_t> viewableWindow(xcb_connection_t *connection, xcb_window_t root, const Atoms &atoms, pid_t pid,
                                           const std::string &caption)
{
    struct Questions {
        xcb_window_t window;
        xcb_get_property_cookie_t name;
        xcb_get_property_cookie_t pid;
        xcb_get_window_attributes_cookie_t attributes;
    };
    std::vector<Questions> asked;
    for (const xcb_window_t window : managedWindows(connection, root, atoms))
        asked.push_back({window, askProperty(connection, window, atoms.wmName, atoms.utf8),
                         askProperty(connection, window, atoms.wmPid, XCB_ATOM_CARDINAL), xcb_get_window_attributes(connection, window)});
    std::optional<xcb_window_t> found;
    for (const Questions &questions : asked) {
        const auto name = reply(xcb_get_property_reply(connection, questions.name, nullptr));
        const auto owner = reply(xcb_get_property_reply(connection, questions.pid, nullptr));
        const auto attributes = reply(xcb_get_window_attributes_reply(connection, questions.attributes, nullptr));
        if (!name || !owner || !attributes || owner->format != 32 || xcb_get_property_value_length(owner.get()) != 4)
            continue;
        const std::string text(static_cast<const char *>(xcb_get_property_value(name.get())), xcb_get_property_value_length(name.get()));
        const auto ownerPid = *static_cast<const std::uint32_t *>(xcb_get_property_value(owner.get()));
        if (text == caption && ownerPid == std::uint32_t(pid) && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            found = questions.window;
    }
    return found;
}

void roundTrip(xcb_connection_t *connection)
{
    reply(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

struct Size {
    int width;
    int height;
};

Size windowSize(xcb_connection_t *connection, xcb_window_t window)
{
    const auto geometry = reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return geometry ? Size{geometry->width, geometry->height} : Size{0, 0};
}

void finish(pid_t pid)
{
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

int usage()
{
    std::fprintf(stderr, "usage: tarvendoquil_window_watch [--settle MS] [--idle S] CAPTION PROGRAM [ARGUMENT...]\n");
    return 2;
}
}

int main(int argc, char **argv)
{
    auto settle = 500ms;
    std::optional<std::chrono::seconds> idle;
    int next = 1;
    for (; next + 1 < argc && argv[next][0] == '-'; next += 2) {
        if (std::strcmp(argv[next], "--settle") == 0)
            settle = std::chrono::milliseconds(std::atol(argv[next + 1]));
        else if (std::strcmp(argv[next], "--idle") == 0)
            idle = std::chrono::seconds(std::atol(argv[next + 1]));
        else
            return usage();
    }
    if (argc - next < 2)
        return usage();
    const std::string caption = argv[next];
    char **const command = argv + next + 1;

    int screenNumber = 0;
    xcb_connection_t *const connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "tarvendoquil_window_watch: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skip = 0; skip < screenNumber; ++skip)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const Atoms atoms{atom(connection, "_NET_CLIENT_LIST"), atom(connection, "_NET_WM_NAME"), atom(connection, "_NET_WM_PID"),
                      atom(connection, "UTF8_STRING")};
    const ImagePutWatch images;
    if (!images.available()) {
        std::fprintf(stderr, "tarvendoquil_window_watch: the X server has no RECORD extension\n");
        xcb_disconnect(connection);
        return 1;
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(command[0], command);
        std::perror(command[0]);
        std::_Exit(127);
    }

    long polls = 0;
    std::optional<xcb_window_t> window;
    Size size{0, 0};
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> painted;
    while (!painted && Clock::now() - start < GiveUpAfter && ::waitpid(pid, nullptr, WNOHANG) != pid) {
        if (!window) {
            ++polls;
            window = viewableWindow(connection, root, atoms, pid, caption);
            if (window) {
                mapped = Clock::now();
                size = windowSize(connection, *window);
            }
        }
        if (window) {
            // The server passes on what it records when it next sends anything
            // to any client: a question of ours makes it send.
            roundTrip(connection);
            painted = images.wholeWindowPut(*window, size.width, size.height);
        }
        if (!painted)
            std::this_thread::sleep_for(PollPause);
    }
    if (!painted) {
        std::fprintf(stderr, "tarvendoquil_window_watch: no %s \"%s\" from %s\n", mapped ? "painted window" : "window", caption.c_str(), command[0]);
        finish(pid);
        xcb_disconnect(connection);
        return 1;
    }

    const auto micros = [](Clock::duration duration) {
        return long(std::chrono::duration_cast<std::chrono::microseconds>(duration).count());
    };
    std::printf("mapped_us=%ld painted_us=%ld poll_us=%ld", micros(*mapped - start), micros(*painted - start), micros((*mapped - start) / polls));

    std::this_thread::sleep_for(settle);
    std::printf(" threads=%ld", threadCount(pid));
    if (idle) {
        const long ticksBefore = cpuTicks(pid);
        const long switchesBefore = contextSwitches(pid);
        std::this_thread::sleep_for(*idle);
        std::printf(" idle_ticks=%ld idle_switches=%ld", cpuTicks(pid) - ticksBefore, contextSwitches(pid) - switchesBefore);
    }
    std::printf(" vmhwm_kb=%ld\n", statusField(pid, "VmHWM:"));
    std::fflush(stdout);

    finish(pid);
    xcb_disconnect(connection);
    return 0;
}
