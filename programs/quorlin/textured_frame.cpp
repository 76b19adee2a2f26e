#include "programs/quorlin/textured_frame.h"

#include "common/band_loop.h"
#include "common/captions.h"
#include "common/display.h"
#include "common/keyboard.h"
#include "programs/quorlin/side_panels.h"

namespace {

constexpr Placement placement{.fit_size = 375, .x0 = 322, .y0 = 174};

// The bands leave the side panels alone, so those are drawn only once on each page.
constexpr Columns between_panels{84, 556};

constexpr TextStyle heading{white, bitmap_font, 1};
constexpr TextStyle footer{white, small_font, 4};

constexpr Caption captions[] = {
    {116, 2, heading, "Z-BUFFER PROCESSING FOR VISIBLE SURFACE DETERMINATION"},
    {219, 12, heading, "     VGA  640 x 480"}, // the series' caption, though this mode has 350 rows
    {80, 22, heading, "                  LINEAR TEXTURE MAPPING "},
    {95, 32, heading, "APPLY TEXTURE MAP PIXEL PATTERN DURING POLYGON FILLING SPANS "},
    {474, 337, footer, credit_line},
    {86, 340, footer, "Press <ESC> to Quit"},
};

// Takes one waiting key, if any, and tells whether it was ESC.
bool keyboard_esc() {
    return poll_key() == esc_key;
}

bool no_esc_in_three_keys() {
    bool i_end_flag = false;
    for (int poll = 0; poll < 3; ++poll)
        i_end_flag |= keyboard_esc();
    return !i_end_flag;
}

} // namespace

bool draw_textured_frame(Band50& band, const TexturedScene& scene, const View& view, int i_spin,
                         bool swapped) {
    const std::vector<TexturedFace> faces = stage_corners(
        scene.object, project_faces(scene.object, view, placement), scene.records, swapped);
    const auto fill = [&](int isection) {
        if (i_spin == 1)
            show_progress_dot(isection);
        for (const TexturedFace& tri6d_face : faces)
            polyfill_zor_linear_texturemap(band, isection, tri6d_face, scene.maps);
    };
    if (!draw_in_bands(band, between_panels, fill, no_esc_in_three_keys))
        return false;

    draw_captions(captions);
    if (i_spin <= 2)
        display_text_maps(scene.maps);
    return true;
}
