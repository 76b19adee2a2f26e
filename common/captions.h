// Texts and line sketches as tables, and the routines that draw them.
#pragma once

#include "common/colors.h"
#include "platform/font.h"
#include "platform/line_walk.h"

#include <span>
#include <vector>

inline constexpr const char* credit_line = "(c) 2026 Scanline Lessons";

struct TextStyle {
    int color, font, size;
};

struct Caption {
    int x, y; // the top left corner
    TextStyle style;
    const char* text;
};

// Both leave the last colour and style in force.
void draw_caption(const Caption& caption);
void draw_captions(std::span<const Caption> captions);

// Points that the pen joins without being lifted.
using Polyline = std::vector<point2d>;

void draw_polyline(std::span<const point2d> points);

// Draws the lines in `color`, then the labels.
void draw_diagram(int color, std::span<const Polyline> lines, std::span<const Caption> labels);
