// dromel: the tumbling wire frame with no graphics library. Each frame is drawn in ordinary memory
// and copied to video memory in one block, which does for it what a second page would.
#include "common/keyboard.h"
#include "common/object_reader.h"
#include "common/wire_frame.h"
#include "programs/dromel/VGA_FUNC.h"

#include <algorithm>
#include <array>

namespace {

constexpr ObjectFile object_file{
    .name = "engine._3d", .max_vertices = 600, .max_faces = 600, .centred = false};
constexpr Placement placement{.fit_size = 300, .x0 = 125, .y0 = 54};
constexpr std::string_view steering_keys = "=-fhtbg";

// A corner off the frame is moved onto its edge. That is cheaper than clipping, and bends the face.
void draw_triangle(std::array<point2d, 4> points, int icolor, Frame screen) {
    for (point2d& point : points) {
        point.x = std::clamp<std::int16_t>(point.x, 0, vga_width - 1);
        point.y = std::clamp<std::int16_t>(point.y, 0, vga_height - 1);
    }
    for (int iloop = 0; iloop < 3; ++iloop)
        line2fast(points[iloop].x, points[iloop].y, points[iloop + 1].x, points[iloop + 1].y,
                  static_cast<std::uint8_t>(icolor), screen);
}

} // namespace

int main() {
    const Object object = load_object(object_file);
    std::array<std::uint8_t, mode_13h_bytes> virtual_buffer{};
    set_mode(0x13);

    View view = tumble_start;
    view.d = 698; // a shorter lens, for the smaller screen
    view.movex = view.movey = 60;
    for (int i = 1; i <= tumble_frames; ++i) {
        tumble(view);
        virtual_buffer.fill(0);
        keyboard_input(view, steering_keys);
        rotation(view);
        for (const FlatFace& face : project_faces(object, view, placement))
            draw_triangle(outline_of(face), face.ipen, virtual_buffer);
        std::ranges::copy(virtual_buffer, VGA.begin());
        show_for(tumble_frame_time);
    }
}
