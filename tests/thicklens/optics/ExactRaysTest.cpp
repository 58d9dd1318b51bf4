#include "TraceChecks.h"

#include "thicklens/CardinalPoints.h"
#include "thicklens/ExactRays.h"

#include "common/LightFan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using common::BundleState;
using common::TStrahl;
using thicklens::LensBundle;
using thicklens::LensGeometry;
using thicklens::RayEnd;
using thicklens::TracedRay;
using thicklens::TraceFlags;
using thicklens::kViewCentre;
using thicklens_testing::Drawn;
using thicklens_testing::drawn;
using thicklens_testing::endsOf;
using thicklens_testing::expectSnellPaths;
using thicklens_testing::startDirection;
using thicklens_testing::Vec;

LensBundle startInputs()
{
    LensBundle in;
    in.shape = {0, 7, -7, 5, false, false};
    in.nL = 1.5f;
    in.nA = 1.0f;
    in.Punktquelle = true;
    in.PunktX = -12;
    in.PunktY = 2;
    in.BlendeX = -6;
    in.BlendeBreite = 6;
    in.Strahldichte = 12;
    in.view = {4, 0, kViewCentre};
    return in;
}

// A point of ray `ray` (counted from 1) to the digits given; point -1 is its last.
struct KnownPoint {
    int ray;
    int point;
    double x, y;
};

struct ExactCase {
    const char* name;
    void (*adjust)(LensBundle&);
    const char* ends;
    std::vector<KnownPoint> known;
};

void PrintTo(const ExactCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExactRaysTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactRaysTest, RaysFollowSnellsLawThroughBothFaces)
{
    const ExactCase& c = GetParam();
    LensBundle in = startInputs();
    c.adjust(in);
    const Drawn d = drawn(in);
    ASSERT_EQ(int(d.rays.size()), in.Strahldichte);
    EXPECT_EQ(endsOf(d.rays), c.ends);
    expectSnellPaths(d, in);
    for (const KnownPoint& k : c.known) {
        const std::vector<common::TWeltPunkt>& points = d.rays[k.ray - 1].points;
        const common::TWeltPunkt p = k.point < 0 ? points.back() : points[k.point];
        EXPECT_NEAR(p.x, k.x, 1e-3) << "ray " << k.ray << " point " << k.point;
        EXPECT_NEAR(p.y, k.y, 1e-3) << "ray " << k.ray << " point " << k.point;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactRaysTest, ::testing::Values(
    // The outermost rays are totally reflected at the right face.
    ExactCase{"point source", [](LensBundle&) {}, "FEEEEEEEEEEF",
              {{1, 1, 2.067, 4.966}, {1, 2, 3.137, 4.755}, {12, -1, 3.322, -4.547}, {2, -1, 25, -12.901}}},
    ExactCase{"dense glass", [](LensBundle& in) { in.nL = 2.5f; }, "FFFEEEEEEEFF", {}},
    ExactCase{"parallel beam", [](LensBundle& in) { in.Punktquelle = false; }, "FFEEEEEEEEFF",
              {{3, -1, 25, -14.567}}},
    ExactCase{"parallel beam, scrolled", [](LensBundle& in) {
                  in.Punktquelle = false;
                  in.view.ScrollOffset = -200;
              }, "FFEEEEEEEEFF", {}},
    ExactCase{"spherical aberration", [](LensBundle& in) {
                  in.shape = {0, 10, -10, 4, false, false};
                  in.Punktquelle = false;
                  in.PunktY = 0;
                  in.Strahldichte = 25;
              }, "FFEEEEEEEEEEEEEEEEEEEEEFF", {}},
    ExactCase{"left face flat", [](LensBundle& in) { in.shape = {0, 7, -7, 5, true, false}; }, "FEEEEEEEEEEF", {}},
    // The outer rays spread to the rim height before they reach the right face.
    ExactCase{"diverging lens", [](LensBundle& in) { in.shape = {0, -7, 7, 1, false, false}; }, "FFFFEEEEFFFF",
              {}},
    // Thinner on the axis than its left rim's x: the middle of the right face lies left of the
    // rim plane, and every ray still passes both faces.
    ExactCase{"thin meniscus, parallel beam", [](LensBundle& in) {
                  in.shape = {0, 5, 10, 2, false, false};
                  in.Punktquelle = false;
              }, "EEEEEEEEEEEE", {{6, 2, 2.0091, 0.4263}}},
    ExactCase{"thin meniscus, point source", [](LensBundle& in) { in.shape = {0, 5, 10, 2, false, false}; },
              "EEEEEEEEEEEE", {{2, 2, 2.4494, 2.9642}}},
    // Faces that cross inside the rim: beyond the crossing the right face lies left of the left
    // one, and the rays that meet the left face there do not cross the glass.
    ExactCase{"crossing faces", [](LensBundle& in) { in.shape = {0, -10, -5, 0.5f, false, false}; },
              "GGEEEEEEEEGG", {{2, -1, -0.6247, 3.4791}, {3, 2, -0.3390, 2.7724}}}));

TEST(ExactRaysTest, GlassOfTheSurroundingsIndexLeavesTheRaysStraight)
{
    LensBundle in = startInputs();
    in.nL = 1.458f;
    in.nA = 1.458f;
    const Drawn d = drawn(in);
    ASSERT_EQ(endsOf(d.rays), "EEEEEEEEEEEE");
    for (int i = 0; i < int(d.rays.size()); ++i) {
        const Vec dir = startDirection(d, in, i);
        const common::TWeltPunkt s = d.rays[i].points[0];
        for (const common::TWeltPunkt& p : d.rays[i].points)
            EXPECT_NEAR((p.y - s.y) * dir.x - (p.x - s.x) * dir.y, 0, 1e-9) << "ray " << i + 1;
    }
}

// Where the last segment of a ray crosses the axis.
double axisCrossing(const TracedRay& ray)
{
    const common::TWeltPunkt& a = ray.points[ray.points.size() - 2];
    const common::TWeltPunkt& b = ray.points.back();
    return a.x - a.y * (b.x - a.x) / (b.y - a.y);
}

// Rays further from the axis cross it nearer the lens; the paraxial ones near F´.
TEST(ExactRaysTest, MarginalRaysFocusShortOfTheParaxialFocus)
{
    LensBundle in = startInputs();
    in.shape = {0, 10, -10, 4, false, false};
    in.Punktquelle = false;
    in.PunktY = 0;
    in.Strahldichte = 25;
    const Drawn d = drawn(in);
    thicklens::CardinalPoints cardinal;
    thicklens::ComputeHauptebenen(cardinal, d.lens, false, false, in.nL, in.nA);
    const double focus = d.lens.xR + cardinal.sFStrich;
    EXPECT_NEAR(focus, 13.2857, 1e-4);
    EXPECT_NEAR(axisCrossing(d.rays[2]), 8.47, 0.005);
    EXPECT_NEAR(axisCrossing(d.rays[11]), 13.2548, 1e-4);
    for (int i = 3; i <= 11; ++i)
        EXPECT_LT(axisCrossing(d.rays[i - 1]), axisCrossing(d.rays[i])) << "ray " << i + 1;
    EXPECT_LT(axisCrossing(d.rays[11]), focus);
}

TEST(ExactRaysTest, PointSourceFanAimsInsideTheRimCorners)
{
    const Drawn d = drawn(startInputs());
    EXPECT_NEAR(d.bundle.Winkel1, 0.2078, 1e-4);
    EXPECT_NEAR(d.bundle.Winkel2, -0.4498, 1e-4);
    EXPECT_FALSE(d.bundle.NoRays);
    EXPECT_EQ(d.bundle.StrahlEStart.x, -12);
    EXPECT_EQ(d.bundle.StrahlEStart.y, 2);
    EXPECT_EQ(d.bundle.StrahlEStart.w, d.bundle.Winkel1);
    for (const TracedRay& ray : d.rays) {
        EXPECT_EQ(ray.points[0].x, -12);
        EXPECT_EQ(ray.points[0].y, 2);
    }
}

// The parallel rays start at the left start of the view and cross the rim plane at even
// steps from 0,1 inside the rim (9,8 when the rim is higher than 10).
TEST(ExactRaysTest, ParallelBeamCrossesTheRimPlaneAtEvenHeights)
{
    struct Case {
        const char* name;
        thicklens::LensShape shape;
        common::ViewRange view;
        double startX;
        double rightEdge;
        double top;
    };
    const thicklens::LensShape start{0, 7, -7, 5, false, false};
    const double startTop = std::sqrt(28.75) - 0.1;
    for (const Case& c : {Case{"start", start, {4, 0, kViewCentre}, -20, 25, startTop},
                          Case{"scrolled", start, {4, -200, kViewCentre}, -12, 125, startTop},
                          Case{"compressed", start, {8, 40, kViewCentre}, -60, 25, startTop},
                          Case{"high rim", {0, 30, -30, 4, false, false}, {4, 0, kViewCentre}, -20, 25, 9.8}}) {
        SCOPED_TRACE(c.name);
        LensBundle in = startInputs();
        in.shape = c.shape;
        in.Punktquelle = false;
        in.view = c.view;
        const Drawn d = drawn(in);
        EXPECT_EQ(d.bundle.Steigung, -0.1f);
        EXPECT_NEAR(std::tan(d.bundle.StrahlEStart.w), double(-0.1f), 1e-15);
        const double rimX = d.lens.Pt[9].x;
        for (int i = 0; i < in.Strahldichte; ++i) {
            const TracedRay& ray = d.rays[i];
            EXPECT_EQ(ray.points[0].x, c.startX);
            const double t = double(i) / (in.Strahldichte - 1);
            EXPECT_NEAR(ray.points[0].y + double(-0.1f) * (rimX - c.startX), c.top * (1 - 2 * t), 1e-9);
            if (ray.end == RayEnd::RightEdge) {
                EXPECT_EQ(ray.points.back().x, c.rightEdge);
            }
        }
        expectSnellPaths(d, in);
    }
}

// A rim higher than 10 limits the point source's fan at heights ±10 of the rim plane,
// without turning the rays inward.
TEST(ExactRaysTest, HighRimAimsAtTenWithoutTheMargin)
{
    LensBundle in = startInputs();
    in.shape = {0, 30, -30, 4, false, false};
    const Drawn d = drawn(in);
    ASSERT_GT(d.lens.hL, 10);
    EXPECT_EQ(d.lens.Pt[9].x, 2);
    EXPECT_NEAR(d.bundle.Winkel1, std::atan2(8, 14), 1e-12);
    EXPECT_NEAR(d.bundle.Winkel2, std::atan2(-12, 14), 1e-12);
    expectSnellPaths(d, in);
}

// A source less than 0,5 left of the rim plane, or right of it, aims at rim corners 0,5 right
// of itself; the rest of the lens stays.
TEST(ExactRaysTest, AimCorrectionMovesTheRimCornersRightOfTheSource)
{
    const thicklens::LensShape hollow{0, -5, -5, 2, false, false};
    const LensGeometry lens = thicklens::ComputeLensGeometry(hollow);
    ASSERT_NEAR(lens.Pt[9].x, -2.5794, 1e-4);
    struct Case {
        bool punktquelle;
        float punktX;
        double rimX;
    };
    for (const Case& c : {Case{true, -2.5f, -2.0}, Case{false, -2.5f, -2.0}, Case{true, -2.9f, double(-2.9f) + 0.5},
                          Case{true, -3.5f, lens.Pt[9].x}}) {
        LensBundle in = startInputs();
        in.shape = hollow;
        in.Punktquelle = c.punktquelle;
        in.PunktX = c.punktX;
        in.PunktY = 0;
        const Drawn d = drawn(in);
        EXPECT_DOUBLE_EQ(d.lens.Pt[9].x, c.rimX) << c.punktX;
        EXPECT_DOUBLE_EQ(d.lens.Pt[10].x, c.rimX) << c.punktX;
        EXPECT_EQ(d.lens.Pt[9].y, lens.Pt[9].y);
        EXPECT_EQ(d.lens.xRandL, lens.xRandL);
        EXPECT_EQ(d.lens.Pt[3].x, lens.Pt[3].x);
        if (c.punktquelle) {
            EXPECT_NEAR(d.bundle.Winkel1, std::atan(lens.hL / (c.rimX - c.punktX)) - 0.02, 1e-12);
        }
        for (const TracedRay& ray : d.rays)
            for (const common::TWeltPunkt& p : ray.points)
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

// The coma preset: the right face flat, the source high and far, the aperture at -6.
LensBundle comaInputs(float width)
{
    LensBundle in = startInputs();
    in.shape = {0, 11, -7, 4, false, true};
    in.nL = 2.0f;
    in.PunktX = -16;
    in.PunktY = 8.5f;
    in.BlendeOn = true;
    in.BlendeX = -6;
    in.BlendeBreite = width;
    in.Strahldichte = 17;
    return in;
}

TEST(ExactRaysTest, ApertureLimitsTheFanWithTheRimCornersAsTheRim)
{
    const LensBundle in = comaInputs(13);
    const Drawn d = drawn(in);
    EXPECT_NEAR(d.lens.Pt[9].x, 4, 1e-12);
    EXPECT_NEAR(d.lens.Pt[9].y, 8.4853, 1e-4);
    EXPECT_NEAR(d.bundle.Winkel1, -0.2166, 1e-4);
    EXPECT_NEAR(d.bundle.Winkel2, -0.6841, 1e-4);
    ASSERT_EQ(d.rays.size(), 17u);
    expectSnellPaths(d, in);
}

TEST(ExactRaysTest, NarrowOpeningsLetNoRayThrough)
{
    LensBundle narrow = comaInputs(0.39f);
    EXPECT_TRUE(drawn(narrow).rays.empty());
    narrow.Punktquelle = false;
    narrow.BlendeBreite = 0.5f;
    EXPECT_TRUE(drawn(narrow).rays.empty());

    narrow.BlendeBreite = 0.51f;
    const Drawn d = drawn(narrow);
    ASSERT_EQ(d.rays.size(), 17u);
    EXPECT_EQ(d.rays.front().points[0].y, d.bundle.yStart1);
    EXPECT_NEAR(d.rays.back().points[0].y, d.bundle.yStart2, 1e-12);
    expectSnellPaths(d, narrow);
}

TEST(ExactRaysTest, PointSourceAtOrRightOfThePlateIgnoresIt)
{
    for (const float x : {-6.0f, -5.0f}) {
        LensBundle in = comaInputs(0.39f);
        in.PunktX = x;
        const Drawn through = drawn(in);
        in.BlendeOn = false;
        const Drawn without = drawn(in);
        EXPECT_EQ(through.bundle.Winkel1, without.bundle.Winkel1) << x;
        EXPECT_EQ(through.bundle.Winkel2, without.bundle.Winkel2) << x;
        EXPECT_EQ(through.rays.size(), 17u) << x;
    }
}

TEST(ExactRaysTest, NoRaysOrACountOfZeroTraceNothing)
{
    LensBundle in = startInputs();
    Drawn d = drawn(in);
    d.bundle.NoRays = true;
    EXPECT_TRUE(thicklens::TraceExakt(d.bundle, d.lens, in).empty());
    in.Strahldichte = 0;
    EXPECT_TRUE(drawn(in).rays.empty());
}

// Over lenses of every kind of face, no ray is drawn backwards: each segment runs to the
// right, and the trace is the vector tracer's.
TEST(ExactRaysTest, NoRayRunsBackwardsThroughTheGlass)
{
    for (const float rl : {-10.0f, -5.0f, -3.0f, 3.0f, 5.0f, 10.0f})
        for (const float rr : {-10.0f, -5.0f, -3.0f, 3.0f, 5.0f, 10.0f})
            for (const float dicke : {0.5f, 2.0f, 5.0f})
                for (const bool punktquelle : {true, false}) {
                    LensBundle in = startInputs();
                    in.shape = {0, rl, rr, dicke, false, false};
                    in.Punktquelle = punktquelle;
                    SCOPED_TRACE(::testing::Message() << "Rl " << rl << " Rr " << rr << " Dicke " << dicke
                                                      << (punktquelle ? " point source" : " parallel beam"));
                    const Drawn d = drawn(in);
                    for (const TracedRay& ray : d.rays)
                        for (std::size_t k = 1; k < ray.points.size(); ++k)
                            EXPECT_GT(ray.points[k].x, ray.points[k - 1].x) << "point " << k;
                    expectSnellPaths(d, in);
                }
}

// In a thick biconvex lens in denser surroundings a steep ray runs from the left face across
// the back of the right face's sphere, below the rim height, and out through the left face
// again: it does not cross the glass and ends there.
TEST(ExactRaysTest, SteepRayAcrossTheBackOfTheRightSphereEndsInsideTheGlass)
{
    struct Case {
        const char* medium;
        float nA;
        bool punktquelle;
        int ray;
    };
    for (const Case& c : {Case{"water", 1.333f, false, 2}, Case{"quartz glass", 1.458f, false, 2},
                          Case{"diamond", 2.417f, true, 3}}) {
        SCOPED_TRACE(c.medium);
        LensBundle in = startInputs();
        in.shape = {0, 3, -3, 5, false, false};
        in.nL = 1.0f;
        in.nA = c.nA;
        in.Punktquelle = c.punktquelle;
        in.PunktY = -20;
        const Drawn d = drawn(in);
        expectSnellPaths(d, in);
        const TracedRay& steep = d.rays[c.ray - 1];
        EXPECT_EQ(steep.end, RayEnd::InsideGlass);
        ASSERT_EQ(steep.points.size(), 2u);

        // Its line in the glass leaves the right face's ball (centre 2, radius 3) left of the
        // centre, below the rim.
        const Vec hit{steep.points[1].x, steep.points[1].y};
        const thicklens_testing::SnellPath snell =
            thicklens_testing::snellTrace({steep.points[0].x, steep.points[0].y}, startDirection(d, in, c.ray - 1), in, d.lens);
        ASSERT_TRUE(snell.inside);
        const Vec dir = *snell.inside;
        const Vec q{hit.x - 2, hit.y};
        const double b = q.x * dir.x + q.y * dir.y;
        const double t = -b + std::sqrt(b * b - (q.x * q.x + q.y * q.y - 9));
        const Vec out{hit.x + t * dir.x, hit.y + t * dir.y};
        EXPECT_GT(t, 0);
        EXPECT_LT(out.x, 2);
        EXPECT_LT(std::abs(out.y), d.lens.hL);
    }
}

// The faces of this meniscus cross, its right rim left of its left one: the outermost rays
// meet the right face's sphere at or left of the left rim plane and end inside the glass,
// drawn up to the left face only.
TEST(ExactRaysTest, HitLeftOfTheRimPlaneEndsInsideTheGlass)
{
    LensBundle in = startInputs();
    in.shape = {0, -10, -3, 0.5f, false, false};
    in.PunktY = 0;
    const Drawn d = drawn(in);
    ASSERT_LT(d.lens.xRandR, d.lens.xRandL);
    ASSERT_EQ(d.rays.size(), 12u);
    for (const TracedRay* ray : {&d.rays.front(), &d.rays.back()}) {
        EXPECT_EQ(ray->end, RayEnd::InsideGlass);
        ASSERT_EQ(ray->points.size(), 2u);
        const common::TWeltPunkt hit = ray->points[1];
        EXPECT_NEAR((hit.x + 10) * (hit.x + 10) + hit.y * hit.y, 100, 1e-9);
    }
    TStrahl inside{-0.29, 2.39, 0.1};
    TraceFlags flags;
    thicklens::IntersectSphere(inside, -3, 0.5, false, d.lens, flags);
    EXPECT_LE(inside.x, d.lens.Pt[10].x);
    EXPECT_TRUE(flags.Beyond);
}

// A flat right face in the rim plane (the coma preset's lens) is not beyond it.
TEST(ExactRaysTest, FlatFaceInTheRimPlaneIsNotBeyondIt)
{
    const LensGeometry lens = thicklens::ComputeLensGeometry({0, 11, -7, 4, false, true});
    ASSERT_EQ(lens.Pt[10].x, 4);
    TStrahl ray{1, 2, -0.1};
    TraceFlags flags;
    thicklens::IntersectSphere(ray, -7, 4, true, lens, flags);
    EXPECT_EQ(ray.x, 4);
    EXPECT_NEAR(ray.y, 2 - 3 * std::tan(0.1), 1e-12);
    EXPECT_FALSE(flags.Beyond);
    EXPECT_FALSE(flags.Blocked);
}

// The rim of this lens lies on the left face's equator, where the face's normal stands
// vertical: a ray that reaches it there ends there.
TEST(ExactRaysTest, RayAtTheFacesEquatorEndsThere)
{
    const LensGeometry lens = thicklens::ComputeLensGeometry({0, 3, -5, 4, false, false});
    ASSERT_EQ(lens.Pt[9].x, 3);
    ASSERT_EQ(lens.Pt[9].y, 3);
    TStrahl ray{3, 3, -0.3};
    TraceFlags flags;
    thicklens::Refract(ray, 3, 1.0, 1.5, false, flags);
    EXPECT_TRUE(flags.Blocked);
    EXPECT_EQ(ray.w, -0.3);

    // Rays aimed at the corner from (-12; 3,5), whose hit comes out at exactly the height 3,
    // end on the left face at the corner.
    LensBundle in = startInputs();
    in.shape = {0, 3, -5, 4, false, false};
    BundleState bundle;
    bundle.Winkel1 = std::atan2(-0.5, 15);
    bundle.Winkel2 = bundle.Winkel1;
    bundle.StrahlEStart = {-12, 3.5, bundle.Winkel1};
    const std::vector<TracedRay> rays = thicklens::TraceExakt(bundle, lens, in);
    ASSERT_EQ(rays.size(), 12u);
    for (const TracedRay& r : rays) {
        ASSERT_EQ(r.points.size(), 2u);
        EXPECT_NEAR(r.points[1].x, 3, 1e-9);
        EXPECT_EQ(r.points[1].y, 3);
        EXPECT_EQ(r.end, RayEnd::LeftFace);
    }
}

// Horizontal rays that miss a face or pass it beside the rim never reach the rim height:
// they end where they stand.
TEST(ExactRaysTest, HorizontalRayBesideTheLensEndsWhereItStands)
{
    const LensGeometry lens = thicklens::ComputeLensGeometry({0, 7, -7, 5, false, false});
    struct Case {
        const char* name;
        double y;
        bool plan;
    };
    for (const Case& c : {Case{"misses the sphere", 8, false}, Case{"hits it above the rim", 6, false},
                          Case{"hits it below the rim", -6, false}, Case{"passes a flat face above", 6, true}}) {
        TStrahl ray{-12, c.y, 0};
        TraceFlags flags;
        thicklens::IntersectSphere(ray, 7, 0, c.plan, lens, flags);
        EXPECT_TRUE(flags.Blocked) << c.name;
        EXPECT_EQ(ray.x, -12) << c.name;
        EXPECT_EQ(ray.y, c.y) << c.name;
    }
}

// At sin = 1 the refracted ray would graze the face: it ends there, as on total reflection.
TEST(ExactRaysTest, GrazingRefractionEndsTheRay)
{
    const double w = std::asin(0.5);
    ASSERT_EQ(2 * std::sin(w), 1.0);
    TStrahl ray{0, 1, w};
    TraceFlags flags;
    thicklens::Refract(ray, 7, 2.0, 1.0, true, flags);
    EXPECT_TRUE(flags.Blocked);
    EXPECT_EQ(ray.w, w);
}

TEST(ExactRaysTest, BlockedRayIsNotTurned)
{
    TStrahl ray{0, 1, 0.2};
    TraceFlags flags{true, false};
    thicklens::Refract(ray, 7, 1.0, 1.5, false, flags);
    EXPECT_EQ(ray.w, 0.2);
}

} // namespace
