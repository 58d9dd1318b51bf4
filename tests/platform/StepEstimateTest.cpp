/*
 * Checks that floorAt(i) gives the floor of at0 + i * step, and nothing where rounding error could
 * change it.
 */
#include "platform/StepEstimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using platform::StepEstimate;

TEST(StepEstimateTest, GivesTheFloorWhereNoWholeNumberIsNear)
{
    const struct {
        double at0;
        double step;
        int i;
        std::optional<std::int64_t> floor;
    } cases[] = {
        {0.25, 0.5, 3, 1},            // 1.75
        {-0.25, 0.5, -3, -2},         // −1.75: below zero the floor is not the truncation
        {-1000.4, 0, 7, -1001},
        {0.5, 0.25, 2, std::nullopt}, // exactly 1
        {-3, 1, 1, std::nullopt},     // exactly −2
        {1e-9, 1, 4, std::nullopt},   // within the error of 4
        {4 - 1e-9, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        // The scale of 1100 exceeds the largest magnitude among the cases, 1000.4.
        const StepEstimate estimate(c.at0, c.step, 1100);
        EXPECT_EQ(estimate.floorAt(c.i), c.floor) << c.at0 << " + " << c.i << " * " << c.step;
    }
}

TEST(StepEstimateTest, GivesNoneWhenTheScaleIsTooLargeOrNotANumber)
{
    // A value of 0.5 is as far from a whole number as possible, so the missing result must come
    // from the scale.
    EXPECT_EQ(StepEstimate(0.5, 0, 1e12).floorAt(0), std::nullopt);
    EXPECT_EQ(StepEstimate(0.5, 0, std::nan("")).floorAt(0), std::nullopt);
    EXPECT_EQ(StepEstimate().floorAt(3), std::nullopt);
}
