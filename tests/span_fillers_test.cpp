/*
 * Draws small triangles into cleared bands and compares the cells with results worked out by hand.
 * The flat filler is tested for shape, depth and agreement between the two band layouts, the
 * Gouraud filler for its colour blend, and the textured filler for its choice of colour and texel.
 * Band numbers start at 1, and a point at y lands in row y - 1.
 */
#include "common/span_fillers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Triangle = std::array<point3d, 3>;
using Cells = std::vector<int>;

template <class Band>
Band cleared() {
    Band band;
    clear_band(band);
    return band;
}

// The colours are widened to int, so bands of different layouts can be compared and a failure
// prints numbers. The range must lie within one row.
template <class Band>
Cells cells(const Band& band, int row, int first, int count) {
    const auto* start = &band.frame_buffer[row][first];
    return {start, start + count};
}

// The top left corner of the band, a digit to a cell.
std::string sketch(const Band10& band, int rows) {
    // Only the first eight columns are shown, and a colour must be below 10 to fit one digit.
    std::string text;
    for (int row = 0; row < rows; ++row, text += ' ')
        for (const int color : cells(band, row, 0, 8))
            text += color == 0 ? '.' : char('0' + color);
    return text;
}

// In the first case the top edge at y 1 fills columns 0 to 6 of row 0, and each row below loses
// one cell at both ends. A slanted line still gives one cell a row, while upright and level lines
// give none.
TEST(FlatFiller, FillsEachShapeOneRowUpInAnyCornerOrder) {
    const std::pair<Triangle, std::string> cases[] = {
        {{{{0, 1, 9}, {6, 1, 9}, {3, 4, 9}}}, "1111111. .11111.. ..111... ...1.... "},
        {{{{3, 1, 9}, {0, 4, 9}, {6, 4, 9}}}, "...1.... ..111... .11111.. 1111111. "},
        {{{{4, 1, 9}, {0, 2, 9}, {7, 4, 9}}}, "....1... 111111.. ...1111. .......1 "},
        {{{{1, 0, 9}, {7, 2, 9}, {1, 4, 9}}}, ".1111... .1111111 .1111... .1...... "},
        {{{{0, 1, 9}, {1, 2, 9}, {3, 4, 9}}}, "1....... .1...... ..1..... ...1.... "},
        {{{{2, 1, 9}, {2, 2, 9}, {2, 4, 9}}}, "........ ........ ........ ........ "},
        {{{{0, 2, 9}, {3, 2, 9}, {6, 2, 9}}}, "........ ........ ........ ........ "},
    };
    for (const auto& [t, expected] : cases) {
        // The order must start sorted, or next_permutation would stop before it has made all six.
        std::array order{0, 1, 2};
        do {
            // A fresh band each time, since cells left from the previous order would hide a gap in
            // this one.
            auto band = cleared<Band10>();
            polyfill_zor(band, 1, {t[order[0]], t[order[1]], t[order[2]]}, 1);
            EXPECT_EQ(sketch(band, 4), expected);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(FlatFiller, TheNearerFaceWinsAndTheEarlierOneAtEqualDepth) {
    auto band = cleared<Band10>();
    polyfill_zor(band, 1, {{{0, 1, 103}, {6, 1, 103}, {3, 4, 103}}}, 1);
    // This depth climbs from 100 at column 0 to 106 at column 6 against an even 103. Columns 0 to
    // 2 are nearer and turn to 2; at column 3 both are 103 and the earlier 1 stays.
    polyfill_zor(band, 1, {{{0, 1, 100}, {6, 1, 106}, {3, 4, 103}}}, 2);
    EXPECT_EQ(sketch(band, 2), "2221111. .22111.. ");
}

TEST(FlatFiller, BothLayoutsGiveOnePictureAcrossTheirSeams) {
    // The triangle reaches past the top, left and right of the screen, so clipping is tested as
    // well.
    const Triangle triangle{{{-300, -20, 900}, {900, 57, 1300}, {200, 140, 1100}}};
    for (int row = 0; row < 150; ++row) {
        auto tall = cleared<Band50>();
        auto low = cleared<Band10>();
        // Screen row 57 is row 7 of the second tall band and row 7 of the sixth low one.
        polyfill_zor(tall, row / 50 + 1, triangle, 7);
        polyfill_zor(low, row / 10 + 1, triangle, 7);
        ASSERT_EQ(cells(tall, row % 50, 0, 640), cells(low, row % 10, 0, 640)) << row;
        ASSERT_EQ(tall.depths(row % 50), low.depths(row % 10)) << row;
        // This keeps two equally empty bands from passing. At column 200 the upper edge lies at y
        // 12.08 and the lower at 140, so y 13 to 140 is filled, which is rows 12 to 139.
        ASSERT_EQ(low.frame_buffer[row % 10][200], row >= 12 && row < 140 ? 7 : 0) << row;
    }
}

// From 100 to 103 over six steps is half a colour a pixel, and 100.5 is cut to 100. In the last
// case the left end is 3 columns off screen, so at 100 a pixel column 0 must already show 300.
TEST(GouraudFiller, TruncatesTheBlendAtEveryPixelWhateverIsClipped) {
    const struct {
        std::int16_t x, left, right;
        Cells expected;
    } cases[] = {
        {0, 100, 103, {100, 100, 101, 101, 102, 102, 103}},
        {0, 103, 100, {103, 102, 102, 101, 101, 100, 100}},
        {-3, 0, 600, {300, 400, 500, 600, 0, 0, 0}},
    };
    for (const auto& [x, left, right, expected] : cases) {
        auto band = cleared<Band10>();
        polyfill_zor_interpolated(
            band, 1, {{{to_int16(x + 6), 1, 9, right}, {x, 1, 9, left}, {x, 5, 9, 20}}});
        EXPECT_EQ(cells(band, 0, 0, 7), expected);
    }
}

// At y 2 the left edge has reached colour 2 and the right edge colour 4 at column 2, giving 234.
// The middle corner brings 7 at y 3, after which the right edge runs back to 5.
TEST(GouraudFiller, BlendsDownBothPartsOfTheTriangle) {
    auto band = cleared<Band10>();
    polyfill_zor_interpolated(band, 1, {{{0, 1, 9, 1}, {4, 3, 9, 7}, {0, 5, 9, 5}}});
    EXPECT_EQ(sketch(band, 5), "1....... 234..... 34567... 456..... 5....... ");
}

class TexturedFiller : public testing::Test {
protected:
    // The top row, seven pixels, of a flat-topped triangle.
    Cells top_row(point6d left, point6d right, std::int16_t bottom_pattern = 1) {
        auto band = cleared<Band50>();
        // The helper sets the positions itself, so callers choose only pattern, u and v. Six steps
        // between the corners make the blend easy to follow.
        left.x = 0, right.x = 6, left.y = right.y = 1;
        polyfill_zor_linear_texturemap(band, 1, {{{3, 9, 0, bottom_pattern, 0, 0}, left, right}},
                                       maps);
        return cells(band, 0, 0, 7);
    }

    static point6d corner(int pattern, int u, int v) {
        return {0, 0, 0, to_int16(pattern), to_int16(u), to_int16(v)};
    }

    TextureMaps maps;
};

// The right corner has pattern 105 and the bottom one 106, so a color taken from either would
// show. Patterns up to 100 are plain colors, 101 to 108 pick maps 1 to 8, and 109 comes back to
// map 1. Only map 1 shows 10 for a black texel.
TEST_F(TexturedFiller, TheFirstTopCornersPatternChoosesTheColor) {
    for (int number = 1; number <= 8; ++number)
        maps.texture_map(number)[0][1] = to_int16(200 + number);
    const struct {
        int pattern, for_black, for_texel;
    } cases[] = {{12, 12, 12},  {100, 100, 100}, {-1, 255, 255}, {101, 10, 201},
                 {102, 0, 202}, {108, 0, 208},   {109, 0, 201}};
    for (const auto& [pattern, for_black, for_texel] : cases) {
        const Cells row = top_row(corner(pattern, 0, 0), corner(105, 0, 6), 106);
        EXPECT_EQ(row[0], for_black) << pattern;
        EXPECT_EQ(row[1], for_texel) << pattern;
    }
}

// A texel holds 10 * u + v, so each result names the place that was read. Values outside the
// picture are held at its edge: u 70 reads row 3, and v from -2 to 4 reads columns 0, 0, 0, 1, 2,
// 2, 2.
TEST_F(TexturedFiller, UPicksTheRowAndTheEdgeOfThePictureRepeats) {
    maps.map_width = 3;
    maps.map_height = 4;
    // The map is filled beyond its 4 by 3 picture, so a read past the edge gives a number that is
    // not expected.
    for (int u = 0; u < 9; ++u)
        for (int v = 0; v < 9; ++v)
            maps.texture_map(2)[u][v] = to_int16(10 * u + v);
    EXPECT_EQ(top_row(corner(102, 3, 1), corner(102, 0, 1)), (Cells{31, 21, 21, 11, 11, 1, 1}));
    EXPECT_EQ(top_row(corner(102, 70, -2), corner(102, 70, 4)),
              (Cells{30, 30, 30, 31, 32, 32, 32}));
    EXPECT_EQ(top_row(corner(102, -30000, 1), corner(102, 30000, 1)),
              (Cells{1, 1, 1, 1, 31, 31, 31})); // a difference beyond 16 bits
}

} // namespace
