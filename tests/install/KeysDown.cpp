// Names the keys that the X server of DISPLAY holds down, one per line, as the run of the
// installed program checks its virtual screen (RunInstalled.sh): a key left down there (a key
// press whose release never came) repeats by itself and answers the next question the program
// asks. Ends with 0 when no key is down, 1 when one is, 2 when the display does not answer.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("teron_keys_down: the display does not answer\n", stderr);
        return 2;
    }
    char keys[32] = {};
    XQueryKeymap(display, keys);
    int down = 0;
    // Key codes 8 to 255; bit n of the map is key code n.
    for (int code = 8; code < 256; ++code) {
        if ((keys[code / 8] & (1 << (code % 8))) == 0) {
            continue;
        }
        const KeySym symbol = XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, 0);
        const char* name = symbol != NoSymbol ? XKeysymToString(symbol) : nullptr;
        if (name != nullptr) {
            std::printf("%s\n", name);
        } else {
            std::printf("key code %d\n", code);
        }
        ++down;
    }
    XCloseDisplay(display);
    return down == 0 ? 0 : 1;
}
