#include "platform/window/display.h"

#include <SDL.h>

#include <string_view>

bool connect_to_display() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Ctrl-C ends us as it ends any program
    // Trying Wayland where there is none makes its library complain on standard error.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    // These report success, but nobody would see their window or could press a key in it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}
