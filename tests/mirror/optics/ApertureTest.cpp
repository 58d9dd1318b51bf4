/*
 * Traces whole bundles past an aperture plate and checks which rays are drawn and where they end,
 * then lengthens single rays to the edge of the view or onto the plate. The bundle tests nest
 * helpers to build their input and pass it to draw, which computes the fan and then the rays.
 * Plate and source distances are given as positive X and stored as -X, so a larger X lies further
 * left. The extension tests expect a TStrahl with position x, y and angle w to be moved in place.
 */
#include "BundleCases.h"
#include "RayChecks.h"

#include <gtest/gtest.h>

#include <cmath>

using common::TStrahl;
using common::TWeltPunkt;
using mirror::MirrorBundle;
using mirror::TracedRay;
using mirror_test::draw;
using mirror_test::parabola;
using mirror_test::sphere;
using mirror_test::withSource;

namespace {

MirrorBundle withPlate(MirrorBundle in, float X, float width)
{
    in.BlendeOn = true;
    in.BlendeX = -X;
    in.BlendeBreite = width;
    return in;
}

// Straight-line interpolation that also extends past a and b. The points must differ in x, as the
// slope divides by b.x - a.x.
double heightAt(TWeltPunkt a, TWeltPunkt b, double x)
{
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

TEST(ApertureTest, ClosedOrTooNarrowOpeningDrawsNothing)
{
    EXPECT_TRUE(draw(withPlate(sphere(7), 6, 0)).rays.empty());
    EXPECT_TRUE(draw(withPlate(withSource(sphere(7), 12, 0), 6, 0)).rays.empty());
    // A source between plate and mirror lights the mirror past the plate, unless it is closed.
    EXPECT_TRUE(draw(withPlate(withSource(sphere(7), 4, 1), 6, 0)).rays.empty());
    EXPECT_TRUE(draw(withPlate(sphere(7), 6, 0.5f)).rays.empty());
    EXPECT_TRUE(draw(withPlate(withSource(sphere(7), 12, 0), 6, 0.04f)).rays.empty());
    // An opening just before a source high above the mirror leads the light past it.
    EXPECT_TRUE(draw(withPlate(withSource(sphere(7), 12, 20), 11, 2)).rays.empty());
}

// With a parallel beam PunktY sets the slope: the beam cases in FanTest fit -PunktY / 20, so 20
// gives slope -1 and -20 gives slope 1.
MirrorBundle inclined(MirrorBundle in, float PunktY)
{
    in.PunktY = PunktY;
    return in;
}

TEST(ApertureTest, IncomingRaysPassTheOpeningAndReturningRaysPassOrEndOnThePlate)
{
    int onPlate = 0;
    for (const MirrorBundle& base : {sphere(7), parabola(7), inclined(sphere(7), 20), inclined(parabola(7), -20),
                                     withSource(sphere(7), 12, 1), withSource(parabola(3), 20, -2)}) {
        const MirrorBundle in = withPlate(base, 6, 6);
        const std::vector<TracedRay> rays = draw(in).rays;
        mirror_test::expectEveryRayReflected(in, rays);
        mirror_test::expectAllFollowTheLight(in, rays);
        for (const TracedRay& r : rays) {
            EXPECT_LT(std::fabs(heightAt(r.incoming[0], r.incoming[1], -6)), 3) << mirror_test::describe(in);
            // The last leg runs from the second to last point, however often the ray hit the
            // mirror before.
            const TWeltPunkt from = r.reflected[r.reflected.size() - 2];
            const TWeltPunkt end = r.reflected.back();
            // The half opening is 3, but a returning ray passes only below 2,8. For a ray that
            // ended on the plate heightAt gives its end height, for one that ran to -30 the height
            // where it crossed the plate.
            const bool passes = std::fabs(heightAt(from, end, -6)) < 3 - 0.2;
            EXPECT_EQ(end.x, passes ? -30 : -6) << mirror_test::describe(in);
            onPlate += passes ? 0 : 1;
        }
    }
    // Without one ray stopped by the plate the loop would have checked only the passing case.
    EXPECT_GT(onPlate, 0);
}

TEST(ApertureTest, SourceBetweenPlateAndMirrorLightsTheWholeMirrorAndThePlateStopsReturningRays)
{
    const MirrorBundle in = withPlate(withSource(sphere(7), 4, 1), 6, 3);
    const std::vector<TracedRay> rays = draw(in).rays;
    mirror_test::expectEveryRayReflected(in, rays);
    mirror_test::expectAllFollowTheLight(in, rays);
    EXPECT_GT(rays.front().incoming[1].y, 8);
    EXPECT_LT(rays.back().incoming[1].y, -8);
    EXPECT_TRUE(std::any_of(rays.begin(), rays.end(), [](const TracedRay& r) { return r.reflected.back().x == -6; }));
}

TEST(ApertureTest, WidePlateInsideTheMirrorLeavesTheBundleAsItIs)
{
    // At x -1 the sphere f 7 is 5,196 high: an opening of 12 does not limit.
    const MirrorBundle in = withPlate(sphere(7), 1, 12);
    ASSERT_FALSE(mirror::BlendeLimits(in));
    MirrorBundle without = in;
    without.BlendeOn = false;
    const std::vector<TracedRay> rays = draw(in).rays;
    const std::vector<TracedRay> free = draw(without).rays;
    ASSERT_EQ(rays.size(), free.size());
    for (std::size_t i = 0; i < rays.size(); ++i) {
        ASSERT_EQ(rays[i].reflected.size(), free[i].reflected.size());
        for (std::size_t k = 0; k < rays[i].reflected.size(); ++k) {
            // Compared exactly, without a tolerance: a plate that does not limit must not change
            // the result even by rounding.
            EXPECT_EQ(rays[i].reflected[k].x, free[i].reflected[k].x);
            EXPECT_EQ(rays[i].reflected[k].y, free[i].reflected[k].y);
        }
    }
}

TEST(ApertureTest, PlateBehindARaysLastHitDoesNotStopIt)
{
    // In the parabola f 2, 7 deep, a plate at x -6 stands inside the mirror; ray 2 leaves its
    // second hit left of the plate.
    const MirrorBundle in = withPlate(parabola(2), 6, 6);
    const std::vector<TracedRay> rays = draw(in).rays;
    mirror_test::expectEveryRayReflected(in, rays);
    mirror_test::expectAllFollowTheLight(in, rays);
    // A level ray at height y goes through the focus and hits again at -16 / y. A second hit left
    // of -6 needs a height beyond 6,93 there, so the ray comes in at 2,31 or lower.
    const TracedRay& r = rays[1];
    ASSERT_EQ(r.reflected.size(), 3u);
    EXPECT_LT(r.reflected[1].x, -6);
    EXPECT_EQ(r.reflected[2].x, -30);
}

TEST(ExtendTest, ToTheEdgeThatTheRayRunsTo)
{
    const MirrorBundle in = sphere(7);
    TStrahl left{-1, 2, 0.1};
    mirror::ExtendToEdge(left, in);
    EXPECT_EQ(left.x, -30);
    EXPECT_NEAR(left.y, 2 - 29 * std::tan(0.1), 1e-12);

    // An angle beyond a quarter turn means running right. The end carries the angle less pi, which
    // has the same tangent, so the height can still be computed with tan(3.0).
    TStrahl right{1, 2, 3.0};
    mirror::ExtendToEdge(right, in);
    EXPECT_EQ(right.x, 10);
    EXPECT_NEAR(right.w, 3.0 - std::numbers::pi, 1e-15);
    EXPECT_NEAR(right.y, 2 + 9 * std::tan(3.0), 1e-12);
}

// The 20 count from the start height, not from the axis: from y 2 the ends lie at -18 and 22.
// Running to x -30 at this angle would take the ray about 168 away.
TEST(ExtendTest, FarEndIsPulledBackTo20AboveOrBelow)
{
    const MirrorBundle in = sphere(7);
    for (const double w : {1.4, -1.4}) {
        TStrahl ray{-1, 2, w};
        mirror::ExtendToEdge(ray, in);
        EXPECT_NEAR(ray.y, 2 - std::copysign(20, w), 1e-12) << "w " << w;
        EXPECT_NEAR(ray.x, -1 - 20 / std::tan(std::fabs(w)), 1e-12) << "w " << w;
    }
}

TEST(ExtendTest, LevelRayFarFromTheAxisRunsToTheEdge)
{
    TStrahl ray{-1, 150, 0};
    mirror::ExtendToEdge(ray, sphere(7));
    EXPECT_EQ(ray.x, -30);
    EXPECT_EQ(ray.y, 150);
}

TEST(ExtendTest, RayBeyondTheEdgeStaysWhereItIs)
{
    MirrorBundle in = sphere(7);
    // The beam cases in FanTest fit a left edge of -5 * XStauchung - ScrollOffset / 2, here 1.
    // That is right of the start, so a ray running left has nowhere to go.
    in.view.ScrollOffset = -42;
    TStrahl ray{-1, 2, 0.1};
    mirror::ExtendToEdge(ray, in);
    EXPECT_EQ(ray.x, -1);
    EXPECT_EQ(ray.y, 2);
}

TEST(ExtendTest, ThroughThePlateOrOntoIt)
{
    const MirrorBundle in = withPlate(sphere(7), 6, 6);
    struct Case {
        double w;
        double endX;
    };
    // From (-1, 0) the line meets the plate at height -5 tan w: within 2,8 of the axis it passes.
    for (const Case c : {Case{0.5, -30}, Case{-0.5, -30}, Case{0.55, -6}, Case{-1.2, -6}}) {
        TStrahl ray{-1, 0, c.w};
        mirror::ExtendThroughBlende(ray, in);
        EXPECT_EQ(ray.x, c.endX) << "w " << c.w;
        EXPECT_NEAR(ray.y, (ray.x + 1) * std::tan(c.w), 1e-12) << "w " << c.w;
    }
    TStrahl right{1, 0, 2.5};
    mirror::ExtendThroughBlende(right, in);
    EXPECT_EQ(right.x, 10);
}

} // namespace
