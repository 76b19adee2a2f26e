// From a vertex in the file to a pixel on the screen, in four steps:
//
//   fit        centre the object and scale its longest side to a fixed size
//   rotate     three plane rotations, about the y, z and x axes in turn
//   translate  push it away from the eye, which sits at the origin and looks along z
//   project    divide x and y by the depth z, so that far things look small
#pragma once

#include "common/object.h"

#include <array>
#include <cstdint>
#include <vector>

struct View {
    float rd1 = 0, rd2 = 0, rd3 = 0;          // degrees about the y, z and x axes
    float movex = 0, movey = 0, movez = 1200; // added after the rotation
    float d = 1200;                           // from the eye to the picture plane

    // Set from the angles by rotation().
    float sr1 = 0, sr2 = 0, sr3 = 0;
    float cr1 = 1, cr2 = 1, cr3 = 1;
};

// Works out the sines and cosines, once for all the vertices. Call it after changing an angle.
void rotation(View& view);

struct Projection {
    float sx, sy; // from the view axis; sy grows downward
    float z;      // the depth
};

// Rotates, translates and projects one point.
Projection calc_3d(const View& view, float3d point);

// How large the object is drawn, and where the view axis meets the screen.
struct Placement {
    float fit_size;
    float x0, y0;
};

// A corner on the screen: column, row and depth. A smaller z is nearer.
struct point3d {
    std::int16_t x, y, z;
};

// All four steps, for every vertex.
std::vector<point3d> project_vertices(const Object& object, const View& view, Placement placement);

// A face on the screen, in one colour.
struct FlatFace {
    std::array<point3d, 3> triangle;
    int ipen;
};

// The faces in file order, each in its drawing colour.
std::vector<FlatFace> project_faces(const Object& object, const View& view, Placement placement);
