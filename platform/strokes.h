// The letter shapes of the stroked fonts.
//
// A shape is a list of points "x,y". y counts up from the baseline: small letters reach 8, capitals
// 12, descenders -4. A letter before a point says how the pen gets there:
//
//   (none)  in a straight line        h  on a quarter ellipse that sets out horizontally
//   m       lifted                    v  on a quarter ellipse that sets out vertically
//
// The pen is lifted to reach the first point. The rightmost point gives the character's width.
#pragma once

#include <string_view>

// The shape of a character from '!' to '~'. `tiny` asks for one that reads in five columns.
std::string_view strokes_of(char character, bool tiny);
