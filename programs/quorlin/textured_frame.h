// One frame of the textured spin.
#pragma once

#include "common/band.h"
#include "common/object_reader.h"
#include "common/texture_maps.h"
#include "programs/quorlin/texture_records.h"

inline constexpr ObjectFile textured_object_file{
    .name = "eng3dtxt.qmr", .max_vertices = 320, .max_faces = 575, .echo_faces = true};

struct TexturedScene {
    Object object;
    TextureRecords records;
    TextureMaps maps;
};

// Draws frame `i_spin`, counted from 1, and its captions on the active page.
// False if ESC cut it short.
bool draw_textured_frame(Band50& band, const TexturedScene& scene, const View& view, int i_spin,
                         bool swapped);
