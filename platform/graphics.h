// The graphics library. It draws on the active page, overwrites what is there, and drops whatever
// falls off the screen. (0, 0) is the top left pixel. Lines are solid and one pixel wide.
#pragma once

#include "platform/line_walk.h"

#include <cstdint>
#include <span>

// Drivers and their modes.
inline constexpr int autodetect = 0; // asks the detect routine of the installed user driver
inline constexpr int ega_driver = 3;
inline constexpr int ega_640x350 = 1; // 16 colours, two pages
inline constexpr int vga_driver = 9;
inline constexpr int vga_640x480 = 2;  // 16 colours
inline constexpr int svga_640x480 = 2; // 256 colours; the mode of the user driver "Svga256"

// Registers a user driver with the routine that picks its mode, and returns its driver number.
int installuserdriver(const char* name, int (*detect)());

// Starts a mode with page 0 cleared, active and visible, and writes back what autodetection chose.
// The drivers are built in, so the path is not used. A mode that is not above ends the program.
void initgraph(int* driver, int* mode, const char* path);

// Returns to text mode.
void restorecrtmode();

void setvisualpage(int page);
void setactivepage(int page);

// Clears the active page to colour 0.
void cleardevice();

void putpixel(int x, int y, int color);

// The same for a run of pixels from (x, y) to the right, at the cost of one call.
void putpixel(int x, int y, std::span<const std::uint8_t> colors);
void putpixel(int x, int y, std::span<const std::int16_t> colors);

// The colour of lines, outlines and texts.
void setcolor(int color);

// lineto draws from the current position, both ends included, and moves it to the end.
void moveto(int x, int y);
void lineto(int x, int y);

// Joins each point to the next; to close the figure, repeat the first point.
void drawpoly(int count, const point2d* points);

// The colour inside polygons. Solid is the only pattern.
inline constexpr int solid_fill = 1;
void setfillstyle(int pattern, int color);

// Fills a convex polygon and outlines it.
void fillpoly(int count, const point2d* points);

// Chooses one of the typefaces listed in platform/font.h. Horizontal is the only direction.
inline constexpr int horizontal_text = 0;
void settextstyle(int font, int direction, int size);

// Draws a text with its top left corner at (x, y).
void outtextxy(int x, int y, const char* text);
