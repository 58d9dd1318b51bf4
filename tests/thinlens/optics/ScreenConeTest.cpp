#include "ConeChecks.h"
#include "ThinLensTrace.h"

#include "thinlens/ApertureStop.h"
#include "thinlens/ScreenCone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using thinlens::LensOpening;
using thinlens::ThroughOpening;
using thinlens_testing::HeightAt;
using thinlens_testing::Point;
using thinlens_testing::Ray;
using thinlens_testing::RayThrough;
using thinlens_testing::Refracted;
using thinlens_testing::TracedImage;

constexpr double kRand = 7;
constexpr double kF = 5;   // the lens's focal length
constexpr double kG = -12; // the start arrow's foot

// The opening's limiting rays: the lines from the apex through the lens plane at top and
// bottom on to the opening (edges ±a at xa).
void expectLimitingRays(Point apex, double xa, double a, const LensOpening& o)
{
    thinlens_testing::ExpectOutermostRays(o.top, o.bottom, a, [&](double y) {
        return HeightAt(RayThrough(apex, {0, y}), xa);
    });
}

// Where the ray from the object point through the lens plane at height y meets the aperture
// behind the lens.
double behindTheLens(Point object, double y, double X)
{
    return HeightAt(Refracted(RayThrough(object, {0, y}), kF), X);
}

TEST(ScreenConeTest, FrontApertureAndRimLimitTheConeFromTheObjectPoint)
{
    struct Case {
        const char* what;
        double X, W, y;
    };
    for (const Case c : {Case{"aperture limits both sides", -7, 3, 0}, Case{"rim limits the bottom", -7, 6, 4},
                         Case{"aperture close to the lens", -2, 4, 2}}) {
        const LensOpening o = ThroughOpening(kG, c.y, c.X, c.W / 2);
        expectLimitingRays({kG, c.y}, c.X, c.W / 2, o);
    }
}

TEST(ScreenConeTest, EntrancePupilLimitsTheConeAsTheApertureBehindTheLensDoes)
{
    const double X = 2;
    const double W = 3;
    const thinlens::Opening pupil = thinlens::ImageOfAperture(*thinlens::BlendeMassstabOf(kF, X), X, W);
    for (const double y : {0.0, 2.0, 4.0}) {
        const LensOpening o = ThroughOpening(kG, y, pupil.x, pupil.halfHeight);
        expectLimitingRays({kG, y}, pupil.x, pupil.halfHeight, o);
        // Here the pupil limits both sides: those rays graze the aperture's edges.
        for (const float atLens : {o.top, o.bottom})
            EXPECT_NEAR(std::fabs(behindTheLens({kG, y}, atLens, X)), W / 2, 1e-5) << y;
    }
}

TEST(ScreenConeTest, RearApertureBeyondTheFocalPointLimitsTheConeSeenBackFromTheImagePoint)
{
    for (const double X : {6.0, 20.0}) { // between lens and image, and behind the image
        const double W = 2;
        const double y = 3;
        const Point image = *TracedImage({kG, y}, kF);
        const double edge = thinlens::RearStopEdge(float(X), W, float(image.x));
        const LensOpening o = ThroughOpening(image.x, image.y, X, edge);
        expectLimitingRays(image, X, edge, o);
        // The object point's rays through the same heights pass the aperture within its opening.
        for (const float atLens : {o.top, o.bottom})
            EXPECT_LE(std::fabs(behindTheLens({kG, y}, atLens, X)), W / 2 + 1e-5) << X;
    }
}

TEST(ScreenConeTest, ConeIsClosedWhereNoRayPassesBothOpeningAndRim)
{
    const LensOpening o = ThroughOpening(kG, 4, -11, 0.5);
    EXPECT_EQ(o.top, 0);
    EXPECT_EQ(o.bottom, 0);
    EXPECT_EQ(thinlens::ConeIntensity(o, kG, 4, -5.0 / 7), 0);
}

TEST(ScreenConeTest, RimAloneOpensTheWholeLens)
{
    const LensOpening o = thinlens::RimOpening();
    EXPECT_EQ(o.top, kRand);
    EXPECT_EQ(o.bottom, -kRand);
}

// sin²u of a cone whose half opening at the lens is r, seen from distance |g|; and cos⁴w of a
// middle ray that rises by d over that distance.
double sinSquared(double r, double g)
{
    return r * r / (r * r + g * g);
}

double cosFourth(double d, double g)
{
    const double cosSquared = g * g / (g * g + d * d);
    return cosSquared * cosSquared;
}

TEST(ScreenIntensityTest, IntensityFollowsTheConesOpeningItsTiltAndTheMagnification)
{
    struct Case {
        const char* what;
        LensOpening cone;
        float y;
        double V;
    };
    for (const Case c : {Case{"axis, rim", {7, -7}, 0, -5.0 / 7}, Case{"tip, rim", {7, -7}, 4, -5.0 / 7},
                         Case{"tilted cone", {3, -1}, 2.5f, -5.0 / 7}, Case{"twice the image", {7, -7}, 0, 2}}) {
        const double r = (c.cone.top - c.cone.bottom) / 2.0;
        const double middle = (c.cone.top + c.cone.bottom) / 2.0;
        const double expected = sinSquared(r, kG) * cosFourth(c.y - middle, kG) / (c.V * c.V);
        EXPECT_NEAR(thinlens::ConeIntensity(c.cone, kG, c.y, c.V), expected, 1e-6 * expected) << c.what;
        const double onAxis = 7 * sinSquared(r, kG) * cosFourth(middle, kG) / (c.V * c.V);
        EXPECT_NEAR(thinlens::AxialIntensityScale(c.cone, kG, c.V), onAxis, 1e-12 * onAxis) << c.what;
    }
}

TEST(ScreenIntensityTest, RimConeIsBrightestOnTheAxisAndFallsOffTowardsTheTip)
{
    const double V = -5.0 / 7;
    const LensOpening rim = thinlens::RimOpening();
    float previous = thinlens::ConeIntensity(rim, kG, 0, V);
    EXPECT_NEAR(thinlens::AxialIntensityScale(rim, kG, V), 7 * previous, 1e-6 * previous);
    for (const float y : {1.0f, 2.0f, 3.0f, 4.0f}) {
        const float I = thinlens::ConeIntensity(rim, kG, y, V);
        EXPECT_LT(I, previous) << y;
        previous = I;
    }
}

} // namespace
