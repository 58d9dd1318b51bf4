#include "mirror/MirrorSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using common::TStrahl;
using common::TWeltPunkt;
using mirror::Hit;
using mirror::MovingRay;

namespace {

constexpr double pi = std::numbers::pi;

// The rims of the spheres f 7 (R -14) and f -7 (R 14), of the parabolas f 7 and f 2.
constexpr TWeltPunkt kSphereRim{-2.875721, 8.5};
constexpr TWeltPunkt kConvexRim{2.875721, 8.5};
constexpr TWeltPunkt kParabolaRim{-2.580357, 8.5};
constexpr TWeltPunkt kDeepRim{-7, 7.483315};

struct SphereCase {
    const char* what;
    double R;
    TWeltPunkt rim;
    TStrahl ray;
    Hit hit;
    TWeltPunkt at;
};

void PrintTo(const SphereCase& c, std::ostream* os)
{
    *os << c.what;
}

class IntersectSphereTest : public ::testing::TestWithParam<SphereCase> {};

TEST_P(IntersectSphereTest, MeetsTheCircleOnTheMirrorsSide)
{
    const SphereCase c = GetParam();
    TStrahl ray = c.ray;
    EXPECT_EQ(mirror::IntersectSphere(ray, c.R, c.rim, false), c.hit);
    EXPECT_NEAR(ray.x, c.at.x, 1e-9);
    EXPECT_NEAR(ray.y, c.at.y, 1e-9);
    EXPECT_EQ(ray.w, c.ray.w);
}

INSTANTIATE_TEST_SUITE_P(Lines, IntersectSphereTest, ::testing::Values(
    SphereCase{"concave, level", -14, kSphereRim, {-30, 2, 0}, Hit::OnMirror, {-14 + std::sqrt(192.0), 2}},
    SphereCase{"concave, from the centre", -14, kSphereRim, {-14, 0, 0.5}, Hit::OnMirror,
               {-14 + 14 * std::cos(0.5), 14 * std::sin(0.5)}},
    SphereCase{"concave, above the rim", -14, kSphereRim, {-30, 10, 0}, Hit::Blocked, {-14 + std::sqrt(96.0), 10}},
    SphereCase{"concave, above the circle", -14, kSphereRim, {-30, 20, 0}, Hit::Missed, {-30, 20}},
    SphereCase{"concave, touching the circle", -14, kSphereRim, {-30, 14, 0}, Hit::Missed, {-30, 14}},
    SphereCase{"convex, level", 14, kConvexRim, {-30, 2, 0}, Hit::OnMirror, {14 - std::sqrt(192.0), 2}},
    SphereCase{"convex, above the rim", 14, kConvexRim, {-30, 10, 0}, Hit::Blocked, {14 - std::sqrt(96.0), 10}}));

TEST(IntersectSphereTest, FromTheMirrorTheOtherIntersectionIsTaken)
{
    // A chord of the circle (centre -14, radius 14) from the angle 0,5 to -0,3 about the centre.
    const TWeltPunkt a{-14 + 14 * std::cos(0.5), 14 * std::sin(0.5)};
    const TWeltPunkt b{-14 + 14 * std::cos(-0.3), 14 * std::sin(-0.3)};
    const double w = std::atan((b.y - a.y) / (b.x - a.x));
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        TStrahl ray{from.x, from.y, w};
        EXPECT_EQ(mirror::IntersectSphere(ray, -14, kSphereRim, true), Hit::OnMirror);
        EXPECT_NEAR(ray.x, to.x, 1e-9);
        EXPECT_NEAR(ray.y, to.y, 1e-9);
    }
}

TEST(IntersectSphereTest, FromTheMirrorANearlyUprightChordReachesItsOtherEnd)
{
    // The two ends of this chord lie less than 0,0001 apart in x, 0,56 apart in y.
    const TWeltPunkt low{-14 + 14 * std::cos(-0.0201), 14 * std::sin(-0.0201)};
    const TWeltPunkt high{-14 + 14 * std::cos(0.02), 14 * std::sin(0.02)};
    ASSERT_LT(std::fabs(high.x - low.x), 0.0001);
    const double w = std::atan((high.y - low.y) / (high.x - low.x));
    for (const auto& [from, to] : {std::pair{low, high}, std::pair{high, low}}) {
        TStrahl ray{from.x, from.y, w};
        EXPECT_EQ(mirror::IntersectSphere(ray, -14, kSphereRim, true), Hit::OnMirror);
        EXPECT_NEAR(ray.x, to.x, 1e-9);
        EXPECT_NEAR(ray.y, to.y, 1e-6);
    }
}

TEST(IntersectParabolaTest, LevelLineMeetsTheCurveAtItsHeight)
{
    TStrahl ray{-30, 3, 0.00005};
    EXPECT_EQ(mirror::IntersectParabola(ray, 7, kParabolaRim, false), Hit::OnMirror);
    EXPECT_NEAR(ray.x, -9.0 / 28, 1e-12);
    EXPECT_EQ(ray.y, 3);
}

TEST(IntersectParabolaTest, InclinedLinesOnTheMirrorBeyondTheRimOrPast)
{
    struct Case {
        TStrahl ray;
        Hit hit;
    };
    for (const Case c : {Case{{-12, 0, 0.3}, Hit::OnMirror}, Case{{-12, 0, -0.5}, Hit::OnMirror},
                         Case{{-12, 6, 0.5}, Hit::Blocked}, Case{{-12, 30, -pi / 4}, Hit::Missed}}) {
        TStrahl ray = c.ray;
        EXPECT_EQ(mirror::IntersectParabola(ray, 7, kParabolaRim, false), c.hit) << "w " << c.ray.w;
        if (c.hit == Hit::Missed) {
            EXPECT_EQ(ray.x, c.ray.x);
            EXPECT_EQ(ray.y, c.ray.y);
            continue;
        }
        // On the curve and on the ray's line, ahead of its start.
        EXPECT_NEAR(ray.x, -ray.y * ray.y / 28, 1e-12);
        EXPECT_NEAR(ray.y - c.ray.y, (ray.x - c.ray.x) * std::tan(c.ray.w), 1e-9);
        EXPECT_GT(ray.x, c.ray.x);
    }
}

TEST(IntersectParabolaTest, AStartLevelWithItsHitKeepsThatHit)
{
    // From (-1, 6) at the parabola f 10 the line reaches the mirror at (-0,9; 6,00001).
    const double w = std::atan(0.0001);
    TStrahl ray{-1, 6, w};
    EXPECT_EQ(mirror::IntersectParabola(ray, 10, {-1.80625, 8.5}, false), Hit::OnMirror);
    EXPECT_NEAR(ray.x, -0.9, 1e-4);
    EXPECT_NEAR(ray.y, 6, 1e-4);
}

TEST(IntersectParabolaTest, FromTheMirrorTheOtherIntersectionIsTaken)
{
    // The focal chord of the parabola f 2 from (-1,408; 3,356) through the focus (-2, 0).
    const TWeltPunkt a{-3.356 * 3.356 / 8, 3.356};
    const double yOther = -16 / 3.356;
    const double w = std::atan(a.y / (a.x + 2));
    TStrahl ray{a.x, a.y, w};
    EXPECT_EQ(mirror::IntersectParabola(ray, 2, kDeepRim, true), Hit::OnMirror);
    EXPECT_NEAR(ray.y, yOther, 1e-9);
    EXPECT_NEAR(ray.x, -yOther * yOther / 8, 1e-9);
}

TEST(ReflectTest, ParabolaSendsLevelRaysThroughItsFocus)
{
    for (const double y : {8.4, 5.0, 1.0, -0.5, -7.9}) {
        MovingRay moving{{-y * y / 28, y, 0}};
        const bool hitsAgain = mirror::ReflectParabola(moving, 7, kParabolaRim);
        EXPECT_FALSE(hitsAgain) << "y " << y;
        EXPECT_TRUE(moving.runsLeft) << "y " << y;
        EXPECT_LE(std::fabs(moving.ray.w), pi / 2);
        EXPECT_NEAR(moving.ray.y + (-7 - moving.ray.x) * std::tan(moving.ray.w), 0, 1e-9) << "y " << y;
    }
}

TEST(ReflectTest, SphereTurnsALevelRayByTwiceTheNormalsAngle)
{
    const double y = 5;
    const double x = -14 + std::sqrt(196 - y * y);
    MovingRay moving{{x, y, 0}};
    EXPECT_FALSE(mirror::ReflectSphere(moving, -14, kSphereRim));
    EXPECT_TRUE(moving.runsLeft);
    EXPECT_NEAR(moving.ray.w, 2 * std::asin(y / 14), 1e-12);
}

TEST(ReflectTest, ConcaveRayThatRunsRightOrLeavesOutsideTheOpeningHitsAgain)
{
    // The first ray of the parabola f 2 at height 7,3833 goes through the focus to the far side.
    const double y = 7.3833;
    MovingRay moving{{-y * y / 8, y, 0}};
    EXPECT_TRUE(mirror::ReflectParabola(moving, 2, kDeepRim));
    EXPECT_FALSE(moving.runsLeft);
    EXPECT_NEAR(moving.ray.y + (-2 - moving.ray.x) * std::tan(moving.ray.w), 0, 1e-9);

    // Ray 4 at height 3,356 runs left through the focus and crosses the rim plane below the rim.
    MovingRay fourth{{-3.356 * 3.356 / 8, 3.356, 0}};
    EXPECT_TRUE(mirror::ReflectParabola(fourth, 2, kDeepRim));
    EXPECT_TRUE(fourth.runsLeft);
}

TEST(ReflectTest, ARayRunningLeftThatTurnsBackRunsLeftAgain)
{
    // Ray 4 of the parabola f 2 at its second hit, coming down through the focus: it leaves
    // level, to the left, and does not meet the mirror again.
    const TWeltPunkt first{-3.356 * 3.356 / 8, 3.356};
    const double y2 = -16 / 3.356;
    MovingRay moving{{-y2 * y2 / 8, y2, std::atan(first.y / (first.x + 2))}, true};
    EXPECT_FALSE(mirror::ReflectParabola(moving, 2, kDeepRim));
    EXPECT_TRUE(moving.runsLeft);
    EXPECT_NEAR(moving.ray.w, 0, 1e-9);
}

TEST(ReflectTest, ConvexMirrorsReflectWithoutTurning)
{
    TStrahl atVertex{0, 0, 0.3};
    mirror::ReflectSphereConvex(atVertex, 14);
    EXPECT_NEAR(atVertex.w, -0.3, 1e-12);

    // At the rim of the sphere f -0,5 the normal leans 1,12 rad: a level ray leaves to the right.
    TStrahl atRim{0.5641101, 0.9, 0};
    mirror::ReflectSphereConvex(atRim, 1);
    EXPECT_NEAR(atRim.w, -2 * std::atan(0.9 / (1 - 0.5641101)), 1e-6);
    EXPECT_LT(atRim.w, -pi / 2);

    TStrahl parabola{7.0 / 28, -1, 0};
    mirror::ReflectParabolaConvex(parabola, -7);
    EXPECT_NEAR(parabola.w, 2 * std::atan(1.0 / 14), 1e-12);
}

TEST(LevelledAngleTest, TurnsAnglesBeyondAQuarterTurnBackByPi)
{
    EXPECT_EQ(mirror::LevelledAngle(0.3), 0.3);
    EXPECT_EQ(mirror::LevelledAngle(-pi / 2), -pi / 2);
    EXPECT_NEAR(mirror::LevelledAngle(2.0), 2.0 - pi, 1e-15);
    EXPECT_NEAR(mirror::LevelledAngle(-2.0), pi - 2.0, 1e-15);
}

} // namespace
