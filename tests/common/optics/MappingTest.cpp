/*
 * Checks the mapping from bench coordinates to pixels. GoogleTest feeds the rows of each table to
 * one parameterised body, which compares with EXPECT_EQ and so allows no tolerance. A view spans
 * 10 * XStauchung world units about the middle centre - ScrollOffset / 2, and the expected
 * columns, edges and scales follow from that.
 */
#include "common/Mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using common::ViewRange;
using common::XView;

namespace {

// The inner braces list width, XStauchung, ScrollOffset and centre in that order; a row that
// leaves the centre out has its view centred on 0 before scrolling.
struct MappingCase {
    XView view;
    double x;
    double pixel;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MappingCase; without it a failing row would be shown as raw bytes.
void PrintTo(const MappingCase& c, std::ostream* os)
{
    *os << "W" << c.view.width << "_step" << c.view.range.XStauchung << "_scroll" << c.view.range.ScrollOffset
        << "_centre" << c.view.range.centre << "_x" << c.x;
}

class ScreenXTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ScreenXTest, MapsWorldToPixelColumn)
{
    const MappingCase c = GetParam();
    EXPECT_EQ(common::ScreenXExact(c.view, c.x), c.pixel);
}

// The column is width / 2 + (x - centre + ScrollOffset / 2) * scale, rounded to a whole number.
// For {800, 4, 20} and x = -7 that is 400 + (-7 + 10) * 20 = 460.
INSTANTIATE_TEST_SUITE_P(ThinLensAndMirror, ScreenXTest,
    ::testing::Values(MappingCase{{800, 4, 0}, 0, 400}, MappingCase{{800, 4, 0}, 5, 500},
                      MappingCase{{800, 4, 0}, -12, 160},
                      MappingCase{{801, 4, 0}, 0, 400},       // 400.5: half to even
                      MappingCase{{800, 4, -100}, 50, 400},   // centre of the view at x = 50
                      MappingCase{{800, 4, 200}, -100, 400},  // scroll bar at -200
                      MappingCase{{800, 1, 0}, 10, 1200},     // "25%": 10 units span the window
                      MappingCase{{800, 8, 0}, -40, 0},       // "200%": 80 units
                      MappingCase{{800, 4, 20}, 0, 600},      // the mirror's start view, −30 … 10
                      MappingCase{{800, 4, 20}, -7, 460}, MappingCase{{800, 4, 20}, -12, 360},
                      MappingCase{{800, 4, 20}, -30, 0}));

// The thick lens centres its view on x = 5: at the start it shows −15 … 25.
INSTANTIATE_TEST_SUITE_P(ThickLens, ScreenXTest,
    ::testing::Values(MappingCase{{800, 4, 0, 5}, -15, 0}, MappingCase{{800, 4, 0, 5}, 0, 300},
                      MappingCase{{800, 4, 0, 5}, 5, 400}, MappingCase{{800, 4, 0, 5}, 25, 800},
                      MappingCase{{800, 4, -200, 5}, 105, 400}, // scroll bar at 200
                      MappingCase{{800, 4, 200, 5}, -95, 400},  // scroll bar at -200
                      MappingCase{{800, 1, 0, 5}, 0, 0}, MappingCase{{800, 1, 0, 5}, 10, 800},   // "25%"
                      MappingCase{{800, 8, 0, 5}, -35, 0}, MappingCase{{800, 8, 0, 5}, 45, 800})); // "200%"

// The left start leaves the centre out: it is the smaller of -ScrollOffset / 2 - 5 * XStauchung
// and -12. For {8, 40, 5} the left edge is 5 - 20 - 40 = -55, but the left start is -60.
struct RangeCase {
    const char* name;
    ViewRange view;
    double left;
    double right;
    double leftStart;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ViewRangeTest : public ::testing::TestWithParam<RangeCase> {};

// The edges and the left start, exactly; the edges lie at the window's first and last column.
TEST_P(ViewRangeTest, EdgesAndLeftStart)
{
    const RangeCase c = GetParam();
    EXPECT_EQ(c.view.left(), c.left);
    EXPECT_EQ(c.view.right(), c.right);
    EXPECT_EQ(c.view.leftStart(), c.leftStart);
    const XView onBench{800, c.view};
    EXPECT_EQ(common::ScreenXExact(onBench, c.view.left()), 0);
    EXPECT_EQ(common::ScreenXExact(onBench, c.view.right()), 800);
}

// The thick lens's view is centred on 5: it shows -15 … 25 at the start and its rays start 5
// further left. The left start is the same for every centre and stops at -12.
INSTANTIATE_TEST_SUITE_P(ThickLens, ViewRangeTest, ::testing::Values(
    RangeCase{"start", {4, 0, 5}, -15, 25, -20},
    RangeCase{"scroll bar at 200", {4, -200, 5}, 85, 125, -12},
    RangeCase{"scroll bar at -200", {4, 200, 5}, -115, -75, -120},
    RangeCase{"25%", {1, 0, 5}, 0, 10, -12},
    RangeCase{"200%", {8, 0, 5}, -35, 45, -40},
    RangeCase{"200%, scrolled", {8, 40, 5}, -55, 25, -60},
    RangeCase{"an odd offset", {3, -5, 5}, -7.5, 22.5, -12.5}));

// With centre 0 the left start equals the left edge until that edge moves right of -12: {2, 5, 0}
// gives -2.5 - 10 = -12.5 for both, {2, 1, 0} gives -10.5 and -12.
INSTANTIATE_TEST_SUITE_P(MirrorAndThinLens, ViewRangeTest, ::testing::Values(
    RangeCase{"mirror at start", {4, 20, 0}, -30, 10, -30},
    RangeCase{"thin lens at start", {4, 0, 0}, -20, 20, -20},
    RangeCase{"scroll bar at 200", {4, -200, 0}, 80, 120, -12},
    RangeCase{"25%, scrolled by one", {1, 1, 0}, -5.5, 4.5, -12},
    RangeCase{"50%, scrolled by one", {2, 1, 0}, -10.5, 9.5, -12},
    RangeCase{"just at -12", {2, 4, 0}, -12, 8, -12},
    RangeCase{"just past -12", {2, 5, 0}, -12.5, 7.5, -12.5},
    RangeCase{"200%, odd offset", {8, -199, 0}, 59.5, 139.5, -12}));

TEST(XViewTest, ScaleIsPixelsPerWorldUnit)
{
    // Width / (10 * XStauchung), here 800 / 40; the offsets and centres differ between the rows
    // because they must not affect the scale.
    EXPECT_EQ((XView{800, {4, 0, 5}}.scale()), 20);
    EXPECT_EQ((XView{800, {1, 200, 0}}.scale()), 80);
    EXPECT_EQ((XView{800, {8, -200, 5}}.scale()), 10);
    const XView odd{1366, {3, 0, 0}};
    EXPECT_NEAR(odd.scale() * 30, 1366, 1e-9);
    // Both columns are rounded, so their distance may be off by up to one pixel: 3 units are 136.6
    // pixels, while columns 683 and 820 lie 137 apart.
    EXPECT_NEAR(common::ScreenXExact(odd, 3) - common::ScreenXExact(odd, 0), 3 * odd.scale(), 1);
}

TEST(ScreenYTest, MapsHeightsToRowsOfTheBench)
{
    EXPECT_EQ(common::ScreenYExact(373, 0), 186); // 186.5: half to even
    // The bench is 20 units high with 0 in the middle, and rows count downwards: height 7 of 400
    // rows lies at 200 - 7 * 20 = 60.
    EXPECT_EQ(common::ScreenYExact(400, 10), 0);
    EXPECT_EQ(common::ScreenYExact(400, -10), 400);
    EXPECT_EQ(common::ScreenYExact(400, 7), 60);
}

TEST(ScreenXTest, FarPointsKeepTheirValue)
{
    // Both results lie outside the range of a 32-bit int, so the column must not be narrowed or
    // clamped on the way.
    EXPECT_EQ(common::ScreenXExact({800, 4, 0}, 1e12), 2e13 + 400);
    EXPECT_EQ(common::ScreenXExact({800, 4, 0, 5}, -2.18e9 / 20), -2.18e9 + 300);
}

TEST(MinMaxRealTest, ReturnTheSecondArgumentOnEquality)
{
    EXPECT_EQ(common::MinReal(1, 2), 1);
    EXPECT_EQ(common::MaxReal(1, 2), 2);
    // 0.0 and -0.0 compare equal, so only the sign bit tells which argument came back.
    EXPECT_TRUE(std::signbit(common::MinReal(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(common::MaxReal(-0.0, 0.0)));
}

} // namespace
