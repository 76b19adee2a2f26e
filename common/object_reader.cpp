/*
 * Parses a text object line by line into tables of vertices and faces, and refuses input that goes
 * over the file's limits. read_object feeds each piece to read_line, which picks handlers by
 * keyword; they share one Reading, so fields and the bounding box carry over between lines. Only
 * after the last line are the tables padded, when the counts and vertex numbers are all known.
 * Refusals travel as BadInput, gain the file name and line number in read_object, and end the
 * program in load_object.
 */
#include "common/object_reader.h"

#include "common/bad_input.h"
#include "platform/fail.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t longest_line = 79; // a longer one is read in pieces, each taken as a line

// The box along one axis. It starts at 0, so it always holds the origin.
struct Extent {
    // Values from 5 to 9 give the box 0 to 9, with spread 9 and centre 4.5.
    float low = 0, high = 0;

    void include(float value) {
        high = maximum(high, value);
        low = minimum(low, value);
    }
    float spread() const { return high - low; }
    float centre() const { return static_cast<float>((double(high) + low) / 2); }
};

// What the reader carries from line to line.
struct Reading {
    Object object;
    Extent box_x, box_y, box_z;
    float x = 0, y = 0, z = 0;
    long long aa = 0, bb = 0, cc = 0, icolor = 0; // wide, so that a huge number cannot wrap
};

// Keeps the newline in the piece, so a blank line is not mistaken for the end of the text, and the
// caller can tell where a line ends.
bool read_piece(std::istream& text, std::string& piece) {
    piece.clear();
    for (char next = 0; next != '\n' && piece.size() < longest_line && text.get(next);)
        piece += next;
    return !piece.empty();
}

void read_vertex(const char* line, Reading& r, const ObjectFile& file) {
    require_room(static_cast<int>(r.object.vertex.size()), file.max_vertices, "vertices");
    // Scanning stops at the first field that does not match; that one and those after it keep
    // their old values.
    std::sscanf(line, " X: %f, Y: %f, Z: %f", &r.x, &r.y, &r.z);
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z))
        throw BadInput("a coordinate is not a finite float");
    r.object.vertex.push_back({r.x, r.y, r.z});

    r.box_x.include(r.x);
    r.box_y.include(r.y);
    r.box_z.include(r.z);
    r.object.spread = maximum(maximum(r.box_x.spread(), r.box_y.spread()), r.box_z.spread());
    // Finite ends can lie too far apart: 3e38 and -3e38 differ by more than a float holds.
    if (!std::isfinite(r.object.spread))
        throw BadInput("the object's extent is not a finite float");
}

void read_face(const char* line, Reading& r, const ObjectFile& file) {
    require_room(static_cast<int>(r.object.faces.size()), file.max_faces, "faces");
    std::sscanf(line, " A: %lli, B: %lli, C: %lli,%lli", &r.aa, &r.bb, &r.cc, &r.icolor);
    // Checked against the limit, not against the vertices read so far, so faces may come before
    // vertices.
    for (const long long number : {r.aa, r.bb, r.cc})
        if (number < 0 || number >= file.max_vertices)
            throw BadInput("vertex number " + std::to_string(number) + " is outside 0 to " +
                           std::to_string(file.max_vertices - 1));
    const Face face{{to_int16(r.aa), to_int16(r.bb), to_int16(r.cc)}, to_int16(r.icolor)};
    r.object.faces.push_back(face);
    if (file.echo_faces)
        std::printf("Assigned Face A: %i B: %i C: %i D: %i \n", face.corners[0], face.corners[1],
                    face.corners[2], face.face_color);
}

// A keyword counts anywhere in the line, and one line may hold several.
void read_line(const char* line, Reading& r, const ObjectFile& file) {
    if (std::strstr(line, "Vertices:"))
        read_count(line, r.object.nvert, file.max_vertices, "vertices");
    if (std::strstr(line, "X:"))
        read_vertex(line, r, file);
    if (std::strstr(line, "Faces:"))
        read_count(line, r.object.nfaces, file.max_faces, "faces");
    if (std::strstr(line, "A:"))
        read_face(line, r, file);
}

// Adds zeros for the entries that are counted or named but that no line gave.
void pad_tables(Object& object) {
    // Faces first: an added face names vertex 0, which the vertex table must then reach. With
    // three vertices and a face naming 7, the table grows to 8.
    object.faces.resize(std::max(static_cast<int>(object.faces.size()), object.nfaces));
    int vertices = std::max(static_cast<int>(object.vertex.size()), object.nvert);
    for (const Face& face : object.faces)
        vertices = std::max(vertices, std::ranges::max(face.corners) + 1);
    object.vertex.resize(vertices);
}

} // namespace

void read_count(const char* line, int& count, int capacity, const char* things) {
    long long number = count;
    // Skips the first word up to white space: "Vertices: 8" gives 8, but "Vertices:8" is all one
    // word and leaves the count as it was.
    std::sscanf(line, "%*s%lld", &number);
    if (number > capacity)
        throw BadInput("a count of " + std::to_string(number) + " " + things +
                       " is above the limit of " + std::to_string(capacity));
    count = to_int16(number);
}

void require_room(int stored, int capacity, const char* things) {
    if (stored >= capacity)
        throw BadInput("more than " + std::to_string(capacity) + " " + things);
}

Object read_object(std::istream& text, const ObjectFile& file, const LineReader& more_lines) {
    const std::string name = file.name;
    Reading r;
    long long line_number = 1;
    for (std::string piece; read_piece(text, piece); line_number += piece.back() == '\n') {
        try {
            read_line(piece.c_str(), r, file);
            if (more_lines)
                more_lines(piece.c_str());
        } catch (const BadInput& reason) {
            throw BadInput(name + ", line " + std::to_string(line_number) + ": " + reason.what());
        }
    }
    // The loop ends alike at the end of the text and on a read error; bad() tells them apart.
    if (text.bad())
        throw BadInput(name + ": cannot be read: " + std::strerror(errno));

    pad_tables(r.object);
    if (file.centred) {
        r.object.cgx = r.box_x.centre();
        r.object.cgy = r.box_y.centre();
        r.object.cgz = r.box_z.centre();
    }
    return r.object;
}

Object load_object(const ObjectFile& file, const LineReader& more_lines) {
    std::ifstream text(file.name);
    if (!text)
        fail(std::string(file.name) + ": cannot be opened: " + std::strerror(errno));
    try {
        return read_object(text, file, more_lines);
    } catch (const BadInput& refusal) {
        fail(refusal.what());
    }
}
