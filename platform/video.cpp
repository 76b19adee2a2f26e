/*
 * Keeps the state of one adapter: mode, visible page number, palette and pixels. Programs draw
 * through views into that memory, which video_page and video_memory hand out, so a picture made
 * from the visible page refers to the same bytes without a copy. Setting a mode resets everything,
 * so colour registers must be changed after it, not before.
 */
#include "platform/video.h"

#include <algorithm>
#include <array>

namespace {

constexpr int page_bytes(const VideoMode& mode) {
    return mode.width * mode.height;
}

struct Adapter {
    VideoMode mode;
    int visible_page;
    host::Palette palette;
    // Two pages of 640 x 350 take 448000 bytes, more than the 307200 of one 640 x 480 page. A mode
    // that needs more than this requires a larger array.
    std::array<std::uint8_t, std::size_t{2} * page_bytes(mode_640x350x16)> memory; // the most used
};

Adapter adapter;

// Colours 0..15: bits 2, 1, 0 switch red, green, blue on, and bit 3 brightens all three.
void load_text_colors(std::uint8_t& number) {
    constexpr int brown = 6; // would be a dull yellow with its full share of green
    for (int color = 0; color < 16; ++color) {
        const auto level = [color](int bit) {
            // Colour 12 has bits 8 and 4 set, so red gets 42 + 21 = 63 while green and blue get
            // 21.
            return (color & bit ? 42 : 0) + (color & 8 ? 21 : 0);
        };
        set_color_register(number++, level(4), color == brown ? 21 : level(2), level(1));
    }
}

// 24 hues from blue over red and green back to blue, mixed from five levels.
void load_hue_circle(std::uint8_t& number, const std::array<int, 5>& levels) {
    const auto red_at = [&](int hue) {
        hue %= 24;
        // Red climbs over hues 0 to 4, stays full up to 12, falls to its lowest at 16 and remains
        // there through 23. Green and blue follow the same curve, shifted by a third of the
        // circle.
        return levels[std::clamp(std::min(hue, 16 - hue), 0, 4)];
    };
    for (int hue = 0; hue < 24; ++hue)
        set_color_register(number++, red_at(hue), red_at(hue + 16), red_at(hue + 8));
}

// The 16 text colours, 16 greys, hues in three brightnesses of three saturations, and 8 blacks.
void load_default_palette() {
    constexpr std::array<int, 5> hue_levels[] = {
        {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
        {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
        {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},
    };
    adapter.palette = {};
    // Counts through 16 + 16 + 9 * 24 = 248 registers; the last 8 keep the black set above.
    std::uint8_t number = 0;
    load_text_colors(number);
    for (const int grey : {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63})
        set_color_register(number++, grey, grey, grey);
    for (const auto& levels : hue_levels)
        load_hue_circle(number, levels);
}

} // namespace

void set_video_mode(const VideoMode& mode) {
    adapter.mode = mode;
    adapter.visible_page = 0;
    adapter.memory.fill(0);
    load_default_palette();
}

Page video_page(int number) {
    const VideoMode& mode = adapter.mode;
    const std::size_t size = page_bytes(mode);
    const std::size_t start = number > 0 && number < mode.pages ? number * size : 0;
    return {std::span(adapter.memory).subspan(start, size), mode.width, mode.height,
            mode.colors - 1};
}

void set_visible_page(int number) {
    adapter.visible_page = number;
}

void set_color_register(std::uint8_t number, int red, int green, int blue) {
    const auto widen = [](int level) {
        // Adding 31 rounds to the nearest: 21 becomes 85 and 63 becomes 255.
        return static_cast<std::uint8_t>(((level & 63) * 255 + 31) / 63);
    };
    adapter.palette[number] = {widen(red), widen(green), widen(blue)};
}

std::span<std::uint8_t, mode_13h_bytes> video_memory() {
    return std::span(adapter.memory).first<mode_13h_bytes>();
}

std::optional<host::Picture> visible_picture() {
    const Page page = video_page(adapter.visible_page);
    if (page.pixels.empty())
        return std::nullopt;
    return host::Picture{page.width, page.height, page.pixels, adapter.palette};
}

void show_visible_page() {
    if (const auto picture = visible_picture())
        host::show(*picture);
}
