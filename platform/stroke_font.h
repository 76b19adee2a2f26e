// The stroked fonts: one set of pen strokes, fitted to the pixel grid at each size. Every point of
// a stroke is moved to a pixel before the pen joins them, which keeps stems straight and bowls
// symmetric even in letters seven pixels high.
#pragma once

#include "platform/font.h"

// In pixels, between the centres of strokes.
struct StrokeMetrics {
    int top;        // from the text's corner down to the top of a capital
    int cap_height; // from there down to the baseline
    int descent;    // from there down to the foot of a "p"
    double stretch; // pixels to a unit of width
    int widest;     // wider characters are squeezed to this
    int gap;        // empty columns between two characters
    int blank;      // the advance of a blank
    int pen;        // the side of the square pen
    bool slanted;
};

Typeface stroked_typeface(const StrokeMetrics& metrics);
