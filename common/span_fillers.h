// The three ways to colour a triangle. Each is the scan conversion of common/scan_conversion.h
// with its own channels and its own rule for a pixel's colour. Each writes the rows that fall into
// band `isection`, counted from 1, wherever the triangle is nearer than what the band holds.
#pragma once

#include "common/band.h"
#include "common/texture_maps.h"
#include "common/transform.h"

#include <array>
#include <cstdint>

// Flat: one colour all over.
void polyfill_zor(Band50& band, int isection, const std::array<point3d, 3>& triangle, int ipen);
void polyfill_zor(Band10& band, int isection, const std::array<point3d, 3>& triangle, int ipen);

// Gouraud: each corner has an intensity, and the pixels between blend them.
struct point4d {
    std::int16_t x, y, z, intensity;
};

void polyfill_zor_interpolated(Band10& band, int isection,
                               const std::array<point4d, 3>& tri4d_face);

// Textured: each corner names a texel, row u and column v, and the pixels between fetch the texels
// between. That is linear on the screen, with no regard to perspective. The topmost corner's
// pattern holds for the whole triangle: up to 100 it is a plain colour, 101 to 108 a texture map.
struct point6d {
    std::int16_t x, y, z, pattern, u, v;
};

void polyfill_zor_linear_texturemap(Band50& band, int isection,
                                    const std::array<point6d, 3>& tri6d_face,
                                    const TextureMaps& maps);
