/*
 * Compares the exact set of pixels that each drawing routine lights with sets written out by hand
 * or built from symmetry. Each call of drawn_by sets the mode anew, so its result holds the pixels
 * of one shape alone, and it passes colour 9 as the last argument. The final test instead draws
 * far beyond the picture and counts what was written.
 */
#include "programs/dromel/VGA_FUNC.h"
#include "tests/support/helpers.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Routine, class... Arguments>
PixelSet drawn_by(Routine routine, Arguments... arguments) {
    set_mode(0x13);
    routine(arguments..., 9);
    return lit_pixels();
}

PixelSet rows(std::initializer_list<int> y_of_each_x, int x = 0) {
    PixelSet pixels;
    for (const int y : y_of_each_x)
        pixels.emplace(x++, y);
    return pixels;
}

// The eight mirror images, about (100, 100), of an octant.
PixelSet mirrored(const PixelSet& octant) {
    // Images that coincide, as at dx = 0 or dx = dy, merge because the pixels form a set.
    PixelSet pixels;
    for (const auto& [dx, dy] : octant)
        for (const int sx : {-1, 1})
            for (const int sy : {-1, 1})
                pixels.insert({{100 + sx * dx, 100 + sy * dy}, {100 + sx * dy, 100 + sy * dx}});
    return pixels;
}

TEST(VgaFunc, PixelsLandOnThePictureOrNowhere) {
    for (const auto plot : {plot_pixel_slow, plot_pixel_fast}) {
        EXPECT_EQ(drawn_by(plot, 319, 199), (PixelSet{{319, 199}}));
        // At 320 bytes a row, (320, 0) would fall on (0, 1) and (-1, 1) on (319, 0). Both are
        // inside the picture's memory, so x needs a check of its own.
        for (const auto& [x, y] : PixelSet{{320, 0}, {-1, 1}, {0, 200}, {5, -1}})
            EXPECT_EQ(drawn_by(plot, x, y), PixelSet{});
    }
}

TEST(VgaFunc, FastLinesRoundAndDrawBothEnds) {
    // Halves are rounded in the direction of drawing: at x = 1 the height 0.5 becomes 1 on the way
    // out but 0 on the way back.
    EXPECT_EQ(drawn_by(line_fast, 0, 0, 10, 5), rows({0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
    EXPECT_EQ(drawn_by(line_fast, 10, 5, 0, 0), rows({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5}));
    EXPECT_EQ(drawn_by(line_fast, 0, 0, 2, 7),
              (PixelSet{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {2, 7}}));
    EXPECT_EQ(drawn_by(line_fast, 4, 4, 4, 4), (PixelSet{{4, 4}}));
}

TEST(VgaFunc, SlowLinesTruncateAndLeaveOutTheEnd) {
    // The pixel left out is the one drawn towards, so the reversed line below starts at x = 1 and
    // lacks (0, 0).
    EXPECT_EQ(drawn_by(line_slow, 0, 0, 10, 5), rows({0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(drawn_by(line_slow, 10, 5, 0, 0), rows({0, 1, 1, 2, 2, 3, 3, 4, 4, 5}, 1));
    EXPECT_EQ(drawn_by(line_slow, 2, 4, 0, 0), (PixelSet{{2, 4}, {1, 3}, {1, 2}, {0, 1}}));
    EXPECT_EQ(drawn_by(line_slow, 4, 4, 4, 4), PixelSet{});
}

TEST(VgaFunc, CirclesWalkOneOctant) {
    // An outline reaches radius - 1 from its centre, so radius 1 is a single pixel and radius 0 or
    // less draws nothing.
    const std::pair<std::int16_t, PixelSet> cases[] = {
        {-5, {}}, {0, {}}, {1, rows({0})}, {2, rows({1, 1})}, {3, rows({2, 2, 2})}};
    for (const auto& [radius, octant] : cases)
        for (const auto circle : {circle_slow, circle_fast})
            EXPECT_EQ(drawn_by(circle, 100, 100, radius), mirrored(octant)) << radius;
    // At dx = 6 the float sum lies just above 0.6 and the table index just below it.
    EXPECT_EQ(drawn_by(circle_slow, 100, 100, 10), mirrored(rows({9, 9, 9, 9, 9, 8, 7, 7})));
    // The true height at dx = 6 is 10 * sqrt(1 - 0.36) = 8 exactly, so after truncation the
    // slightest excess in the sum gives 7.
    EXPECT_EQ(drawn_by(circle_fast, 100, 100, 10), mirrored(rows({9, 9, 9, 9, 9, 8, 8, 7})));
}

TEST(VgaFunc, ADiscIsItsOutlineAndAllWithin) {
    for (const int radius : {1, 2, 3, 10, 77}) {
        PixelSet expected;
        for (const auto& [x, y] : drawn_by(circle_fast, 100, 100, radius))
            for (int between = std::min(x, 100); between <= std::max(x, 100); ++between)
                expected.emplace(between, y);
        EXPECT_EQ(drawn_by(circle_fill, 100, 100, radius), expected) << radius;
    }
}

TEST(VgaFunc, NothingIsWrittenBeyondThePicture) {
    set_mode(0x13);
    line_slow(-32768, -32768, 32767, 32767, 9);
    line_fast(32767, -32768, -32768, 32767, 9);
    for (const auto circle : {circle_slow, circle_fast, circle_fill}) {
        circle(319, 199, 150, 9);
        circle(-32000, 100, 32767, 9);
    }
    // The last disc reaches x = -32000 + 32767 = 767 and covers the whole picture, hence 320 * 200
    // pixels. The next check looks at an equally long stretch of memory behind it.
    EXPECT_EQ(std::ranges::count(VGA, 9), 64000);
    EXPECT_EQ(std::count(VGA.data() + VGA.size(), VGA.data() + 2 * VGA.size(), 9), 0);
}

} // namespace
