// One frame of brandel's spin.
#pragma once

#include "common/band.h"
#include "common/object_reader.h"
#include "common/transform.h"

inline constexpr ObjectFile brandel_object_file{
    .name = "engine._3d", .max_vertices = 1000, .max_faces = 1000};
inline constexpr View brandel_start_view{.rd1 = 175, .rd2 = 135, .rd3 = 70};

// Draws frame `i_spin`, counted from 1, and its captions on the active page.
void draw_flat_frame(Band50& band, const Object& object, const View& view, int i_spin);
