/*
 * Draws lines, polygons, pixels and texts with one shared pen, which holds the active page, the
 * current position, the colours and the typeface. initgraph must come first: it sets the mode and
 * then gives the pen a page and a typeface. Shapes and texts break down into single pixels that go
 * through putpixel, while runs of colours are clipped once and copied straight into the page.
 */
#include "platform/graphics.h"

#include "platform/fail.h"
#include "platform/font.h"
#include "platform/video.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr int user_driver_number = 11;

struct UserDriver {
    bool is_svga = false;
    int (*detect)() = nullptr;
};

struct Pen {
    Page page;
    int x = 0, y = 0;
    int color = 15, fill_color = 15;
    const Typeface* typeface = nullptr;
};

UserDriver user_driver;
Pen pen;

VideoMode video_mode_of(int driver, int mode) {
    if (driver == ega_driver && mode == ega_640x350)
        return mode_640x350x16;
    if (driver == vga_driver && mode == vga_640x480)
        return mode_640x480x16;
    // The 256-colour mode has the same number as the VGA one, so the driver tells them apart. A
    // user driver installed under another name finds no mode and ends the program.
    if (driver == user_driver_number && user_driver.is_svga && mode == svga_640x480)
        return mode_640x480x256;
    fail("Graphics driver " + std::to_string(driver) + " has no mode " + std::to_string(mode));
}

// Clipping once for the whole run leaves a loop that the compiler can do many pixels at a time.
template <class Color>
void put_run(int x, int y, std::span<const Color> colors) {
    // A local copy, because a write to a byte could change the pen as far as the compiler knows,
    // and it would have to read the page again for each pixel.
    const Page page = pen.page;
    if (y < 0 || y >= page.height)
        return;
    // For x = -3 and ten colours on a wide page, end is 7: columns 0 to 6 take colours 3 to 9.
    const int end = std::min(x + static_cast<int>(colors.size()), page.width);
    for (int column = std::max(x, 0); column < end; ++column)
        page.pixels[y * page.width + column] =
            static_cast<std::uint8_t>(colors[column - x] & page.color_mask);
}

void draw_line(int x1, int y1, int x2, int y2) {
    walk_line(x1, y1, x2, y2, pen.page.width, pen.page.height,
              [](int x, int y) { putpixel(x, y, pen.color); });
}

// Fills the pixels of row y whose centres lie between the polygon's edges.
void fill_row(std::span<const point2d> corners, int y) {
    // Starts as an empty span. A row that no edge crosses leaves it so, and the test after the
    // loop returns before an infinity is cast to int.
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    // Starting from the last corner brings in the edge that closes the polygon.
    point2d from = corners.back();
    for (const point2d to : corners) {
        // An edge counts for its upper end's row but not for its lower end's. A horizontal edge
        // therefore never counts, which keeps the division below from dividing by zero.
        if ((from.y <= y) != (to.y <= y)) {
            // From (10, 0) to (20, 4), row 1 is crossed at 12.5. If the other side is at 30.2,
            // rounding inwards fills columns 13 to 30.
            const double x = from.x + double(to.x - from.x) * (y - from.y) / (to.y - from.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        from = to;
    }
    if (left > right)
        return;
    const int first = std::max(static_cast<int>(std::ceil(left)), 0);
    const int last = std::min(static_cast<int>(std::floor(right)), pen.page.width - 1);
    for (int x = first; x <= last; ++x)
        putpixel(x, y, pen.fill_color);
}

} // namespace

int installuserdriver(const char* name, int (*detect)()) {
    user_driver = {std::string_view(name) == "Svga256", detect};
    return user_driver_number;
}

void initgraph(int* driver, int* mode, const char* /*path*/) {
    // Without a detect routine the driver stays at autodetect, for which video_mode_of ends the
    // program.
    if (*driver == autodetect && user_driver.detect != nullptr) {
        *driver = user_driver_number;
        *mode = user_driver.detect();
    }
    set_video_mode(video_mode_of(*driver, *mode));
    // The page is fetched after the mode is set, since its size depends on the mode. This also
    // resets position and colours and drops the typeface, so settextstyle has to follow.
    pen = {.page = video_page(0)};
    settextstyle(bitmap_font, horizontal_text, 1);
}

void restorecrtmode() {
    set_video_mode(text_mode);
    // Otherwise the pen would go on drawing on a page of the mode just left.
    pen.page = video_page(0);
}

void setvisualpage(int page) {
    set_visible_page(page);
}

void setactivepage(int page) {
    pen.page = video_page(page);
}

void cleardevice() {
    std::fill(pen.page.pixels.begin(), pen.page.pixels.end(), 0);
    moveto(0, 0);
}

void putpixel(int x, int y, int color) {
    pen.page.put(x, y, color);
}

void putpixel(int x, int y, std::span<const std::uint8_t> colors) {
    put_run(x, y, colors);
}

void putpixel(int x, int y, std::span<const std::int16_t> colors) {
    put_run(x, y, colors);
}

void setcolor(int color) {
    pen.color = color;
}

void moveto(int x, int y) {
    pen.x = x;
    pen.y = y;
}

void lineto(int x, int y) {
    draw_line(pen.x, pen.y, x, y);
    moveto(x, y);
}

void drawpoly(int count, const point2d* points) {
    for (int i = 1; i < count; ++i)
        draw_line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void setfillstyle(int /*pattern*/, int color) {
    pen.fill_color = color;
}

void fillpoly(int count, const point2d* points) {
    if (count < 1)
        return;
    const std::span corners(points, count);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &point2d::y);
    // The bottom row is left out because no edge counts as crossing it; the outline covers it. A
    // polygon flattened to one row gets no fill at all, just its outline.
    for (int y = std::max<int>(top.y, 0); y < std::min<int>(bottom.y, pen.page.height); ++y)
        fill_row(corners, y);
    // The outline comes after the fill, so the line colour wins along the edges.
    drawpoly(count, points);
    draw_line(corners.back().x, corners.back().y, corners.front().x, corners.front().y);
}

void settextstyle(int font, int /*direction*/, int size) {
    // The pointer stays good when more typefaces are made: they live in a static std::map, which
    // does not move its elements as it grows.
    pen.typeface = &typeface_of(font, size);
}

void outtextxy(int x, int y, const char* text) {
    // The row never changes, so a line break in the text is just a blank, like any other
    // unprintable character.
    for (const char character : std::string_view(text)) {
        const Glyph& glyph = pen.typeface->glyph(character);
        for (const Ink ink : glyph.ink)
            putpixel(x + ink.x, y + ink.y, pen.color);
        x += glyph.advance;
    }
}
