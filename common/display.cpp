/*
 * Starts the 16-colour graphics modes and moves showing and drawing between two pages.
 */
#include "common/display.h"

#include "platform/graphics.h"

namespace {

void start_display(int graphics_driver, int graphics_mode) {
    initgraph(&graphics_driver, &graphics_mode, "");
    cleardevice();
}

} // namespace

void start_one_page_display() {
    start_display(vga_driver, vga_640x480);
}

void start_two_page_display() {
    start_display(ega_driver, ega_640x350);
}

void flip(Pages& pages, Duration frame_time) {
    setvisualpage(pages.p);
    show_for(frame_time);
    pages.p = 1 - pages.p;
    setactivepage(pages.p);
}

// The active page must end as 1 again, or the frame's next band would land on the visible title.
void show_progress_dot(int isection) {
    setactivepage(0);
    outtextxy(25 * isection + 76, 172, ".");
    setactivepage(1);
    show_for(200ms);
}
