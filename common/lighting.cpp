/*
 * Computes how bright each vertex of an object is under one light whose direction is the same
 * everywhere. set_up_light gives that direction, average_normals adds up the unit normals of the
 * drawn faces at their corners, and light_vertices takes the dot product of the two and passes it
 * through lambert. Sums of products are formed in double and stored as float. The light's
 * direction must come in at unit length, since light_vertices does not normalise it again.
 */
#include "common/lighting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float3d light_source_spot{0, -100, 0};
constexpr Reflectance vertex_reflectance{.ambient = 0.25, .diffuse = 0.75};

float3d operator+(float3d a, float3d b) {
    return {a.fx + b.fx, a.fy + b.fy, a.fz + b.fz};
}

float3d operator-(float3d a, float3d b) {
    return {a.fx - b.fx, a.fy - b.fy, a.fz - b.fz};
}

float3d operator/(float3d a, float divisor) {
    return {a.fx / divisor, a.fy / divisor, a.fz / divisor};
}

// In double the square of a large float, such as 1e30, does not overflow.
double dot(float3d a, float3d b) {
    return double(a.fx) * b.fx + double(a.fy) * b.fy + double(a.fz) * b.fz;
}

float3d cross(float3d a, float3d b) {
    return {static_cast<float>(double(a.fy) * b.fz - double(a.fz) * b.fy),
            static_cast<float>(double(a.fz) * b.fx - double(a.fx) * b.fz),
            static_cast<float>(double(a.fx) * b.fy - double(a.fy) * b.fx)};
}

float length(float3d a) {
    return static_cast<float>(std::sqrt(dot(a, a)));
}

// The averages are not scaled back to unit length, so a vertex on a sharp edge comes out darker.
std::vector<float3d> average_normals(const Object& object) {
    std::vector<float3d> vertex_normal(object.vertex.size());
    std::vector<int> inumshared(object.vertex.size());
    for (const Face& face : object.drawn_faces()) {
        const float3d normal = calc_normal(object, face);
        const auto share_with = [&](int v) {
            // A face without area adds a zero normal but still counts, which shortens the average.
            vertex_normal[v] = vertex_normal[v] + normal;
            ++inumshared[v];
        };
        const auto [a, b, c] = face.corners; // a face counts once for a vertex that it names twice
        share_with(a);
        if (b != a)
            share_with(b);
        if (c != a && c != b)
            share_with(c);
    }
    // A vertex in no face is divided by 1 and keeps a zero normal, so it later gets the ambient
    // light alone.
    for (std::size_t v = 0; v < vertex_normal.size(); ++v)
        vertex_normal[v] = vertex_normal[v] / static_cast<float>(std::max(inumshared[v], 1));
    return vertex_normal;
}

} // namespace

float3d set_up_light() {
    const float mag = length(light_source_spot);
    const float3d light_source_normal = light_source_spot / mag;
    std::printf(" \nLight Source Normal Data X=%f Y=%f Z=%f Mag=%f \n \n", light_source_normal.fx,
                light_source_normal.fy, light_source_normal.fz, mag);
    return light_source_normal;
}

float3d calc_normal(const std::array<float3d, 3>& tri_face) {
    // With A (1,0,0), B (0,0,0) and C (0,1,0) the result is (0,0,1); exchanging A and C gives
    // (0,0,-1).
    const float3d edge_1 = tri_face[0] - tri_face[1];
    const float3d edge_2 = tri_face[2] - tri_face[1];
    const float3d normal = cross(edge_1, edge_2);
    const float mag = length(normal);
    return mag > 0 && std::isfinite(mag) ? normal / mag : float3d{};
}

float3d calc_normal(const Object& object, const Face& face) {
    const auto [a, b, c] = face.corners;
    return calc_normal({object.vertex[a], object.vertex[b], object.vertex[c]});
}

float dot_product(float3d light_source_normal, float3d normal) {
    return static_cast<float>(dot(light_source_normal, normal));
}

std::int16_t lambert(float cos_theta, Reflectance reflectance) {
    // With A 0.25 and B 0.75, a cosine of 0.5 gives 0.625 * 255 = 159.375, stored as 159; a cosine
    // of -0.5 is raised to 0 and gives 63.
    return to_int16((maximum(cos_theta, 0) * reflectance.diffuse + reflectance.ambient) * 255);
}

std::vector<std::int16_t> light_vertices(const Object& object, float3d light_source_normal,
                                         char line_end) {
    std::printf("Calculating Vertex Normals As Average Of Neighbors \n");
    const std::vector<float3d> vertex_normal = average_normals(object);
    std::vector<std::int16_t> vertex_intensity(object.vertex.size());
    // Relies on the table holding at least nvert vertices; a negative nvert lights none.
    for (int v = 0; v < object.nvert; ++v) {
        const float cos_theta = dot_product(light_source_normal, vertex_normal[v]);
        vertex_intensity[v] = lambert(cos_theta, vertex_reflectance);
        std::printf("Vertex # = %i   Cos(Theta) = %f    Intensity = %i %c", v, cos_theta,
                    vertex_intensity[v], line_end);
    }
    return vertex_intensity;
}
