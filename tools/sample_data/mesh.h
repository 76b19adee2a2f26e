// A polygon object under construction, and the solids that the engine is made of.
#pragma once

#include <array>
#include <ostream>
#include <span>
#include <vector>

struct Vec {
    double x, y, z;
};

// Four vertex numbers around a face: clockwise seen from outside, in right-handed coordinates.
using Quad = std::array<int, 4>;

struct Mesh {
    struct Triangle {
        int a, b, c, color;
    };
    struct Texel {
        int face, pattern, vertex, u, v;
    };
    std::vector<Vec> vertices;
    std::vector<Triangle> triangles;
    std::vector<Texel> texels;
};

// A circle around an axis that runs along x. The strip from the previous ring to this one gets the
// two colours by turns. A radius of 0 makes a tip.
struct Ring {
    double x, radius;
    int color = 0, other_color = color;
};

// A solid of revolution about the line y = 0, z = axis_z, from the tip at low x to the other one.
void add_lathe(Mesh& mesh, std::span<const Ring> profile, double axis_z, int segments);

// A four-sided plate that reaches `offset` to either side of its outline. The outline runs
// clockwise when `offset` points at the viewer. Returns the face numbers at which its two broad
// sides begin, the one toward `offset` first.
std::array<int, 2> add_plate(Mesh& mesh, const std::array<Vec, 4>& outline, Vec offset, int color,
                             int edge_color);

// Stretches a whole picture over a plate's side, its top edge along the outline's first edge.
void add_picture(Mesh& mesh, int first_face, int pattern);

void write_object(std::ostream& file, const Mesh& mesh);
