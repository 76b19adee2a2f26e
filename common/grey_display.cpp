/*
 * Starts a 256-colour mode through a user-installed driver and fills the palette with a grey ramp,
 * so that pixel values act as brightness.
 */
#include "common/grey_display.h"

#include "platform/bios.h"
#include "platform/graphics.h"

int DetectVGA256() {
    return svga_640x480;
}

void VGAsetpalette(const VGApalette& p) {
    static_assert(sizeof(rgbvalue) == 3, "the BIOS reads three bytes a register");
    REGS regs{.x = {.ax = bios_load_colors, .bx = 0, .cx = 256, .dx = 0}};
    const SREGS segments{.es = p.data()};
    int86x(video_interrupt, &regs, &regs, &segments);
}

void start_grey_display() {
    installuserdriver("Svga256", DetectVGA256);
    int graphics_driver = autodetect;
    int graphics_mode = 0;
    initgraph(&graphics_driver, &graphics_mode, "");

    VGApalette pal{};
    for (std::size_t i = 0; i < pal.size(); ++i) {
        // Brings 0..255 into the register's 0..63: 4 to 7 give 1, and 255 gives 63.
        const auto level = static_cast<std::uint8_t>(i / 4);
        pal[i] = {level, level, level};
    }
    VGAsetpalette(pal);
    cleardevice();
}

void display_palette() {
    // Columns 192 to 447, which centres the strip in 640.
    for (int color = 0; color <= full_white; ++color)
        putpixel(192 + color, 477, color);
}
