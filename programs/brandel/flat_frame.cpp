/*
 * Draws one frame of an object made of flat faces. The faces are projected once, then the band
 * loop calls back to fill them one section at a time, and the captions are drawn after the bands.
 */
#include "programs/brandel/flat_frame.h"

#include "common/band_loop.h"
#include "common/captions.h"
#include "common/display.h"

namespace {

constexpr Placement placement{.fit_size = 375, .x0 = 310, .y0 = 170};

constexpr TextStyle heading{white, bitmap_font, 1};
constexpr TextStyle footer{white, small_font, 4};

constexpr Caption captions[] = {
    {100, 1, heading, "Z-BUFFER PROCESSING FOR VISIBLE SURFACE DETERMINATION"},
    {100, 11, heading, "    DOUBLE-BUFFERING FOR ANIMATION PAGE FLIPPING"},
    {205, 20, heading, "   VGA  640 x 480"}, // the series' caption, though this mode has 350 rows
    {1, 340, footer, credit_line},
    {488, 340, footer, "Press <ESC> to Quit"},
};

} // namespace

void draw_flat_frame(Band50& band, const Object& object, const View& view, int i_spin) {
    const std::vector<FlatFace> faces = project_faces(object, view, placement);
    const auto fill = [&](int isection) {
        // Progress dots appear just in the frame whose i_spin is 1; later values fill their
        // sections without them.
        if (i_spin == 1)
            show_progress_dot(isection);
        fill_flat_faces(band, isection, faces);
    };
    draw_in_bands(band, Columns{}, fill, [] { return true; });
    draw_captions(captions);
}
