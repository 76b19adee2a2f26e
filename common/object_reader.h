// Reads an object from a text file:
//
//     Vertices: 3
//     X: 0.0, Y: 0.0, Z: 0.0        one line a vertex, numbered from 0
//     Faces: 1
//     A: 0, B: 1, C: 2, 14          one line a face: three vertex numbers and a colour
//
// A line is recognised by its keyword and all others are ignored. The reader is lenient on purpose:
// a field that it cannot read keeps the value from the previous line of that kind, and an entry
// that is counted but missing is all zeros.
#pragma once

#include "common/object.h"

#include <functional>
#include <istream>

struct ObjectFile {
    const char* name;
    int max_vertices, max_faces;
    bool echo_faces = false; // lists each face on the console
    bool centred = true;     // turns about the centre of its box, not about the file's origin
};

// Sees every line after the reader has, and may throw BadInput with a reason.
using LineReader = std::function<void(const char* line)>;

// Reads the file from the current directory. A bad one ends the program with a line that says why.
Object load_object(const ObjectFile& file, const LineReader& more_lines = {});

// The same from a stream; throws BadInput.
Object read_object(std::istream& text, const ObjectFile& file, const LineReader& more_lines = {});

// For line readers: sets `count` from the line's second word, if that is a number.
void read_count(const char* line, int& count, int capacity, const char* things);

// For line readers: throws BadInput if a table that holds `stored` entries is full.
void require_room(int stored, int capacity, const char* things);
