// The z-buffer picture, from the top down: clear the band, offer it every face, copy it to the
// screen, and on to the next. The copy writes the background too, so it wipes what was there.
#pragma once

#include "common/band.h"
#include "common/span_fillers.h"
#include "platform/graphics.h"
#include "platform/pace.h"

#include <span>

template <class Band>
void copy_band(const Band& band, int isection, Columns columns) {
    for (int j = 0; j < Band::height; ++j)
        putpixel(columns.first, (isection - 1) * Band::height + j,
                 std::span(band.frame_buffer[j]).subspan(columns.first, columns.count()));
}

// Calls fill(isection) to fill each band and go_on() after copying it. False if go_on stopped it.
template <class Band, class Fill, class GoOn>
bool draw_in_bands(Band& band, Columns columns, Fill fill, GoOn go_on) {
    for (int isection = 1; isection <= Band::sections; ++isection) {
        clear_band(band, columns);
        fill(isection);
        copy_band(band, isection, columns);
        if (!go_on())
            return false;
    }
    return true;
}

// A still picture on the visible page: its title stands for a moment, then the bands wipe it
// slowly enough to be watched.
template <class Fill>
void build_picture(Band10& band, Fill fill) {
    show_for(1s);
    draw_in_bands(band, Columns{}, fill, [] {
        show_for(Duration(2s) / Band10::sections);
        return true;
    });
}

template <class Band>
void fill_flat_faces(Band& band, int isection, std::span<const FlatFace> faces) {
    for (const FlatFace& face : faces)
        polyfill_zor(band, isection, face.triangle, face.ipen);
}
