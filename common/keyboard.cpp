/*
 * Reads keys through the BIOS, waiting or polling. A polled key passes through poll_key and then
 * the ESC check, and only after that is it compared with the steering keys. A match adds a step to
 * one field of the view or resets the angles.
 */
#include "common/keyboard.h"

#include "platform/bios.h"
#include "platform/keys.h"

#include <cstdlib>

namespace {

struct Steering {
    char key;
    float View::*value;
    float step;
};

constexpr Steering key_table[] = {
    {'=', &View::movez, +20}, {'-', &View::movez, -20}, //
    {'f', &View::rd1, +2},    {'h', &View::rd1, -2},    //
    {'t', &View::rd2, +2},    {'b', &View::rd2, -2},    //
    {'y', &View::rd3, +2},    {'v', &View::rd3, -2},
};

constexpr char reset_key = 'g';

char character_of(int key_word) {
    const u_type keystroke{.a = static_cast<std::int16_t>(key_word)};
    return keystroke.b[0];
}

char poll_key_or_quit() {
    const char inkey = poll_key();
    if (inkey == esc_key)
        std::exit(0);
    return inkey;
}

} // namespace

std::int16_t get_keystroke() {
    REGS regs{};
    regs.h.ah = bios_read_key;
    return static_cast<std::int16_t>(int86(keyboard_interrupt, &regs, &regs));
}

void keyboard(char awaited) {
    while (character_of(get_keystroke()) != awaited) {
    }
}

char poll_key() {
    // The peek comes first because a read with nothing waiting would block.
    return bioskey(peek_key) == 0 ? '\0' : character_of(bioskey(read_key));
}

void keyboard_input(View& view, std::string_view steering_keys) {
    const char inkey = poll_key_or_quit();
    // No key arrives as '\0', which a string made from a plain literal does not contain, so it
    // ends here too.
    if (steering_keys.find(inkey) == std::string_view::npos)
        return;
    for (const Steering& steering : key_table)
        if (steering.key == inkey)
            view.*steering.value += steering.step;
    if (inkey == reset_key)
        view.rd1 = view.rd2 = view.rd3 = 0;
}

void keyboard_input() {
    poll_key_or_quit();
}
