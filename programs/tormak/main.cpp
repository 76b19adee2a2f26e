// tormak: wire frame, filled polygons and z-buffer, on the object of a file.
#include "common/object_reader.h"
#include "common/teaching_sequence.h"

namespace {

constexpr ObjectFile object_file{.name = "engine._3d", .max_vertices = 600, .max_faces = 600};
constexpr Placement plain_placement{.fit_size = 365, .x0 = 320, .y0 = 205};
constexpr Placement z_buffer_placement{.fit_size = 375, .x0 = 320, .y0 = 210};

constexpr TextStyle heading{light_cyan, small_font, 6};

// Each entry holds column, row, style and text. The credit line keeps the heading's colour and
// font but takes size 4 instead of 6.
constexpr Caption end_captions[] = {
    {60, 9, heading, "Z-BUFFER PROCESSING FOR VISIBLE SURFACE DETERMINATION"},
    {190, 25, heading, "   VGA  640 x 480"},
    {2, 460, {light_cyan, small_font, 4}, credit_line},
    {235, 450, prompt_style, "Press <Return> to End"},
};

} // namespace

int main() {
    const Object object = load_object(object_file);

    View view{.rd1 = 175, .rd2 = 150, .rd3 = 70};
    // Both projections below use this one view, so the rotation is worked out once, after the
    // angles are set and before either of them.
    rotation(view);
    const std::vector<FlatFace> plain_scene = project_faces(object, view, plain_placement);
    // Projected a second time because the z-buffer picture has its own placement, 10 larger in
    // fit_size and centred 5 rows lower.
    const std::vector<FlatFace> z_buffer_scene = project_faces(object, view, z_buffer_placement);

    teach({
        .first_item = "1-  WIRE FRAME OBJECT DRAWING",
        .plain_scene = plain_scene,
        .z_buffer_scene = z_buffer_scene,
        .wire_frame_note = {85, 415},
        .polygon_note = {105, 412},
        .wire_frame_prompt_y = 440,
        .end_captions = end_captions,
    });
}
