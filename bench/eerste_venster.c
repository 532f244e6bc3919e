/* Starts a program and prints the milliseconds from the fork to the first
 * window it maps, read from the X server's own MapNotify rather than by
 * polling. Run it on a display without a window manager, so the program's
 * windows are the root's children:
 *   DISPLAY=:77 eerste_venster ./valtekst
 */
#include <xcb/xcb.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nu(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *verbinding = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(verbinding)) {
        fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_t *scherm = xcb_setup_roots_iterator(xcb_get_setup(verbinding)).data;
    const uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(verbinding, scherm->root, XCB_CW_EVENT_MASK, &masker);
    xcb_flush(verbinding);

    const double begin = nu();
    const pid_t kind = fork();
    if (kind == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    xcb_generic_event_t *gebeurtenis;
    int gevonden = 0;
    while (!gevonden && (gebeurtenis = xcb_wait_for_event(verbinding)) != NULL) {
        if ((gebeurtenis->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            printf("%.1f\n", nu() - begin);
            gevonden = 1;
        }
        free(gebeurtenis);
    }
    kill(kind, SIGKILL);
    waitpid(kind, NULL, 0);
    xcb_disconnect(verbinding);
    return gevonden ? 0 : 1;
}
