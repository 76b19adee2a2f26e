// The whole run of quorlin and quorlex, which differ only in these values.
#pragma once

#include "programs/quorlin/texture_records.h"

struct Spin {
    float start_rd2;
    SwapWindows swap_windows;
};

void run_textured_spin(const Spin& spin);
