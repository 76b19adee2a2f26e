// quorlin: a texture-mapped object spins, with its pictures at the sides. ESC stops it.
#include "programs/quorlin/textured_spin.h"

int main() {
    run_textured_spin({.start_rd2 = 135, .swap_windows = {{{360, 720}, {1080, 1440}}}});
}
