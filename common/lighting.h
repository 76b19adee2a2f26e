// Lambert's law: a dull surface looks as bright as the light that falls on it, and that goes with
// the cosine of the angle between its normal and the direction of the light.
//
//     I = A + B * cos(theta)      A: the light that is everywhere, B: the light from the source
//
// For unit vectors the cosine is the dot product. All of this works on the file's coordinates, so
// the light is fixed to the object and turns with it.
#pragma once

#include "common/object.h"

#include <array>
#include <cstdint>
#include <vector>

struct Reflectance {
    double ambient, diffuse; // A and B; together 1
};

// Returns the unit direction of the one light, and logs it.
float3d set_up_light();

// The unit normal of a triangle A, B, C: along (A - B) x (C - B), so the order of the corners
// decides which side it is on. Zero if that product has no length, or no finite one.
float3d calc_normal(const std::array<float3d, 3>& tri_face);
float3d calc_normal(const Object& object, const Face& face);

float dot_product(float3d light_source_normal, float3d normal);

// The intensity, up to 255. A surface that faces away from the light gets A alone.
std::int16_t lambert(float cos_theta, Reflectance reflectance);

// Gouraud's idea: light the vertices, each with the average normal of the faces that meet there.
// Returns an intensity for every vertex, 0 for those beyond nvert, and logs the others on lines
// that close with `line_end`.
std::vector<std::int16_t> light_vertices(const Object& object, float3d light_source_normal,
                                         char line_end);
