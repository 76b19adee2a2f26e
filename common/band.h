// The z-buffer, one band at a time.
//
// A z-buffer keeps a depth beside the colour of every pixel, and lets a face write a pixel only
// where it is nearer than what is there. Faces can then come in any order. A depth for the whole
// screen takes much memory, so the screen is cut into horizontal bands and one small store serves
// each in turn. The price is that every face is offered to every band.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

inline constexpr int band_width = 640;
inline constexpr float farthest_depth = 1.0e7f;

// Indexed [band row][column], so that a span's cells lie side by side.
template <class Cell, int Height>
using BandRows = std::array<std::array<Cell, band_width>, Height>;

// For the 350-row screen. The depths are in two halves, so that no array exceeds 64,000 bytes.
struct Band50 {
    static constexpr int height = 50, sections = 7;
    using Color = std::uint8_t;

    BandRows<Color, height> frame_buffer{};
    BandRows<float, height / 2> z_buffer{}, z_buffer2{};

    auto& depths(int j_level) {
        return j_level < height / 2 ? z_buffer[j_level] : z_buffer2[j_level - height / 2];
    }
};

// For the 480-row screens.
struct Band10 {
    static constexpr int height = 10, sections = 48;
    using Color = std::int16_t;

    BandRows<Color, height> frame_buffer{};
    BandRows<float, height> z_buffer{};

    auto& depths(int j_level) { return z_buffer[j_level]; }
};

struct Columns {
    int first = 0, last = band_width - 1;
    int count() const { return last - first + 1; }
};

template <class Band>
void clear_band(Band& band, Columns columns = {}) {
    for (int j_level = 0; j_level < Band::height; ++j_level) {
        std::fill_n(&band.frame_buffer[j_level][columns.first], columns.count(), 0);
        std::fill_n(&band.depths(j_level)[columns.first], columns.count(), farthest_depth);
    }
}
