// A polygon object: a table of vertices, and triangular faces that name their corners by number,
// so that neighbouring faces share them. The box around the vertices tells the transform how to
// scale an object of any size to the screen.
#pragma once

#include "common/colors.h"
#include "common/numbers.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct Face {
    std::array<std::int16_t, 3> corners{}; // vertex numbers, from 0
    std::int16_t face_color = 0;           // as the file gives it
};

struct Object {
    std::vector<float3d> vertex; // reaches every number that a face or nvert names
    std::vector<Face> faces;     // at least nfaces of them
    int nvert = 0, nfaces = 0;   // what the count lines say, which need not be what the file holds

    float spread = 0;                // the longest side of the box
    float cgx = 0, cgy = 0, cgz = 0; // the point that the object turns about

    std::span<const Face> drawn_faces() const {
        return std::span(faces).first(std::max(nfaces, 0));
    }
};

// Black would vanish in the background and white is for captions: they, and numbers that are no
// colour at all, are drawn in light green.
inline int drawing_color(const Face& face) {
    return face.face_color > black && face.face_color < white ? face.face_color : int{light_green};
}
