// The first step of the painter's algorithm, which hides surfaces by drawing the farthest face
// first. A wire frame hides nothing, so welbrin only carries it.
#pragma once

#include <array>

inline constexpr int sorted_positions = 46;

// Row 0 holds face numbers and row 1 their depths, in positions 1 to 46.
using DepthTable = std::array<std::array<float, 600>, 2>;

// Bubble-sorts the positions, farthest first and equal depths in their old order, and traces each
// step on the console.
void zor_sort(DepthTable& dataarray);
