// welbrin: a wire frame tumbles on the two-page display while the keyboard steers it.
// ESC stops the spin; when it has run its course, "n" closes the last picture.
#include "common/captions.h"
#include "common/display.h"
#include "common/keyboard.h"
#include "common/object_reader.h"
#include "common/wire_frame.h"
#include "platform/graphics.h"

namespace {

constexpr ObjectFile object_file{
    .name = "engine._3d", .max_vertices = 1000, .max_faces = 1000, .centred = false};
constexpr Placement placement{.fit_size = 300, .x0 = 320, .y0 = 172};
constexpr std::string_view steering_keys = "=-fhtbyvg";

// The small "c" lands inside the "O" and makes it a copyright sign.
constexpr Caption credit[] = {
    {121, 1, {light_cyan, sans_font, 4}, "O 2026 Scanline Lessons"},
    {125, 5, {light_cyan, sans_font, 2}, "c"},
};

} // namespace

int main() {
    const Object object = load_object(object_file);
    start_two_page_display();

    View view = tumble_start;
    Pages pages{.p = 1};
    flip(pages, tumble_frame_time);
    for (int i = 1; i <= tumble_frames; ++i) {
        tumble(view);
        cleardevice();
        keyboard_input(view, steering_keys);
        rotation(view);
        for (const FlatFace& face : project_faces(object, view, placement)) {
            setcolor(face.ipen);
            drawpoly(4, outline_of(face).data());
        }
        flip(pages, tumble_frame_time);
    }

    setactivepage(0); // the visible one, with the last frame on it
    draw_captions(credit);
    keyboard('n');
}
