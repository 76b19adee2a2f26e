// For the tests that call routines directly.
#pragma once

#include "common/bad_input.h"
#include "common/object_reader.h"
#include "platform/video.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>

using PixelSet = std::set<std::pair<int, int>>;

// The pixels of page 0 that are not black.
inline PixelSet lit_pixels() {
    const Page page = video_page(0);
    PixelSet lit;
    for (int i = 0; i < page.width * page.height; ++i)
        if (page.pixels[i] != 0)
            lit.emplace(i % page.width, i / page.width);
    return lit;
}

inline constexpr ObjectFile small_file{.name = "small", .max_vertices = 6, .max_faces = 4};

inline Object object_from(const std::string& text, const LineReader& more_lines = {},
                          const ObjectFile& file = small_file) {
    std::istringstream stream(text);
    return read_object(stream, file, more_lines);
}

// The line with which `action` refuses its input; empty if it does not.
template <class Action>
std::string refusal_of(Action action) {
    try {
        action();
    } catch (const BadInput& refusal) {
        return refusal.what();
    }
    return {};
}

template <class Action>
std::string console_of(Action action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

inline std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}
