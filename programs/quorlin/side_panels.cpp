/*
 * Draws framed, labelled previews of the texture maps at fixed screen positions, and separately a
 * strip of colours, all straight onto the active page.
 */
#include "programs/quorlin/side_panels.h"

#include "common/captions.h"
#include "platform/graphics.h"

#include <string>

namespace {

constexpr int panel_width = 79, panel_height = 75; // from edge to edge; neighbours share one

// Tops are 75 apart, the panel height, so 49 + 75 = 124 is both one panel's bottom edge and the
// next one's top.
constexpr point2d panel_corners[] = {
    {0, 49}, {0, 124}, {0, 199}, {0, 274}, {558, 49}, {558, 124}, {558, 199},
};

void draw_panel(const TextureMaps& maps, int number, int left, int top) {
    const std::string label = "Texture Map " + std::to_string(number);
    draw_caption({left + 2, top - 1, {light_grey, small_font, 4}, label.c_str()});

    moveto(left, top);
    lineto(left + panel_width, top);
    lineto(left + panel_width, top + panel_height);
    lineto(left, top + panel_height);
    lineto(left, top);

    // A 64 x 64 map ends at offsets 7 + 63 = 70 and 10 + 63 = 73, just inside the 79 x 75 frame.
    for (int j = 0; j < maps.map_height; ++j)
        for (int i = 0; i < maps.map_width; ++i)
            putpixel(left + 7 + i, top + 10 + j, maps.texture_map(number)[j][i]);
}

} // namespace

void display_text_maps(const TextureMaps& maps) {
    int number = 0;
    for (const point2d corner : panel_corners)
        draw_panel(maps, ++number, corner.x, corner.y);
}

void display_palette_colors() {
    // Blocks of seven pixels, six apart: each but the last loses one to the next.
    for (int i = black; i <= white; ++i)
        for (int j = 0; j < 7; ++j)
            putpixel(200 + 6 * i + j, 349, i);
}
