#include "common/LightFan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

namespace {

using common::BundleInput;
using common::BundleState;
using common::TWeltPunkt;

// The source and the plate the fan reads, with the element's rim points, in the default view,
// whose left start is -20.
struct ApertureCase {
    BundleInput in;
    TWeltPunkt upperRim;
    TWeltPunkt lowerRim;
};

ApertureCase aperture(bool punktquelle, float PunktY, float width, double rim)
{
    return {{punktquelle, -16, PunktY, true, -6, width, 12, {4, 0}}, {4, rim}, {4, -rim}};
}

// The coma preset: the source high and far left, the plate at -6, the rim corners of a lens
// with a flat right face at (4; ±8,4853).
ApertureCase comaFan(bool punktquelle, float width)
{
    return aperture(punktquelle, 8.5f, width, std::sqrt(72.0));
}

BundleState computed(const ApertureCase& fan)
{
    BundleState bundle;
    common::initBundle(bundle, fan.in.PunktX, fan.in.PunktY);
    common::ComputeFanBlende(bundle, fan.in, fan.upperRim, fan.lowerRim);
    return bundle;
}

struct FanCase {
    const char* name;
    ApertureCase fan;
    bool noRays;
    // The angles of a point source's first and last ray, or the start heights of a parallel
    // beam's, to four decimals.
    double first;
    double last;
};

void PrintTo(const FanCase& c, std::ostream* os)
{
    *os << c.name;
}

class ApertureFanTest : public ::testing::TestWithParam<FanCase> {};

TEST_P(ApertureFanTest, LimitsTheFanByTheOpeningAndTheRim)
{
    const FanCase c = GetParam();
    const BundleState b = computed(c.fan);
    EXPECT_EQ(b.NoRays, c.noRays);
    const bool point = c.fan.in.Punktquelle;
    EXPECT_NEAR(point ? b.Winkel1 : b.yStart1, c.first, 1e-4);
    EXPECT_NEAR(point ? b.Winkel2 : b.yStart2, c.last, 1e-4);
    EXPECT_EQ(b.StrahlEStart.x, point ? -16 : -20);
    if (point) {
        EXPECT_EQ(b.StrahlEStart.y, c.fan.in.PunktY);
    } else {
        EXPECT_NEAR(std::tan(b.StrahlEStart.w), double(b.Steigung), 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ApertureFanTest, ::testing::Values(
    // The opening's edges, 0,2 inside, limit both rays: atan(-2,2 / 10), atan(-14,8 / 10)
    // would be -0,9766, but the lower rim ray turned 0,02 inward is higher.
    FanCase{"coma preset", comaFan(true, 13), false, -0.2166, -0.6841},
    // The opening lies wholly above the rim's cone.
    FanCase{"opening beside the rim's cone", comaFan(true, 0.5f), true, -0.7016, -0.6841},
    // Wide open: the rim rays, 0,02 inward, from a source on the axis.
    FanCase{"wide opening", aperture(true, 0, 40, std::sqrt(72.0)), false, 0.3812, -0.3812},
    // Parallel beam of slope -0,425: the opening's edges 0,25 inside, or the rim's.
    FanCase{"parallel beam", comaFan(false, 13), false, 12.2, 1.9647},
    FanCase{"parallel beam, wide opening", aperture(false, 0, 40, std::sqrt(72.0)), false, 8.2353, -8.2353}));

// Below a width of 0,4 the margins of 0,2 cross over: nothing passes a point source.
TEST(ApertureFanTest, PointSourceGetsNoRaysThroughAnOpeningBelowPointFour)
{
    for (const float width : {0.0f, 0.04f, 0.05f, 0.2f, 0.39f, 0.399f})
        EXPECT_TRUE(computed(aperture(true, 0, width, 8.4853)).NoRays) << width;
    EXPECT_FALSE(computed(aperture(true, 0, 0.41f, 8.4853)).NoRays);
}

// The start margins of 0,25 on each side take up an opening of 0,5.
TEST(ApertureFanTest, ParallelBeamGetsNoRaysThroughAnOpeningOfPointFiveOrLess)
{
    for (const float width : {0.0f, 0.1f, 0.3f, 0.5f})
        EXPECT_TRUE(computed(comaFan(false, width)).NoRays) << width;
    EXPECT_FALSE(computed(comaFan(false, 0.51f)).NoRays);
}

TEST(ApertureFanTest, NeverClearsNoRays)
{
    BundleState bundle;
    bundle.NoRays = true;
    const ApertureCase fan = comaFan(true, 13);
    common::ComputeFanBlende(bundle, fan.in, fan.upperRim, fan.lowerRim);
    EXPECT_TRUE(bundle.NoRays);
}

// A parallel beam starts at the view's left start: 5 left of the thick lens's visible edge,
// at the mirror's, and never right of -12.
TEST(ApertureFanTest, ParallelBeamStartsAtTheLeftStartOfTheView)
{
    struct Case {
        common::ViewRange view;
        double startX;
    };
    for (const Case& c : {Case{{4, 0, 5}, -20}, Case{{8, 40, 0}, -60}, Case{{4, -200, 5}, -12}}) {
        ApertureCase fan = comaFan(false, 13);
        fan.in.view = c.view;
        EXPECT_EQ(computed(fan).StrahlEStart.x, c.startX) << c.view.XStauchung << "/" << c.view.ScrollOffset;
    }
}

TEST(AimAngleTest, StraightUpOrDownWhenThereIsNoDistance)
{
    EXPECT_DOUBLE_EQ(common::aimAngle(1, 0), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(common::aimAngle(-3, 0), -std::numbers::pi / 2);
    EXPECT_EQ(common::aimAngle(0, 0), 0);
    EXPECT_DOUBLE_EQ(common::aimAngle(1, 2), std::atan2(1, 2));
    EXPECT_DOUBLE_EQ(common::aimAngle(-1, 2), std::atan2(-1, 2));
}

} // namespace
