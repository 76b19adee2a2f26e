// The pictures that the textured filler paints with. A texel is a colour number.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int texture_size = 64;

// Indexed [row][column], from the top left.
using TextureMap = std::array<std::array<std::int16_t, texture_size>, texture_size>;

struct TextureMaps {
    static constexpr int count = 8;
    std::array<TextureMap, count> maps{};

    // The size of the picture loaded last. It stands for all eight.
    int map_width = texture_size, map_height = texture_size;

    // Maps are numbered from 1.
    TextureMap& texture_map(int number) { return maps[number - 1]; }
    const TextureMap& texture_map(int number) const { return maps[number - 1]; }
};
