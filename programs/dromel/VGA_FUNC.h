// Drawing without a graphics library, in BIOS mode 13h: 320x200 with one byte a pixel, so that a
// pixel is drawn by storing its colour at offset 320 * y + x. Pixels, lines and circles each come
// in a slow form (a BIOS call, or real numbers) and a fast one (memory writes and integers).
// A pixel outside the picture is dropped.
#pragma once

#include "platform/video.h"

#include <cstdint>
#include <span>

inline constexpr int vga_width = mode_13h.width;
inline constexpr int vga_height = mode_13h.height;

// Video memory, or an off-screen frame laid out like it.
using Frame = std::span<std::uint8_t, mode_13h_bytes>;

extern const Frame VGA;

void set_mode(std::uint8_t mode);

void plot_pixel_slow(int x, int y, std::uint8_t color);
void plot_pixel_fast(int x, int y, std::uint8_t color);
void plot2pixel2fast(int x, int y, std::uint8_t color, Frame screen);

// line_slow leaves out the end point; the fast two draw both ends.
void line_slow(int x1, int y1, int x2, int y2, std::uint8_t color);
void line_fast(int x1, int y1, int x2, int y2, std::uint8_t color);
void line2fast(int x1, int y1, int x2, int y2, std::uint8_t color, Frame screen);

// The outline runs just inside the radius. A radius of 0 or less draws nothing.
void circle_slow(int x, int y, std::int16_t radius, std::uint8_t color);
void circle_fast(int x, int y, std::int16_t radius, std::uint8_t color);
void circle_fill(int x, int y, std::int16_t radius, std::uint8_t color);
