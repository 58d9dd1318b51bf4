#include "platform/RowScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

constexpr Color kGlass = 0xC0C0C0;

// Rows long enough to hold whole blocks, single vectors and single pixels after each other,
// with the one odd pixel at every column (or none) and the search starting and ending at every
// column: the block search answers as a look at each pixel in turn would.
struct Row {
    std::vector<QRgb> pixels;
    int odd; // the column of the one pixel unlike the others, or -1
};

Row rowOf(int width, int odd, Color ground, Color other)
{
    Row row{std::vector<QRgb>(width, 0xFF000000 | ground), odd};
    if (odd >= 0)
        row.pixels[odd] = 0xFF000000 | other;
    return row;
}

} // namespace

TEST(RowScanTest, FindsTheFirstAndTheLastSoughtPixelWhereverTheSearchStartsAndEnds)
{
    const int width = 83;
    for (const bool same : {true, false}) {
        // Sought: the glass pixel among black ones, or the one black pixel in the glass.
        const Color ground = same ? clBlack : kGlass;
        const Color other = same ? kGlass : clBlack;
        for (int odd = -1; odd < width; ++odd) {
            const Row row = rowOf(width, odd, ground, other);
            for (int from = 0; from <= width; ++from) {
                for (const int to : {from, std::min(from + 1, width), (from + width) / 2, width}) {
                    const bool inside = odd >= from && odd < to;
                    ASSERT_EQ(nextInRow(row.pixels.data(), from, to, kGlass, same), inside ? odd : to)
                        << "same " << same << ", odd " << odd << ", from " << from << " to " << to;
                    ASSERT_EQ(previousInRow(row.pixels.data(), from, to, kGlass, same), inside ? odd : from - 1)
                        << "same " << same << ", odd " << odd << ", from " << from << " to " << to;
                }
            }
        }
    }
}

// Only the RGB bits count: a pixel whose alpha byte is not 0xFF is still of its colour.
TEST(RowScanTest, IgnoresTheAlphaByte)
{
    std::vector<QRgb> row(70, 0xFF000000);
    row[40] = 0x00C0C0C0;
    EXPECT_EQ(nextInRow(row.data(), 0, 70, kGlass, true), 40);
    EXPECT_EQ(previousInRow(row.data(), 0, 70, 0xFFC0C0C0, true), 40);
    EXPECT_EQ(nextInRow(row.data(), 0, 70, 0x12000000, false), 40);
}
