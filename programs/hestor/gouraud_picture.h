// hestor's one picture.
#pragma once

#include "common/band.h"
#include "common/object_reader.h"

#include <cstdint>
#include <span>

inline constexpr ObjectFile hestor_object_file{
    .name = "engine3d.new", .max_vertices = 600, .max_faces = 600, .echo_faces = true};

// Builds the object band by band, then adds the captions, the palette strip and the diagram.
void draw_gouraud_picture(Band10& band, const Object& object,
                          std::span<const std::int16_t> vertex_intensity);
