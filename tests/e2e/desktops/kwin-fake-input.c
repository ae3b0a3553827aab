// Moves, clicks and types on a KWin session the way a person's mouse and keyboard would, through
// KWin's fake input protocol (allowed when KWin runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1):
// KWin routes the events to whatever lies under the point or holds the keyboard focus, Plasma's
// panel, a layer surface or an XWayland window alike.
// It reads commands from its standard input, one a line, until the input ends:
//   click X Y [left|right|middle]   move to X,Y (global coordinates) and click there
//   key NAME                        press and release a key: escape or f24
// and answers each with "ok" (or "error ...") on its standard output once KWin has it.
// It stays connected the whole time: KWin adds a keyboard and a pointer for it when it
// connects and takes them away when it leaves, and a keyboard arriving or leaving moves the
// keyboard focus, which would close a panel that closes on losing it.
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <wayland-client.h>

// Linux input event codes (linux/input-event-codes.h), kept here so the helper needs no kernel
// headers.
enum { kBtnLeft = 0x110, kBtnRight = 0x111, kBtnMiddle = 0x112, kKeyEsc = 1, kKeyF24 = 194 };
enum { kReleased = 0, kPressed = 1 };

static struct org_kde_kwin_fake_input *fake_input;

static void global(void *data, struct wl_registry *registry, uint32_t name,
                   const char *interface, uint32_t version) {
    (void)data;
    // pointer_motion_absolute came with version 3, keyboard_key with 4.
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static int button_code(const char *name) {
    if (!name || strcmp(name, "left") == 0)
        return kBtnLeft;
    if (strcmp(name, "right") == 0)
        return kBtnRight;
    if (strcmp(name, "middle") == 0)
        return kBtnMiddle;
    return -1;
}

static int key_code(const char *name) {
    if (name && strcmp(name, "escape") == 0)
        return kKeyEsc;
    if (name && strcmp(name, "f24") == 0)
        return kKeyF24;
    return -1;
}

// Runs one command line; returns an error text, or NULL when it was sent.
static const char *run(struct wl_display *display, char *line) {
    const char *verb = strtok(line, " \t\n");
    if (!verb)
        return "empty command";
    if (strcmp(verb, "click") == 0) {
        const char *xs = strtok(NULL, " \t\n"), *ys = strtok(NULL, " \t\n");
        const int button = button_code(strtok(NULL, " \t\n"));
        if (!xs || !ys || button < 0)
            return "usage: click X Y [left|right|middle]";
        org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int(atoi(xs)),
                                                        wl_fixed_from_int(atoi(ys)));
        wl_display_roundtrip(display);
        // Surfaces see the pointer enter before the press, as with a real mouse.
        usleep(100 * 1000);
        org_kde_kwin_fake_input_button(fake_input, (uint32_t)button, kPressed);
        wl_display_roundtrip(display);
        usleep(50 * 1000);
        org_kde_kwin_fake_input_button(fake_input, (uint32_t)button, kReleased);
        wl_display_roundtrip(display);
        return NULL;
    }
    if (strcmp(verb, "key") == 0) {
        const int key = key_code(strtok(NULL, " \t\n"));
        if (key < 0)
            return "usage: key escape|f24";
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)key, kPressed);
        wl_display_roundtrip(display);
        usleep(50 * 1000);
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)key, kReleased);
        wl_display_roundtrip(display);
        return NULL;
    }
    return "unknown command";
}

int main(void) {
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin-fake-input: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "kwin-fake-input: the compositor offers no fake input (version 4)\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "nerolan end-to-end test",
                                         "clicks the tray item and types Escape");
    wl_display_roundtrip(display);

    char line[256];
    setvbuf(stdout, NULL, _IOLBF, 0);
    while (fgets(line, sizeof line, stdin)) {
        const char *error = run(display, line);
        if (wl_display_get_error(display)) {
            fprintf(stderr, "kwin-fake-input: the connection to the compositor failed\n");
            return 1;
        }
        if (error)
            printf("error %s\n", error);
        else
            printf("ok\n");
    }
    // (Version 4 has no destructor request: the proxy alone goes.)
    wl_proxy_destroy((struct wl_proxy *)fake_input);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
