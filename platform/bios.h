// The BIOS: services that a program calls by filling in registers and raising an interrupt.
#pragma once

#include <cstdint>

// The general registers, as words or as their low and high bytes.
union REGS {
    struct {
        std::uint16_t ax, bx, cx, dx;
    } x;
    struct {
        std::uint8_t al, ah, bl, bh, cl, ch, dl, dh;
    } h;
};

// The segment register holds a plain pointer here; an offset counts bytes from it.
struct SREGS {
    const void* es;
};

// Interrupts, each with the functions that AH selects.
inline constexpr int video_interrupt = 0x10;
inline constexpr std::uint8_t bios_set_mode = 0x00;    // AL: 0x13, or 0x03 for text
inline constexpr std::uint8_t bios_write_pixel = 0x0C; // AL: colour, BH: page, CX, DX: x, y
// This one fills all of AX. It loads CX colour registers, from number BX on, from ES:DX.
inline constexpr std::uint16_t bios_load_colors = 0x1012;

inline constexpr int keyboard_interrupt = 0x16;
inline constexpr std::uint8_t bios_read_key = 0x00; // waits; AX becomes the key word

// Calls a service and returns AX. `in` and `out` may be one image. Any function not listed above
// does nothing.
int int86(int interrupt, const REGS* in, REGS* out);
int int86x(int interrupt, const REGS* in, REGS* out, const SREGS* segments);
