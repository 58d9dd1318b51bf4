/*
 * Checks the min and max helpers, and which of two equal arguments they hand back.
 */
#include "thinlens/UHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MinMaxTest, ReturnTheSecondArgumentOnEquality)
{
    // -3 and 3 tie in magnitude, so the sign shows that the second argument wins.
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
