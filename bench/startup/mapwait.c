/* Starts a program and prints the milliseconds from its exec until a top-level window whose
 * name contains a given text is mapped on the X display. Run under a bare X server (no window
 * manager), where top-level windows are the root's children.
 * Usage: mapwait NAME-PART COMMAND [ARGS...]   (exit 2 when nothing matching maps in 20 s) */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int NameMatches(Display* d, Window w, const char* part) {
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = NULL;
    int found = 0;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after,
                           &data) == Success && data) {
        found = strstr((char*)data, part) != NULL;
        XFree(data);
    }
    char* name = NULL;
    if (!found && XFetchName(d, w, &name) && name) {
        found = strstr(name, part) != NULL;
        XFree(name);
    }
    return found;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: mapwait NAME-PART COMMAND [ARGS...]\n");
        return 1;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "mapwait: no display\n");
        return 1;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const double start = Now();
    pid_t child = fork();
    if (child == 0) {
        /* The program must not hold our standard output open once we have answered. */
        freopen("/dev/null", "w", stdout);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const int fd = ConnectionNumber(d);
    while (Now() - start < 20000) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && NameMatches(d, e.xmap.window, argv[1])) {
                printf("%.1f %d\n", Now() - start, (int)child);
                fflush(stdout);
                return 0;
            }
            /* A window may get its name only after it was mapped. */
            if (e.type == MapNotify) XSelectInput(d, e.xmap.window, PropertyChangeMask);
            if (e.type == PropertyNotify && NameMatches(d, e.xproperty.window, argv[1])) {
                XWindowAttributes a;
                if (XGetWindowAttributes(d, e.xproperty.window, &a) &&
                    a.map_state == IsViewable) {
                    printf("%.1f %d\n", Now() - start, (int)child);
                    fflush(stdout);
                    return 0;
                }
            }
        }
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        struct timeval tv = {0, 1000};
        select(fd + 1, &set, NULL, NULL, &tv);
    }
    kill(child, SIGTERM);
    return 2;
}
