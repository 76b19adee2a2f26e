// What stands beside the spinning object.
#pragma once

#include "common/texture_maps.h"

// Maps 1 to 7, flat and labelled: four at the left edge of the active page and three at the right.
void display_text_maps(const TextureMaps& maps);

// A strip of the 16 colours on the bottom row, for choosing texel values. No program shows it.
void display_palette_colors();
