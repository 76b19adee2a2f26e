// Reading keys while something moves. A poll never waits and takes one key at most, so a burst of
// keys is spread over the frames that follow. Only the character counts, and so does its case.
#pragma once

#include "common/transform.h"

#include <cstdint>
#include <string_view>

inline constexpr char esc_key = 27;

// A key word, as a number or as bytes: b[0] is the character and b[1] the scan code.
union u_type {
    std::int16_t a;
    char b[3];
};

// Waits for a key and returns its key word.
std::int16_t get_keystroke();

// Drops keys until the awaited one comes.
void keyboard(char awaited);

// Takes one waiting key and returns its character; 0 if there is no key, or it has no character.
char poll_key();

// Polls once, and ends the program with status 0 on ESC. Of the keys in `steering_keys`,
//   = -  move the object away and nearer     f h  t b  y v  turn it about the y, z and x axes
//   g    sets all three angles to 0
void keyboard_input(View& view, std::string_view steering_keys);

// The same with nothing to steer.
void keyboard_input();
