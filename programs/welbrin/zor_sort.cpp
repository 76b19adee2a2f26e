/*
 * Sorts both rows of a depth table together by swapping neighbours until a pass makes no swap, so
 * each depth stays with its face number.
 */
#include "programs/welbrin/zor_sort.h"

#include <cstdio>
#include <utility>

void zor_sort(DepthTable& dataarray) {
    auto& [face, depth] = dataarray;
    for (int iloop2 = 1; iloop2 <= sorted_positions; ++iloop2)
        std::printf("%i, %f, %f", iloop2, face[iloop2], depth[iloop2]);

    for (int iswapflag = 1; iswapflag != 0;) {
        iswapflag = 0;
        for (int iloop = 1; iloop < sorted_positions; ++iloop) {
            std::printf("%i, %i, %f", iswapflag, iloop, depth[iloop]);
            // Strictly less: with <= two equal depths would swap on each pass and the loop would
            // not end.
            if (depth[iloop] < depth[iloop + 1]) {
                std::swap(face[iloop], face[iloop + 1]);
                std::swap(depth[iloop], depth[iloop + 1]);
                iswapflag = 1;
            }
        }
    }
}
