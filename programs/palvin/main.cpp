// palvin: Lambert shading. Each face has one normal and so one grey, and every facet shows.
#include "common/band_loop.h"
#include "common/captions.h"
#include "common/grey_display.h"
#include "common/lighting.h"
#include "common/object_reader.h"
#include "platform/keys.h"

#include <cstdio>

namespace {

constexpr ObjectFile object_file{
    .name = "engine3d.new", .max_vertices = 600, .max_faces = 600, .echo_faces = true};
constexpr Placement placement{.fit_size = 375, .x0 = 320, .y0 = 205};
// The parts add up to 1. By the formula in the diagram, a face turned straight to the light gets
// 0.28 + 0.72 = 1, and one edge-on to it keeps the ambient 0.28.
constexpr Reflectance reflectance{.ambient = 0.28, .diffuse = 0.72};

constexpr TextStyle heading{full_white, slanted_font, 2};

constexpr Caption captions[] = {
    {110, 6, heading, "Z-BUFFER PROCESSING FOR VISIBLE SURFACE DETERMINATION"},
    {215, 16, heading, "   VGA  640 x 480"},
    {82, 26, heading, "LAMBERT SHADING USING SURFACE NORMALS AND LIGHT SOURCE VECTOR"},
    {380, 465, heading, credit_line},
};

// A face, its normal and the ray to the light.
void display_lighting() {
    constexpr TextStyle label{155, small_font, 4};
    // The normal and the ray both start at (50, 417) inside the face, so the angle between them
    // opens at that point.
    const Polyline lines[] = {
        {{20, 430}, {43, 405}, {80, 405}, {57, 430}, {20, 430}},
        {{50, 417}, {50, 388}, {47, 391}, {50, 388}, {53, 391}},
        {{50, 417}, {25, 392}},
    };
    constexpr Caption labels[] = {
        {8, 348, label, "LIGHTING MODEL"},
        {8, 357, label, "LAMBERT SHADING"},
        {8, 366, label, "I = A + B*COS(O)"},
        {6, 366, label, "              - "}, // a bar across the "O" makes it a theta
        {58, 388, label, "SURFACE NORMAL"},
        {3, 382, label, "LIGHT"},
        {3, 390, label, "RAY"},
        {38, 386, label, "O"},
        {38, 386, label, "-"},
    };
    draw_diagram(label.color, lines, labels);
}

// Returns one normal for each drawn face, in drawn_faces order, which main relies on to match them
// with the projected faces. They come from the object alone, so turning the view does not change
// them.
std::vector<float3d> calc_face_normals(const Object& object) {
    std::printf("Calculating Surface Normals \n");
    std::vector<float3d> face_normal;
    for (const Face& face : object.drawn_faces()) {
        face_normal.push_back(calc_normal(object, face));
        // The size is read after the push, so the log counts from 1.
        std::printf("Face # = %zu \n", face_normal.size());
    }
    return face_normal;
}

} // namespace

int main() {
    const Object object = load_object(object_file);
    const float3d light_source_normal = set_up_light();
    // The normals are worked out before the graphics display starts, because this step logs its
    // progress as console text.
    const std::vector<float3d> face_normal = calc_face_normals(object);

    start_grey_display();
    draw_caption({60, 30, {full_white, sans_font, 3}, "Z-Buffer Processing . . ."});

    View view{.rd1 = 175, .rd2 = 150, .rd3 = 70};
    rotation(view);
    // Projected face f and normal f must belong to the same face: the loop below pairs them by
    // index alone, without comparing the two lengths.
    std::vector<FlatFace> faces = project_faces(object, view, placement);
    for (std::size_t f = 0; f < faces.size(); ++f) // a shade in place of the file's colour
        faces[f].ipen = lambert(dot_product(light_source_normal, face_normal[f]), reflectance);

    Band10 band;
    // The shades are already stored in ipen, so each section reuses them and no lighting is
    // recalculated here.
    build_picture(band, [&](int isection) { fill_flat_faces(band, isection, faces); });
    draw_captions(captions);
    display_palette();
    display_lighting();

    // Waiting for a key keeps the picture up; restoring the text mode first would remove it.
    getch();
    restorecrtmode();
}
