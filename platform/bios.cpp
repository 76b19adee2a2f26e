/*
 * Serves the interrupts by turning register values into calls to the video and keyboard code.
 * int86 and int86x share one path, which works on a copy of the registers and writes it out at the
 * end. That is why both images may be the same, and why an unknown function hands the registers
 * back as they came.
 */
#include "platform/bios.h"

#include "platform/keys.h"
#include "platform/video.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "REGS lays AL over the low byte of AX");

namespace {

void load_colors(const REGS& regs, const void* segment) {
    // Each colour register takes three bytes, so CX of them need 3 * CX bytes from here on. The
    // number wraps at a byte: BX = 250 and CX = 10 load 250 to 255, then 0 to 3.
    const auto* levels = static_cast<const std::uint8_t*>(segment) + regs.x.dx;
    for (int i = 0; i < regs.x.cx; ++i, levels += 3)
        set_color_register(static_cast<std::uint8_t>(regs.x.bx + i), levels[0], levels[1],
                           levels[2]);
}

void video_service(const REGS& regs, const SREGS& segments) {
    if (regs.h.ah == bios_set_mode && regs.h.al == 0x13)
        set_video_mode(mode_13h);
    else if (regs.h.ah == bios_set_mode && regs.h.al == 0x03)
        set_video_mode(text_mode);
    else if (regs.h.ah == bios_write_pixel)
        video_page(regs.h.bh).put(regs.x.cx, regs.x.dx, regs.h.al);
    else if (regs.x.ax == bios_load_colors && segments.es != nullptr)
        load_colors(regs, segments.es);
}

} // namespace

int int86(int interrupt, const REGS* in, REGS* out) {
    // Its null es makes a colour load through int86 do nothing.
    const SREGS no_segments{};
    return int86x(interrupt, in, out, &no_segments);
}

int int86x(int interrupt, const REGS* in, REGS* out, const SREGS* segments) {
    REGS regs = *in;
    if (interrupt == video_interrupt)
        video_service(regs, *segments);
    else if (interrupt == keyboard_interrupt && regs.h.ah == bios_read_key)
        regs.x.ax = static_cast<std::uint16_t>(bioskey(read_key));
    *out = regs;
    return regs.x.ax;
}
