// The display adapter: video memory with one byte a pixel, cut into pages of which one is visible,
// and 256 colour registers that say what each colour number looks like.
#pragma once

#include "platform/host.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct VideoMode {
    int width, height, colors, pages;
};

inline constexpr VideoMode text_mode{0, 0, 0, 1}; // the console: no picture
inline constexpr VideoMode mode_640x350x16{640, 350, 16, 2};
inline constexpr VideoMode mode_640x480x16{640, 480, 16, 1};
inline constexpr VideoMode mode_640x480x256{640, 480, 256, 1};
inline constexpr VideoMode mode_13h{320, 200, 256, 1};

// A view of one page of video memory.
struct Page {
    std::span<std::uint8_t> pixels;
    int width = 0, height = 0;
    int color_mask = 0; // a 16-colour mode keeps the low four bits of a colour

    // Sets a pixel; one that lies off the page is dropped.
    void put(int x, int y, int color) const {
        if (x >= 0 && x < width && y >= 0 && y < height)
            pixels[y * width + x] = static_cast<std::uint8_t>(color & color_mask);
    }
};

// Clears all pages, makes page 0 visible and loads the default palette.
void set_video_mode(const VideoMode& mode);

// A page of the current mode. A number that the mode lacks stands for page 0.
Page video_page(int number);

void set_visible_page(int number);

// Sets a colour register from three levels 0..63; higher bits are ignored.
void set_color_register(std::uint8_t number, int red, int green, int blue);

// What a program finds at segment A000h in mode 13h: pixel (x, y) is byte 320 * y + x.
inline constexpr std::size_t mode_13h_bytes = 64000;
std::span<std::uint8_t, mode_13h_bytes> video_memory();

// What the monitor shows; nothing in text mode.
std::optional<host::Picture> visible_picture();

// Hands the visible page to the host. Drawing is seen only after this; every wait calls it.
void show_visible_page();
