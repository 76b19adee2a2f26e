/*
 * Plays a lesson as five screens on one page: title, wire frame, filled polygons, an explanation,
 * then the z-buffer picture. Each waits for a key and, save for the last, is wiped before the next
 * is drawn. The first two cases draw the projected faces straight to the screen, while the last
 * sends its own list of faces through a band, one section at a time.
 */
#include "common/teaching_sequence.h"

#include "common/band_loop.h"
#include "common/display.h"
#include "common/wire_frame.h"
#include "platform/graphics.h"
#include "platform/keys.h"

namespace {

constexpr TextStyle magenta_style{light_magenta, sans_font, 1};
constexpr TextStyle green_style{light_green, sans_font, 1};

constexpr const char* continue_prompt = "Press <Return> to Continue";

constexpr Caption explanation[] = {
    {60, 30, magenta_style, "Z-Buffer Processing . . ."},
    {60, 100, green_style, "Depth Comparison On An Individual Pixel Basis      "},
    {60, 140, green_style, "To Determine The Portions Of Each Polygon          "},
    {60, 180, green_style, "Which Are Closest To The View Position             "},
    {60, 220, green_style, "For Visible Surface Determination                  "},
    {60, 270, note_style, "This Requires Evaluation of Each Polygon On A      "},
    {60, 310, note_style, "Pixel Basis By Using Spans Across the Polygon      "},
    {60, 350, note_style, "While Computing the Plane Equation Across Each Face"},
    {60, 390, note_style, "and Depth Value Storage for Each Pixel Drawn       "},
    {195, 450, prompt_style, "Enter <Return> to Continue"},
};

void draw_title(const Lesson& lesson) {
    const Caption captions[] = {
        {50, 70, {light_green, sans_font, 3}, "3D GRAPHICS PROCESSING DEMONSTRATION"},
        {50, 128, {green, small_font, 5}, credit_line},
        {20, 200, magenta_style, lesson.first_item},
        {20, 240, prompt_style, "2-  FILLED POLYGON - FILLED AREA OBJECT DRAWING "},
        {20, 280, note_style, "3-  Z-BUFFER PROCESSING FOR VISIBLE SURFACE DETERMINATION"},
        {175, 440, prompt_style, continue_prompt},
    };
    draw_captions(captions);
}

void draw_wire_frame(const Lesson& lesson) {
    for (const FlatFace& face : lesson.plain_scene) {
        setcolor(face.ipen);
        // outline_of repeats the first corner as a fourth point, and that is what closes the
        // triangle here.
        draw_polyline(outline_of(face));
    }
    const auto [x, y] = lesson.wire_frame_note;
    const Caption captions[] = {
        {125, 10, note_style, "CASE 1-  WIRE FRAME OBJECT DRAWING"},
        {x, y, note_style, "Note: Cannot Tell Which Surfaces Are In Front Of Others"},
        {175, lesson.wire_frame_prompt_y, prompt_style, continue_prompt},
    };
    draw_captions(captions);
}

void draw_filled_polygons(const Lesson& lesson) {
    for (const FlatFace& face : lesson.plain_scene) {
        // fillpoly also draws the outline, in the line colour. Without the setcolor below, a face
        // would be edged in the colour of the one before.
        setfillstyle(solid_fill, face.ipen);
        setcolor(face.ipen);
        // Three points, not the four that outline_of returns, because fillpoly closes the figure
        // by itself. The temporary array lives until the call ends, so its pointer holds that
        // long.
        fillpoly(3, outline_of(face).data());
    }
    const auto [x, y] = lesson.polygon_note;
    const Caption captions[] = {
        {30, 15, note_style, "CASE 2-  FILLED POLYGON / FILLED AREA  OBJECT DRAWING"},
        {x, y, note_style, "Note Improper Drawing of Non - Visible Surfaces"},
        {175, 445, prompt_style, continue_prompt},
    };
    draw_captions(captions);
}

void draw_with_z_buffer(const Lesson& lesson) {
    draw_caption({60, 140, green_style, "Z-Buffer Processing . . ."});
    // One band serves every section: the lambda fills the same object that build_picture is given.
    Band10 band;
    build_picture(band,
                  [&](int isection) { fill_flat_faces(band, isection, lesson.z_buffer_scene); });
    // These follow the picture, so that they lie on top where the two overlap.
    draw_captions(lesson.end_captions);
}

// Any key will do. One without a character comes as two, and so skips a screen.
void turn_page() {
    // The wait must come before the clearing, or the screen would vanish before it was read.
    getch();
    cleardevice();
}

} // namespace

void teach(const Lesson& lesson) {
    start_one_page_display();
    draw_title(lesson);
    turn_page();
    draw_wire_frame(lesson);
    turn_page();
    draw_filled_polygons(lesson);
    turn_page();
    draw_captions(explanation);
    turn_page();
    draw_with_z_buffer(lesson);
    // Not turn_page(): the finished picture is still on the page when teach returns.
    getch();
}
