// The wire frame: every face's three edges, with nothing hidden. It is quick, and in motion the eye
// sorts out near from far by itself, which is why the two wire-frame programs tumble their object.
#pragma once

#include "common/transform.h"
#include "platform/line_walk.h"
#include "platform/pace.h"

#include <array>

// The face's corners without their depth, and the first once more to close the figure.
inline std::array<point2d, 4> outline_of(const FlatFace& face) {
    const auto [a, b, c] = face.triangle;
    return {{{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {a.x, a.y}}};
}

inline constexpr int tumble_frames = 1279;
inline constexpr Duration tumble_frame_time = per_second(30);
inline constexpr View tumble_start{.rd1 = 30, .rd2 = -40, .rd3 = -20};

// One frame's turn. Steering keys add to it.
inline void tumble(View& view) {
    view.rd1 += 1;
    view.rd2 -= 2;
    view.rd3 -= 1;
}
