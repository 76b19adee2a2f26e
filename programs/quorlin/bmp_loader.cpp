/*
 * Turns small 8-bit bitmap files into top-down pixel arrays and copies them into the texture maps.
 * A header is decoded and checked in full before its sizes are used to read pixels, so the later
 * arithmetic can rely on small, nonzero dimensions. Bad content is thrown as BadInput by the
 * stream reader, and the file loader turns that into a message and the end of the program.
 */
#include "programs/quorlin/bmp_loader.h"

#include "common/bad_input.h"
#include "platform/fail.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

// The information header that follows has at least 40 bytes here, which makes 14 + 40 = 54.
constexpr std::size_t file_header_size = 14;
constexpr std::size_t shortest_header = 54; // with the information header; newer ones are longer

struct Header {
    std::uint32_t pixel_offset, info_size, width, height, depth, compression;
};

// Fewer bytes than asked for if the file ends first.
std::vector<std::uint8_t> read_bytes(std::istream& bytes, std::size_t count) {
    std::vector<std::uint8_t> block(count);
    bytes.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(count));
    // A short read still reports how many bytes arrived, and trimming to that count lets callers
    // detect the early end by size.
    block.resize(bytes.gcount());
    return block;
}

Header read_header(std::istream& bytes, const std::string& file) {
    const std::vector<std::uint8_t> header = read_bytes(bytes, shortest_header);
    // The length test comes first so that the two signature bytes exist before they are read. A
    // tiny file of another kind is therefore reported as no bitmap, not as a cut-off one.
    if (header.size() < 2 || header[0] != 'B' || header[1] != 'M')
        throw BadInput(file + " is not a bitmap file.");
    if (header.size() < shortest_header)
        throw BadInput(file + " ends early, inside its header.");

    // Goes from the last byte down to the first. The bytes 36 04 00 00 (hex) give 0, 0, 4, then 4
    // * 256 + 54 = 1078.
    const auto number = [&](int offset, int length) { // lowest byte first
        std::uint32_t value = 0;
        for (int i = length - 1; i >= 0; --i)
            value = value << 8 | header[offset + i];
        return value;
    };
    return {.pixel_offset = number(10, 4),
            .info_size = number(14, 4),
            .width = number(18, 4),
            .height = number(22, 4),
            .depth = number(28, 2),
            .compression = number(30, 4)};
}

void check(const Header& header, const std::string& file) {
    using std::to_string;
    if (header.width == 0 || header.height == 0)
        throw BadInput("Error allocating memory for file " + file + ".");
    if (header.depth != 8)
        throw BadInput(file + " has " + to_string(header.depth) + " bits per pixel, not 8.");
    if (header.compression != 0)
        throw BadInput(file + " is compressed; only uncompressed pictures can be read.");
    // This must precede the size check: a height of -64 is held unsigned as 4294967232 and would
    // otherwise be reported as too large.
    if (static_cast<std::int32_t>(header.height) < 0)
        throw BadInput(file + " is stored top-down; only bottom-up pictures can be read.");
    if (header.width > texture_size || header.height > texture_size)
        throw BadInput(file + " is " + to_string(header.width) + " x " + to_string(header.height) +
                       " pixels, larger than 64 x 64.");
    // An offset of at least 54 also keeps the subtraction in read_bmp from wrapping below zero.
    if (header.pixel_offset < std::max(shortest_header, file_header_size + header.info_size))
        throw BadInput(file + " has a pixel offset that lies inside its header.");
}

} // namespace

BITMAP read_bmp(std::istream& bytes, const std::string& file) {
    const Header header = read_header(bytes, file);
    check(header, file);
    const std::size_t width = header.width;
    const std::size_t height = header.height;

    // Rows are padded to four bytes, except in a file that holds exactly its pixels and no more.
    const std::size_t padded_width = (width + 3) / 4 * 4;
    // The first 54 bytes are already consumed. With an offset of 1078 this skips 1024 bytes, a
    // colour table of 256 entries of four bytes.
    bytes.ignore(static_cast<std::streamsize>(header.pixel_offset - shortest_header));
    const std::vector<std::uint8_t> rows = read_bytes(bytes, padded_width * height);
    // For a 10 x 3 picture 36 bytes are requested. If exactly 30 arrive, the rows are taken as
    // unpadded with a stride of 10; with 33 the stride stays 12 and the file is refused.
    const std::size_t stride = rows.size() == width * height ? width : padded_width;
    if (rows.size() < stride * height)
        throw BadInput(file + " ends early, before its last pixel row is complete.");

    BITMAP bmp{header.width, header.height, std::vector<std::uint8_t>(width * height)};
    for (std::size_t row = 0; row < height; ++row) // the file begins with the bottom row
        std::copy_n(&rows[(height - 1 - row) * stride], width, &bmp.data[row * width]);
    return bmp;
}

BITMAP load_bmp(const std::string& file) {
    // Binary mode keeps pixel bytes that look like line endings from being translated.
    std::ifstream bytes(file, std::ios::binary);
    if (!bytes)
        fail("Error opening file " + file + ".", stdout);
    try {
        return read_bmp(bytes, file);
    } catch (const BadInput& refusal) {
        fail(refusal.what(), stdout);
    }
}

// The picture must fit the map, as check ensures for loaded files. Texels outside the picture keep
// their old contents.
void copy_to_map(const BITMAP& bmp, TextureMaps& maps, int number) {
    for (std::size_t j = 0; j < bmp.height; ++j)
        std::copy_n(&bmp.data[j * bmp.width], bmp.width, maps.texture_map(number)[j].begin());
    maps.map_width = static_cast<int>(bmp.width);
    maps.map_height = static_cast<int>(bmp.height);
}

void load_texture_maps(TextureMaps& maps) {
    // The target map is fixed by the copier in each entry, while the logged number is just the
    // position in this list, so the two agree only while the entries stay in order.
    constexpr struct {
        const char* file;
        decltype(draw_bmp) copy;
    } pictures[] = {
        {"rocket.bmp", draw_bmp}, {"moonface.bmp", draw_bmp2}, {"guyface.bmp", draw_bmp3},
        {"cycle.bmp", draw_bmp4}, {"arches.bmp", draw_bmp5},   {"king.bmp", draw_bmp6},
        {"lion.bmp", draw_bmp7},  {"zor_seal.bmp", draw_bmp8},
    };
    std::printf(" \nLoading Texture Map Patterns From Bitmap Files \n \n");
    int number = 0;
    for (const auto& picture : pictures) {
        std::printf("Loading Texture Map #%i : \n", ++number);
        picture.copy(load_bmp(picture.file), maps);
        std::printf(" \n");
    }
}
