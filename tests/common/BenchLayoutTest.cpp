/*
 * Checks how a client height is divided between the bench and the strip below it, comparing whole
 * rectangles at a fixed width of 804, which both take over from x = 0.
 */
#include "common/BenchLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The expected tops are shifted up by 9 and the strip is 9 higher: at 581, 136 - 9 = 127, 523 - 9
// = 514 and 58 + 9 = 67.
struct LayoutCase {
    int clientHeight;
    int benchTop, benchHeight, stripTop, stripHeight;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << "CH" << c.clientHeight;
}

class BenchLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BenchLayoutTest, PlacesBenchAndStripByTheClientHeight)
{
    const LayoutCase c = GetParam();
    const common::BenchLayout layout = common::benchLayout(c.clientHeight, 804);
    EXPECT_EQ(layout.bench, QRect(0, c.benchTop, 804, c.benchHeight));
    EXPECT_EQ(layout.strip, QRect(0, c.stripTop, 804, c.stripHeight));
}

// 581 × 7 / 30 = 135.57 → 136; 581 × 10 / 15 = 387.33 → 387; 581 × 27 / 30 = 522.9 → 523;
// 58.1 → 58. At 1380 the 16-bit products of the old layout (1380 × 27 = 37260) overflowed.
INSTANTIATE_TEST_SUITE_P(ClientHeights, BenchLayoutTest,
    ::testing::Values(LayoutCase{581, 127, 387, 514, 67},
                      LayoutCase{450, 96, 300, 396, 54},   // 105 - 9; 300; 405 - 9; 45 + 9
                      LayoutCase{15, -5, 10, 5, 11},       // 3.5 → 4 (half to even); 1.5 → 2
                      LayoutCase{1214, 274, 809, 1084, 130},
                      LayoutCase{1380, 313, 920, 1233, 147}));

} // namespace
