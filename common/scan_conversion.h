// Scan conversion: a triangle becomes rows of pixels.
//
//          one                Sorted by row, the corners give one long edge and two short ones.
//          /|                 Each row meets the long edge and a short one, and the pixels
//         / |   upper part    between the two are its span.
//    two /--| hold
//        \  |                 Whatever the corners carry is interpolated twice: down the edges,
//         \ |   lower part    then across the span. Depth always is. A filler may add channels:
//          \|                 none gives flat colour, an intensity Gouraud shading, and a pair of
//         three               texel coordinates texture mapping.
//
// Every value is worked out as start + steps * slope, never by adding up. So rounding does not
// drift, and rows and columns outside the band can be skipped without changing a pixel.
#pragma once

#include "common/band.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace scan {

template <std::size_t N>
using Channels = std::array<int, N>;

// A corner, or a point on an edge. All but the depth are truncated to whole numbers.
template <std::size_t N>
struct Point {
    int x, y;
    float z;
    Channels<N> channels;
};

inline float slope(double from, double to, int steps) {
    return steps == 0 ? 0 : static_cast<float>((to - from) / steps);
}

inline double along(double start, float slope, int steps) {
    return start + steps * double(slope);
}

// The depth and the channels on their way from one point to another.
template <std::size_t N>
struct Ramp {
    Ramp(const Point<N>& from, const Point<N>& to, int steps)
        : start(from), dz(slope(from.z, to.z, steps)) {
        for (std::size_t i = 0; i < N; ++i)
            dchannels[i] = slope(from.channels[i], to.channels[i], steps);
    }

    float depth(int step) const { return static_cast<float>(along(start.z, dz, step)); }

    Channels<N> channels(int step) const {
        Channels<N> now{};
        for (std::size_t i = 0; i < N; ++i)
            now[i] = static_cast<int>(along(start.channels[i], dchannels[i], step));
        return now;
    }

    Point<N> start;
    float dz;
    std::array<float, N> dchannels{};
};

template <std::size_t N>
struct Edge {
    Edge(const Point<N>& top, const Point<N>& bottom)
        : ramp(top, bottom, bottom.y - top.y), dx(slope(top.x, bottom.x, bottom.y - top.y)) {}

    Point<N> at_row(int jj) const {
        const int istep = jj - ramp.start.y;
        const int x = static_cast<int>(along(ramp.start.x, dx, istep));
        return {x, jj, ramp.depth(istep), ramp.channels(istep)};
    }

    Ramp<N> ramp;
    float dx;
};

// The polygon rows that a band holds. Polygon row 1 is screen row 0: row 0 is never drawn.
struct Rows {
    int first, last;
};

template <class Band>
Rows rows_of(int isection) {
    return {(isection - 1) * Band::height + 1, isection * Band::height};
}

// False for a triangle that lies wholly above or below the band, as most do.
template <class Band, class Corner>
bool reaches_band(int isection, const std::array<Corner, 3>& triangle) {
    const auto& [a, b, c] = triangle;
    const Rows rows = rows_of<Band>(isection);
    return std::max(a.y, std::max(b.y, c.y)) >= rows.first &&
           std::min(a.y, std::min(b.y, c.y)) <= rows.last;
}

template <class Band, std::size_t N, class ColorOf>
void fill_span(Band& band, int j_level, const Point<N>& low, const Point<N>& hgh,
               ColorOf color_of) {
    auto& colors = band.frame_buffer[j_level];
    auto& depths = band.depths(j_level);
    const Ramp<N> span(low, hgh, hgh.x - low.x);
    const int last = std::min(hgh.x, band_width - 1);
    for (int ispan = std::max(low.x, 0); ispan <= last; ++ispan) {
        const int ispanstep = ispan - low.x;
        const float zdepth = span.depth(ispanstep);
        if (depths[ispan] > zdepth) { // at equal depth the earlier face stays
            depths[ispan] = zdepth;
            colors[ispan] = static_cast<typename Band::Color>(color_of(span.channels(ispanstep)));
        }
    }
}

// Fills the triangle's rows that fall into band `isection`, counted from 1. color_of turns a
// pixel's channels into its colour.
template <class Band, std::size_t N, class ColorOf>
void fill_triangle(Band& band, int isection, Point<N> one, Point<N> two, Point<N> three,
                   ColorOf color_of) {
    if (two.y < one.y)
        std::swap(one, two);
    if (three.y < one.y)
        std::swap(one, three);
    if (three.y < two.y)
        std::swap(two, three);
    if (one.y == three.y || (one.x == two.x && one.x == three.x))
        return; // all on one row or one column

    const Rows rows = rows_of<Band>(isection);
    const auto fill_part = [&](const Edge<N>& left, const Edge<N>& right, int top, int bottom) {
        for (int jj = std::max(top, rows.first); jj <= std::min(bottom, rows.last); ++jj)
            fill_span(band, jj - rows.first, left.at_row(jj), right.at_row(jj), color_of);
    };

    // A flat top has no upper part: its other corner is the point across from `two`.
    Point<N> hold = one;
    bool two_on_right = two.x > one.x;
    if (one.y < two.y) {
        const Edge<N> short_edge(one, two);
        const Edge<N> long_edge(one, three);
        two_on_right = long_edge.dx < short_edge.dx;
        fill_part(two_on_right ? long_edge : short_edge, two_on_right ? short_edge : long_edge,
                  one.y, two.y);
        hold = long_edge.at_row(two.y);
    }
    // A flat bottom has no lower part. The middle row belongs to both parts and is walked twice.
    if (two.y < three.y)
        fill_part({two_on_right ? hold : two, three}, {two_on_right ? two : hold, three}, two.y,
                  three.y);
}

} // namespace scan
