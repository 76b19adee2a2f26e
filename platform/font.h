// The built-in fonts, each with all of printable ASCII.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int bitmap_font = 0;  // size 1: 8x8 cells
inline constexpr int small_font = 2;   // sizes 4 to 6
inline constexpr int sans_font = 3;    // sizes 1 to 4
inline constexpr int slanted_font = 5; // size 2

// One set pixel of a character, counted from the character's top left corner.
struct Ink {
    std::int8_t x, y;
};

struct Glyph {
    std::vector<Ink> ink;
    int advance = 0; // from this character's corner to the next one's
};

inline constexpr int printable_count = '~' - ' ' + 1;

// A font at one size.
struct Typeface {
    std::array<Glyph, printable_count> glyphs;

    // A character that is not printable is a blank.
    const Glyph& glyph(char character) const {
        return glyphs[character > ' ' && character <= '~' ? character - ' ' : 0];
    }
};

// A font or size that is not listed above ends the program.
const Typeface& typeface_of(int font, int size);
