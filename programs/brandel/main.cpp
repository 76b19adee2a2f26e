// brandel: a z-buffered object spins through three turns, by page flipping. Any key stops it.
#include "common/captions.h"
#include "common/display.h"
#include "platform/keys.h"
#include "programs/brandel/flat_frame.h"

namespace {

constexpr int frame_count = 54;
constexpr float degrees_per_frame = 20;

} // namespace

int main() {
    const Object object = load_object(brandel_object_file);

    start_two_page_display();
    draw_caption({60, 30, {light_green, sans_font, 1}, "Z-Buffer Processing . . ."});

    View view = brandel_start_view;
    Pages pages;
    Band50 band;
    // A frame is shown by the next one's flip, so the last one drawn is never seen.
    for (int i_spin = 1; i_spin <= frame_count; ++i_spin) {
        flip(pages, per_second(5));
        view.rd2 += degrees_per_frame;
        rotation(view);
        draw_flat_frame(band, object, view, i_spin);
        if (kbhit())
            break;
    }
    getch();
}
