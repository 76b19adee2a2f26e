// The 16-colour displays, and animation by page flipping: a frame is drawn on the hidden page while
// the one before it is shown, and then the two change places. Nobody sees half a frame.
#pragma once

#include "platform/pace.h"

// 640x480, one page, cleared.
void start_one_page_display();

// 640x350, two pages, cleared; page 0 is shown and drawn on.
void start_two_page_display();

struct Pages {
    int p = 0; // the page to show next: the one that is being drawn on
};

// Shows the page drawn last for `frame_time`, and turns the drawing to the other.
void flip(Pages& pages, Duration frame_time);

// While the first frame is drawn on page 1, adds one dot a band to the title on page 0, in the
// current text style.
void show_progress_dot(int isection);
