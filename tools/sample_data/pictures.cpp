/*
 * Paints each picture back to front on a canvas of its own and returns it, so a later shape covers
 * the earlier ones and the order of calls is part of the drawing. Columns and rows run from 0 to
 * 63, with y growing downward. Four pictures draw just the left half and the centre, call
 * mirror(), and then add what belongs on one side alone; the other four place everything directly.
 */
#include "tools/sample_data/pictures.h"

#include "common/colors.h"

#include <cmath>
#include <numbers>

namespace {

// The centre falls between columns 31 and 32: (0 + 63) / 2.
constexpr double middle = 31.5;

void add_stars(Canvas& c, std::initializer_list<Canvas::Spot> stars) {
    for (const Canvas::Spot star : stars)
        c.disc(star, 1.2, white);
}

// The white is one unit wider than tall on each side, and the pupil goes on top of it, half a unit
// to the right. Radius 4 gives half-axes 5 and 4 and a pupil of 2.6. The pupil is black, so a
// picture that must avoid black can't use this.
void add_eye(Canvas& c, Canvas::Spot centre, double radius, int color) {
    c.ellipse(centre, radius + 1, radius, color);
    c.disc({centre.x + 0.5, centre.y}, radius * 0.65, black);
}

} // namespace

// No black: the programs would show it as light green in this picture.
Canvas rocket() {
    Canvas c(blue);
    c.ellipse({middle, 30}, 10, 29, white);
    // Cuts the hull off flat at row 47 by painting background over the end of the ellipse, which
    // reaches row 59. Fin and flame extend into this area, so they have to come later.
    c.box(20, 47, 31, 63, blue);
    c.polygon({{23, 32}, {14, 44}, {13, 55}, {25, 46}}, light_red); // fin
    c.polygon({{25, 49}, {32, 49}, {32, 66}}, light_red);           // flame
    c.polygon({{28, 49}, {32, 49}, {32, 60}}, yellow);
    c.box(25, 47, 31, 49, light_grey);
    c.polygon({{32, 0}, {27, 5}, {23, 14}, {32, 14}}, light_red); // nose
    c.box(22, 36, 31, 38, light_red);
    c.disc({middle, 24}, 6, dark_grey); // porthole
    c.disc({middle, 24}, 4, light_cyan);
    c.mirror();
    c.disc({53, 11}, 6, yellow);
    // Stars follow mirror(), or they would not stay scattered.
    add_stars(c, {{6, 7}, {14, 20}, {5, 33}, {57, 30}, {58, 56}, {7, 59}});
    return c;
}

Canvas moon_face() {
    Canvas c(black);
    add_stars(c, {{4, 5}, {58, 4}, {60, 57}, {3, 52}, {9, 60}});
    c.disc({middle, middle}, 28, light_grey);
    // Smaller and shifted up and left, so the grey disc shows as a shaded rim: 28 - 26 + 1.5 = 3.5
    // wide at the right, but 0.5 at the left.
    c.disc({middle - 1.5, middle - 1}, 26, yellow);
    c.disc({41, 13}, 3.5, light_grey); // craters
    c.disc({12, 35}, 3, light_grey);
    c.disc({49, 35}, 2.5, light_grey);
    add_eye(c, {21, 25}, 4, white);
    c.stroke({{16, 20}, {20, 18}, {26, 19}}, 1.5, brown);
    c.stroke({{35, 26}, {40, 23}, {45, 26}}, 2, brown); // a wink
    c.stroke({{31, 28}, {27, 37}, {32, 38}}, 1.5, brown);
    c.stroke({{18, 42}, {23, 47}, {30, 49}, {37, 47}, {43, 41}}, 2.5, red);
    return c;
}

Canvas man_face() {
    Canvas c(cyan);
    c.ellipse({middle, 68}, 29, 14, blue); // jacket
    c.polygon({{21, 54}, {32, 54}, {32, 68}}, white);
    c.box(26, 48, 31, 56, light_red);
    c.box(30, 58, 31, 63, red);
    c.ellipse({middle, 19}, 19, 16, brown); // hair
    c.ellipse({14, 31}, 3, 5, light_red);
    // Covers the inner part of the ear and the lower hair, leaving hair visible from row 3 to row
    // 10 at the centre.
    c.ellipse({middle, 31}, 16.5, 21, light_red);
    c.stroke({{20, 23}, {27, 23}}, 2, brown);
    add_eye(c, {24, 28}, 3, white);
    c.stroke({{29, 35}, {32, 36}}, 1.5, red);
    c.stroke({{23, 42}, {27, 40}, {32, 39}}, 3, brown); // moustache
    c.stroke({{27, 45}, {32, 46}}, 2, red);
    c.mirror();
    c.polygon({{14, 25}, {18, 9}, {42, 7}, {41, 13}, {28, 18}, {19, 19}}, brown); // parting
    return c;
}

Canvas bicycle() {
    Canvas c(light_cyan);
    c.disc({9, 9}, 6, yellow);
    c.box(0, 53, 63, 63, green);
    const Canvas::Spot rear{14, 41}, front{49, 41}, crank{30, 42}, seat{24, 24}, head{44, 24};
    for (const Canvas::Spot hub : {rear, front}) {
        c.disc(hub, 12.6, black);
        c.disc(hub, 10.2, white);
        // Each offset is drawn both ways from the hub, so four strokes make eight spokes. The
        // diagonal 6.5, 6.5 is about 9.2 long, close to the straight 9 and inside the white disc
        // of 10.2.
        for (const Canvas::Spot spoke : {Canvas::Spot{9, 0}, {0, 9}, {6.5, 6.5}, {6.5, -6.5}})
            c.stroke({{hub.x - spoke.x, hub.y - spoke.y}, {hub.x + spoke.x, hub.y + spoke.y}}, 1,
                     light_grey);
    }
    // One path visits the joints so that it draws five tubes without retracing any.
    c.stroke({seat, rear, crank, seat, head, crank}, 2.2, red);
    c.stroke({front, head, {43, 18}}, 2.2, red);
    c.stroke({{39, 16}, {46, 17}, {49, 20}}, 2, black); // handlebar
    c.stroke({seat, {23, 20}}, 2, dark_grey);
    c.stroke({{19, 19}, {27, 19}}, 3, black); // saddle
    c.disc(crank, 3.2, dark_grey);
    c.stroke({crank, {32, 48}, {35, 48}}, 1.5, black);
    return c;
}

Canvas arches() {
    Canvas c(light_blue);
    c.disc({53, 6}, 5, yellow);
    c.ellipse({14, 6}, 9, 3, white);
    c.box(0, 14, 63, 55, brown);
    c.box(0, 13, 63, 15, light_grey);
    c.box(0, 28, 63, 29, light_grey);
    // A round head on a straight shaft. The extra 0.5 matches the disc to the box: radius 3 makes
    // both 7 wide.
    const auto open = [&](int x, int spring, int radius, int foot) {
        c.disc({double(x), double(spring)}, radius + 0.5, light_cyan);
        c.box(x - radius, spring, x + radius, foot, light_cyan);
    };
    for (int x = 6; x < Canvas::size; x += 10)
        open(x, 21, 3, 27);
    // Arches centred at 11, 32 and 53. The wall-coloured box hides the yellow disc below row 41,
    // leaving a half ring; the opening must come last, or that box would fill it.
    for (int x = 11; x < Canvas::size; x += 21) {
        c.disc({double(x), 41}, 9.9, yellow);
        c.box(x - 9, 42, x + 9, 55, brown);
        open(x, 41, 7, 55);
    }
    c.box(0, 55, 63, 63, green);
    c.polygon({{27, 55}, {38, 55}, {50, 64}, {22, 64}}, blue); // the river
    return c;
}

Canvas king() {
    Canvas c(blue);
    c.ellipse({middle, 66}, 29, 18, red); // robe
    c.ellipse({middle, 52}, 21, 6, light_grey);
    c.ellipse({middle, 33}, 17, 15, white); // hair and beard
    // The beard goes over robe and collar, and the face then covers the middle of the white hair.
    c.polygon({{17, 38}, {32, 38}, {32, 62}, {23, 53}}, white);
    c.ellipse({middle, 30}, 12, 11, light_red);
    add_eye(c, {26, 29}, 2.4, white);
    c.stroke({{31, 31}, {31, 35}}, 2, red);
    c.stroke({{23, 41}, {27, 38}, {32, 38}}, 3, light_grey);
    c.box(29, 42, 31, 43, red);
    c.polygon({{17, 23}, {13, 6}, {23, 14}, {middle, 2}, {32, 23}}, yellow); // crown
    c.disc({13, 6}, 2.2, yellow);
    c.disc({middle, 3}, 2.4, yellow);
    c.disc({middle, 17}, 2.8, red);
    c.disc({22, 19}, 1.8, green);
    c.mirror();
    // Placed after mirror() so that there is a single sceptre.
    c.stroke({{56, 63}, {56, 34}}, 2.5, yellow); // sceptre
    c.disc({56, 31}, 4, yellow);
    c.disc({56, 31}, 2, light_red);
    return c;
}

Canvas lion() {
    Canvas c(green);
    constexpr int tufts = 14;
    for (int i = 0; i < tufts; ++i) { // mane
        const double angle = 2 * std::numbers::pi * i / tufts;
        // Tuft 0 is straight below the centre, and tufts i and 14 - i mirror each other, so
        // mirror() leaves the ring intact. The reach is 23 + 7 = 30, just inside the edges.
        c.disc({middle + 23 * std::sin(angle), middle + 23 * std::cos(angle)}, 7, brown);
    }
    c.disc({middle, middle}, 24, brown);
    c.disc({18, 17}, 5.5, yellow); // ear
    c.disc({18, 17}, 2.8, red);
    c.ellipse({middle, 32}, 16, 18, yellow);
    add_eye(c, {24, 27}, 2.8, white);
    c.stroke({{20, 23}, {27, 24}}, 1.5, brown);
    c.ellipse({middle, 47}, 5, 4, red); // mouth
    // Covers the top of the mouth, so red shows only beneath the muzzle.
    c.ellipse({26.5, 41}, 6, 4.5, white);
    c.polygon({{27, 34}, {32, 34}, {32, 41}}, black); // nose
    c.stroke({{31, 38}, {31, 43}, {27, 46}}, 1, black);
    c.stroke({{24, 40}, {13, 38}}, 1, black);
    c.stroke({{24, 42}, {14, 45}}, 1, black);
    c.mirror();
    c.disc({59, 4}, 3.5, yellow);
    return c;
}

Canvas seal() {
    Canvas c(light_cyan);
    c.box(0, 50, 63, 63, blue);
    c.ellipse({30, 56}, 29, 5, white);                                     // ice floe
    c.polygon({{16, 50}, {3, 39}, {7, 48}, {1, 53}, {16, 54}}, dark_grey); // tail
    c.ellipse({28, 47}, 18, 8.5, dark_grey);
    // Body, neck and snout are strokes of falling width, 17, 13 and 6; the first two share the
    // joint at 39, 36.
    c.stroke({{36, 44}, {39, 36}}, 17, dark_grey);
    c.stroke({{39, 36}, {40, 26}}, 13, dark_grey);
    c.stroke({{42, 24}, {47, 19}}, 6, dark_grey); // snout
    c.ellipse({43, 40}, 3, 8, light_grey);
    c.stroke({{33, 46}, {35, 54}, {42, 56}}, 3.5, black); // flipper
    c.disc({40, 24}, 2.2, white);
    c.disc({40.5, 24}, 1.3, black);
    c.disc({49, 17}, 1.8, black);
    c.stroke({{48, 21}, {54, 23}}, 1, black);
    c.stroke({{47, 22}, {51, 27}}, 1, black);
    // Rests on the nose: the centres are about 9.1 apart, and the radii add up to 9.3.
    c.disc({50, 8}, 7.5, red); // the ball
    c.ellipse({50, 8}, 3, 7.5, yellow);
    return c;
}
