// What a user sees of a program on a real X server, timed from outside it through the server's own
// events: how long a pointer move with the button held takes to reach the screen, and how long a
// program takes from its start to its first window. The pointer moves through XTest; the screen is
// watched through DAMAGE on the root window, which reports every drawing the server does. Run it
// on an X server without a pointer sprite (Xvfb -nocursor), or the sprite's own drawing counts.
//
//   kv_xlatency find RRGGBB
//       the root-window rectangle of the pixels of exactly that colour: "x y width height"
//   kv_xlatency stroke LABEL X Y W H WX WY WW WH [MOVES] [INTERVAL_MS]
//       presses the left button in the stroke rectangle X Y W H and drags the pointer on a spiral
//       round its middle, about four pixels a move, MOVES moves (400) one every INTERVAL_MS (12),
//       and times each move to the first and to the last damage that touches the watched rectangle
//       WX WY WW WH before the next move; prints medians and 99th percentiles in milliseconds, and
//       the median of the pixels damaged a move
//   kv_xlatency startup LABEL COMMAND [ARGUMENTS...]
//       starts COMMAND and times it to its first top-level window mapped and to the first drawing
//       inside that window, in milliseconds; then ends it
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool touches(const XRectangle& r) const {
        return r.x < x + w && x < r.x + r.width && r.y < y + h && y < r.y + r.height;
    }
};

struct Server {
    Display* display = nullptr;
    Window root = 0;
    int damageEvent = 0;
    Damage damage = 0;

    Server() {
        display = XOpenDisplay(nullptr);
        if (!display) fail("no X display");
        root = DefaultRootWindow(display);
        int testEvent = 0, error = 0, major = 0, minor = 0, opcode = 0;
        if (!XTestQueryExtension(display, &testEvent, &error, &major, &minor)) fail("no XTest on this server");
        if (!XQueryExtension(display, "DAMAGE", &opcode, &damageEvent, &error)) fail("no DAMAGE on this server");
        XDamageQueryVersion(display, &major, &minor);
        damage = XDamageCreate(display, root, XDamageReportRawRectangles);
        XSync(display, False);
    }
    ~Server() {
        XDamageDestroy(display, damage);
        XCloseDisplay(display);
    }

    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "kv_xlatency: %s\n", why);
        std::exit(2);
    }

    // The next event, or false once `deadline` has passed.
    bool nextEvent(XEvent& event, Clock::time_point deadline) {
        if (Clock::now() >= deadline) return false;
        while (!XPending(display)) {
            const double left = millisBetween(Clock::now(), deadline);
            if (left <= 0) return false;
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, std::max(1, static_cast<int>(std::ceil(left))));
        }
        XNextEvent(display, &event);
        return true;
    }

    const XDamageNotifyEvent* asDamage(const XEvent& event) const {
        if (event.type != damageEvent + XDamageNotify) return nullptr;
        return reinterpret_cast<const XDamageNotifyEvent*>(&event);
    }

    void drain() {
        XSync(display, False);
        XEvent event;
        while (XPending(display)) XNextEvent(display, &event);
    }

    void movePointer(int x, int y) {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XFlush(display);
    }
    void button(bool down) {
        XTestFakeButtonEvent(display, 1, down, CurrentTime);
        XFlush(display);
    }
};

double percentile(std::vector<double> values, int percent) {
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

int findColor(const char* hex) {
    const unsigned long wanted = std::strtoul(hex, nullptr, 16);
    Server server;
    XWindowAttributes attributes;
    XGetWindowAttributes(server.display, server.root, &attributes);
    XImage* image = XGetImage(server.display, server.root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) Server::fail("the screen could not be read");
    int left = attributes.width, top = attributes.height, right = -1, bottom = -1;
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            if ((XGetPixel(image, x, y) & 0xffffff) == wanted) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    XDestroyImage(image);
    if (right < 0) return 1;
    std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    return 0;
}

int stroke(char** argv, int argc) {
    const std::string label = argv[0];
    const Rect area{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    const Rect watched{std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])};
    const int moves = argc > 9 ? std::atoi(argv[9]) : 400;
    const double interval = argc > 10 ? std::atof(argv[10]) : 12;
    Server server;
    // A spiral inwards, 12 pixels a turn, so that every move draws on pixels not yet drawn.
    const double cx = area.x + area.w / 2.0, cy = area.y + area.h / 2.0, outer = 0.4 * std::min(area.w, area.h);
    double angle = 0;
    auto next = [&] {
        const double radius = std::max(10.0, outer - 12 * angle / (2 * M_PI));
        angle += 4 / radius;
        return std::pair<int, int>(std::lround(cx + radius * std::cos(angle)), std::lround(cy + radius * std::sin(angle)));
    };

    const auto [x0, y0] = next();
    server.movePointer(x0, y0);
    usleep(200000);
    server.button(true);
    usleep(200000);
    server.drain();

    std::vector<double> first, last, pixels;
    int missed = 0;
    for (int k = 1; k <= moves; ++k) {
        const auto [x, y] = next();
        const auto begin = Clock::now();
        const auto due = begin + std::chrono::microseconds(static_cast<long>(interval * 1000));
        server.movePointer(x, y);
        Clock::time_point firstSeen{}, lastSeen{};
        bool seen = false;
        double damaged = 0;
        XEvent event;
        while (server.nextEvent(event, due)) {
            const XDamageNotifyEvent* damage = server.asDamage(event);
            if (!damage || !watched.touches(damage->area)) continue;
            lastSeen = Clock::now();
            if (!seen) firstSeen = lastSeen, seen = true;
            damaged += double(damage->area.width) * damage->area.height;
        }
        if (!seen) {
            ++missed;
            continue;
        }
        first.push_back(millisBetween(begin, firstSeen));
        last.push_back(millisBetween(begin, lastSeen));
        pixels.push_back(damaged);
    }
    server.button(false);
    server.drain();
    std::printf("%-12s moves %4zu of %d  first damage median %.3f ms p99 %.3f ms  last damage median %.3f ms p99 %.3f ms"
                "  damaged pixels a move, median %.0f\n",
                label.c_str(), first.size(), moves, percentile(first, 50), percentile(first, 99), percentile(last, 50),
                percentile(last, 99), percentile(pixels, 50));
    return missed * 10 > moves ? 1 : 0;
}

int startup(char** argv) {
    const std::string label = argv[0];
    Server server;
    XSelectInput(server.display, server.root, SubstructureNotifyMask);
    server.drain();
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const auto deadline = begin + std::chrono::seconds(20);
    Window shown = 0;
    Rect inside;
    double mapped = NAN, drawn = NAN;
    XEvent event;
    while (std::isnan(drawn) && server.nextEvent(event, deadline)) {
        if (!shown && event.type == MapNotify && !event.xmap.override_redirect) {
            mapped = millisBetween(begin, Clock::now());
            shown = event.xmap.window;
            XWindowAttributes attributes;
            XGetWindowAttributes(server.display, shown, &attributes);
            inside = {attributes.x, attributes.y, attributes.width, attributes.height};
        } else if (const XDamageNotifyEvent* damage = server.asDamage(event); shown && damage && inside.touches(damage->area)) {
            drawn = millisBetween(begin, Clock::now());
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%-12s first window mapped %.1f ms, first drawn in it %.1f ms\n", label.c_str(), mapped, drawn);
    return std::isnan(mapped) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "find" && argc == 3) return findColor(argv[2]);
    if (mode == "stroke" && argc >= 11) return stroke(argv + 2, argc - 2);
    if (mode == "startup" && argc >= 4) return startup(argv + 2);
    std::fprintf(stderr,
                 "usage: kv_xlatency find RRGGBB\n"
                 "       kv_xlatency stroke LABEL X Y W H WX WY WW WH [MOVES] [INTERVAL_MS]\n"
                 "       kv_xlatency startup LABEL COMMAND [ARGUMENTS...]\n");
    return 2;
}
