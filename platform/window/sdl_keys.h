// Turns SDL's keyboard events into PC keys.
//
// SDL reports a key press twice: which key went down, and then the text that it makes in the user's
// layout. Printing keys are taken from the second report and all others from the first.
#pragma once

#include "platform/host.h"

#include <SDL.h>

#include <deque>

struct KeyQueue {
    std::deque<host::Key> keys;
    std::uint8_t last_scan_code = 0; // of the key whose text comes next
};

void on_key_down(KeyQueue& queue, const SDL_Keysym& key);
void on_text(KeyQueue& queue, const char* utf8);
