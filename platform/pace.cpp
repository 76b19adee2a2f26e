/*
 * Puts the page on screen before waiting, so finished drawing stays visible meanwhile.
 */
#include "platform/pace.h"

#include "platform/video.h"

void show_for(Duration length) {
    show_visible_page();
    host::let_pass(length);
}
