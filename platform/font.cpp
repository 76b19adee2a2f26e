#include "platform/font.h"

#include "platform/bitmap_font.h"
#include "platform/fail.h"
#include "platform/stroke_font.h"

#include <map>
#include <string>
#include <utility>

namespace {

struct StrokedSize {
    int font, size;
    StrokeMetrics metrics;
};

// The programs put their texts at fixed places, so these are as large as those places allow.
// clang-format off
constexpr StrokedSize stroked_sizes[] = {
    //                 top cap descent stretch widest gap blank pen slanted
    {small_font,   4, {2,  6,  2,      0.5,    4,     1,  6,    1,  false}},
    {small_font,   5, {2,  9,  3,      0.7,    8,     2,  6,    1,  false}},
    {small_font,   6, {2,  10, 3,      0.89,   10,    2,  9,    1,  false}},
    {sans_font,    1, {2,  12, 4,      1.0,    12,    2,  7,    1,  false}},
    {sans_font,    2, {1,  15, 5,      1.25,   16,    4,  8,    1,  false}},
    {sans_font,    3, {0,  15, 4,      1.3,    16,    3,  8,    2,  false}},
    {sans_font,    4, {2,  24, 8,      1.85,   24,    3,  13,   2,  false}},
    {slanted_font, 2, {1,  6,  2,      0.68,   8,     2,  7,    1,  true}},
};
// clang-format on

Typeface make_typeface(int font, int size) {
    if (font == bitmap_font && size == 1)
        return bitmap_typeface();
    for (const StrokedSize& stroked : stroked_sizes)
        if (stroked.font == font && stroked.size == size)
            return stroked_typeface(stroked.metrics);
    fail("Font " + std::to_string(font) + " has no size " + std::to_string(size));
}

} // namespace

const Typeface& typeface_of(int font, int size) {
    static std::map<std::pair<int, int>, Typeface> made;
    if (!made.contains({font, size}))
        made[{font, size}] = make_typeface(font, size);
    return made[{font, size}];
}
