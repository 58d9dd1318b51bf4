#include "thinlens/UHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using thinlens::XView;

namespace {

struct MappingCase {
    XView view;
    double x;
    double pixel;
};

void PrintTo(const MappingCase& c, std::ostream* os)
{
    *os << "W" << c.view.width << "_step" << c.view.XStauchung << "_scroll" << c.view.ScrollOffset << "_x" << c.x;
}

class ScreenXTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ScreenXTest, MapsWorldToPixelColumn)
{
    const MappingCase c = GetParam();
    EXPECT_EQ(thinlens::ScreenXExact(c.view, c.x), c.pixel);
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenXTest,
    ::testing::Values(MappingCase{{800, 4, 0}, 0, 400}, MappingCase{{800, 4, 0}, 5, 500},
                      MappingCase{{800, 4, 0}, -12, 160},
                      MappingCase{{801, 4, 0}, 0, 400},       // 400.5: half to even
                      MappingCase{{800, 4, -100}, 50, 400},   // centre of the view at x = 50
                      MappingCase{{800, 4, 200}, -100, 400},  // scroll bar at -200
                      MappingCase{{800, 1, 0}, 10, 1200},     // "25%": 10 units span the window
                      MappingCase{{800, 8, 0}, -40, 0}));     // "200%": 80 units

TEST(ScreenYTest, MapsHeightsToRowsOfTheBench)
{
    EXPECT_EQ(thinlens::ScreenYExact(373, 0), 186); // 186.5: half to even
    EXPECT_EQ(thinlens::ScreenYExact(400, 10), 0);
    EXPECT_EQ(thinlens::ScreenYExact(400, -10), 400);
    EXPECT_EQ(thinlens::ScreenYExact(400, 7), 60);
}

TEST(ScreenXTest, FarPointsKeepTheirValue)
{
    EXPECT_EQ(thinlens::ScreenXExact({800, 4, 0}, 1e12), 2e13 + 400);
}

TEST(MinMaxTest, ReturnTheSecondArgumentOnEquality)
{
    EXPECT_EQ(thinlens::MinAbsF(-3, 3), 3);
    EXPECT_EQ(thinlens::MinAbsF(-2, 3), -2);
    EXPECT_EQ(thinlens::MinAbsF(0.6f, -0.5f), -0.5f);
    EXPECT_EQ(thinlens::MinF(1, 2), 1);
    EXPECT_EQ(thinlens::MaxF(1, 2), 2);
    EXPECT_EQ(thinlens::MinI(-5, 3), -5);
    EXPECT_EQ(thinlens::MaxI(-5, 3), 3);
    // Signed zeros tell which argument came back.
    EXPECT_TRUE(std::signbit(thinlens::MinF(0.0f, -0.0f)));
    EXPECT_FALSE(std::signbit(thinlens::MaxF(-0.0f, 0.0f)));
}

} // namespace
