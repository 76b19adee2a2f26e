/*
 * Checks the path from a vertex to its place on the screen, which mirrors x, turns, moves and
 * divides by depth, and then the limits put on corners and face colours. For each view, rotation
 * is run before calc_3d projects the point.
 */
#include "common/transform.h"
#include "tests/support/helpers.h"

namespace {

std::array<int, 3> xyz(point3d corner) {
    return {corner.x, corner.y, corner.z};
}

TEST(Transform, MirrorsThenTurnsAboutEachAxis) {
    // In the last view x = 100 is mirrored to -100, moved by 60 to -40 and scaled by 600 / 1200 to
    // -20. The view with two turns fixes their order: rd3 before rd1 would give a depth of 1100.
    const std::pair<View, std::array<float, 3>> cases[] = {
        {{}, {-100, 50, 1200}},
        {{.rd1 = 90}, {0, 50 * 12 / 11.f, 1100}},
        {{.rd2 = 90}, {50, 100, 1200}},
        {{.rd3 = 90}, {-100 * 24 / 23.f, 0, 1150}},
        {{.rd1 = 90, .rd3 = 90}, {0, -100 * 24 / 23.f, 1150}},
        {{.movex = 60, .movey = 10, .d = 600}, {-20, 30, 1200}},
    };
    for (auto [view, expected] : cases) {
        rotation(view);
        const Projection p = calc_3d(view, {100, 50, 0});
        EXPECT_NEAR(p.sx, expected[0], 1e-3);
        EXPECT_NEAR(p.sy, expected[1], 1e-3);
        EXPECT_NEAR(p.z, expected[2], 1e-3);
    }
}

TEST(Transform, CornersAtTheEyeAreHeldTo16Bits) {
    const Object object = object_from("X: 1, Y: 1, Z: 0\nX: -1, Y: -1, Z: 0");
    // The depth is 0 here, so x and y go to the ends of the range by their sign. The first x is 1,
    // is mirrored, and so ends at -32768.
    const auto corners = project_vertices(object, View{.movez = 0}, {300, 320, 172});
    EXPECT_EQ(xyz(corners[0]), xyz({-32768, 32767, 0}));
    EXPECT_EQ(xyz(corners[1]), xyz({32767, -32768, 0}));
}

TEST(Transform, AnObjectWithoutExtentIsAPointAndOddColorsAreGreen) {
    const Object object = object_from("Faces: 4\nA: 0\nA: 0, B: 0, C: 0, 15\n"
                                      "A: 0, B: 0, C: 0, 1\nA: 0, B: 0, C: 0, 14");
    std::vector<int> colors;
    for (const FlatFace& face : project_faces(object, View{}, {375, 320, 200})) {
        EXPECT_EQ(xyz(face.triangle[0]), xyz({320, 200, 1200}));
        colors.push_back(face.ipen);
    }
    EXPECT_EQ(colors, (std::vector{10, 10, 1, 14}));
}

} // namespace
