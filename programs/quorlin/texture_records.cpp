/*
 * Collects texture records from lines of text, then lays them over projected faces to give each
 * corner a pattern and a texture position. Corners begin with their face's plain colour, and a
 * record replaces that where both its face and vertex match.
 */
#include "programs/quorlin/texture_records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::int16_t lion_pattern = 107;
constexpr std::int16_t cycle_pattern = 104;

void read_record(const char* line, TextureRecords& records) {
    require_room(records.itext, TextureRecords::capacity, "texture records");
    // A field that cannot be read keeps the previous record's value.
    const TextureRecord last =
        records.itext == 0 ? TextureRecord{} : records.texture_data[records.itext - 1];
    long long ff = last.face, pp = last.pattern, ver = last.vertex, u = last.u, v = last.v;
    // Scanning stops at the first mismatch, so all later fields keep their old values too. The
    // %lli form also takes 0x and octal numbers: 010 is read as 8.
    std::sscanf(line, " F: %lli, P: %lli, Vertex: %lli, U: %lli, V: %lli", &ff, &pp, &ver, &u, &v);

    const TextureRecord record{to_int16(ff), to_int16(pp), to_int16(ver), to_int16(u), to_int16(v)};
    records.texture_data[records.itext++] = record;
    std::printf("Found Texture Data F: %i P: %i Vertex: %i U: %i V: %i \n", record.face,
                record.pattern, record.vertex, record.u, record.v);
}

// The face colour goes into the pattern field, which therefore holds either a colour or a texture
// pattern.
TexturedFace untextured(const FlatFace& face) {
    const auto corner = [&](point3d p) {
        return point6d{p.x, p.y, p.z, to_int16(face.ipen), 0, 0};
    };
    return {corner(face.triangle[0]), corner(face.triangle[1]), corner(face.triangle[2])};
}

} // namespace

LineReader texture_line_reader(TextureRecords& records) {
    // The reader holds a reference, so the records must outlive it.
    return [&records](const char* line) {
        if (std::strstr(line, "Textures:")) {
            read_count(line, records.ntextures, TextureRecords::capacity, "texture records");
            std::printf(" \nThe number of textures is %i \n", records.ntextures);
        }
        if (std::strstr(line, "F:"))
            read_record(line, records);
    };
}

bool inside_window(const SwapWindows& windows, float angle_from_start) {
    // Both ends count as inside: a window of 360 to 720 includes 360 and 720.
    return std::ranges::any_of(windows, [=](SwapWindow window) {
        return angle_from_start >= window.low && angle_from_start <= window.high;
    });
}

std::vector<TexturedFace> stage_corners(const Object& object, std::span<const FlatFace> projected,
                                        const TextureRecords& records, bool swapped) {
    // The projected faces must match the object's faces in number and order, since record.face
    // indexes both and is checked against nfaces alone.
    std::vector<TexturedFace> faces(projected.size());
    std::ranges::transform(projected, faces.begin(), untextured);

    for (int jp = 0; jp < records.ntextures; ++jp) {
        const TextureRecord& record = records.texture_data[jp];
        if (record.face < 0 || record.face >= object.nfaces)
            continue;
        for (int k = 0; k < 3; ++k) {
            // Records name a vertex, not a corner position, so the matching corner is searched
            // for; if none matches, the record changes nothing.
            if (object.faces[record.face].corners[k] != record.vertex)
                continue;
            point6d& corner = faces[record.face][k];
            // The stored record is left alone, so a later call with swapped false gives the lion
            // pattern again.
            corner.pattern =
                swapped && record.pattern == lion_pattern ? cycle_pattern : record.pattern;
            corner.u = record.u;
            corner.v = record.v;
        }
    }
    return faces;
}
