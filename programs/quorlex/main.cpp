// quorlex: quorlin's spin, from another side and with the picture swap at other times.
#include "programs/quorlin/textured_spin.h"

int main() {
    run_textured_spin({.start_rd2 = -15, .swap_windows = {{{180, 540}, {900, 1260}}}});
}
