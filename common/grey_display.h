// The 256-colour display with a palette of greys, on which a colour number is a brightness:
// 0 is black and 255 white. A colour register has 64 levels, so four numbers share each grey.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int full_white = 255;

struct rgbvalue {
    std::uint8_t red, green, blue; // 0..63
};

using VGApalette = std::array<rgbvalue, 256>;

// Tells the graphics library which mode of the 256-colour driver to start.
int DetectVGA256();

// Loads all 256 colour registers in one BIOS call.
void VGAsetpalette(const VGApalette& p);

// 640x480 with the grey palette, cleared.
void start_grey_display();

// A strip of all 256 colours near the bottom of the screen.
void display_palette();
