/*
 * Builds meshes out of quads and writes them as the text that the programs read. Vertices and
 * triangles are only appended, so a number handed out by one step stays valid in the next:
 * add_plate returns face numbers that add_picture later uses to attach texels.
 */
#include "tools/sample_data/mesh.h"

#include <cmath>
#include <iomanip>
#include <numbers>

namespace {

int add_vertex(Mesh& mesh, Vec vertex) {
    mesh.vertices.push_back(vertex);
    return static_cast<int>(mesh.vertices.size()) - 1;
}

// Two triangles, or one where a side of the quad has shrunk to a tip. Returns the first's number.
int add_quad(Mesh& mesh, Quad quad, int color) {
    const auto first = static_cast<int>(mesh.triangles.size());
    const auto [a, b, c, d] = quad;
    // If a and b are the same vertex, a, c, d is the one real triangle; if c and d are, it is a,
    // b, c.
    if (a != b)
        mesh.triangles.push_back({a, b, c, color});
    if (c != d)
        mesh.triangles.push_back({a, c, d, color});
    return first;
}

// One vertex number for each segment; those of a tip are all the same.
std::vector<int> add_ring(Mesh& mesh, const Ring& ring, double axis_z, int segments) {
    std::vector<int> numbers;
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        const Vec vertex{ring.x, ring.radius * std::cos(angle),
                         axis_z + ring.radius * std::sin(angle)};
        // Sharing one number at a tip is what lets add_quad recognise the collapsed side by
        // comparing numbers.
        numbers.push_back(ring.radius == 0 && i > 0 ? numbers[0] : add_vertex(mesh, vertex));
    }
    return numbers;
}

} // namespace

void add_lathe(Mesh& mesh, std::span<const Ring> profile, double axis_z, int segments) {
    std::vector<int> front = add_ring(mesh, profile.front(), axis_z, segments);
    for (const Ring& ring : profile.subspan(1)) {
        const std::vector<int> back = add_ring(mesh, ring, axis_z, segments);
        for (int i = 0; i < segments; ++i) {
            const int next = (i + 1) % segments;
            // The front ring supplies a and b and the back ring c and d, so a tip at either end
            // drops the right triangle. The modulo above joins the last segment to the first.
            add_quad(mesh, {front[next], front[i], back[i], back[next]},
                     i % 2 == 0 ? ring.color : ring.other_color);
        }
        front = back;
    }
}

std::array<int, 2> add_plate(Mesh& mesh, const std::array<Vec, 4>& outline, Vec offset, int color,
                             int edge_color) {
    Quad near{}, far{};
    for (int i = 0; i < 4; ++i) {
        const auto [x, y, z] = outline[i];
        // The outline is the middle of the plate, which is therefore twice the offset thick.
        near[i] = add_vertex(mesh, {x + offset.x, y + offset.y, z + offset.z});
        far[i] = add_vertex(mesh, {x - offset.x, y - offset.y, z - offset.z});
    }
    const int near_side = add_quad(mesh, near, color);
    // Taking the far corners as 1, 0, 3, 2 reverses the winding, so that this side faces the other
    // way, and still puts the same edge first.
    const int far_side = add_quad(mesh, {far[1], far[0], far[3], far[2]}, color);
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        add_quad(mesh, {near[next], near[i], far[i], far[next]}, edge_color);
    }
    return {near_side, far_side};
}

void add_picture(Mesh& mesh, int first_face, int pattern) {
    // The programs mirror what they draw, so the picture goes on from right to left.
    constexpr int last = 63;
    // The face must be the first of two triangles from one uncollapsed quad. Its corners a, b, c,
    // d get (0, 63), (0, 0), (63, 0) and (63, 63).
    const Mesh::Triangle upper = mesh.triangles[first_face];
    const Mesh::Triangle lower = mesh.triangles[first_face + 1];
    const Mesh::Texel texels[] = {
        {first_face, pattern, upper.a, 0, last},     {first_face, pattern, upper.b, 0, 0},
        {first_face, pattern, upper.c, last, 0},     {first_face + 1, pattern, lower.a, 0, last},
        {first_face + 1, pattern, lower.b, last, 0}, {first_face + 1, pattern, lower.c, last, last},
    };
    mesh.texels.insert(mesh.texels.end(), std::begin(texels), std::end(texels));
}

void write_object(std::ostream& file, const Mesh& mesh) {
    const auto tidy = [](double value) {
        return std::round(value * 100) / 100 + 0.0;
    }; // no "-0.00"
    file << std::fixed << std::setprecision(2);

    file << "Vertices: " << mesh.vertices.size() << '\n';
    for (const auto [x, y, z] : mesh.vertices)
        file << "X: " << tidy(x) << ", Y: " << tidy(y) << ", Z: " << tidy(z) << '\n';

    file << "Faces: " << mesh.triangles.size() << '\n';
    for (const auto [a, b, c, color] : mesh.triangles)
        file << "A: " << a << ", B: " << b << ", C: " << c << ", " << color << '\n';

    // Each picture adds 6 records, so the eight of engine_with_panels make 48, within the reader's
    // limit of 60.
    if (!mesh.texels.empty())
        file << "Textures: " << mesh.texels.size() << '\n';
    for (const auto [face, pattern, vertex, u, v] : mesh.texels)
        file << "F: " << face << ", P: " << pattern << ", Vertex: " << vertex << ", U: " << u
             << ", V: " << v << '\n';
}
