/*
 * Feeds short texts to the object reader and compares the tables, counts and refusals that come
 * out. The texts are read under the name "small", with room for 6 vertices and 4 faces. Fields
 * missing from a line come from the entry before it, and the count lines decide how many entries
 * are used.
 */
#include "tests/support/helpers.h"

namespace {

using Numbers = std::array<int, 4>;

Numbers numbers_of(const Face& face) {
    return {face.corners[0], face.corners[1], face.corners[2], face.face_color};
}

std::array<float, 3> xyz(float3d point) {
    return {point.fx, point.fy, point.fz};
}

TEST(ObjectReader, ReadsAnyLineEndAndStretchesTheBoxToTheOrigin) {
    for (const std::string end : {"\n", "\r\n"}) {
        const Object object = object_from("Faces: 1" + end + "a remark" + end + //
                                          "  X: 10, Y: -4, Z: 1" + end + "X:20,Y:2,Z:3" + end +
                                          "Vertices: 2" + end + "A: 1, B: 0, C: 1,14");
        EXPECT_EQ(object.nvert, 2);
        ASSERT_EQ(object.drawn_faces().size(), 1U);
        EXPECT_EQ(numbers_of(object.faces[0]), (Numbers{1, 0, 1, 14}));
        // The box takes in the origin: x runs from 0 to 20, y from -4 to 2 and z from 0 to 3. The
        // spread is the longest side, 20, and the centre is 10, -1, 1.5.
        EXPECT_EQ(object.spread, 20);
        EXPECT_EQ(xyz({object.cgx, object.cgy, object.cgz}), xyz({10, -1, 1.5}));
    }
}

TEST(ObjectReader, AFieldThatCannotBeReadKeepsItsLastValue) {
    // Each line follows a good one and fills entry 1. Reading stops at the first mismatch, such as
    // the space before a comma, and the remaining fields keep 2, 3, 7. Numbers may be hexadecimal
    // or octal, and colours are held to the 16-bit range. Long lines are read in pieces of 79
    // characters: 70 spaces and "A: 4, B: " fill one exactly.
    const std::pair<std::string, Numbers> cases[] = {
        {"A: 0x2, B: +4, C: 5, 010", {2, 4, 5, 8}},
        {"A: 4 , B: 5, C: 5, 9", {4, 2, 3, 7}},
        {"face A: 4, B: 5, C: 5, 9", {1, 2, 3, 7}},
        {"Faces: 2 A: 4", {1, 2, 3, 7}},
        {"A: 0, B: 0, C: 0, 65537", {0, 0, 0, 32767}},
        {"A: 0, B: 0, C: 0, -99999999999999999999999", {0, 0, 0, -32768}},
        {std::string(79, '#') + "A: 4, B: 4, C: 4, 4", {4, 4, 4, 4}}, // the second piece of a line
        {std::string(70, ' ') + "A: 4, B: 5, C: 5, 9", {4, 2, 3, 7}}, // cut after "B: "
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(numbers_of(object_from("A: 1, B: 2, C: 3, 7\n" + line).faces.at(1)), expected)
            << line;

    // The middle line has its X: too late to be read, yet it takes up an entry: vertex 1 repeats
    // 1, 2, 3 and the third line becomes vertex 2.
    const Object object = object_from("X: 1, Y: 2, Z: 3\nv X: 7, Y: 8, Z: 9\nX: 4, Y: oops");
    EXPECT_EQ(xyz(object.vertex.at(1)), xyz({1, 2, 3}));
    EXPECT_EQ(xyz(object.vertex.at(2)), xyz({4, 2, 3}));
}

TEST(ObjectReader, TheCountsDecideAndMissingEntriesAreZero) {
    const Object padded = object_from("Faces: 2\nA: 0, B: 5, C: 0, 3\n");
    EXPECT_EQ(numbers_of(padded.drawn_faces()[1]), (Numbers{}));
    // A face may name a vertex that no line gave, as long as the table has room for it; it lies at
    // the origin.
    EXPECT_EQ(xyz(padded.vertex.at(5)), xyz({}));
    // Cut to 16 bits, -65535 would turn into 1, but it has to count as no faces.
    for (const char* count : {"", "Faces: -65535", "All Faces: 1"})
        EXPECT_TRUE(object_from(std::string("A: 0\n") + count).drawn_faces().empty()) << count;
}

TEST(ObjectReader, RefusesWhatTheTablesCannotHold) {
    // The first case fills both tables exactly and is accepted. A line of 200 characters still
    // counts as one in the message, though it is read in pieces. The last extent would be 6e38,
    // beyond the largest float, although both ends are finite.
    const std::pair<std::string, std::string> cases[] = {
        {repeated("X: 1\n", 6) + repeated("A: 5\n", 4) + "Vertices: 6\nFaces: 4", ""},
        {repeated("X: 1\n", 7), "small, line 7: more than 6 vertices"},
        {repeated("A: 1\n", 5), "small, line 5: more than 4 faces"},
        {"Vertices: 7", "small, line 1: a count of 7 vertices is above the limit of 6"},
        {"Faces: 65537", "small, line 1: a count of 65537 faces is above the limit of 4"},
        {std::string(200, '#') + "\nA: 6", "small, line 2: vertex number 6 is outside 0 to 5"},
        {"A: 0, B: 0, C: -1", "small, line 1: vertex number -1 is outside 0 to 5"},
        {"X: nan", "small, line 1: a coordinate is not a finite float"},
        {"X: 0, Y: 0, Z: 1e39", "small, line 1: a coordinate is not a finite float"},
        {"X: 3e38\nX: -3e38", "small, line 2: the object's extent is not a finite float"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(refusal_of([&] { object_from(one.first); }), one.second);
}

} // namespace
