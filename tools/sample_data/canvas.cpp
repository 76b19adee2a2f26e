/*
 * Paints shapes by testing every pixel centre of the canvas against a condition, so later shapes
 * cover earlier ones and parts outside are cut off. The shapes differ only in the condition they
 * hand to paint. The result is written as an uncompressed BMP with the palette of the video mode.
 */
#include "tools/sample_data/canvas.h"

#include "platform/video.h"

#include <algorithm>
#include <cmath>

namespace {

using Spot = Canvas::Spot;

double distance_to_segment(Spot p, Spot a, Spot b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The nearest point of the segment lies at the fraction t from a to b. The two ends must
    // differ, since the squared length is the divisor.
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0., 1.);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

} // namespace

template <class Inside>
void Canvas::paint(int color, Inside inside) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (inside(Spot{double(x), double(y)}))
                pixels_[y][x] = static_cast<std::uint8_t>(color);
}

Canvas::Canvas(int background) {
    box(0, 0, size - 1, size - 1, background);
}

void Canvas::box(int left, int top, int right, int bottom, int color) {
    paint(color,
          [&](Spot p) { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; });
}

void Canvas::ellipse(Spot centre, double across, double down, int color) {
    paint(color, [&](Spot p) {
        // Centres exactly on the rim stay out: a disc of radius 3 about a pixel centre is 5 pixels
        // wide, not 7.
        return std::hypot((p.x - centre.x) / across, (p.y - centre.y) / down) < 0.999;
    });
}

// A spot is inside if a ray from it to the left crosses an odd number of edges.
void Canvas::polygon(std::initializer_list<Spot> corners, int color) {
    paint(color, [&](Spot p) {
        bool inside = false;
        Spot a = *std::rbegin(corners);
        for (const Spot b : corners) {
            // Comparing with <= on both ends counts a corner shared by two edges once, and it
            // skips level edges, whose height would be a divisor of 0.
            if ((a.y <= p.y) != (b.y <= p.y) &&
                a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y) <= p.x)
                inside = !inside;
            a = b;
        }
        return inside;
    });
}

void Canvas::stroke(std::initializer_list<Spot> points, double width, int color) {
    for (const Spot* to = points.begin() + 1; to != points.end(); ++to)
        paint(color,
              [&](Spot p) { return distance_to_segment(p, to[-1], *to) < width / 2 + 0.01; });
}

void Canvas::mirror() {
    for (auto& row : pixels_)
        std::copy_n(row.begin(), size / 2, row.rbegin());
}

void Canvas::write_bmp(std::ostream& file) const {
    constexpr int pixel_offset = 14 + 40 + 256 * 4;
    constexpr int pixel_bytes = size * size;
    constexpr int pixels_per_metre = 2835;
    const auto words = [&](std::initializer_list<int> values) { // 32 bits, lowest byte first
        for (const int value : values)
            for (const int shift : {0, 8, 16, 24})
                file.put(static_cast<char>(value >> shift));
    };
    file << "BM";
    // The offset is 14 + 40 + 1024 = 1078 bytes and the whole file 1078 + 4096 = 5174.
    words({pixel_offset + pixel_bytes, 0, pixel_offset});
    words({40, size, size, /* one plane, 8 bits */ 1 | 8 << 16, /* uncompressed */ 0});
    words({pixel_bytes, pixels_per_metre, pixels_per_metre, 256, 16});

    // The screen's own palette, so that an editor shows the colours that the programs do.
    set_video_mode(mode_13h);
    if (const auto screen = visible_picture())
        for (const host::Color color : screen->palette)
            words({color.red << 16 | color.green << 8 | color.blue});

    // BMP stores the bottom row first. Rows are padded to a multiple of 4 bytes, which 64 already
    // is.
    for (int y = size - 1; y >= 0; --y)
        for (const std::uint8_t pixel : pixels_[y])
            file.put(static_cast<char>(pixel));
}
