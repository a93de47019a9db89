/* Starts a program and reports when its windows are mapped on the X server.
 *
 *   launch TIMEOUT_MS TITLE... -- PROGRAM [ARGS...]
 *
 * Connects to $DISPLAY and listens for MapNotify on the root window before
 * starting anything, reads CLOCK_MONOTONIC, then forks and execs PROGRAM.
 * Prints "pid N" at once, then for each TITLE (an exact window name) a line
 * "map MS TITLE" with the milliseconds from just before the fork to the
 * moment the server reported that window mapped, in the order they appear.
 * A title not seen within TIMEOUT_MS gives "timeout TITLE". It then stays
 * until PROGRAM ends and exits with its status, so the caller can stop the
 * program by its pid and wait for this process.
 *
 * Waiting costs nothing: it blocks on the X connection (no polling). */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static int ignore_x_errors(Display* d, XErrorEvent* e)
{
    (void)d;
    (void)e;
    return 0; /* a window may be gone before its name is read */
}

/* The window's name: _NET_WM_NAME (UTF-8) if set, else WM_NAME. */
static int window_name(Display* d, Window w, char* out, size_t size)
{
    static Atom net_wm_name, utf8;
    if (!net_wm_name) {
        net_wm_name = XInternAtom(d, "_NET_WM_NAME", False);
        utf8 = XInternAtom(d, "UTF8_STRING", False);
    }
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = NULL;
    out[0] = '\0';
    if (XGetWindowProperty(d, w, net_wm_name, 0, 1024, False, utf8, &type, &format, &n, &after,
                           &data) == Success && data && n > 0) {
        snprintf(out, size, "%.*s", (int)n, (char*)data);
        XFree(data);
        return 1;
    }
    if (data)
        XFree(data);
    char* name = NULL;
    if (XFetchName(d, w, &name) && name) {
        snprintf(out, size, "%s", name);
        XFree(name);
        return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    int sep = 0;
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--") == 0) {
            sep = i;
            break;
        }
    if (argc < 5 || sep < 3 || sep + 1 >= argc) {
        fprintf(stderr, "usage: %s TIMEOUT_MS TITLE... -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const double timeout_ms = atof(argv[1]);
    char** titles = argv + 2;
    const int ntitles = sep - 2;
    int seen[64] = {0};
    if (ntitles > 64)
        return 2;

    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "launch: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_errors);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    setvbuf(stdout, NULL, _IOLBF, 0);
    const double t0 = now_ms();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        close(ConnectionNumber(d));
        execvp(argv[sep + 1], argv + sep + 1);
        _exit(127);
    }
    printf("pid %d\n", (int)child);

    int left = ntitles;
    const int fd = ConnectionNumber(d);
    while (left > 0) {
        while (left > 0 && XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            if (ev.type != MapNotify)
                continue;
            const double t = now_ms() - t0;
            char name[1024];
            if (!window_name(d, ev.xmap.window, name, sizeof name))
                continue;
            for (int i = 0; i < ntitles; ++i)
                if (!seen[i] && strcmp(name, titles[i]) == 0) {
                    seen[i] = 1;
                    --left;
                    printf("map %.1f %s\n", t, titles[i]);
                    break;
                }
        }
        if (left == 0)
            break;
        const double remaining = timeout_ms - (now_ms() - t0);
        if (remaining <= 0)
            break;
        struct pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, (int)remaining + 1) < 0 && errno != EINTR)
            break;
        if (waitpid(child, NULL, WNOHANG) == child) {
            left = -1; /* ended before showing everything */
            for (int i = 0; i < ntitles; ++i)
                if (!seen[i])
                    printf("timeout %s\n", titles[i]);
            XCloseDisplay(d);
            return 1;
        }
    }
    for (int i = 0; i < ntitles; ++i)
        if (!seen[i])
            printf("timeout %s\n", titles[i]);
    XCloseDisplay(d);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
