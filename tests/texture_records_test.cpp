/*
 * Checks how texture records read from object text decide the pattern, u and v of a face's corner,
 * how many records are accepted, and which pixels the colour strip lights. The staged helper takes
 * the text down the whole path: the line reader fills the records, the face is projected, and
 * stage_corners matches the records against it.
 */
#include "platform/graphics.h"
#include "programs/quorlin/side_panels.h"
#include "programs/quorlin/texture_records.h"
#include "tests/support/helpers.h"

namespace {

using Texel = std::array<int, 3>; // pattern, u, v

// What the corner at vertex 0 of the one face, whose colour is 5, is given.
Texel staged(const std::string& lines, bool swapped = false) {
    TextureRecords records;
    Object object;
    console_of([&] {
        object =
            object_from("Faces: 1\nA: 1, B: 0, C: 2, 5\n" + lines, texture_line_reader(records));
    });
    // The face lists its corners as A: 1, B: 0, C: 2, so vertex 0 is the one at index 1.
    const point6d corner =
        stage_corners(object, project_faces(object, {}, {}), records, swapped).at(0)[1];
    return {corner.pattern, corner.u, corner.v};
}

const std::string lion = "F: 0, P: 107, Vertex: 0, U: 8, V: 9\n";

TEST(TextureRecords, TheLastCountedMatchDecides) {
    // Without a counted match the face colour stands in as the pattern, with u and v at 0. Numbers
    // are held to 16 bits, not wrapped: 65637 gives 32767, where wrapping would give 101.
    const std::pair<std::string, Texel> cases[] = {
        {lion + "Textures: 1", {107, 8, 9}},
        {lion, {5, 0, 0}},
        {lion + "F: 0, P: 102\nTextures: 2", {102, 8, 9}},
        {lion + "F: 0, P: 102\nTextures: 1", {107, 8, 9}},
        {lion + "Textures: 2", {0, 0, 0}}, // the record never read is all zeros, and matches
        {"Textures: 3\nF: 1, P: 102\nF: -1\nF: 0, P: 102, Vertex: 99", {5, 0, 0}},
        {"Textures: 1\nF: 0, P: 65637, Vertex: 0, U: -70000, V: 0x10", {32767, -32768, 16}},
    };
    for (const auto& [lines, expected] : cases)
        EXPECT_EQ(staged(lines), expected) << lines;
}

TEST(TextureRecords, OnlyTheLionIsSwappedAndTheWindowsIncludeTheirEnds) {
    EXPECT_EQ(staged(lion + "Textures: 1", true), (Texel{104, 8, 9}));
    EXPECT_EQ(staged("Textures: 1\nF: 0, P: 106", true), (Texel{106, 0, 0}));
    const SwapWindows windows{{{360, 720}, {1080, 1440}}};
    for (const float angle : {360.f, 720.f, 1080.f, 1440.f})
        EXPECT_TRUE(inside_window(windows, angle)) << angle;
    for (const float angle : {330.f, 750.f, 1050.f, 1470.f})
        EXPECT_FALSE(inside_window(windows, angle)) << angle;
}

TEST(TextureRecords, SixtyIsTheLimit) {
    // The sixty-first record is refused at its own line, but too high a count already at the line
    // that states it.
    const std::pair<std::string, std::string> cases[] = {
        {repeated(lion, 60) + "Textures: 60", ""},
        {repeated(lion, 61), "small, line 61: more than 60 texture records"},
        {"Textures: 61", "small, line 1: a count of 61 texture records is above the limit of 60"},
    };
    for (const auto& one : cases) {
        TextureRecords records;
        const auto read = [&] { object_from(one.first, texture_line_reader(records)); };
        console_of([&] { EXPECT_EQ(refusal_of(read), one.second); });
    }
}

TEST(SidePanels, TheColorStripHasSixPixelsAColorAndSevenOfWhite) {
    int driver = ega_driver, mode = ega_640x350;
    initgraph(&driver, &mode, "");
    display_palette_colors();
    // The strip runs from x = 200 to 296, which is 97 pixels. The first six have colour 0 and do
    // not count as lit, which leaves 91.
    EXPECT_EQ(lit_pixels().size(), 14U * 6 + 7);
    for (int x = 200; x <= 296; ++x)
        ASSERT_EQ(video_page(0).pixels[349 * 640 + x], std::min((x - 200) / 6, 15));
}

} // namespace
