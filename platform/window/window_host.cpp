// The host that people use: one SDL window, opened by the first picture.
#include "platform/fail.h"
#include "platform/host.h"
#include "platform/window/display.h"
#include "platform/window/sdl_keys.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno> // program_invocation_short_name
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The picture is kept in a texture of its own size, so the window can be repainted or resized
// without asking the program for the pixels again. A null window means that no picture has been
// shown yet.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0; // of the texture
    KeyQueue typed;
    Clock::time_point last_wait_end;
};

Window screen;

[[noreturn]] void fail_to_open(const std::string& reason) {
    fail(std::string(program_invocation_short_name) + ": cannot open a window: " + reason);
}

// Call this straight after the SDL call it checks, because SDL_GetError tells of the latest error.
void require(bool success) {
    if (!success)
        fail_to_open(SDL_GetError());
}

// The largest whole multiple that leaves room on the desktop for a title bar and a panel.
int opening_scale(int width, int height) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 1;
    // A usable desktop of 1920 x 1040 gives a 640 x 350 picture min(1824 / 640, 988 / 350) = 2. A
    // picture too large for the desktop still gets 1.
    return std::max(1, std::min(desktop.w * 95 / 100 / width, desktop.h * 95 / 100 / height));
}

void open_window(int width, int height) {
    std::fflush(stdout);
    if (!connect_to_display())
        fail_to_open("there is no display");
    // Covers the exit in handle, which leaves from the middle of event handling.
    std::atexit(SDL_Quit);
    // SDL reads this hint when a texture is created, so it must be set before adopt_size runs.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const int scale = opening_scale(width, height);
    // Hidden at first, because SDL may replace the window when it makes the renderer.
    screen.window = SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, width * scale, height * scale,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    require(screen.window != nullptr);
    screen.renderer = SDL_CreateRenderer(screen.window, -1, 0);
    require(screen.renderer != nullptr);
    SDL_ShowWindow(screen.window);
    // Without text input SDL sends no SDL_TEXTINPUT events, and printing keys would never reach
    // the queue.
    SDL_StartTextInput();
}

void adopt_size(int width, int height) {
    if (screen.texture != nullptr)
        SDL_DestroyTexture(screen.texture);
    // This format holds a pixel in 32 bits as 0x00RRGGBB, which is how upload packs it. The new
    // texture has no defined content until upload fills it.
    screen.texture = SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_RGB888,
                                       SDL_TEXTUREACCESS_STREAMING, width, height);
    require(screen.texture != nullptr);
    screen.width = width;
    screen.height = height;
    // Whole multiples only: every pixel stays the same square, and black fills the rest.
    SDL_SetWindowMinimumSize(screen.window, width, height);
    SDL_RenderSetLogicalSize(screen.renderer, width, height);
    SDL_RenderSetIntegerScale(screen.renderer, SDL_TRUE);
}

void upload(const host::Picture& picture) {
    void* texels = nullptr;
    int pitch = 0;
    require(SDL_LockTexture(screen.texture, nullptr, &texels, &pitch) == 0);
    auto* row = static_cast<Uint32*>(texels);
    // The pitch is in bytes and may exceed the picture's width, so rows are stepped by it and not
    // by the width.
    for (int y = 0; y < picture.height; ++y, row += pitch / sizeof(Uint32)) {
        for (int x = 0; x < picture.width; ++x) {
            const host::Color color = picture.palette[picture.pixels[y * picture.width + x]];
            row[x] = color.red << 16 | color.green << 8 | color.blue;
        }
    }
    SDL_UnlockTexture(screen.texture);
}

void repaint() {
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(screen.renderer);
    SDL_RenderCopy(screen.renderer, screen.texture, nullptr, nullptr);
    SDL_RenderPresent(screen.renderer);
}

bool is_ctrl_c(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_c &&
           (event.key.keysym.mod & KMOD_CTRL) != 0;
}

void handle(const SDL_Event& event) {
    // Ctrl-C is tested before the key is queued, so a program never reads it as a character.
    if (event.type == SDL_QUIT || is_ctrl_c(event))
        std::exit(0);
    if (event.type == SDL_KEYDOWN)
        on_key_down(screen.typed, event.key.keysym);
    else if (event.type == SDL_TEXTINPUT)
        on_text(screen.typed, event.text.text);
    else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                               event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        repaint();
}

void handle_waiting_events() {
    // Before the first picture there is no window and SDL has not been started, so there is
    // nothing to poll.
    for (SDL_Event event; screen.window != nullptr && SDL_PollEvent(&event) != 0;)
        handle(event);
}

} // namespace

void host::show(const Picture& picture) {
    const bool first = screen.window == nullptr;
    if (first)
        open_window(picture.width, picture.height);
    if (picture.width != screen.width || picture.height != screen.height)
        adopt_size(picture.width, picture.height);
    upload(picture);
    repaint();
    // Opening the window takes a while; starting the clock here keeps that out of the first wait.
    if (first)
        screen.last_wait_end = Clock::now();
}

void host::let_pass(Duration length) {
    // Counting from the planned end keeps the rate exact. A late frame is not made up for.
    const auto end = std::max(screen.last_wait_end + length, Clock::now());
    handle_waiting_events();
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        // Rounded up, because a remainder below one millisecond would otherwise become a timeout
        // of 0 and keep the loop spinning. An event ends the sleep early, so the time left is
        // worked out anew on each pass.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
        if (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(left.count())) != 0)
            handle(event);
    }
    // Stores the planned end, not the present time, so that oversleeping does not add up over many
    // frames.
    screen.last_wait_end = end;
}

std::optional<host::Key> host::take_key() {
    handle_waiting_events();
    if (screen.typed.keys.empty())
        return std::nullopt;
    const Key key = screen.typed.keys.front();
    screen.typed.keys.pop_front();
    return key;
}

host::Key host::wait_for_key() {
    for (;;) {
        if (const auto key = take_key()) {
            // Time spent waiting for a person is not charged to the animation: the next let_pass
            // gets its full length from here.
            screen.last_wait_end = Clock::now();
            return *key;
        }
        // Passing null leaves the event in the queue for take_key to handle on the next pass. It
        // may be no key at all, hence the loop.
        if (SDL_WaitEvent(nullptr) == 0)
            fail(std::string("Cannot wait for a key: ") + SDL_GetError());
    }
}
