/*
 * Fills a depth table, sorts it while the console output is caught, and checks both the new order
 * and the two ends of the trace.
 */
#include "programs/welbrin/zor_sort.h"
#include "tests/support/helpers.h"

namespace {

TEST(ZorSort, PutsTheFarthestFirstAndKeepsTiesInOrder) {
    DepthTable table{};
    for (int i = 0; i <= 47; ++i) {
        table[0][i] = float(i);
        table[1][i] = float(i % 2); // odd faces are farther
    }
    const std::string trace = console_of([&] { zor_sort(table); });

    // Slots 1 to 46 are sorted: the 23 odd faces 1 to 45 come first, then the even ones from 2 to
    // 46. Slots 0 and 47 stay as they were.
    for (int i = 1; i <= 46; ++i)
        EXPECT_EQ(table[0][i], i <= 23 ? 2 * i - 1 : 2 * (i - 23)) << i;
    EXPECT_EQ(table[0][0], 0);
    EXPECT_EQ(table[0][47], 47);
    EXPECT_TRUE(trace.starts_with("1, 1.000000, 1.0000002, 2.000000, 0.000000"));
    EXPECT_TRUE(trace.ends_with("0, 44, 0.0000000, 45, 0.000000"));
}

} // namespace
