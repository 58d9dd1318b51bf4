/*
 * Pins down the mapping from world coordinates to bench pixels, and the two helpers that pick the
 * smaller or larger number. Results are compared as exact doubles, so both the rounding and values
 * far outside the window are covered. The horizontal cases run through one parameterised test;
 * heights, far points and equal arguments have tests of their own.
 */
#include "common/Mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using common::XView;

namespace {

struct MappingCase {
    XView view;
    double x;
    double pixel;
};

void PrintTo(const MappingCase& c, std::ostream* os)
{
    *os << "W" << c.view.width << "_step" << c.view.XStauchung << "_scroll" << c.view.ScrollOffset << "_centre"
        << c.view.centre << "_x" << c.x;
}

class ScreenXTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ScreenXTest, MapsWorldToPixelColumn)
{
    const MappingCase c = GetParam();
    EXPECT_EQ(common::ScreenXExact(c.view, c.x), c.pixel);
}

// The window spans 10 × step units: at width 800 and step 4 a unit is 800 / 40 = 20 pixels, so x =
// 5 gives 400 + 100 = 500. There a scroll offset counts in half units: 20 moves the picture 10
// units, or 200 pixels, to the right.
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

TEST(ScreenYTest, MapsHeightsToRowsOfTheBench)
{
    EXPECT_EQ(common::ScreenYExact(373, 0), 186); // 186.5: half to even
    EXPECT_EQ(common::ScreenYExact(400, 10), 0);
    EXPECT_EQ(common::ScreenYExact(400, -10), 400);
    // Heights from 10 down to -10 fill the bench, y pointing up: 200 - 7 × 20 = 60.
    EXPECT_EQ(common::ScreenYExact(400, 7), 60);
}

TEST(ScreenXTest, FarPointsKeepTheirValue)
{
    EXPECT_EQ(common::ScreenXExact({800, 4, 0}, 1e12), 2e13 + 400);
    // -2.18e9 lies below the range of a 32-bit int, so a detour through one would lose the value.
    EXPECT_EQ(common::ScreenXExact({800, 4, 0, 5}, -2.18e9 / 20), -2.18e9 + 300);
}

TEST(MinMaxRealTest, ReturnTheSecondArgumentOnEquality)
{
    EXPECT_EQ(common::MinReal(1, 2), 1);
    EXPECT_EQ(common::MaxReal(1, 2), 2);
    // 0.0 and -0.0 compare equal, so only the sign bit shows which argument came back.
    EXPECT_TRUE(std::signbit(common::MinReal(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(common::MaxReal(-0.0, 0.0)));
}

} // namespace
