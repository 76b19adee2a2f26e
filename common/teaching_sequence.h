// One scene shown three ways, a key apart, to make the case for the z-buffer:
//
//   1  as a wire frame, where nothing tells front from back;
//   2  as filled polygons, where the face painted last wins, near or not;
//   3  through the z-buffer, where the nearest face wins, pixel by pixel.
#pragma once

#include "common/captions.h"
#include "common/transform.h"

#include <span>

inline constexpr TextStyle note_style{light_cyan, sans_font, 1};
inline constexpr TextStyle prompt_style{light_red, sans_font, 1};

// What differs from one program's lesson to the other's.
struct Lesson {
    const char* first_item;                   // of the list on the title screen
    std::span<const FlatFace> plain_scene;    // for cases 1 and 2
    std::span<const FlatFace> z_buffer_scene; // for case 3
    point2d wire_frame_note, polygon_note;    // where the notes under cases 1 and 2 stand
    int wire_frame_prompt_y;
    std::span<const Caption> end_captions;
};

// Starts the display, runs through the screens and returns after the last key.
void teach(const Lesson& lesson);
