/*
 * Projects an object once from a fixed angle, pairs each projected corner with the light intensity
 * of its vertex, and fills the resulting triangles section by section. The projected corners and
 * the intensities share one vertex numbering, which is what lets them be joined by index. Text,
 * palette and diagram go on only after the last section is built.
 */
#include "programs/hestor/gouraud_picture.h"

#include "common/band_loop.h"
#include "common/captions.h"
#include "common/grey_display.h"

namespace {

constexpr Placement placement{.fit_size = 375, .x0 = 320, .y0 = 210};

constexpr TextStyle heading{full_white, slanted_font, 2};

constexpr Caption captions[] = {
    {110, 2, heading, "Z-BUFFER PROCESSING FOR VISIBLE SURFACE DETERMINATION"},
    {215, 12, heading, "   VGA  640 x 480"},
    {60, 22, heading, "LAMBERT'S LAW INTENSITY USING VERTEX NORMALS AND LIGHT SOURCE VECTOR"},
    {60, 32, heading, "GOURAUD INTERPOLATED SHADING USING VERTEX NORMALS FROM SHARED FACES "},
    {76, 42, heading, "APPLY LIGHTING INTENSITY VARIATION DURING POLYGON FILLING SPANS "},
    {380, 465, heading, credit_line},
};

// A face with a normal at each corner, and a ray from each corner to the light.
void display_lighting_model() {
    constexpr TextStyle label{144, small_font, 4};
    // All four rays end at this one point, so moving it moves them together; the "LIGHT RAY"
    // labels have their own coordinates.
    constexpr point2d light{28, 387};
    // Each arrow is a single stroke that returns to its tip between the barbs: from (90, 405) to
    // the tip (96, 385), out to (93, 388), back to the tip, then out to (98, 388). The outline
    // repeats its first point to close.
    const Polyline lines[] = {
        {{30, 430}, {53, 405}, {90, 405}, {67, 430}, {30, 430}},
        {{90, 405}, {96, 385}, {93, 388}, {96, 385}, {98, 388}},
        {{90, 405}, light},
        {{67, 430}, {72, 414}, {69, 416}, {72, 414}, {74, 416}},
        {{67, 430}, light},
        {{30, 430}, {22, 414}, {20, 416}, {22, 414}, {25, 416}},
        {{30, 430}, light},
        {{53, 405}, {46, 386}, {44, 388}, {46, 386}, {49, 388}},
        {{53, 405}, light},
    };
    constexpr Caption labels[] = {
        {4, 333, label, "LIGHTING MODEL"},
        {4, 342, label, "GOURAUD INTERPOLATED SHADING"},
        {4, 351, label, "LAMBERT'S LAW :"},
        {4, 360, label, "I = A + B*COS(O)"},
        {2, 360, label, "              - "}, // a bar across the "O" makes it a theta
        {103, 380, label, "VERTEX"},
        {103, 389, label, "NORMALS"},
        {103, 398, label, "AVERAGED"},
        {103, 407, label, "FROM FACES"},
        {103, 416, label, "WHICH SHARE"},
        {103, 425, label, "EACH VERTEX"},
        {3, 377, label, "LIGHT"},
        {3, 385, label, "RAY"},
        {79, 387, label, "O"},
        {79, 387, label, "-"},
    };
    draw_diagram(label.color, lines, labels);
}

using GouraudFace = std::array<point4d, 3>;

// The intensities must cover every vertex that a drawn face uses, since the index into the span is
// not checked. Faces that share a vertex get the same value there, so the shading agrees along
// their common edge.
std::vector<GouraudFace> project_lit_faces(const Object& object, const View& view,
                                           std::span<const std::int16_t> vertex_intensity) {
    const std::vector<point3d> corners = project_vertices(object, view, placement);
    const auto lit = [&](int v) {
        return point4d{corners[v].x, corners[v].y, corners[v].z, vertex_intensity[v]};
    };
    std::vector<GouraudFace> faces;
    // This reserves room for the whole face list; the number of triangles actually returned is set
    // by drawn_faces.
    faces.reserve(object.faces.size());
    for (const Face& face : object.drawn_faces())
        faces.push_back({lit(face.corners[0]), lit(face.corners[1]), lit(face.corners[2])});
    return faces;
}

} // namespace

void draw_gouraud_picture(Band10& band, const Object& object,
                          std::span<const std::int16_t> vertex_intensity) {
    View view{.rd1 = 175, .rd2 = 150, .rd3 = 70};
    rotation(view);
    const std::vector<GouraudFace> faces = project_lit_faces(object, view, vertex_intensity);
    // The callback goes through the complete triangle list for each section, so projection stays
    // outside it and is done once.
    build_picture(band, [&](int isection) {
        for (const GouraudFace& tri4d_face : faces)
            polyfill_zor_interpolated(band, isection, tri4d_face);
    });
    draw_captions(captions);
    display_palette();
    display_lighting_model();
}
