#include "platform/keys.h"

#include "platform/host.h"
#include "platform/video.h"

#include <utility>

namespace {

int next_word = 0;      // a key that has been peeked at but not read; 0 if none
int owed_scan_code = 0; // the second half of a key that getch has begun; 0 if none

int word_of(host::Key key) {
    return key.scan_code << 8 | key.character;
}

} // namespace

int bioskey(int command) {
    if (command == peek_key) {
        if (next_word == 0)
            next_word = word_of(host::take_key().value_or(host::Key{}));
        return next_word;
    }
    if (next_word != 0)
        return std::exchange(next_word, 0);
    show_visible_page();
    return word_of(host::wait_for_key());
}

int getch() {
    if (owed_scan_code != 0)
        return std::exchange(owed_scan_code, 0);
    const int word = bioskey(read_key);
    const int character = word & 0xFF;
    if (character == 0)
        owed_scan_code = word >> 8;
    return character;
}

int kbhit() {
    return owed_scan_code != 0 || bioskey(peek_key) != 0;
}
