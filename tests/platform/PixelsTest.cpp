/*
 * toPixel has to round to the nearest integer with ties going to the even neighbour, hold 1e30 and
 * infinity at 1 << 30, and turn a NaN into 0.
 */
#include "platform/Pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(PixelsTest, RoundsHalvesToEven)
{
    EXPECT_EQ(platform::toPixel(400.5), 400);
    EXPECT_EQ(platform::toPixel(401.5), 402);
    EXPECT_EQ(platform::toPixel(186.5), 186);
    EXPECT_EQ(platform::toPixel(-2.5), -2);
    EXPECT_EQ(platform::toPixel(-2.6), -3);
}

TEST(PixelsTest, FarAndBadValuesStayWithinRange)
{
    EXPECT_EQ(platform::toPixel(1e30), 1 << 30);
    EXPECT_EQ(platform::toPixel(-1e30), -(1 << 30));
    EXPECT_EQ(platform::toPixel(std::numeric_limits<double>::infinity()), 1 << 30);
    EXPECT_EQ(platform::toPixel(std::nan("")), 0);
}
