/*
 * Marks rectangles or rows of pixels as changed and checks which region of whole tiles comes back.
 * Each test lays the grid with resize before it marks anything, then asks for the region within
 * given bounds. Expected regions are written in pixels, so they also show where tiles are cut by
 * the bounds or the area. Rectangle counts are checked where it matters how neighbouring runs and
 * rows are joined.
 */
#include "platform/ChangedTiles.h"

#include <gtest/gtest.h>

#include <vector>

using platform::ChangedTiles;

namespace {

// Tiles are 64 × 16: an area of 200 × 50 has four columns and four rows of them, the last of
// each reaching past the area.
constexpr QSize area{200, 50};
const QRect wholeArea{QPoint(0, 0), area};

// Unites the rectangles, so their order and any overlap make no difference to the comparison.
QRegion regionOf(const std::vector<QRect>& rects)
{
    QRegion region;
    for (const QRect& rect : rects)
        region += rect;
    return region;
}

struct MarkCase {
    const char* what;
    std::vector<QRect> marks;
    QRect within;
    std::vector<QRect> expected;
    // How many rectangles the region may consist of: three equal tile rows, for example, must come
    // back as one.
    int rectangles;
};

class ChangedTilesCases : public ::testing::TestWithParam<MarkCase> {};

} // namespace

TEST_P(ChangedTilesCases, RegionHoldsTheMarkedTilesCutToTheBounds)
{
    const MarkCase& c = GetParam();
    SCOPED_TRACE(c.what);
    ChangedTiles tiles;
    tiles.resize(area);
    for (const QRect& mark : c.marks)
        tiles.mark(mark);
    const QRegion region = tiles.region(c.within);
    EXPECT_EQ(region, regionOf(c.expected));
    EXPECT_EQ(region.rectCount(), c.rectangles);
}

// A pixel's tile is x / 64 and y / 16, rounded down. The 2 × 2 change at (63, 15) reaches (64, 16)
// and so touches columns 0 and 1 in rows 0 and 1, which makes 128 × 32. Marks at x = 0 and x = 199
// lie in columns 0 and 3; the two unmarked columns between are filled in.
INSTANTIATE_TEST_SUITE_P(
    Marks, ChangedTilesCases,
    ::testing::Values(
        MarkCase{"a pixel marks its tile", {QRect(10, 5, 1, 1)}, wholeArea, {QRect(0, 0, 64, 16)}, 1},
        MarkCase{"the last pixel of a tile marks that tile only", {QRect(63, 15, 1, 1)}, wholeArea,
                 {QRect(0, 0, 64, 16)}, 1},
        MarkCase{"a change over a corner marks the four tiles there", {QRect(63, 15, 2, 2)}, wholeArea,
                 {QRect(0, 0, 128, 32)}, 1},
        MarkCase{"rows of the same runs join", {QRect(70, 0, 1, 1), QRect(70, 40, 1, 1), QRect(70, 20, 1, 1)},
                 wholeArea, {QRect(64, 0, 64, 48)}, 1},
        MarkCase{"a row without marks parts the rows around it", {QRect(0, 0, 1, 1), QRect(0, 32, 1, 1)}, wholeArea,
                 {QRect(0, 0, 64, 16), QRect(0, 32, 64, 16)}, 2},
        MarkCase{"runs up to two tiles apart in a row are one", {QRect(0, 0, 1, 20), QRect(199, 0, 1, 20)}, wholeArea,
                 {QRect(0, 0, 200, 32)}, 1},
        MarkCase{"rows of other runs do not join", {QRect(0, 0, 100, 1), QRect(0, 16, 1, 1)}, wholeArea,
                 {QRect(0, 0, 128, 16), QRect(0, 16, 64, 16)}, 2},
        MarkCase{"the bounds cut the tiles", {QRect(10, 5, 4, 3), QRect(195, 45, 5, 5)}, QRect(10, 5, 190, 45),
                 {QRect(10, 5, 54, 11), QRect(192, 32, 8, 18)}, 2},
        MarkCase{"the last tiles end with the area", {QRect(199, 49, 1, 1)}, wholeArea, {QRect(192, 48, 8, 2)}, 1},
        MarkCase{"a change off the area marks nothing", {QRect(-20, -20, 10, 10), QRect(256, 0, 5, 5)}, wholeArea,
                 {}, 0}));

TEST(ChangedTilesTest, ClearForgetsTheMarksAndTakesNewOnes)
{
    ChangedTiles tiles;
    tiles.resize(area);
    tiles.mark(QRect(0, 0, 200, 50));
    tiles.clear();
    EXPECT_TRUE(tiles.region(wholeArea).isEmpty());
    // No resize in between: the grid must survive clear. Pixel (130, 20) lies in column 2, row 1.
    tiles.mark(QRect(130, 20, 1, 1));
    EXPECT_EQ(tiles.region(wholeArea), QRegion(128, 16, 64, 16));
}

TEST(ChangedTilesTest, ResizeForgetsTheMarksAndLaysTheNewGrid)
{
    ChangedTiles tiles;
    tiles.resize(area);
    tiles.mark(QRect(0, 0, 10, 10));
    tiles.resize(QSize(300, 20));
    EXPECT_EQ(tiles.area(), QSize(300, 20));
    EXPECT_TRUE(tiles.region(QRect(0, 0, 300, 20)).isEmpty());
    tiles.mark(QRect(290, 19, 1, 1));
    // 300 × 20 needs five columns and two rows. The last tile starts at (256, 16) and is cut to 44
    // × 4.
    EXPECT_EQ(tiles.region(QRect(0, 0, 300, 20)), QRegion(256, 16, 44, 4));
}

// Rows of a slanted line mark the tiles from their leftmost to their rightmost pixel in each
// tile row, and no more; rows off the area or beyond its right edge mark what lies on it.
TEST(ChangedTilesTest, RowsMarkTheirTilesInEachTileRow)
{
    ChangedTiles tiles;
    tiles.resize(area);
    // Each row is y, then its x range. Row 60 would fall into the last tile row, 48 to 63, but
    // lies below the area's 50 rows and must not mark it. Row 47 starts in column 2 and runs past
    // the edge, so it marks columns 2 and 3, 128 to 199.
    const std::vector<platform::Span> rows = {
        {-3, 0, 200}, {2, 10, 12}, {9, 60, 62}, {15, 70, 71}, {20, 130, 132}, {47, 190, 260}, {60, 0, 200}};
    tiles.markRows(rows);
    EXPECT_EQ(tiles.region(wholeArea), regionOf({QRect(0, 0, 128, 16), QRect(128, 16, 64, 16), QRect(128, 32, 72, 16)}));
}

TEST(ChangedTilesTest, RunsMoreThanTwoTilesApartInARowStayApart)
{
    ChangedTiles tiles;
    tiles.resize(QSize(640, 16));
    tiles.mark(QRect(0, 0, 1, 1));   // tile 0; three unmarked tiles follow
    tiles.mark(QRect(260, 0, 1, 1)); // tile 4; one unmarked tile follows
    tiles.mark(QRect(400, 0, 1, 1)); // tile 6
    const QRegion region = tiles.region(QRect(0, 0, 640, 16));
    // Tile 5 is included though unmarked: tiles 4 to 6 span 256 to 447, 192 pixels.
    EXPECT_EQ(region, regionOf({QRect(0, 0, 64, 16), QRect(256, 0, 192, 16)}));
    EXPECT_EQ(region.rectCount(), 2);
}
