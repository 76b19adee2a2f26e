#include "tools/sample_data/engine.h"

#include "common/colors.h"

#include <cmath>
#include <numbers>

namespace {

// The engine is 375 long, so one unit is about one pixel in most of the programs.
constexpr double axis_z = -20;
constexpr double casing_radius = 62;
constexpr double top_z = casing_radius - axis_z; // as far above the origin as the casing is below
constexpr int segments = 16;

// From front to back. The still views look at the intake, so painting in this order lets the far
// end and the far side cover the near ones.
constexpr Ring profile[] = {
    {-187.5, 0},
    {-172, 12, yellow}, // intake cone
    {-148, 21, yellow},
    {-148, 49, dark_grey, light_grey}, // fan
    {-160, 50, cyan},                  // inside of the intake
    {-158, 56, light_cyan},            // lip
    {-128, casing_radius, light_blue}, // fan casing
    {-72, casing_radius, blue},
    {-20, 53, light_blue},
    {-12, 39, dark_grey}, // bypass duct
    {35, 44, light_grey}, // core
    {72, 41, light_grey},
    {95, 37, brown},
    {145, 26, red, light_red}, // nozzle
    {132, 17, brown},
    {187.5, 0, yellow}, // exhaust cone
};

// Four swept fins around the core, set so that the still views see none of them edge on.
void add_fins(Mesh& mesh) {
    for (const double degrees : {50, 130, 230, 310}) {
        const double out_y = std::cos(degrees * std::numbers::pi / 180);
        const double out_z = std::sin(degrees * std::numbers::pi / 180);
        const auto at = [&](double x, double radius) {
            return Vec{x, radius * out_y, axis_z + radius * out_z};
        };
        add_plate(mesh, {at(122, 76), at(148, 76), at(124, 26), at(72, 34)},
                  {0, -2 * out_z, 2 * out_y}, light_green, green);
    }
}

// An outline in the plane y = 0 that is clockwise from -y, with its top edge first.
std::array<Vec, 4> upright(double left, double right, double top, double bottom) {
    return {{{left, 0, top}, {right, 0, top}, {right, 0, bottom}, {left, 0, bottom}}};
}

void add_pylon(Mesh& mesh) {
    add_plate(mesh, {{{-35, 0, top_z}, {80, 0, top_z}, {55, 0, 10}, {-105, 0, 28}}}, {0, -6, 0},
              magenta, light_magenta);
}

// A square box through the engine, with a picture on each end.
void add_panels(Mesh& mesh, double left, double top, double size, double half_width,
                std::array<int, 2> patterns) {
    const auto sides = add_plate(mesh, upright(left, left + size, top, top - size),
                                 {0, -half_width, 0}, light_grey, dark_grey);
    add_picture(mesh, sides[0], patterns[0]);
    add_picture(mesh, sides[1], patterns[1]);
}

} // namespace

Mesh engine() {
    Mesh mesh;
    add_lathe(mesh, profile, axis_z, segments);
    add_pylon(mesh);
    add_fins(mesh);
    return mesh;
}

Mesh engine_with_panels() {
    Mesh mesh = engine();
    add_panels(mesh, -136, axis_z + 32, 64, 65, {107, 106}); // lion, king
    add_panels(mesh, -68, axis_z + 32, 64, 65, {102, 103});  // moon, man
    add_panels(mesh, 10, axis_z + 28, 56, 50, {105, 108});   // arches, seal
    add_panels(mesh, -10, top_z - 3, 54, 10, {101, 104});    // rocket, bicycle
    return mesh;
}
