// Opens a window and prints the key word of each key, until ESC.
#include "platform/keys.h"
#include "platform/video.h"

#include <cstdio>

int main() {
    set_video_mode(mode_13h);
    for (int word = 0; (word & 0xFF) != 27;) {
        word = bioskey(read_key);
        std::printf("%04X ", word);
    }
}
