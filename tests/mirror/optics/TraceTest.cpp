/*
 * Traces whole bundles through draw and single rays through mirror::TraceSphere and
 * mirror::TraceParabola, and compares the points with worked values, with laws of the sphere and
 * the parabola, and with the independent vector path. The vertex lies at the origin; light runs
 * right, and a mirror with positive f opens to the left. Rays are numbered from 1 in names and
 * messages but indexed from 0. A ray that is not drawn keeps its place in the list with empty
 * parts, which differs from an empty list.
 */
#include "BundleCases.h"
#include "RayChecks.h"
#include "VectorTracer.h"

#include "mirror/MirrorSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using common::TStrahl;
using common::TWeltPunkt;
using mirror::MirrorBundle;
using mirror::TracedRay;
using mirror_test::axisCrossing;
using mirror_test::draw;
using mirror_test::parabola;
using mirror_test::sphere;
using mirror_test::withSource;

namespace {

void expectPoint(TWeltPunkt actual, TWeltPunkt expected, double tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// True for an empty list as well, so the tests of the view check the count of 12 before they rely
// on it.
bool noneDrawn(const std::vector<TracedRay>& rays)
{
    return std::all_of(rays.begin(), rays.end(), [](const TracedRay& r) { return r.incoming.empty(); });
}

TEST(DefaultBeamTest, WorkedRaysOfTheSphereF7)
{
    const MirrorBundle in = sphere(7);
    const std::vector<TracedRay> rays = draw(in).rays;
    mirror_test::expectEveryRayReflected(in, rays);
    mirror_test::expectAllFollowTheLight(in, rays);
    struct Worked {
        int ray;
        TWeltPunkt hit;
        double crossing;
    };
    // The sphere f 7 has radius 14 about x -14. Ray 1 at height 8.4 hits at -14 + √(196 - 70.56) =
    // -2.8; its normal has sine 0.6 and cosine 0.8, so it crosses the axis 14 / (2 · 0.8) = 8.75
    // right of the centre, at -5.25. Twelve rays stand 16.8 / 11 apart, which puts ray 6 at
    // 0.7636.
    for (const Worked w : {Worked{1, {-2.800, 8.400}, -5.250}, Worked{6, {-0.0208, 0.7636}, -6.990},
                           Worked{7, {-0.0208, -0.7636}, -6.990}, Worked{12, {-2.800, -8.400}, -5.250}}) {
        const TracedRay& r = rays[w.ray - 1];
        const std::string name = "ray " + std::to_string(w.ray);
        expectPoint(r.incoming[0], {-30, w.hit.y}, 5e-4, name + " start");
        expectPoint(r.incoming[1], w.hit, 5e-4, name + " hit");
        EXPECT_NEAR(axisCrossing(r.reflected[0], r.reflected[1]), w.crossing, 5e-4) << name;
    }
    // Spherical aberration: the further out, the further right the reflected ray crosses.
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_GT(axisCrossing(rays[i - 1].reflected[0], rays[i - 1].reflected[1]),
                  axisCrossing(rays[i].reflected[0], rays[i].reflected[1]));
    for (const TracedRay& r : rays)
        EXPECT_EQ(r.reflected.back().x, -30);
}

TEST(DefaultBeamTest, ParabolaF7SendsEveryRayThroughItsFocus)
{
    for (const std::int16_t n : {12, 13, 50}) {
        MirrorBundle in = parabola(7);
        in.Strahldichte = n;
        const std::vector<TracedRay> rays = draw(in).rays;
        mirror_test::expectEveryRayReflected(in, rays);
        for (const TracedRay& r : rays) {
            const TWeltPunkt hit = r.reflected[0];
            const TWeltPunkt end = r.reflected[1];
            // The height of the reflected line where it passes x -7, the focus; zero means that it
            // crosses the axis there.
            EXPECT_NEAR(hit.y + (-7 - hit.x) * (end.y - hit.y) / (end.x - hit.x), 0, 1e-9);
        }
    }
}

TEST(PointSourceTest, SourceAtTheCentreOfCurvatureGetsItsRaysBack)
{
    // withSource takes the distance to the left of the vertex, so 14 is x -14, the centre of the
    // sphere. Each ray then runs along a radius, meets the mirror at a right angle and returns on
    // itself.
    const MirrorBundle in = withSource(sphere(7), 14, 0);
    const std::vector<TracedRay> rays = draw(in).rays;
    mirror_test::expectEveryRayReflected(in, rays);
    for (const TracedRay& r : rays) {
        ASSERT_EQ(r.reflected.size(), 2u);
        const TWeltPunkt hit = r.reflected[0];
        const TWeltPunkt end = r.reflected[1];
        EXPECT_EQ(end.x, -30);
        EXPECT_NEAR(hit.y + (-14 - hit.x) * (end.y - hit.y) / (end.x - hit.x), 0, 1e-9);
    }
}

TEST(ConvexMirrorTest, ReflectsOnceAndLeaves)
{
    for (const MirrorBundle& base : {sphere(-7), parabola(-7), sphere(-2), parabola(-100)}) {
        for (const float PunktY : {0.0f, 10.0f, -20.0f}) {
            MirrorBundle in = base;
            in.PunktY = PunktY;
            const std::vector<TracedRay> rays = draw(in).rays;
            mirror_test::expectEveryRayReflected(in, rays);
            mirror_test::expectAllFollowTheLight(in, rays);
            for (const TracedRay& r : rays)
                EXPECT_EQ(r.reflected.size(), 2u) << mirror_test::describe(in);
        }
    }
}

TEST(ConvexMirrorTest, SteeplyReflectedRaysRunToTheRightEdge)
{
    // At the sphere f -0,5 a level ray higher than 0,7071 meets a normal leaning more than
    // π/4 and leaves at more than π/2: rays 1 and 12 at heights ±0,8.
    const MirrorBundle in = sphere(-0.5f);
    const std::vector<TracedRay> rays = draw(in).rays;
    mirror_test::expectEveryRayReflected(in, rays);
    mirror_test::expectAllFollowTheLight(in, rays);
    for (std::size_t i = 0; i < rays.size(); ++i) {
        // Ray 1 hits at (0.4, 0.8) and leaves in the direction (0.28, 0.96), reaching the right
        // edge at a height of about 33.7. Ray 2, at 0.8 - 1.6 / 11 = 0.6545, is already below
        // 0.7071 and goes left.
        const bool outer = i == 0 || i == rays.size() - 1;
        const TWeltPunkt hit = rays[i].reflected[0];
        const TWeltPunkt end = rays[i].reflected[1];
        EXPECT_EQ(end.x > hit.x, outer) << "ray " << i + 1;
        if (outer) {
            EXPECT_EQ(end.x, 10) << "ray " << i + 1;
        }
    }
}

struct DeepCase {
    float f;
    std::vector<int> rays;
};

class DeepParabolaTest : public ::testing::TestWithParam<DeepCase> {};

TEST_P(DeepParabolaTest, RaysThroughTheFocusToTheFarSideLeaveLevel)
{
    const DeepCase c = GetParam();
    const MirrorBundle in = parabola(c.f);
    const std::vector<TracedRay> rays = draw(in).rays;
    mirror_test::expectAllFollowTheLight(in, rays);
    for (const int number : c.rays) {
        const TracedRay& r = rays[number - 1];
        // A level ray is reflected through the focus, and the chord through the focus ends at y2.
        // At f 2 a first hit at 3.356 gives y2 = -16 / 3.356 = -4.768 and x = -4.768² / 8 =
        // -2.841.
        const double y1 = r.incoming[1].y;
        // The focal chord's far end: y1 y2 = -4 f².
        const double y2 = -4.0 * c.f * c.f / y1;
        ASSERT_EQ(r.reflected.size(), 3u) << "ray " << number;
        expectPoint(r.reflected[1], {-y2 * y2 / (4 * c.f), y2}, 1e-9, "second hit of ray " + std::to_string(number));
        expectPoint(r.reflected[2], {-30, y2}, 1e-9, "end of ray " + std::to_string(number));
    }
}

INSTANTIATE_TEST_SUITE_P(FocalLengths, DeepParabolaTest, ::testing::Values(
    DeepCase{2, {4, 9}}, DeepCase{0.5f, {5, 6, 7, 8}}));

// A plain TEST can share the name of the fixture because the parameterised cases run under the
// prefix FocalLengths/.
TEST(DeepParabolaTest, Ray4OfF2LeavesFromItsSecondHit)
{
    const TracedRay r = draw(parabola(2)).rays[3];
    ASSERT_EQ(r.reflected.size(), 3u);
    expectPoint(r.reflected[1], {-2.841, -4.768}, 5e-4, "second hit");
    EXPECT_NEAR(r.reflected[2].y, -4.768, 5e-4);
}

TEST(PointSourceTest, ParabolaHitLevelWithTheSourceIsKept)
{
    const MirrorBundle in = withSource(parabola(10), 1, 6);
    const std::vector<TracedRay> rays = draw(in).rays;
    mirror_test::expectEveryRayReflected(in, rays);
    mirror_test::expectAllFollowTheLight(in, rays);
    // The level ray from the source at (-1, 6) meets the parabola at x = -36 / 40 = -0.9, only 0.1
    // ahead of its start, and must not be dropped as too near.
    expectPoint(rays[5].incoming[1], {-0.900, 6.000}, 5e-4, "hit of ray 6");
}

struct BehindCase {
    bool sphere;
    float X;
    float Y;
    bool drawn;
};

void PrintTo(const BehindCase& c, std::ostream* os)
{
    *os << (c.sphere ? "sphere" : "parabola") << " f 7, X " << c.X << ", Y " << c.Y;
}

class SourceBehindRimPlaneTest : public ::testing::TestWithParam<BehindCase> {};

// The cases enclose the margin a source needs: at x -2 a height of 7.1 leaves 0.111 to the sphere
// and shines, 7.15 leaves 0.061 and does not. The source at 2.9, 8.6 stays dark although it is
// 0.024 left of the rim plane, as it lies above the rim.
TEST_P(SourceBehindRimPlaneTest, OnlyASourceWellInsideTheMirrorShines)
{
    const BehindCase c = GetParam();
    const MirrorBundle in = withSource(c.sphere ? sphere(7) : parabola(7), c.X, c.Y);
    const std::vector<TracedRay> rays = draw(in).rays;
    if (!c.drawn) {
        EXPECT_TRUE(noneDrawn(rays));
        return;
    }
    mirror_test::expectEveryRayReflected(in, rays);
    mirror_test::expectAllFollowTheLight(in, rays);
}

// At x -2 the sphere f 7 is 7,211 high, the parabola f 7 7,483; their rims lie at x -2,876
// and -2,580, 8,5 high.
INSTANTIATE_TEST_SUITE_P(Sources, SourceBehindRimPlaneTest, ::testing::Values(
    BehindCase{true, 2, 5, true},
    BehindCase{true, 2, -7.1f, true},
    BehindCase{true, 2, 7.15f, false},
    BehindCase{true, 2, 9, false},
    BehindCase{true, 2.9f, 8.6f, false},
    BehindCase{false, 2, 7.3f, true},
    BehindCase{false, 2, 7.45f, false},
    BehindCase{false, 2, -9, false}));

TEST(SourceBehindRimPlaneTest, ParallelBeamWithItsSourceBesideTheMirrorIsNotDrawn)
{
    MirrorBundle in = sphere(7);
    // The bundle's own fields hold signed coordinates, unlike the distances that withSource takes.
    in.PunktX = -2;
    in.PunktY = 9;
    EXPECT_TRUE(draw(in).rays.empty());
}

struct ViewCase {
    MirrorBundle in;
    std::int16_t ScrollOffset;
};

TEST(ViewBeyondTheMirrorTest, BeamThatStartsBehindTheMirrorIsNotDrawn)
{
    // Left edges at 1 (right of the concave vertices) and at 10 (right of 4 |f| = 8 and of the
    // convex parabola's rim).
    for (const ViewCase& c : {ViewCase{sphere(7), -42}, ViewCase{parabola(7), -42}, ViewCase{sphere(-2), -60},
                             ViewCase{parabola(-2), -60}, ViewCase{sphere(0.5f), -200}}) {
        MirrorBundle in = c.in;
        // With these bundles the left edge lies at -20 - ScrollOffset / 2: -42 puts it at 1 and
        // -60 at 10.
        in.view.ScrollOffset = c.ScrollOffset;
        const std::vector<TracedRay> rays = draw(in).rays;
        EXPECT_EQ(rays.size(), 12u) << mirror_test::describe(in);
        EXPECT_TRUE(noneDrawn(rays)) << mirror_test::describe(in);
    }
}

TEST(ViewBeyondTheMirrorTest, BeamStartingInsideTheMirrorIsDrawn)
{
    // The left edge at -2 lies inside the sphere f 7, right of its rim plane.
    MirrorBundle in = sphere(7);
    in.view.ScrollOffset = -36;
    const std::vector<TracedRay> rays = draw(in).rays;
    ASSERT_EQ(rays.size(), 12u);
    // Some rays are enough here: the outermost, at ±8.4, would meet the sphere at x -2.8, left of
    // the view's edge, where the beam has not yet started.
    EXPECT_FALSE(noneDrawn(rays));
    mirror_test::expectAllFollowTheLight(in, rays);
}

TEST(TraceBeltTest, LineThatMissesTheMirrorDrawsNothing)
{
    const MirrorBundle in = sphere(7);
    const TracedRay r = mirror::TraceSphere({-30, 20, 0}, in);
    EXPECT_TRUE(r.incoming.empty());
    EXPECT_TRUE(r.reflected.empty());
}

TEST(TraceBeltTest, LineMeetingTheParabolaBehindItsStartDrawsNothing)
{
    // At x -12 the parabola is 18.3 high, so the start at 30 is outside it. The line meets the
    // curve at about (-30.2, 29.1) and once more much further left, both behind the start.
    const TracedRay r = mirror::TraceParabola({-12, 30, 0.05}, parabola(7));
    EXPECT_TRUE(r.incoming.empty());
    EXPECT_TRUE(r.reflected.empty());
}

TEST(TraceBeltTest, FirstHitBeyondTheRimEndsTheIncomingRayThere)
{
    // At height 10 the circle is met at x -4.202, left of the rim plane at -2.876, so the point is
    // on the curve but not on the mirror.
    const TracedRay r = mirror::TraceSphere({-30, 10, 0}, sphere(7));
    ASSERT_EQ(r.incoming.size(), 2u);
    expectPoint(r.incoming[0], {-30, 10}, 0, "start");
    expectPoint(r.incoming[1], {-14 + std::sqrt(96.0), 10}, 1e-9, "end");
    EXPECT_TRUE(r.reflected.empty());
}

TEST(TraceBeltTest, RepeatedReflectionStopsAfter100Rounds)
{
    // A line that enters the sphere f 7 just inside its upper rim and meets the mirror at a
    // grazing 0,004 rad: the light runs 163 chords along the mirror to the lower rim.
    const MirrorBundle in = sphere(7);
    const double rim = std::atan2(in.upperRim.y, in.upperRim.x + 14);
    const auto onCircle = [](double angle) { return TWeltPunkt{-14 + 14 * std::cos(angle), 14 * std::sin(angle)}; };
    const TWeltPunkt enter = onCircle(rim + 0.004);
    const TWeltPunkt hit = onCircle(rim - 0.004);
    const double w = std::atan((hit.y - enter.y) / (hit.x - enter.x));
    // The start is one unit back along the chord. The line crosses the circle at `enter`, which is
    // beyond the rim and no hit, and first meets the mirror at `hit`.
    const TStrahl start{enter.x - std::cos(w), enter.y - std::sin(w), w};
    const mirror_test::VectorPath light =
        mirror_test::traceVectors(in, {start.x, start.y}, {std::cos(w), std::sin(w)});
    // The light must go on well past the tracer's limit, or the count below would not show that
    // the limit ended the path.
    ASSERT_GT(light.hits.size(), 150u);

    const TracedRay r = mirror::TraceSphere(start, in);
    ASSERT_EQ(r.reflected.size(), 102u) << "the first hit, 100 further hits and the last leg";
    for (std::size_t i = 0; i < 101; ++i)
        expectPoint(r.reflected[i], {light.hits[i].x, light.hits[i].y}, 1e-6, "hit " + std::to_string(i + 1));
}

TEST(TraceBeltTest, IntersectionThatDoesNotMoveEndsTheReflections)
{
    // From the focus of the parabola f 7 to a hit that is the very rim: the light leaves level
    // and crosses the rim plane at the rim's height, so it seems to meet the mirror again, but
    // a level line meets the parabola only where it is.
    MirrorBundle in = parabola(7);
    TStrahl toRim{-7, 0, std::atan2(in.upperRim.y, in.upperRim.x + 7)};
    ASSERT_EQ(mirror::IntersectParabola(toRim, 7, in.upperRim, false), mirror::Hit::OnMirror);
    // IntersectParabola has moved toRim to the hit. Taking the rim from that point makes the two
    // agree to the last bit, and the ray traced below gets a fresh start at the focus with its
    // angle worked out anew.
    in.upperRim = {toRim.x, toRim.y};
    in.lowerRim = {toRim.x, -toRim.y};
    const TracedRay r = mirror::TraceParabola({-7, 0, std::atan2(toRim.y, toRim.x + 7)}, in);
    ASSERT_EQ(r.reflected.size(), 2u);
    expectPoint(r.reflected[1], {-30, toRim.y}, 1e-9, "end");
}

TEST(FarValuesTest, SteepAndDistantLightGivesFinitePoints)
{
    for (const float PunktY : {-100.5f, -1000.0f, -1e6f}) {
        for (MirrorBundle in : {sphere(7), parabola(7), sphere(-7), withSource(sphere(7), 12, PunktY),
                                withSource(parabola(2), 100, PunktY), withSource(sphere(0.5f), 100, PunktY)}) {
            in.PunktY = PunktY;
            const std::vector<TracedRay> rays = draw(in).rays;
            mirror_test::expectFinite(rays);
            mirror_test::expectEveryRayReflected(in, rays);
        }
    }
}

TEST(FarValuesTest, SteepReflectedRaysEnd20AboveOrBelowTheirLastHit)
{
    // The sphere f -0,5 throws level rays back steeply: at the left edge most would lie more
    // than 100 above or below the axis.
    const MirrorBundle in = sphere(-0.5f);
    const std::vector<TracedRay> rays = draw(in).rays;
    mirror_test::expectAllFollowTheLight(in, rays);
    int pulledBack = 0;
    for (const TracedRay& r : rays) {
        const TWeltPunkt from = r.reflected[r.reflected.size() - 2];
        const TWeltPunkt end = r.reflected.back();
        // Ray 2 would reach the left edge at a height of about 210, so it ends at 0.65 + 20 =
        // 20.65 instead. Rays that do end at an edge are passed over, and the count below keeps
        // the test from succeeding without any pulled-back ray.
        if (end.x == -30 || end.x == 10)
            continue;
        EXPECT_NEAR(std::fabs(end.y - from.y), 20, 1e-9);
        ++pulledBack;
    }
    EXPECT_GT(pulledBack, 0);
}

TEST(RayCountTest, TwoRaysAreTheLimitsOfTheFan)
{
    MirrorBundle in = withSource(sphere(7), 12, 2);
    in.Strahldichte = 2;
    const mirror_test::Drawing d = draw(in);
    ASSERT_EQ(d.rays.size(), 2u);
    const TWeltPunkt start = d.rays[0].incoming[0];
    // Measures both rays from the start of the first, which holds because they share the point
    // source.
    const auto angle = [&](const TracedRay& r) {
        return std::atan2(r.incoming[1].y - start.y, r.incoming[1].x - start.x);
    };
    EXPECT_NEAR(angle(d.rays[0]), d.state.Winkel1, 1e-12);
    EXPECT_NEAR(angle(d.rays[1]), d.state.Winkel2, 1e-12);
}

TEST(RayCountTest, ParallelRaysCrossTheRimPlaneEvenlyWithin0Point1OfTheRim)
{
    MirrorBundle in = sphere(7);
    in.PunktY = 6;
    in.Strahldichte = 50;
    const std::vector<TracedRay> rays = draw(in).rays;
    ASSERT_EQ(rays.size(), 50u);
    const double x5 = in.upperRim.x;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const TWeltPunkt a = rays[i].incoming[0];
        const TWeltPunkt b = rays[i].incoming[1];
        // The beam is oblique, so heights can be compared only at one common x: the ray's line is
        // carried on or back to the rim plane. There 50 rays stand 16.8 / 49 = 0.343 apart, from
        // 8.4 down to -8.4.
        const double atRimPlane = a.y + (x5 - a.x) * (b.y - a.y) / (b.x - a.x);
        EXPECT_NEAR(atRimPlane, 8.4 - i * 16.8 / 49, 1e-5) << "ray " << i + 1;
    }
}

} // namespace
