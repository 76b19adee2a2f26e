/*
 * Checks the sample data in three ways. The generator is run again and its files are compared byte
 * for byte with the stored ones. The textured object is then read through sample_scene and tested
 * as a set of closed solids, and last it is projected at many angles to see that it keeps within
 * its part of the screen.
 */
#include "common/lighting.h"
#include "programs/quorlin/textured_frame.h"
#include "tests/support/helpers.h"
#include "tests/support/process.h"

#include <map>

namespace {

// The scene is filled by reference inside console_of, so whatever is printed during reading stays
// out of the test's own output.
TexturedScene sample_scene() {
    TexturedScene scene;
    console_of([&] {
        scene.object = object_from(read_file(sample_data / textured_object_file.name),
                                   texture_line_reader(scene.records), textured_object_file);
    });
    return scene;
}

TEST(SampleData, IsWhatTheGeneratorMakes) {
    const TempFolder folder;
    ASSERT_EQ(Process({BUILD_DIR "/tools/make_sample_data", folder.path}).status(), 0);
    int files = 0;
    for (const auto& made : fs::directory_iterator(folder.path)) {
        EXPECT_TRUE(read_file(made) == read_file(sample_data / made.path().filename())) << made;
        ++files;
    }
    // The loop looks only at files that were made, so the count catches a generator that makes too
    // few.
    EXPECT_EQ(files, 11);
}

// The solids follow each other in the file. One is closed and evenly wound if every edge is walked
// once each way, and its normals point outward if the volume that they enclose is positive.
TEST(SampleData, EverySolidIsClosedWithItsNormalsOutward) {
    const Object object = sample_scene().object;
    // Holds the edges walked one way and not yet back. An edge from 3 to 5 waits here until
    // another face walks from 5 to 3.
    std::map<std::pair<int, int>, int> open_edges;
    double volume = 0;
    for (const Face& face : object.drawn_faces()) {
        for (int k = 0; k < 3; ++k) {
            const int from = face.corners[k], to = face.corners[(k + 1) % 3];
            if (open_edges.erase({to, from}) == 0)
                ++open_edges[{from, to}];
        }
        const float3d a = object.vertex[face.corners[0]], b = object.vertex[face.corners[1]],
                      c = object.vertex[face.corners[2]];
        // This adds six times the signed volume of the tetrahedron between the face and the
        // origin. Only the sign is tested, so the six stays in, and for a closed solid the place
        // of the origin makes no difference.
        volume += dot_product(
            a, {c.fy * b.fz - c.fz * b.fy, c.fz * b.fx - c.fx * b.fz, c.fx * b.fy - c.fy * b.fx});
        // No open edge means that a solid has just been completed. The volume is reset here, or a
        // large solid could hide an inverted one after it.
        if (open_edges.empty()) {
            EXPECT_GT(std::exchange(volume, 0), 0) << "the solid with vertex " << face.corners[0];
        }
    }
    EXPECT_TRUE(open_edges.empty());
}

TEST(SampleData, TheEngineStaysClearOfCaptionsAndPanels) {
    const Object object = sample_scene().object;
    for (View view{.rd1 = 175, .rd3 = 70}; view.rd2 < 360; view.rd2 += 5) {
        rotation(view);
        // The x range of 84 to 556 is inclusive and centred on 320; the y limits themselves are
        // already out of bounds.
        for (const point3d p : project_vertices(object, view, {375, 322, 174}))
            ASSERT_TRUE(p.x >= 84 && p.x <= 556 && p.y > 42 && p.y < 337) << view.rd2;
    }
}

} // namespace
