// A straight line in whole numbers. The walk takes one step a pixel along the line's longer (major)
// axis. An error term gathers the line's drift along the other (minor) axis, and whenever that
// amounts to a whole pixel the walk steps aside. The term starts at one half, which rounds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

struct point2d {
    std::int16_t x, y;
};

namespace line_walk_detail {

struct Axis {
    Axis(int from, int to, int size)
        : start(from), sign(to < from ? -1 : 1), length(std::abs(to - from)), size(size) {}
    int start, sign, length;
    int size; // of the picture along this axis
};

template <class Plot>
void walk(const Axis& major, const Axis& minor, Plot plot) {
    // Only the steps that lie within the picture along the major axis are taken.
    const int to_low_edge = (0 - major.start) * major.sign;
    const int to_high_edge = (major.size - 1 - major.start) * major.sign;
    const int first = std::max(0, std::min(to_low_edge, to_high_edge));
    const int last = std::min(major.length, std::max(to_low_edge, to_high_edge));

    // Start where the steps left out would have led.
    const std::int64_t drift = major.length / 2 + std::int64_t{first} * minor.length;
    const int whole_pixel = std::max(major.length, 1);
    int error = static_cast<int>(drift % whole_pixel);
    int across = minor.start + minor.sign * static_cast<int>(drift / whole_pixel);

    for (int step = first; step <= last; ++step) {
        if (across >= 0 && across < minor.size)
            plot(major.start + major.sign * step, across);
        error += minor.length;
        if (error >= whole_pixel) {
            error -= whole_pixel;
            across += minor.sign;
        }
    }
}

} // namespace line_walk_detail

// Calls plot(x, y) for each pixel from (x1, y1) to (x2, y2), both included, that lies within a
// picture of the given size.
template <class Plot>
void walk_line(int x1, int y1, int x2, int y2, int width, int height, Plot plot) {
    const line_walk_detail::Axis horizontal(x1, x2, width);
    const line_walk_detail::Axis vertical(y1, y2, height);
    if (horizontal.length >= vertical.length)
        line_walk_detail::walk(horizontal, vertical, plot);
    else
        line_walk_detail::walk(vertical, horizontal, [&](int y, int x) { plot(x, y); });
}
