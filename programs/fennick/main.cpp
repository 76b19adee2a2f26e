// fennick: wire frame, filled polygons and z-buffer, on seven triangles given in screen
// coordinates. Neighbours pass through each other, so no order of painting could get them right.
#include "common/teaching_sequence.h"

namespace {

constexpr FlatFace triangles[] = {
    {{{{200, 290, 51}, {160, 85, 25}, {55, 217, 77}}}, light_blue},
    {{{{170, 340, 41}, {100, 110, 35}, {75, 217, 86}}}, light_red},
    {{{{330, 190, 145}, {250, 60, 135}, {125, 152, 18}}}, yellow},
    {{{{470, 190, 325}, {350, 100, 30}, {230, 210, 120}}}, light_magenta},
    {{{{480, 135, 760}, {380, 70, 5}, {410, 295, 82}}}, green},
    {{{{450, 232, 132}, {345, 225, 615}, {265, 335, 130}}}, blue},
    {{{{415, 360, 500}, {305, 260, 170}, {280, 420, 280}}}, red},
};

constexpr TextStyle heading{cyan, slanted_font, 2};

constexpr Caption end_captions[] = {
    {100, 9, heading, "Z-BUFFER PROCESSING FOR VISIBLE SURFACE DETERMINATION"},
    {215, 20, heading, "   VGA  640 x 480"},
    {380, 465, heading, credit_line},
};

} // namespace

int main() {
    teach({
        .first_item = "1-  WIRE FRAME POLYGON DRAWING",
        .plain_scene = triangles,
        .z_buffer_scene = triangles,
        .wire_frame_note = {80, 426},
        .polygon_note = {100, 426},
        .wire_frame_prompt_y = 445,
        .end_captions = end_captions,
    });
}
