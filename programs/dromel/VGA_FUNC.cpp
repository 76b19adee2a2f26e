#include "programs/dromel/VGA_FUNC.h"

#include "platform/bios.h"
#include "platform/line_walk.h"

#include <algorithm>
#include <array>
#include <cmath>

const Frame VGA = video_memory();

namespace {

// A real number in an integer: 16 bits before the point and 16 after it.
using fixed16_16 = std::int32_t;
constexpr int fraction_bits = 16;
constexpr fixed16_16 fixed_one = 1 << fraction_bits;

// The height of the unit circle above n.
double sin_acos(double n) {
    return std::sin(std::acos(std::min(n, 1.0)));
}

// sin_acos in 1024ths. The entry for 1 itself ends the walk of the smallest circles.
constexpr int table_bits = 10;
constexpr int table_steps = 1 << table_bits;
const auto SIN_ACOS = [] {
    std::array<fixed16_16, table_steps + 1> table{};
    for (int i = 0; i <= table_steps; ++i)
        table[i] = static_cast<fixed16_16>(sin_acos(double(i) / table_steps) * fixed_one);
    return table;
}();

// Calls plot(major, minor) for each step along the major axis but the last.
template <class Plot>
void walk_slope(int major, int major_change, int minor, int minor_change, Plot plot) {
    if (major_change == 0)
        return;
    const auto slope = static_cast<float>(double(minor_change) / major_change);
    for (int i = 0; i != major_change; i += major_change < 0 ? -1 : 1)
        plot(major + i, static_cast<int>(double(slope) * i + minor));
}

// Each circle is one octant, from the axis to the diagonal. These two call step(dx, dy) along it.
template <class Step>
void walk_octant_slow(int radius, Step step) {
    if (radius <= 0)
        return;
    const auto invradius = static_cast<float>(1.0 / radius);
    float n = 0;
    for (int dx = 0, dy = radius - 1; dx <= dy; ++dx) {
        step(dx, dy);
        n += invradius;
        dy = static_cast<int>(radius * sin_acos(n));
    }
}

template <class Step>
void walk_octant_fast(int radius, Step step) {
    if (radius <= 0)
        return;
    const fixed16_16 invradius = fixed_one / radius;
    fixed16_16 n = 0;
    for (int dx = 0, dy = radius - 1; dx <= dy; ++dx) {
        step(dx, dy);
        n += invradius;
        dy = (radius * SIN_ACOS[n >> (fraction_bits - table_bits)]) >> fraction_bits;
    }
}

// Draws the run from (dx, inner) to (dx, outer) in all eight octants around (x, y).
void draw_mirrored(int x, int y, int dx, int inner, int outer, std::uint8_t color) {
    for (const int sx : {-1, 1}) {
        for (const int sy : {-1, 1}) {
            line_fast(x + sx * dx, y + sy * inner, x + sx * dx, y + sy * outer, color);
            line_fast(x + sx * inner, y + sy * dx, x + sx * outer, y + sy * dx, color);
        }
    }
}

} // namespace

void set_mode(std::uint8_t mode) {
    REGS regs{};
    regs.h.ah = bios_set_mode;
    regs.h.al = mode;
    int86(video_interrupt, &regs, &regs);
}

void plot_pixel_slow(int x, int y, std::uint8_t color) {
    REGS regs{};
    regs.h.ah = bios_write_pixel;
    regs.h.al = color;
    regs.h.bh = 0; // the page
    regs.x.cx = static_cast<std::uint16_t>(x);
    regs.x.dx = static_cast<std::uint16_t>(y);
    int86(video_interrupt, &regs, &regs);
}

void plot_pixel_fast(int x, int y, std::uint8_t color) {
    plot2pixel2fast(x, y, color, VGA);
}

void plot2pixel2fast(int x, int y, std::uint8_t color, Frame screen) {
    if (x >= 0 && x < vga_width && y >= 0 && y < vga_height)
        screen[y * vga_width + x] = color;
}

void line_slow(int x1, int y1, int x2, int y2, std::uint8_t color) {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (std::abs(dx) >= std::abs(dy))
        walk_slope(x1, dx, y1, dy, [color](int px, int py) { plot_pixel_fast(px, py, color); });
    else
        walk_slope(y1, dy, x1, dx, [color](int py, int px) { plot_pixel_fast(px, py, color); });
}

void line_fast(int x1, int y1, int x2, int y2, std::uint8_t color) {
    line2fast(x1, y1, x2, y2, color, VGA);
}

void line2fast(int x1, int y1, int x2, int y2, std::uint8_t color, Frame screen) {
    walk_line(x1, y1, x2, y2, vga_width, vga_height,
              [=](int px, int py) { plot2pixel2fast(px, py, color, screen); });
}

void circle_slow(int x, int y, std::int16_t radius, std::uint8_t color) {
    walk_octant_slow(radius, [=](int dx, int dy) { draw_mirrored(x, y, dx, dy, dy, color); });
}

void circle_fast(int x, int y, std::int16_t radius, std::uint8_t color) {
    walk_octant_fast(radius, [=](int dx, int dy) { draw_mirrored(x, y, dx, dy, dy, color); });
}

// Each step fills from the diagonal out to the circle.
void circle_fill(int x, int y, std::int16_t radius, std::uint8_t color) {
    walk_octant_fast(radius, [=](int dx, int dy) { draw_mirrored(x, y, dx, dx, dy, color); });
}
