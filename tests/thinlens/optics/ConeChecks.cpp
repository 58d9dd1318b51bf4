#include "ConeChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace thinlens_testing {

namespace {

constexpr double kRand = 7;       // the lens rim's height
constexpr double kGrazing = 1e-4; // what the float cone's heights may miss an edge by
constexpr double kOutside = 1e-3; // how far outside the cone a ray is tried

} // namespace

void ExpectOutermostRays(double top, double bottom, double a, const std::function<double(double y)>& atOpening)
{
    const double edge = std::fabs(a);
    const auto passes = [&](double y, double margin) {
        return std::fabs(y) <= kRand + margin && std::fabs(atOpening(y)) <= edge + margin;
    };
    const auto grazes = [&](double y) {
        return std::fabs(std::fabs(y) - kRand) < kGrazing || std::fabs(std::fabs(atOpening(y)) - edge) < kGrazing;
    };
    EXPECT_GT(top, bottom);
    for (const double y : {top, bottom}) {
        EXPECT_TRUE(passes(y, kGrazing)) << "the ray through " << y << " passes";
        EXPECT_TRUE(grazes(y)) << "the ray through " << y << " grazes rim or opening";
    }
    EXPECT_FALSE(passes(top + kOutside, 0)) << "a ray above the cone";
    EXPECT_FALSE(passes(bottom - kOutside, 0)) << "a ray below the cone";
}

} // namespace thinlens_testing
