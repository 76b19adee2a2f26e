// Texture pictures from BMP files: 8 bits a pixel, uncompressed, at most 64 x 64. The file's colour
// table is ignored, and each pixel byte is used as a colour number of the screen.
#pragma once

#include "common/texture_maps.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct BITMAP {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> data; // row by row from the top
};

// Reads a file from the current directory. A bad one ends the program with a line that says why.
BITMAP load_bmp(const std::string& file);

// The same from a stream; throws BadInput.
BITMAP read_bmp(std::istream& bytes, const std::string& file);

// Copies a picture into the top left corner of a map, and makes its size that of all the maps.
void copy_to_map(const BITMAP& bmp, TextureMaps& maps, int number);

template <int Number>
void copier(const BITMAP& bmp, TextureMaps& maps) {
    copy_to_map(bmp, maps, Number);
}

inline constexpr auto draw_bmp = copier<1>, draw_bmp2 = copier<2>, draw_bmp3 = copier<3>,
                      draw_bmp4 = copier<4>, draw_bmp5 = copier<5>, draw_bmp6 = copier<6>,
                      draw_bmp7 = copier<7>, draw_bmp8 = copier<8>;

// Fills the eight maps from their eight files, and logs it.
void load_texture_maps(TextureMaps& maps);
