// lurvin: two fans of lines, then rings without end. ESC stops it.
#include "common/display.h"
#include "common/keyboard.h"
#include "platform/graphics.h"
#include "platform/pace.h"

namespace {

constexpr int nx_max = 640;
constexpr int ny_max = 480;
constexpr int ncolors_max = 16;
constexpr int nx_center = nx_max / 2;
constexpr int ny_center = ny_max / 2;
constexpr int last_zoom = 99;

// Lines through the middle of the screen, each ending one pixel beyond the opposite edge. Where
// they crowd closer than the pixels, the colours interfere.
void draw_fans() {
    for (int i = 0; i < nx_max; ++i) {
        setcolor(i % ncolors_max);
        moveto(i, 0);
        lineto(nx_max - 1 - i, ny_max);
    }
    for (int j = 0; j < ny_max; ++j) {
        setcolor(j % ncolors_max);
        moveto(0, j);
        lineto(nx_max, ny_max - 1 - j);
    }
}

void put_mirrored(int i, int j, int icolor) {
    putpixel(nx_center + i, ny_center + j, icolor);
    putpixel(nx_center + i, ny_center - j, icolor);
    putpixel(nx_center - i, ny_center + j, icolor);
    putpixel(nx_center - i, ny_center - j, icolor);
}

// The colour goes by the squared distance from the centre, so one octant gives all eight. As the
// zoom grows the rings get thinner than a pixel, and aliasing makes new rings out of them.
void draw_rings(int icycle) {
    for (int j = 0; j <= ny_center; ++j) {
        for (int i = j; i <= ny_center; ++i) {
            const int x = icycle * i;
            const int y = icycle * j;
            const int icolor = ((x * x + y * y) >> 12) % ncolors_max;
            put_mirrored(i, j, icolor);
            put_mirrored(j, i, icolor);
        }
    }
}

} // namespace

int main() {
    start_one_page_display();
    draw_fans();
    show_for(1500ms);

    for (int icycle = 1;; icycle = icycle % last_zoom + 1) {
        draw_rings(icycle);
        show_for(icycle == 1 ? 2s : per_second(4));
        keyboard_input();
    }
}
