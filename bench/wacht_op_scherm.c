/* Waits for something a child would see on the screen, so a benchmark can
 * cut its intervals at the moments the game shows them rather than at
 * guessed times, and prints the milliseconds it waited:
 *   DISPLAY=:77 wacht_op_scherm verandert X Y BREEDTE HOOGTE
 *     until a pixel of that rectangle of the screen changes;
 *   DISPLAY=:77 wacht_op_scherm venster
 *     until the X server maps a new top-level window (run it without a
 *     window manager, so the program's windows are the root's children).
 * It polls pixels itself instead of the game telling it anything, so the
 * game runs exactly as a child would use it.
 */
#include <xcb/xcb.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double nu(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int gebruik(const char *naam)
{
    fprintf(stderr, "usage: %s verandert X Y WIDTH HEIGHT\n       %s venster\n", naam, naam);
    return 2;
}

/* The rectangle as the screen shows it now; NULL if the server refuses. */
static xcb_get_image_reply_t *beeld(xcb_connection_t *verbinding, xcb_window_t wortel, int x, int y,
                                    int breedte, int hoogte)
{
    xcb_get_image_cookie_t vraag = xcb_get_image(verbinding, XCB_IMAGE_FORMAT_Z_PIXMAP, wortel,
                                                 (int16_t)x, (int16_t)y, (uint16_t)breedte,
                                                 (uint16_t)hoogte, ~0u);
    return xcb_get_image_reply(verbinding, vraag, NULL);
}

static int wacht_op_verandering(xcb_connection_t *verbinding, xcb_window_t wortel, int x, int y,
                                int breedte, int hoogte)
{
    const double begin = nu();
    xcb_get_image_reply_t *eerst = beeld(verbinding, wortel, x, y, breedte, hoogte);
    if (!eerst) {
        fprintf(stderr, "that rectangle is not on the screen\n");
        return 1;
    }
    const int lengte = xcb_get_image_data_length(eerst);
    /* Often enough to place a 40 ms animation step; the reads cost the X
     * server, not the program under measurement. */
    const struct timespec pauze = {0, 5 * 1000 * 1000};
    for (;;) {
        nanosleep(&pauze, NULL);
        xcb_get_image_reply_t *nu_beeld = beeld(verbinding, wortel, x, y, breedte, hoogte);
        if (!nu_beeld)
            return 1;
        const int anders = xcb_get_image_data_length(nu_beeld) != lengte
                           || memcmp(xcb_get_image_data(nu_beeld), xcb_get_image_data(eerst), lengte) != 0;
        free(nu_beeld);
        if (anders) {
            printf("%.1f\n", nu() - begin);
            free(eerst);
            return 0;
        }
    }
}

static int wacht_op_venster(xcb_connection_t *verbinding, xcb_window_t wortel)
{
    const uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(verbinding, wortel, XCB_CW_EVENT_MASK, &masker);
    xcb_flush(verbinding);
    const double begin = nu();
    xcb_generic_event_t *gebeurtenis;
    while ((gebeurtenis = xcb_wait_for_event(verbinding)) != NULL) {
        const int kaart = (gebeurtenis->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(gebeurtenis);
        if (kaart) {
            printf("%.1f\n", nu() - begin);
            return 0;
        }
    }
    return 1;
}

int main(int argc, char **argv)
{
    const int verandert = argc == 6 && strcmp(argv[1], "verandert") == 0;
    const int venster = argc == 2 && strcmp(argv[1], "venster") == 0;
    if (!verandert && !venster)
        return gebruik(argv[0]);
    xcb_connection_t *verbinding = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(verbinding)) {
        fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_window_t wortel = xcb_setup_roots_iterator(xcb_get_setup(verbinding)).data->root;
    int uitkomst;
    if (verandert)
        uitkomst = wacht_op_verandering(verbinding, wortel, atoi(argv[2]), atoi(argv[3]),
                                        atoi(argv[4]), atoi(argv[5]));
    else
        uitkomst = wacht_op_venster(verbinding, wortel);
    fflush(stdout);
    xcb_disconnect(verbinding);
    return uitkomst;
}
