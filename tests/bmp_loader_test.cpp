/*
 * Builds small bitmap files in memory and checks what the reader makes of them: the pixels, the
 * text of a refusal, and the copy in a texture map. Each case changes a few fields of an accepted
 * default file, so its outcome can be traced to those fields.
 */
#include "programs/quorlin/bmp_loader.h"
#include "tests/support/helpers.h"

namespace {

using namespace std::string_literals;

// By default a picture 3 wide and 2 high, with padded rows.
struct Bmp {
    // The default offset is 14 + 40 + 256 * 4 = 1078: the file header, the info header and a full
    // palette.
    int offset = 1078, info_size = 40, width = 3, height = 2, depth = 8, compression = 0;
    // The lower row comes first, so 1 2 3 is the bottom one. The s suffix keeps the zero bytes,
    // the first of which would otherwise end the string.
    std::string pixels = "\1\2\3\0\4\5\xC8\0"s;

    std::string bytes() const {
        std::string file = "BM";
        // Eight little-endian words after "BM" make 34 bytes. The seventh packs two 16-bit fields:
        // a depth of 8 gives 0x00080001.
        for (const int word :
             {0, 0, offset, info_size, width, height, 1 | depth << 16, compression})
            for (const int shift : {0, 8, 16, 24})
                file += static_cast<char>(word >> shift);
        // Filler stands in for the rest of the header and the palette. The clamp keeps at least 54
        // bytes, so an offset of -1 still comes with a whole header.
        file.resize(std::clamp(offset, 54, 2000), '\x77');
        return file + pixels;
    }
};

BITMAP bitmap_from(const std::string& bytes) {
    std::istringstream stream(bytes);
    return read_bmp(stream, "a.bmp");
}

TEST(BmpLoader, ReadsEveryLayoutOfOnePictureTopDown) {
    const Bmp layouts[] = {
        {},
        {.pixels = "\1\2\3\4\5\xC8"},
        {.offset = 54 + 16 * 4},
        {.offset = 14 + 124 + 1024, .info_size = 124},
        {.pixels = "\1\2\3\0\4\5\xC8\0trailing"s},
    };
    // Six pixel bytes are read as two unpadded rows and eight as padded ones, while bytes after
    // the picture are ignored. Lengths of five and seven fit neither and are refused in the next
    // test.
    for (const Bmp& layout : layouts)
        EXPECT_EQ(bitmap_from(layout.bytes()).data,
                  (std::vector<std::uint8_t>{4, 5, 200, 1, 2, 3}));
}

TEST(BmpLoader, RefusesEachOtherKindWithItsOwnLine) {
    const std::string early = "a.bmp ends early, before its last pixel row is complete.";
    const std::string inside = "a.bmp has a pixel offset that lies inside its header.";
    const std::pair<std::string, std::string> cases[] = {
        {"", "a.bmp is not a bitmap file."},
        {"BA" + Bmp{}.bytes().substr(2), "a.bmp is not a bitmap file."},
        {Bmp{.width = 0}.bytes(), "Error allocating memory for file a.bmp."},
        {Bmp{.depth = 24}.bytes(), "a.bmp has 24 bits per pixel, not 8."},
        {Bmp{.compression = 1}.bytes(),
         "a.bmp is compressed; only uncompressed pictures can be read."},
        {Bmp{.height = -2}.bytes(),
         "a.bmp is stored top-down; only bottom-up pictures can be read."},
        {Bmp{.height = 65}.bytes(), "a.bmp is 3 x 65 pixels, larger than 64 x 64."},
        {Bmp{.width = 1 << 30}.bytes(), "a.bmp is 1073741824 x 2 pixels, larger than 64 x 64."},
        {Bmp{.offset = 53, .info_size = 0}.bytes(), inside},
        {Bmp{.offset = 100, .info_size = 124}.bytes(), inside},
        {Bmp{}.bytes().substr(0, 30), "a.bmp ends early, inside its header."},
        {Bmp{.pixels = "12345"}.bytes(), early},
        {Bmp{.pixels = "1234567"}.bytes(), early},
        {Bmp{.offset = -1}.bytes(), early},
    };
    for (const auto& one : cases)
        EXPECT_EQ(refusal_of([&] { bitmap_from(one.first); }), one.second);
}

// Comparing whole sets of maps also shows that nothing outside the 3 x 2 corner of map 5 was
// touched.
TEST(BmpLoader, ACopierFillsACornerOfItsOwnMap) {
    TextureMaps maps;
    draw_bmp5(bitmap_from(Bmp{}.bytes()), maps);
    TextureMaps expected;
    expected.texture_map(5)[0] = {4, 5, 200};
    expected.texture_map(5)[1] = {1, 2, 3};
    EXPECT_TRUE(maps.maps == expected.maps);
    EXPECT_EQ(std::pair(maps.map_width, maps.map_height), std::pair(3, 2));
}

} // namespace
