// How the programs compute. Reals are stored as float, but an expression is worked out in double
// and rounded once, when it is stored: hence the double(...) at the head of so many formulas.
#pragma once

#include <algorithm>
#include <cstdint>

struct float3d {
    float fx = 0, fy = 0, fz = 0;
};

// Holds a number to the 16-bit range, then truncates it toward zero.
template <class Number>
std::int16_t to_int16(Number value) {
    return static_cast<std::int16_t>(std::clamp<Number>(value, INT16_MIN, INT16_MAX));
}

// On a tie both give x.
inline float maximum(float x, float y) {
    return x >= y ? x : y;
}

inline float minimum(float x, float y) {
    return x <= y ? x : y;
}
