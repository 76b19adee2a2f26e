/*
 * Turns tables of texts and points into calls on the graphics library, whose current colour, text
 * style and pen position carry over from one call to the next.
 */
#include "common/captions.h"

#include "platform/graphics.h"

void draw_caption(const Caption& caption) {
    setcolor(caption.style.color);
    settextstyle(caption.style.font, horizontal_text, caption.style.size);
    outtextxy(caption.x, caption.y, caption.text);
}

void draw_captions(std::span<const Caption> captions) {
    for (const Caption& caption : captions)
        draw_caption(caption);
}

// Needs at least one point, for front() and subspan(1).
void draw_polyline(std::span<const point2d> points) {
    moveto(points.front().x, points.front().y);
    for (const point2d point : points.subspan(1))
        lineto(point.x, point.y);
}

void draw_diagram(int color, std::span<const Polyline> lines, std::span<const Caption> labels) {
    setcolor(color);
    for (const Polyline& line : lines)
        draw_polyline(line);
    draw_captions(labels);
}
