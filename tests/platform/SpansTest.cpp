/*
 * Checks how Spans orders and merges the row pieces added to it, and the rectangle it reports
 * around them. A span's x1 is its exclusive end, so 0 to 5 and 5 to 9 in one row touch and become
 * 0 to 9.
 */
#include "platform/Spans.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Span;
using platform::Spans;

namespace {

std::vector<Span> normalised(const std::vector<Span>& added)
{
    Spans spans(QRect(0, 0, 100, 50));
    for (const Span& s : added)
        spans.add(s.y, s.x0, s.x1);
    spans.normalise();
    return spans.spans();
}

} // namespace

TEST(SpansTest, NormaliseOrdersByRowAndColumnAndMergesWhatTouchesOrOverlaps)
{
    const struct {
        const char* what;
        std::vector<Span> added;
        std::vector<Span> expected;
    } cases[] = {
        {"in order", {{1, 0, 5}, {2, 3, 4}}, {{1, 0, 5}, {2, 3, 4}}},
        {"rows out of order", {{7, 1, 2}, {3, 4, 6}, {5, 0, 1}}, {{3, 4, 6}, {5, 0, 1}, {7, 1, 2}}},
        {"columns out of order in a row", {{4, 20, 30}, {4, 2, 5}, {4, 10, 12}}, {{4, 2, 5}, {4, 10, 12}, {4, 20, 30}}},
        {"touching", {{2, 5, 9}, {2, 0, 5}}, {{2, 0, 9}}},
        {"overlapping and contained", {{2, 3, 8}, {2, 0, 6}, {2, 1, 2}}, {{2, 0, 8}}},
        {"a stroke that turns back up", {{9, 0, 3}, {10, 2, 5}, {10, 4, 8}, {9, 7, 9}}, {{9, 0, 3}, {9, 7, 9}, {10, 2, 8}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalised(c.added), c.expected) << c.what;
}

TEST(SpansTest, BoundsCoverEverySpan)
{
    Spans spans(QRect(0, 0, 100, 50));
    // With nothing added yet there is no area to cover.
    EXPECT_TRUE(spans.bounds().isEmpty());
    spans.add(30, 40, 45);
    spans.add(5, 60, 61);
    spans.add(12, 2, 3);
    // The left edge 2 comes from the third span, the top 5 and the right 60 from the second, the
    // bottom 30 from the first. The corners are inclusive, so the end 61 gives 60.
    EXPECT_EQ(spans.bounds(), QRect(QPoint(2, 5), QPoint(60, 30)));
}
