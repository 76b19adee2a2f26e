/*
 * Loads the object with its texture records and the maps, then turns it through 57 frames on the
 * two-page display. Each pass flips first, then advances the angle, works out from the frame
 * number whether the swapped picture is due, and draws. A frame cut short by ESC ends the loop,
 * and the text screen is restored either way.
 */
#include "programs/quorlin/textured_spin.h"

#include "common/captions.h"
#include "common/display.h"
#include "common/lighting.h"
#include "platform/graphics.h"
#include "programs/quorlin/bmp_loader.h"
#include "programs/quorlin/textured_frame.h"

namespace {

constexpr int frame_count = 57;
constexpr float degrees_per_frame = 30;

constexpr TextStyle title_style{light_cyan, sans_font, 3};

constexpr Caption title[] = {
    {90, 30, title_style, "Z-Buffer Processing  with"},
    {90, 52, title_style, "Linear Texture Mapping   "},
    {90, 74, title_style, "During Polygon Filling Spans  .  .  ."},
};

} // namespace

void run_textured_spin(const Spin& spin) {
    TexturedScene scene;
    scene.object = load_object(textured_object_file, texture_line_reader(scene.records));
    light_vertices(scene.object, set_up_light(), '\r'); // for the log only; nothing here is shaded
    load_texture_maps(scene.maps);

    start_two_page_display();
    draw_captions(title);

    View view{.rd1 = 175, .rd2 = spin.start_rd2, .rd3 = 70};
    Pages pages;
    Band50 band;
    // A frame is shown by the next one's flip, so the last one drawn is never seen.
    for (int i_spin = 1; i_spin <= frame_count; ++i_spin) {
        flip(pages, per_second(5));
        // The step comes before the drawing, so frame 1 already stands at start_rd2 + 30.
        view.rd2 += degrees_per_frame;
        rotation(view);
        // Measured from the start whatever start_rd2 is: frame 4 gives 4 * 30 = 120 degrees.
        const float angle_from_start = static_cast<float>(i_spin) * degrees_per_frame;
        const bool swapped = inside_window(spin.swap_windows, angle_from_start);
        if (!draw_textured_frame(band, scene, view, i_spin, swapped))
            break;
    }
    restorecrtmode();
}
