/*
 * Checks shading from the normals to the screen: the intensity for an angle, the average at a
 * shared vertex, faces without a usable area, the log, and the palette that shows the result. The
 * small object below has one face towards the light and room for a second, so expected values can
 * be worked out by hand.
 */
#include "common/grey_display.h"
#include "common/lighting.h"
#include "tests/support/helpers.h"

namespace {

std::vector<std::int16_t> intensities_of(const std::string& text) {
    std::vector<std::int16_t> intensities;
    // The lighting writes a log as it goes; console_of keeps it out of the test's output.
    console_of([&] { intensities = light_vertices(object_from(text), set_up_light(), '\n'); });
    return intensities;
}

// Face 0, 1, 2 looks at the light, and face 0, 2, 3 stands edge on to it.
const std::string corner = "X: 0, Y: 0, Z: 0\nX: 0, Y: 0, Z: 1\nX: 1, Y: 0, Z: 0\n"
                           "X: 0, Y: 1, Z: 0\nX: 5, Y: 5, Z: 5\nA: 0, B: 1, C: 2\n";

TEST(Lighting, LambertRunsFromTheAmbientShadeToWhite) {
    const struct {
        float cos_theta;
        int per_vertex, per_face;
    } cases[] = {{-1, 63, 71}, {0, 63, 71}, {0.1f, 82, 89}, {0.5f, 159, 163}, {1, 255, 255}};
    // The sum is ambient + diffuse * cos, times 255 and cut to a whole number: 0.25 + 0.75 * 0.1 =
    // 0.325 gives 82.875, so 82. A negative cosine counts as 0.
    for (const auto& [cos_theta, per_vertex, per_face] : cases) {
        EXPECT_EQ(lambert(cos_theta, {0.25, 0.75}), per_vertex);
        EXPECT_EQ(lambert(cos_theta, {0.28, 0.72}), per_face);
    }
}

TEST(Lighting, AVertexGetsThePlainAverageOfItsFaces) {
    const std::pair<std::string, std::vector<std::int16_t>> cases[] = {
        {"Vertices: 5\nFaces: 2\nA: 0, B: 2, C: 3", {159, 255, 159, 63, 63}},
        {"Vertices: 5\nFaces: 3\nA: 0\nA: 2, B: 1, C: 0", {127, 127, 127, 63, 63}},
        {"Vertices: 5\nFaces: 2\nA: 0, B: 0, C: 4",
         {159, 255, 255, 63, 63}}, // no area; counts once
        {"Vertices: 2\nFaces: 1", {255, 255, 0, 0, 0}},
    };
    // In the first case vertex 0 averages cosines 1 and 0 to 0.5, which gives 159. In the second,
    // a repeated face and a reversed one make (1 + 1 - 1) / 3, which gives 127. A vertex without
    // faces gets the ambient 63, and one beyond the count stays 0.
    for (const auto& [rest, expected] : cases)
        EXPECT_EQ(intensities_of(corner + rest), expected) << rest;
}

TEST(Lighting, AFaceWithoutAFiniteAreaHasTheZeroNormal) {
    // The product of two sides of 1e-30 underflows to 0 and that of 1e30 overflows, so neither can
    // be scaled to length 1.
    for (const float side : {0.f, 1e-30f, 1e30f}) {
        const float3d normal = calc_normal({{{0, 0, 0}, {0, 0, side}, {side, 0, 0}}});
        EXPECT_TRUE(normal.fx == 0 && normal.fy == 0 && normal.fz == 0) << side;
    }
}

TEST(Lighting, LogsTheLightAndEachVertex) {
    const Object object = object_from(corner + "Vertices: 1\nFaces: 1");
    EXPECT_EQ(console_of([&] { light_vertices(object, set_up_light(), '\r'); }),
              " \nLight Source Normal Data X=0.000000 Y=-1.000000 Z=0.000000 Mag=100.000000 \n \n"
              "Calculating Vertex Normals As Average Of Neighbors \n"
              "Vertex # = 0   Cos(Theta) = 1.000000    Intensity = 255 \r");
}

TEST(GreyDisplay, TheStripRunsThrough64Greys) {
    start_grey_display();
    display_palette();
    const host::Picture picture = *visible_picture();
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(picture.pixels[477 * 640 + 192 + i], i);
        const host::Color color = picture.palette[i];
        ASSERT_TRUE(color.red == color.green && color.red == color.blue);
        // Four neighbouring numbers share a grey: 4 to 7 all have level 1.
        ASSERT_EQ(color.red >> 2, i / 4);
    }
}

} // namespace
