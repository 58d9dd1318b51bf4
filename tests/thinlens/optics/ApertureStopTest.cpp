#include "ConeChecks.h"
#include "ThinLensTrace.h"

#include "thinlens/ApertureStop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace {

using thinlens::ApertureSetup;
using thinlens::OffAxisCone;
using thinlens_testing::HeightAt;
using thinlens_testing::Point;
using thinlens_testing::Ray;
using thinlens_testing::RayFrom;
using thinlens_testing::RayThrough;
using thinlens_testing::Refracted;
using thinlens_testing::TracedImage;

constexpr double kRand = 7; // the lens rim's height

// The start arrow (foot at -12, 4 high) before the lens of focal length 5, with its image as
// traced rays find it, and the aperture at X with an opening W wide.
ApertureSetup setupAt(float X, float W)
{
    const float f = 5;
    const Point tip{-12, 4};
    const Point image = *TracedImage(tip, f);
    return {.Brennweite = f, .PfeilX = float(tip.x), .PfeilY = float(tip.y), .BildWeite = float(image.x),
            .BildGroesse = float(image.y), .BlendeX = X, .BlendeBreite = W,
            .BlendeMassstab = thinlens::BlendeMassstabOf(f, X).value_or(0)};
}

// Where a ray that crosses the lens plane as `ray` meets the aperture plane, refracted first
// where the aperture stands behind the lens.
double heightAtAperture(const ApertureSetup& s, Ray ray)
{
    return HeightAt(s.BlendeX < 0 ? ray : Refracted(ray, s.Brennweite), s.BlendeX);
}

// The stop as marginal rays traced by hand find it: of the rays that leave the arrow's foot,
// the steepest that passes both the lens rim and the aperture (which limits nothing left of
// the object), and the element it grazes. Heights grow with the slope, so one ray of slope 1
// tells both limits.
struct TracedStop {
    bool apertureStops;
    double h; // where the steepest ray crosses the lens plane
};

TracedStop traceStop(const ApertureSetup& s)
{
    const Ray unit = RayFrom({s.PfeilX, 0}, 1);
    const double rimSlope = kRand / std::fabs(unit.y);
    const double apertureSlope = s.BlendeX < s.PfeilX
                                     ? std::numeric_limits<double>::infinity()
                                     : s.BlendeBreite / 2 / std::fabs(heightAtAperture(s, unit));
    const double slope = std::min(rimSlope, apertureSlope);
    return {apertureSlope < rimSlope, slope * std::fabs(unit.y)};
}

// The stop as the bundle cases name it, and the height of the axial bundle at the lens.
struct NamedStop {
    int PupillenFall;
    double h;
};

NamedStop namedStop(const ApertureSetup& s)
{
    const int fall = thinlens::BundleCase(s);
    switch (fall) {
    case 2:
    case 3:
        return {fall, thinlens::FrontStopRay(s).h};
    case 4:
        if (const std::optional<thinlens::MarginalRay> ray = thinlens::EntrancePupilRay(s))
            return {4, ray->h};
        break;
    case 5:
        if (const std::optional<thinlens::MarginalRay> ray = thinlens::ExitPupilRay(s))
            return {5, ray->h};
        break;
    default:
        break;
    }
    return {1, kRand};
}

struct StopCase {
    const char* what;
    float X, W;
    int PupillenFall;
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.what;
}

class ApertureStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(ApertureStopTest, StopIsTheElementTheSteepestMarginalRayGrazes)
{
    const StopCase c = GetParam();
    const ApertureSetup s = setupAt(c.X, c.W);
    const TracedStop traced = traceStop(s);
    const NamedStop named = namedStop(s);
    EXPECT_EQ(named.PupillenFall, c.PupillenFall);
    EXPECT_EQ(named.PupillenFall != 1, traced.apertureStops);
    EXPECT_NEAR(named.h, traced.h, 1e-5);
}

// The image lies at 60 / 7 = 8,57.
INSTANTIATE_TEST_SUITE_P(Cases, ApertureStopTest, ::testing::Values(
    StopCase{"start values: the opening is wider than the rim's cone", -7, 6, 1},
    StopCase{"aperture left of the object", -14, 2, 1},
    StopCase{"front, beyond the focal length", -7, 5.5f, 2},
    StopCase{"front, inside the focal length", -3, 4, 3},
    StopCase{"front, in the focal plane", -5, 3, 3},
    StopCase{"rear, inside the focal length", 2, 4, 4},
    StopCase{"rear, inside the focal length, wider than the rim's cone", 2, 14, 1},
    StopCase{"rear, in the focal plane", 5, 2, 5},
    StopCase{"rear, between focal point and image", 6, 2, 5},
    StopCase{"rear, between focal point and image, wider than the rim's cone", 6, 6, 1},
    StopCase{"rear, behind the image", 20, 4, 5},
    StopCase{"rear, far behind the image, wider than the rim's cone", 40, 60, 1}));

TEST(StopEdgeCaseTest, ApertureInTheImagePlaneLimitsNothing)
{
    ApertureSetup s = setupAt(0, 1);
    s.BlendeX = s.BildWeite;
    EXPECT_EQ(thinlens::BundleCase(s), 5);
    EXPECT_FALSE(thinlens::ExitPupilRay(s));
    EXPECT_FALSE(traceStop(s).apertureStops);
}

TEST(StopEdgeCaseTest, FrontApertureThatJustHoldsTheRimsConeIsTheStop)
{
    // |W P| = |14 (P - X)| = 70: the marginal ray through the opening's edge grazes the rim.
    ApertureSetup s = setupAt(-5, 7);
    s.PfeilX = -10;
    s.Brennweite = 4;
    EXPECT_EQ(thinlens::BundleCase(s), 2);
    EXPECT_NEAR(thinlens::FrontStopRay(s).h, kRand, 1e-12);
}

TEST(StopEdgeCaseTest, ClosedOpeningAtTheArrowsFootLeavesTheAxis)
{
    ApertureSetup s = setupAt(-12, 0);
    EXPECT_EQ(thinlens::BundleCase(s), 2);
    EXPECT_EQ(thinlens::FrontStopRay(s).h, 0);
}

TEST(ApertureImageTest, ApertureIsImagedAsTracedRaysImageItsEdge)
{
    struct Case {
        const char* what;
        float X;
    };
    const float W = 6;
    for (const Case c : {Case{"front, beyond f: the real exit pupil", -7}, Case{"front, inside f: virtual", -3},
                         Case{"rear, inside f: the virtual entrance pupil", 2},
                         Case{"rear, beyond f: the real entrance pupil", 6}}) {
        const std::optional<double> m = thinlens::BlendeMassstabOf(5, c.X);
        ASSERT_TRUE(m) << c.what;
        const thinlens::Opening image = thinlens::ImageOfAperture(*m, c.X, W);
        const Point edge{c.X, W / 2};
        const std::optional<Point> traced =
            c.X < 0 ? TracedImage(edge, 5) : thinlens_testing::TracedImageFromRight(edge, 5);
        EXPECT_NEAR(image.x, traced->x, 1e-9) << c.what;
        EXPECT_NEAR(image.halfHeight, traced->y, 1e-9) << c.what;
    }
    EXPECT_DOUBLE_EQ(*thinlens::BlendeMassstabOf(5, -7), -2.5);
}

TEST(ApertureImageTest, ApertureInAFocalPlaneHasNoImage)
{
    EXPECT_FALSE(thinlens::BlendeMassstabOf(5, -5));
    EXPECT_FALSE(thinlens::BlendeMassstabOf(5, 5));
    EXPECT_TRUE(thinlens::BlendeMassstabOf(5, 5.0001f));
}

TEST(ApertureImageTest, MarginalRayAimedAtTheEntrancePupilPassesTheApertureEdgeBehindTheLens)
{
    const ApertureSetup s = setupAt(2, 4);
    const std::optional<thinlens::MarginalRay> ray = thinlens::EntrancePupilRay(s);
    ASSERT_TRUE(ray);
    const Ray atLens = RayThrough({s.PfeilX, 0}, {0, ray->h});
    EXPECT_NEAR(heightAtAperture(s, atLens), s.BlendeBreite / 2, 1e-9);
}

TEST(BundlesApplyTest, OnlyARealImageOfAConvergingLensHasBundles)
{
    EXPECT_TRUE(thinlens::BundlesApply(-12, 5, false));
    EXPECT_FALSE(thinlens::BundlesApply(-5, 5, false)) << "arrow at F";
    EXPECT_FALSE(thinlens::BundlesApply(-3, 5, false)) << "virtual image";
    EXPECT_FALSE(thinlens::BundlesApply(-12, -5, false)) << "diverging lens";
    EXPECT_FALSE(thinlens::BundlesApply(-12, 5, true)) << "image at infinity";
}

// The cone's outermost rays, traced from the arrow's tip through the lens plane at its heights
// on to the aperture.
void expectOutermostRays(const ApertureSetup& s, const OffAxisCone& cone)
{
    const Point tip{s.PfeilX, s.PfeilY};
    thinlens_testing::ExpectOutermostRays(cone.yT, cone.yB, s.BlendeBreite / 2.0, [&](double y) {
        return heightAtAperture(s, RayThrough(tip, {0, y}));
    });
}

TEST(OffAxisConeTest, FrontApertureAndRimLimitTheRaysFromTheTip)
{
    for (const float X : {-7.0f, -3.0f, -10.0f}) {
        const ApertureSetup s = setupAt(X, 6);
        const std::optional<OffAxisCone> cone = thinlens::FrontStopCone(s);
        ASSERT_TRUE(cone) << X;
        expectOutermostRays(s, *cone);
        EXPECT_NEAR(RayFrom({s.PfeilX, s.PfeilY}, cone->sT).y, cone->yT, 1e-5) << "slopes from the tip";
        EXPECT_NEAR(RayFrom({s.PfeilX, s.PfeilY}, cone->sB).y, cone->yB, 1e-5);
    }
}

TEST(OffAxisConeTest, EntrancePupilLimitsTheRaysFromTheTipAsTheApertureBehindTheLensDoes)
{
    for (const float W : {4.0f, 1.0f}) {
        const ApertureSetup s = setupAt(2, W);
        const std::optional<OffAxisCone> cone = thinlens::EntrancePupilCone(s);
        ASSERT_TRUE(cone) << W;
        expectOutermostRays(s, *cone);
    }
}

TEST(OffAxisConeTest, RearApertureBeyondTheFocalPointLimitsTheRaysToTheImageTip)
{
    for (const float X : {6.0f, 20.0f}) { // before and behind the image
        const ApertureSetup s = setupAt(X, 2);
        const std::optional<OffAxisCone> cone = thinlens::RearStopFarCone(s);
        ASSERT_TRUE(cone) << X;
        expectOutermostRays(s, *cone);
        // Seen from the image tip, the slopes lead back to the lens plane.
        EXPECT_NEAR(s.BildGroesse + cone->sT * s.BildWeite, cone->yT, 1e-5);
        EXPECT_NEAR(s.BildGroesse + cone->sB * s.BildWeite, cone->yB, 1e-5);
    }
}

TEST(OffAxisConeTest, ApertureInTheImagePlaneLeavesTheRimAlone)
{
    ApertureSetup s = setupAt(0, 1);
    s.BlendeX = s.BildWeite;
    const std::optional<OffAxisCone> cone = thinlens::RearStopFarCone(s);
    const OffAxisCone rim = thinlens::LensRimCone(s);
    ASSERT_TRUE(cone);
    EXPECT_NEAR(rim.yT, kRand, 1e-5);
    EXPECT_NEAR(rim.yB, -kRand, 1e-5);
    EXPECT_EQ(cone->yT, rim.yT);
    EXPECT_EQ(cone->yB, rim.yB);
}

TEST(OffAxisConeTest, NoRayPassesWhereOpeningAndRimLeaveNoCommonRayOrTheOpeningIsTooNarrow)
{
    struct Case {
        const char* what;
        float X, W;
        std::optional<OffAxisCone> (*cone)(const ApertureSetup&);
        bool passes;
    };
    for (const Case c : {Case{"front: opening close to the object, cone beside the rim", -11, 1, thinlens::FrontStopCone, false},
                         Case{"front: narrower than 0,05", -7, 0.04f, thinlens::FrontStopCone, false},
                         Case{"front: just wide enough", -7, 0.06f, thinlens::FrontStopCone, true},
                         Case{"entrance pupil: narrower than 0,05", 2, 0.04f, thinlens::EntrancePupilCone, false},
                         Case{"rear: small opening just before the image", 7.5f, 0.5f, thinlens::RearStopFarCone, false},
                         Case{"rear: narrower than 0,05", 6, 0.04f, thinlens::RearStopFarCone, false}}) {
        const ApertureSetup s = setupAt(c.X, c.W);
        const std::optional<OffAxisCone> cone = c.cone(s);
        EXPECT_EQ(cone.has_value(), c.passes) << c.what;
        if (cone)
            expectOutermostRays(s, *cone);
    }
}

} // namespace
