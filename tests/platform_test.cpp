/*
 * Draws through the graphics functions and reads the result back from the host's pages and
 * palette, then does the same for keys and the key functions. Lines are held against a slow walk
 * that visits each pixel, polygons against the area they must cover. The drawing tests set their
 * own mode first, so they do not rely on each other's screen.
 */
#include "platform/graphics.h"
#include "platform/keys.h"
#include "tests/support/helpers.h"
#include "tools/replay/replay_host.h"

#include <random>

namespace {

void start(int driver, int mode) {
    initgraph(&driver, &mode, "");
}

// The whole line, step by step, with no thought for the screen.
PixelSet whole_line(int x, int y, int x2, int y2, int width, int height) {
    const int dxabs = std::abs(x2 - x), dyabs = std::abs(y2 - y), steps = std::max(dxabs, dyabs);
    const int sdx = x2 < x ? -1 : 1, sdy = y2 < y ? -1 : 1;
    PixelSet pixels;
    // Each axis moves when its error reaches `steps`. The longer one moves on each step; with dx 4
    // and dy 2 the errors start at 2 and y moves on steps 1 and 3. Moving after plotting makes a
    // line of no length one pixel.
    for (int i = 0, error_x = steps / 2, error_y = steps / 2; i <= steps; ++i) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            pixels.emplace(x, y);
        if ((error_x += dxabs) >= steps)
            error_x -= steps, x += sdx;
        if ((error_y += dyabs) >= steps)
            error_y -= steps, y += sdy;
    }
    return pixels;
}

TEST(Lines, ClippingChangesNoPixel) {
    std::mt19937 random(1);
    for (int round = 0; round < 1500; ++round) {
        // Every third round has ends up to 32000 away, far off the screen on both sides.
        const int reach = round % 3 == 0 ? 32000 : 900;
        const auto any = [&](int limit) { return int(random() % (2 * limit)) - limit; };
        // Through a point near the screen, or most long lines would miss it.
        const int x = 320 + any(400), y = 175 + any(300), dx = any(reach), dy = any(reach);
        // The second end lies on the other side of x, y, at the full distance down to a quarter of
        // it, so the middle of the line is not always the part on screen.
        const int x2 = x - dx / (1 + round % 4), y2 = y - dy / (1 + round % 4);
        PixelSet walked;
        walk_line(x + dx, y + dy, x2, y2, 640, 350,
                  [&](int px, int py) { walked.emplace(px, py); });
        ASSERT_EQ(walked, whole_line(x + dx, y + dy, x2, y2, 640, 350)) << round;
    }
    start(ega_driver, ega_640x350);
    // The ends are 65535 columns apart, a distance that does not fit in 16 bits.
    moveto(32767, 32767);
    lineto(-32768, -32700);
    EXPECT_EQ(lit_pixels(), whole_line(32767, 32767, -32768, -32700, 640, 350));
}

TEST(Polygons, NeighboursLeaveNoCrackAndStayInside) {
    start(vga_driver, vga_640x480);
    const point2d rim[] = {{-20, 10}, {33, 10}, {90, 10}, {90, 47}, {90, 70}, {7, 70}, {-20, 70}};
    point2d previous = rim[6];
    for (const point2d corner : rim) {
        // The fan starts from the last rim point, so the seven triangles close around 41, 29. The
        // exchange hands over the old corner while it stores the new one.
        const point2d fan[] = {{41, 29}, std::exchange(previous, corner), corner};
        fillpoly(3, fan);
    }
    const PixelSet lit = lit_pixels();
    // The rectangle is cut at column 0, which leaves columns 0 to 90 and rows 10 to 70. Fewer
    // pixels would mean a crack, more a spill.
    EXPECT_EQ(lit.size(), 91U * 61);
    EXPECT_EQ(*lit.begin(), std::pair(0, 10));
    EXPECT_EQ(*lit.rbegin(), std::pair(90, 70));
}

TEST(Pages, DrawingIsHiddenUntilFlippedAndKeepsFourBits) {
    start(ega_driver, ega_640x350);
    setactivepage(1);
    putpixel(0, 0, 200);
    EXPECT_EQ(visible_picture()->pixels[0], 0);
    setvisualpage(1);
    EXPECT_EQ(visible_picture()->pixels[0], 200 % 16);
    restorecrtmode();
    EXPECT_FALSE(visible_picture());
}

TEST(Pixels, RunsAreClippedAtEveryEdge) {
    start(ega_driver, ega_640x350);
    const std::int16_t run[] = {1, 2, 0x13};
    // At column -2 only the third value is on the screen, and at 639 only the first; the other
    // three runs miss it entirely.
    for (const auto [x, y] : {point2d{-2, 5}, {639, 7}, {0, -1}, {0, 350}, {700, 9}})
        putpixel(x, y, run);
    EXPECT_EQ(lit_pixels(), (PixelSet{{0, 5}, {639, 7}}));
    // Four bits are kept, so 0x13 becomes 3.
    EXPECT_EQ(video_page(0).pixels[5 * 640], 3);
    // A run at row 350, one below the last, must not turn up at the top of the next page.
    EXPECT_EQ(video_page(1).pixels[0], 0);
}

TEST(Palette, HasTheStandardColors) {
    set_video_mode(mode_13h);
    const std::pair<int, host::Color> samples[] = {
        {1, {0, 0, 170}},      {6, {170, 85, 0}},  {8, {85, 85, 85}},   {14, {255, 255, 85}},
        {31, {255, 255, 255}}, {32, {0, 0, 255}},  {36, {255, 0, 255}}, {40, {255, 0, 0}},
        {48, {0, 255, 0}},     {55, {0, 65, 255}}, {104, {0, 0, 113}},  {248, {0, 0, 0}},
    };
    for (const auto& [number, color] : samples)
        EXPECT_EQ(visible_picture()->palette[number], color) << number;
}

TEST(Drivers, TheDetectRoutineChoosesTheMode) {
    installuserdriver("Svga256", [] { return 7; });
    // The mode returned by the routine is used, not the one passed in. There is no mode 7, which
    // ends the process, so the call runs in a child.
    EXPECT_EXIT(start(autodetect, svga_640x480), testing::ExitedWithCode(1), "no mode 7");
}

TEST(Keys, PeekingLeavesTheKeyAndGetchSplitsOneWithoutCharacter) {
    EXPECT_EQ(kbhit(), 0);
    replay::press({0, 0x48});
    replay::press({'a', 0x1E});
    // The scan code is in the high byte and the character in the low one. Peeking leaves the key
    // for the two getch calls, which return the 0 and then the scan code.
    EXPECT_EQ(bioskey(peek_key), 0x4800);
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 0x48);
    EXPECT_NE(kbhit(), 0);
    EXPECT_EQ(bioskey(read_key), 0x1E61);
    EXPECT_EQ(bioskey(peek_key), 0);
}

} // namespace
