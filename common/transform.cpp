/*
 * Takes an object's vertices from file coordinates to whole screen pixels and builds coloured
 * triangles from them. project_faces has each vertex projected once and then picks corners by
 * index, so faces that share a vertex meet at the very same pixel. calc_3d reads the sines and
 * cosines kept in the View, not the angles: until rotation() has run, a fresh View draws the
 * object unturned whatever its angles say.
 */
#include "common/transform.h"

#include <cmath>

namespace {

// A little short of the float nearest to pi. The pictures depend on this very value.
constexpr float pi = 3.141592f;

float radians(float degrees) {
    return static_cast<float>(pi / 180.0 * degrees);
}

float nonzero(float value) {
    return value == 0 ? 1.0e-5f : value;
}

// a * b + c * d, rounded once: one coordinate of a plane rotation.
float mix(double a, double b, double c, double d) {
    return static_cast<float>(a * b + c * d);
}

float3d fit(const Object& object, float3d point, float fit_size) {
    // A spread of 0 would divide by zero; a scale of 0 puts every vertex at the centre instead.
    // With a spread of 200 and a fit size of 300 the scale is 1.5, so a vertex 40 from the centre
    // lands at 60.
    const double scale = object.spread == 0 ? 0 : double(fit_size) / object.spread;
    const auto fitted = [scale](double value, double centre) {
        return nonzero(static_cast<float>((value - centre) * scale));
    };
    return {fitted(point.fx, object.cgx), fitted(point.fy, object.cgy),
            fitted(point.fz, object.cgz)};
}

} // namespace

void rotation(View& view) {
    const double r1 = radians(view.rd1);
    const double r2 = radians(view.rd2);
    const double r3 = radians(view.rd3);
    view.sr1 = static_cast<float>(std::sin(r1));
    view.sr2 = static_cast<float>(std::sin(r2));
    view.sr3 = static_cast<float>(std::sin(r3));
    view.cr1 = static_cast<float>(std::cos(r1));
    view.cr2 = static_cast<float>(std::cos(r2));
    view.cr3 = static_cast<float>(std::cos(r3));
}

Projection calc_3d(const View& view, float3d point) {
    float x = -point.fx; // the picture is a mirror image of the file's coordinates
    float y = point.fy;
    float z = point.fz;

    // Both results need the old x and z, hence the new names: storing xa in x at once would spoil
    // za. For rd1 = 90 and a point with fx = 10 and the rest 0, x is -10, so xa is about 0 and za
    // about -10, which is nearer to the eye.
    const float xa = mix(view.cr1, x, -view.sr1, z); // about the y axis
    const float za = mix(view.sr1, x, view.cr1, z);

    x = mix(view.cr2, xa, view.sr2, y); // about the z axis
    const float ya = mix(view.cr2, y, -view.sr2, xa);

    z = mix(view.cr3, za, -view.sr3, ya); // about the x axis
    y = mix(view.sr3, za, view.cr3, ya);

    // Moving after the turns shifts the object along the screen's axes, not along its own.
    x += view.movex;
    y += view.movey;
    z = nonzero(z + view.movez);

    const double d = view.d;
    // With d and movez both 1200, a point at the object's centre depth keeps its size: x = 100
    // gives 100. At a depth of 2400 it gives 50.
    return {static_cast<float>(d * x / z), static_cast<float>(d * y / z), z};
}

std::vector<point3d> project_vertices(const Object& object, const View& view, Placement placement) {
    std::vector<point3d> corners;
    corners.reserve(object.vertex.size());
    // One corner for each vertex, in order and with none left out, because project_faces uses the
    // faces' vertex numbers as indexes into this list.
    for (const float3d& vertex : object.vertex) {
        const auto [sx, sy, szb] = calc_3d(view, fit(object, vertex, placement.fit_size));
        const float sxb = sx + placement.x0;
        const float syb = sy + placement.y0;
        corners.push_back({to_int16(sxb), to_int16(syb), to_int16(szb)});
    }
    return corners;
}

std::vector<FlatFace> project_faces(const Object& object, const View& view, Placement placement) {
    const std::vector<point3d> corners = project_vertices(object, view, placement);
    std::vector<FlatFace> faces;
    faces.reserve(object.faces.size());
    for (const Face& face : object.drawn_faces()) {
        const auto [a, b, c] = face.corners;
        faces.push_back({{corners[a], corners[b], corners[c]}, drawing_color(face)});
    }
    return faces;
}
