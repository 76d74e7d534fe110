// Start-up of lirvano against a plain Qt Widgets window (plain_window), watched
// from outside the programs, and the window's resident memory after a run.
//
//   startup [--runs N] [--warmup N] [--wm none|openbox|both] [--settle MS]
//           [--program NAME=PATH]... [--memory ROW]... [--json FILE] [--trace]
//
// The tool starts an X server of its own (Xvfb, 1280×1024, 24 bits) and starts
// the programs in it in turn, N times each (default 30, after 3 starts each
// that are not counted), first without a window manager and then under
// openbox. The first --program is the yardstick; by default plain_window and
// lirvano from the build tree, so `startup` alone compares those two. Each
// round starts every program once, the order turning round by one each time,
// so that a change in the machine's load falls on all of them alike.
//
// One start: the tool reads CLOCK_MONOTONIC just before fork() and follows the
// X server's events. It asks the DAMAGE extension to report every rectangle
// drawn into each new top-level window, before that window is mapped (a start
// where that fails is counted as lost), and adds them up. The first complete
// frame is the moment the rectangles drawn so far cover the whole window:
// everything the user sees of its client area has been drawn once. Two checks
// follow, without holding up the readings: the window is the program's own
// (_NET_WM_PID), and it shows more than one colour (a window manager moving a
// window that is not drawn yet copies the screen under it, and the server
// reports that copy as drawn; the count starts over then). At that moment the
// tool reads
//   - the wall time since fork() (frame ms);
//   - the CPU time of the whole process, all threads, since exec() (CPU ms),
//     through clock_getcpuclockid(), to the nanosecond; /proc/PID/stat's
//     utime + stime (in clock ticks, usually 10 ms) as a check, and its minor
//     page faults (pages mapped in: libraries, fonts, heap);
//   - the CPU time the X server spent since fork() (server ms);
//   - VmRSS from /proc/PID/status.
// It then waits --settle ms (default 500) and reads CPU time and VmRSS again
// (work a program leaves until after its first frame shows there) and counts
// the rectangles drawn after the frame; then it ends the program (SIGTERM).
// Each start is printed, then per program and window manager the medians and
// the ratios to the yardstick's: of the medians, and for CPU also the median
// of the ratios within each round ("paired"). The load average is printed
// before and after. --trace prints what the tool sees of each start.
//
// Memory (--memory ROW, repeatable): in a fresh child per row, built here as
// main.cpp builds the window, VmRSS of the shown, idle window, then after a
// run of 1 ... 25000 in that row with its rows laid out and painted; MB (2^20
// bytes) and the difference. ROW "largest" stands for the row whose 25,000
// words are longest in all. These children run in the same X server, without
// a window manager.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>  // xcb_poll_for_reply

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "language_table.h"
#include "main_window.h"
#include "testing.h"
#include "translations.h"
#include "window_parts.h"

namespace {

double Now(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;  // ms
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 != 0 ? v[m] : (v[m - 1] + v[m]) / 2;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// VmRSS of a process, MB; -1 when it is gone.
double ResidentMb(const std::string& pid) {
    std::istringstream status(ReadFile("/proc/" + pid + "/status"));
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    return -1;
}

struct Stat {
    double cpuMs = -1;        // utime + stime, to whole clock ticks
    double minorFaults = -1;  // pages mapped in without being read from disk
};

Stat ReadStat(pid_t pid) {
    Stat s;
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return s;
    // The command name (field 2) may hold blanks and parentheses: count fields after its last ')'.
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15; ++i) {
        rest >> field;
        if (i == 10) s.minorFaults = std::stod(field);
        if (i >= 14) ticks += std::stod(field);
    }
    s.cpuMs = ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return s;
}

// The CPU time a process (all its threads, live and ended) has used, ms; -1 when it cannot be read.
double ProcessCpuMs(pid_t pid) {
    clockid_t clock;
    if (clock_getcpuclockid(pid, &clock) != 0) return -1;
    timespec t{};
    if (clock_gettime(clock, &t) != 0) return -1;
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<double> LoadAverage() {
    std::istringstream in(ReadFile("/proc/loadavg"));
    std::vector<double> load(3, -1);
    in >> load[0] >> load[1] >> load[2];
    return load;
}

// Starts `argv` with `environment` added to this process's environment (or
// with `unset` removed); stdout and stderr go to /dev/null unless `out` is given.
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment,
            const std::vector<std::string>& unset = {}, int out = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // nothing outlives the tool
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : unset) unsetenv(name.c_str());
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(out >= 0 ? out : null, STDOUT_FILENO);
    if (std::getenv("LIRVANO_STARTUP_VERBOSE") == nullptr) dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// --- The X server and what the tool sees of it --------------------------------

struct XServer {
    pid_t server = 0;
    pid_t windowManager = 0;
    std::string name;  // ":N"
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    std::uint8_t damageEvent = 0;  // the first event code of the DAMAGE extension
    xcb_atom_t pidAtom = 0;        // _NET_WM_PID
    xcb_atom_t wmCheckAtom = 0;    // _NET_SUPPORTING_WM_CHECK
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// A CARDINAL property's first value, or -1.
long CardinalProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1), nullptr);
    long value = -1;
    if (reply != nullptr && xcb_get_property_value_length(reply) >= 4)
        value = static_cast<long>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return value;
}

bool StartServer(XServer& d) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    d.server = fork();
    if (d.server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The display's number and a newline; the pipe stays open until both are
    // read, since a failed write of the newline ends the server.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    d.name = ":" + number;
    int screenNumber = 0;
    d.connection = xcb_connect(d.name.c_str(), &screenNumber);
    if (xcb_connection_has_error(d.connection) != 0) return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d.connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    d.root = screens.data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(d.connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) return false;
    d.damageEvent = damage->first_event;
    std::free(xcb_damage_query_version_reply(d.connection, xcb_damage_query_version(d.connection, 1, 1), nullptr));
    d.pidAtom = Atom(d.connection, "_NET_WM_PID");
    d.wmCheckAtom = Atom(d.connection, "_NET_SUPPORTING_WM_CHECK");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.connection, d.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(d.connection);
    return true;
}

// Drops whatever events are queued.
void Drain(XServer& d) {
    std::free(xcb_get_input_focus_reply(d.connection, xcb_get_input_focus(d.connection), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(d.connection)) std::free(e);
}

bool StartWindowManager(XServer& d) {
    d.windowManager = Spawn({"openbox", "--sm-disable"}, {{"DISPLAY", d.name}});
    // Ready once it has announced itself on the root window.
    for (int i = 0; i < 500; ++i) {
        if (CardinalProperty(d.connection, d.root, d.wmCheckAtom, XCB_ATOM_WINDOW) > 0) {
            usleep(200000);
            Drain(d);
            return true;
        }
        usleep(10000);
    }
    return false;
}

void StopWindowManager(XServer& d) {
    Stop(d.windowManager);
    d.windowManager = 0;
    usleep(100000);
    Drain(d);
}

// --- One start ----------------------------------------------------------------

struct Start {
    bool ok = false;
    bool lost = false;        // a window was mapped before the tool watched it
    double frameMs = -1;      // the window wholly drawn
    double cpuMs = -1;        // the process's CPU time by then
    double statCpuMs = -1;    // the same from /proc/PID/stat, whole ticks
    double minorFaults = -1;  // by then
    double serverMs = -1;     // the X server's CPU time from fork() to the frame
    double rssMb = -1;
    double settledCpuMs = -1;  // after --settle ms more
    double settledRssMb = -1;
    double laterRects = 0;  // rectangles drawn after the frame, during --settle
    int blankCopies = 0;    // whole windows reported drawn in a single colour before the frame
};

// What has been drawn of one watched window.
struct Watched {
    xcb_damage_damage_t damage = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> drawn;  // one byte per pixel
    long drawnCount = 0;
    int rectangles = 0;  // reported so far
};

// A window wholly drawn, with the readings taken then, waiting for the checks:
// is the window the program's, and does it show more than one colour?
struct Candidate {
    xcb_window_t window = 0;
    Start readings;
    int rectangles = 0;  // the window's count then
    xcb_get_property_cookie_t owner{};
    xcb_get_image_cookie_t image{};
};

bool tracing = false;

// With --trace, what the tool sees of each start, in ms since fork().
void Trace(double launch, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Trace(double launch, const char* format, ...) {
    if (!tracing) return;
    std::printf("  %8.2f", Now(CLOCK_MONOTONIC) - launch);
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
}

// Whether an image holds a single colour.
bool OneColour(const xcb_get_image_reply_t* image) {
    const std::uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    const int pixel = image->depth > 16 ? 4 : image->depth > 8 ? 2 : 1;  // bytes per pixel of the usual formats
    const int compared = image->depth == 24 ? 3 : pixel;                 // leaving out the padding byte
    for (int i = pixel; i + pixel <= length; i += pixel)
        if (std::memcmp(data + i, data, static_cast<std::size_t>(compared)) != 0) return false;
    return true;
}

void Cover(Watched& w, const xcb_rectangle_t& area, const xcb_rectangle_t& geometry) {
    if (geometry.width != w.width || geometry.height != w.height) {  // resized: drawing starts over
        w.width = geometry.width;
        w.height = geometry.height;
        w.drawn.assign(static_cast<std::size_t>(w.width) * static_cast<std::size_t>(w.height), 0);
        w.drawnCount = 0;
    }
    const int x0 = std::max(0, int{area.x}), y0 = std::max(0, int{area.y});
    const int x1 = std::min(w.width, area.x + area.width), y1 = std::min(w.height, area.y + area.height);
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = w.drawn.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w.width);
        for (int x = x0; x < x1; ++x) {
            w.drawnCount += row[x] == 0;
            row[x] = 1;
        }
    }
}

Start RunOnce(XServer& d, const std::string& path, int settleMs) {
    Start s;
    Drain(d);
    std::map<xcb_window_t, Watched> watched;
    std::vector<Candidate> candidates;  // in the order they were complete
    std::size_t checked = 0;            // candidates[0, checked) were not the frame
    xcb_window_t frameWindow = 0;
    int frameRectangles = 0;

    const double serverBefore = ProcessCpuMs(d.server);
    const double launch = Now(CLOCK_MONOTONIC);
    const pid_t pid = Spawn({path}, {{"DISPLAY", d.name}}, {"QT_QPA_PLATFORM"});
    const std::string pidText = std::to_string(pid);
    const int fd = xcb_get_file_descriptor(d.connection);
    double settleUntil = -1;
    const double giveUp = launch + 20000;

    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(d.connection)) {
            const std::uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(e);
                Trace(launch, " window 0x%x created, %d×%d%s\n", created->window, created->width, created->height,
                      created->override_redirect != 0 ? ", override-redirect" : "");
                // Top-level windows big enough to be the program's; its helper windows are 1×1.
                if (created->parent == d.root && created->override_redirect == 0 && created->width >= 64 &&
                    created->height >= 64) {
                    Watched& w = watched[created->window];
                    w.damage = xcb_generate_id(d.connection);
                    xcb_damage_create(d.connection, w.damage, created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    // Anything drawn before the damage object existed would be missed: only a
                    // window still unmapped by then is sure to have been watched from the start.
                    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                        d.connection, xcb_get_window_attributes(d.connection, created->window), nullptr);
                    if (attributes != nullptr && attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
                        s.lost = true;
                        Trace(launch, " (0x%x was mapped before it was watched)\n", created->window);
                    }
                    std::free(attributes);
                }
            } else if (type == d.damageEvent + XCB_DAMAGE_NOTIFY) {
                const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(e);
                auto it = watched.find(damage->drawable);
                if (it != watched.end()) {
                    const double now = Now(CLOCK_MONOTONIC);
                    Watched& w = it->second;
                    ++w.rectangles;
                    Cover(w, damage->area, damage->geometry);
                    if (frameWindow == 0 && w.drawnCount == static_cast<long>(w.width) * w.height) {
                        // The readings now; the checks' answers come later, so that waiting
                        // for them delays no reading.
                        Candidate c;
                        c.window = damage->drawable;
                        c.rectangles = w.rectangles;
                        c.readings.frameMs = now - launch;
                        c.readings.cpuMs = ProcessCpuMs(pid);
                        const Stat stat = ReadStat(pid);
                        c.readings.statCpuMs = stat.cpuMs;
                        c.readings.minorFaults = stat.minorFaults;
                        c.readings.serverMs = ProcessCpuMs(d.server) - serverBefore;
                        c.readings.rssMb = ResidentMb(pidText);
                        c.owner = xcb_get_property(d.connection, 0, c.window, d.pidAtom, XCB_ATOM_CARDINAL, 0, 1);
                        c.image = xcb_get_image(d.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, c.window, 0, 0,
                                                static_cast<std::uint16_t>(w.width),
                                                static_cast<std::uint16_t>(w.height), ~0u);
                        xcb_flush(d.connection);
                        candidates.push_back(c);
                        // What follows must cover the window anew to be another candidate.
                        std::fill(w.drawn.begin(), w.drawn.end(), 0);
                        w.drawnCount = 0;
                    }
                    Trace(launch, " drawn into 0x%x: %d,%d %d×%d%s\n", damage->drawable, damage->area.x, damage->area.y,
                          damage->area.width, damage->area.height,
                          w.drawnCount == 0 && frameWindow == 0 ? " (window covered)" : "");
                }
            }
            std::free(e);
        }
        // The checks, in order, as far as their answers have come.
        while (frameWindow == 0 && checked < candidates.size()) {
            Candidate& c = candidates[checked];
            void* owner = nullptr;
            void* image = nullptr;
            xcb_generic_error_t* error = nullptr;
            // Both requests were sent together: the image's answer comes after the owner's.
            if (xcb_poll_for_reply(d.connection, c.image.sequence, &image, &error) == 0) break;
            std::free(error);
            xcb_poll_for_reply(d.connection, c.owner.sequence, &owner, &error);
            std::free(error);
            const auto* property = static_cast<xcb_get_property_reply_t*>(owner);
            const bool own =
                property != nullptr && xcb_get_property_value_length(property) >= 4 &&
                *static_cast<const std::uint32_t*>(xcb_get_property_value(property)) == static_cast<std::uint32_t>(pid);
            // Moving a window the program has not drawn yet (the window manager framing
            // it, the program placing it) copies the screen under it, which the server
            // reports as drawn; nothing a program draws first is a single colour.
            const bool blank = image == nullptr || OneColour(static_cast<xcb_get_image_reply_t*>(image));
            std::free(owner);
            std::free(image);
            Trace(launch, " 0x%x covered at %.2f ms: %s\n", c.window, c.readings.frameMs,
                  !own    ? "not the program's window"
                  : blank ? "a single colour, not drawn by the program"
                          : "the frame");
            ++checked;
            if (own && blank) ++s.blankCopies;
            if (own && !blank) {
                frameWindow = c.window;
                frameRectangles = c.rectangles;
                const int blankCopies = s.blankCopies;
                s = c.readings;
                s.blankCopies = blankCopies;
                settleUntil = launch + s.frameMs + settleMs;
            }
        }
        const double now = Now(CLOCK_MONOTONIC);
        if (settleUntil > 0 && now >= settleUntil) {
            s.settledCpuMs = ProcessCpuMs(pid);
            s.settledRssMb = ResidentMb(pidText);
            s.laterRects = watched[frameWindow].rectangles - frameRectangles;
            s.ok = !s.lost;
            break;
        }
        if (now >= giveUp || xcb_connection_has_error(d.connection) != 0) break;
        pollfd p{fd, POLLIN, 0};
        const double until = settleUntil > 0 ? settleUntil : giveUp;
        poll(&p, 1, std::max(1, static_cast<int>(until - now)));
    }
    Stop(pid);
    // Let the server and the window manager finish with the program's windows.
    usleep(100000);
    // Answers to checks never made are dropped with the events.
    for (std::size_t i = checked; i < candidates.size(); ++i) {
        xcb_discard_reply(d.connection, candidates[i].owner.sequence);
        xcb_discard_reply(d.connection, candidates[i].image.sequence);
    }
    return s;
}

// --- The measured comparison ------------------------------------------------------

struct Program {
    std::string name;
    std::string path;
};

// One program's starts under one window manager, by round.
struct Series {
    std::vector<Start> starts;

    std::vector<double> Values(double Start::*field) const {
        std::vector<double> v;
        for (const Start& s : starts)
            if (s.ok) v.push_back(s.*field);
        return v;
    }
    double Median(double Start::*field) const { return ::Median(Values(field)); }
    int Count(bool Start::*flag) const {
        return static_cast<int>(
            std::count_if(starts.begin(), starts.end(), [flag](const Start& s) { return s.*flag; }));
    }
    int Failed() const {
        return static_cast<int>(
            std::count_if(starts.begin(), starts.end(), [](const Start& s) { return !s.ok && !s.lost; }));
    }
    // The median of this program's value over the yardstick's in the same round.
    double PairedRatio(const Series& anchor, double Start::*field) const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < starts.size() && i < anchor.starts.size(); ++i)
            if (starts[i].ok && anchor.starts[i].ok) ratios.push_back(starts[i].*field / anchor.starts[i].*field);
        return ::Median(ratios);
    }
};

std::string JsonList(const std::vector<double>& v) {
    std::ostringstream out;
    out << "[";
    for (std::size_t i = 0; i < v.size(); ++i) out << (i > 0 ? ", " : "") << v[i];
    out << "]";
    return out.str();
}

// Interleaved starts of every program under one window manager (or none);
// returns the mode's JSON object.
std::string Compare(XServer& d, const std::vector<Program>& programs, const char* wm, int runs, int warmup,
                    int settleMs) {
    const std::vector<double> loadBefore = LoadAverage();
    std::printf(
        "\n== window manager: %s; %d starts each (after %d not counted), interleaved; load average %.2f %.2f "
        "%.2f\n",
        wm, runs, warmup, loadBefore[0], loadBefore[1], loadBefore[2]);
    std::vector<Series> series(programs.size());
    for (int round = -warmup; round < runs; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(round + warmup)) % programs.size();
            if (tracing) std::printf("%s:\n", programs[i].name.c_str());
            const Start s = RunOnce(d, programs[i].path, settleMs);
            if (round < 0) continue;
            series[i].starts.push_back(s);
            std::printf(
                "%-14s %2d %s frame %7.2f ms  CPU %7.2f ms (stat %4.0f)  faults %6.0f  server %6.2f ms  "
                "RSS %6.2f MB  settled: CPU %7.2f ms, RSS %6.2f MB, %.0f later rectangles\n",
                programs[i].name.c_str(), round + 1, s.ok ? "  " : (s.lost ? "LOST" : "FAIL"), s.frameMs, s.cpuMs,
                s.statCpuMs, s.minorFaults, s.serverMs, s.rssMb, s.settledCpuMs, s.settledRssMb, s.laterRects);
            std::fflush(stdout);
        }
    }
    const std::vector<double> loadAfter = LoadAverage();
    std::printf("-- window manager: %s; medians; load average after %.2f %.2f %.2f\n", wm, loadAfter[0], loadAfter[1],
                loadAfter[2]);
    std::printf("%-14s %8s %8s %7s %8s %7s %9s %9s %6s %7s %7s %7s\n", "program", "frame ms", "CPU ms", "faults",
                "server", "RSS MB", "set. CPU", "set. RSS", "× fr.", "× CPU", "paired", "× RSS");
    const Series& anchor = series[0];
    std::ostringstream json;
    json << "{\"wm\": \"" << wm << "\", \"runs\": " << runs << ", \"warmup\": " << warmup
         << ", \"settle_ms\": " << settleMs << ", \"load_avg_before\": " << JsonList(loadBefore)
         << ", \"load_avg_after\": " << JsonList(loadAfter) << ", \"programs\": [";
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const Series& s = series[i];
        const int lost = s.Count(&Start::lost), failed = s.Failed();
        std::string notes;
        if (lost + failed > 0) notes = " (" + std::to_string(lost) + " lost, " + std::to_string(failed) + " failed)";
        const double frame = s.Median(&Start::frameMs), cpu = s.Median(&Start::cpuMs), rss = s.Median(&Start::rssMb);
        const double frameRatio = frame / anchor.Median(&Start::frameMs);
        const double cpuRatio = cpu / anchor.Median(&Start::cpuMs), rssRatio = rss / anchor.Median(&Start::rssMb);
        const double pairedCpu = s.PairedRatio(anchor, &Start::cpuMs);
        std::printf("%-14s %8.2f %8.2f %7.0f %8.2f %7.2f %9.2f %9.2f %6.3f %7.3f %7.3f %7.3f%s\n",
                    programs[i].name.c_str(), frame, cpu, s.Median(&Start::minorFaults), s.Median(&Start::serverMs),
                    rss, s.Median(&Start::settledCpuMs), s.Median(&Start::settledRssMb), frameRatio, cpuRatio,
                    pairedCpu, rssRatio, notes.c_str());
        int blankCopies = 0;
        for (const Start& start : s.starts) blankCopies += start.blankCopies;
        json << (i > 0 ? ", " : "") << "{\"name\": \"" << programs[i].name << "\", \"lost\": " << lost
             << ", \"failed\": " << failed << ", \"blank_copies\": " << blankCopies << ", \"frame_ms\": " << frame
             << ", \"cpu_ms\": " << cpu << ", \"stat_cpu_ms\": " << s.Median(&Start::statCpuMs)
             << ", \"minor_faults\": " << s.Median(&Start::minorFaults)
             << ", \"server_cpu_ms\": " << s.Median(&Start::serverMs) << ", \"rss_mb\": " << rss
             << ", \"settled_cpu_ms\": " << s.Median(&Start::settledCpuMs)
             << ", \"settled_rss_mb\": " << s.Median(&Start::settledRssMb)
             << ", \"later_rects\": " << s.Median(&Start::laterRects) << ", \"frame_ratio\": " << frameRatio
             << ", \"cpu_ratio\": " << cpuRatio << ", \"cpu_ratio_paired\": " << pairedCpu
             << ", \"rss_ratio\": " << rssRatio << ", \"frame_each_ms\": " << JsonList(s.Values(&Start::frameMs))
             << ", \"cpu_each_ms\": " << JsonList(s.Values(&Start::cpuMs))
             << ", \"rss_each_mb\": " << JsonList(s.Values(&Start::rssMb)) << "}";
    }
    json << "]}";
    std::fflush(stdout);
    return json.str();
}

// --- Memory after a run, in a child that builds the window as main.cpp does ------

// Settles the event queue: lays out and paints whatever is due.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::sendPostedEvents();
    }
}

std::size_t LargestRow() {
    std::size_t best = 0, bestLength = 0;
    std::u16string words;
    for (std::size_t row = 0; row < lirvano::detail::LanguageTable.size(); ++row) {
        std::size_t length = 0;
        for (std::int32_t n = 1; n <= 25000; ++n) {
            words = lirvano::detail::storedWords(row, n);
            length += words.size();
        }
        if (length > bestLength) {
            best = row;
            bestLength = length;
        }
    }
    return best;
}

class FirstPaint : public QObject {
public:
    FirstPaint(lirvano::MainWindow& form, int row) : form_(form), row_(row) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint has been handled and flushed.
            QTimer::singleShot(0, this, [this] { Memory(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Memory() {
        Settle();
        const double idle = ResidentMb("self");
        parts(form_).languageChooser->setCurrentRow(row_);
        parts(form_).fromEdit->setText(QStringLiteral("1"));
        parts(form_).toEdit->setText(QStringLiteral("25000"));
        form_.showNumbers();
        Settle();
        form_.repaint();
        const double after = ResidentMb("self");
        std::printf("row=%d idle_mb=%.2f after_mb=%.2f difference_mb=%.2f rows=%d\n", row_, idle, after, after - idle,
                    parts(form_).run->rows());
        std::fflush(stdout);
        QApplication::quit();
    }

    lirvano::MainWindow& form_;
    int row_;
    bool seen_ = false;
};

int MemoryChild(int argc, char** argv, int row) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lirvano"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lirvano"));
    lirvano::installTranslations(application);
    lirvano::MainWindow window;
    FirstPaint watcher(window, row);
    window.installEventFilter(&watcher);
    window.showCentred();
    return application.exec();
}

double Field(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + "=");
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + name.size() + 1);
}

std::string MemoryRun(XServer& d, int row) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    const pid_t pid = Spawn({"/proc/self/exe", "--memory-child", std::to_string(row)}, {{"DISPLAY", d.name}},
                            {"QT_QPA_PLATFORM"}, out[1]);
    close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

std::string Directory(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--memory-child") == 0) return MemoryChild(argc, argv, std::atoi(argv[2]));

    int runs = 30, warmup = 3, settleMs = 500;
    std::string wm = "both";
    std::vector<Program> programs;
    std::vector<std::string> memoryRows;
    const char* jsonPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--runs" && more) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--warmup" && more) {
            warmup = std::max(0, std::atoi(argv[++i]));
        } else if (a == "--settle" && more) {
            settleMs = std::max(0, std::atoi(argv[++i]));
        } else if (a == "--wm" && more) {
            wm = argv[++i];
        } else if (a == "--program" && more) {
            const std::string nameAndPath = argv[++i];
            const std::size_t eq = nameAndPath.find('=');
            if (eq == std::string::npos) {
                std::fprintf(stderr, "--program NAME=PATH\n");
                return 2;
            }
            programs.push_back({nameAndPath.substr(0, eq), nameAndPath.substr(eq + 1)});
        } else if (a == "--memory" && more) {
            memoryRows.emplace_back(argv[++i]);
        } else if (a == "--trace") {
            tracing = true;
        } else if (a == "--json" && more) {
            jsonPath = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: startup [--runs N] [--warmup N] [--wm none|openbox|both] [--settle MS]\n"
                         "               [--program NAME=PATH]... [--memory ROW|largest]... [--json FILE] [--trace]\n");
            return 2;
        }
    }
    if (wm != "none" && wm != "openbox" && wm != "both") {
        std::fprintf(stderr, "--wm none, openbox or both\n");
        return 2;
    }
    if (programs.empty()) {
        char self[4096] = {};
        const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
        const std::string here = length > 0 ? Directory(std::string(self, static_cast<std::size_t>(length))) : ".";
        programs = {{"plain_window", here + "/plain_window"}, {"lirvano", here + "/../lirvano"}};
    }
    for (const Program& p : programs) {
        if (access(p.path.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "cannot run %s (%s)\n", p.path.c_str(), p.name.c_str());
            return 1;
        }
    }

    XServer d;
    if (!StartServer(d)) {
        std::fprintf(stderr, "could not start Xvfb with the DAMAGE extension\n");
        Stop(d.server);
        return 1;
    }
    std::printf("Xvfb %s, 1280x1024x24; yardstick: %s (%s)\n", d.name.c_str(), programs[0].name.c_str(),
                programs[0].path.c_str());

    std::vector<std::string> modes;
    if (wm == "none" || wm == "both") modes.push_back(Compare(d, programs, "none", runs, warmup, settleMs));
    bool complete = true;
    if (wm == "openbox" || wm == "both") {
        if (StartWindowManager(d)) {
            modes.push_back(Compare(d, programs, "openbox", runs, warmup, settleMs));
        } else {
            std::fprintf(stderr, "openbox did not start (scripts/install-deps installs it): no starts under it\n");
            complete = false;
        }
        StopWindowManager(d);
    }

    std::ostringstream json;
    json << "{\"display\": \"Xvfb 1280x1024x24\", \"modes\": [";
    for (std::size_t i = 0; i < modes.size(); ++i) json << (i > 0 ? ", " : "") << modes[i];
    json << "], \"memory\": [";
    bool first = true;
    for (const std::string& row : memoryRows) {
        const std::size_t index = row == "largest" ? LargestRow() : static_cast<std::size_t>(std::atoi(row.c_str()));
        if (index >= lirvano::detail::LanguageTable.size()) continue;
        const std::string text = MemoryRun(d, static_cast<int>(index));
        const std::size_t line = text.find("row=");
        std::printf("memory (%s, %s): %s", row.c_str(), lirvano::detail::LanguageTable[index].caption,
                    line == std::string::npos ? "no output\n" : text.c_str() + line);
        json << (first ? "" : ", ") << "{\"row\": " << index << ", \"asked\": \"" << row
             << "\", \"idle_mb\": " << Field(text, "idle_mb") << ", \"after_mb\": " << Field(text, "after_mb")
             << ", \"difference_mb\": " << Field(text, "difference_mb") << "}";
        first = false;
    }
    json << "]}\n";
    if (jsonPath != nullptr) std::ofstream(jsonPath) << json.str();

    xcb_disconnect(d.connection);
    Stop(d.server);
    return complete ? 0 : 1;
}
