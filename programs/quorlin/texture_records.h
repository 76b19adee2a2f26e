// The lines of the object file that pin a picture to a face, one for each corner:
//
//     Textures: 3
//     F: 0, P: 101, Vertex: 2, U: 63, V: 0
//
// At vertex 2, face 0 shows the texel in row 63 and column 0 of pattern 101, the first texture map.
#pragma once

#include "common/object_reader.h"
#include "common/span_fillers.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct TextureRecord {
    std::int16_t face = 0, pattern = 0, vertex = 0, u = 0, v = 0;
};

struct TextureRecords {
    static constexpr int capacity = 60;
    std::array<TextureRecord, capacity> texture_data{};
    int ntextures = 0; // what the count line says: so many records are used, read or not
    int itext = 0;     // how many have been read
};

// For load_object: stores the texture lines in `records` and echoes them on the console.
LineReader texture_line_reader(TextureRecords& records);

// The two stretches of a spin during which the lion (107) gives way to the bicycle (104).
struct SwapWindow {
    float low, high; // degrees turned since the start, both included
};
using SwapWindows = std::array<SwapWindow, 2>;

bool inside_window(const SwapWindows& windows, float angle_from_start);

using TexturedFace = std::array<point6d, 3>;

// Gives each corner of the object's projected faces the pattern and texel of its last record, or
// else its face's colour.
std::vector<TexturedFace> stage_corners(const Object& object, std::span<const FlatFace> projected,
                                        const TextureRecords& records, bool swapped);
