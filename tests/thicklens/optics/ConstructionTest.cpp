/*
 * Checks the segments that ConstructHaupt returns for a lens against points worked out by the
 * paraxial helpers. A test fills a Scene, construct() runs the library calls on it and keeps the
 * segments together with the plane positions, and raysOf() cuts the flat segment list back into
 * rays. The expected image or focus comes from imageOf() or cardinalOf(), and expectThrough()
 * tests whether a segment's line, extended if need be, runs through it. The later tests cover
 * lenses without power and sources for which one of the three rays would be vertical.
 */
#include "Paraxial.h"

#include "thicklens/Construction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using thicklens::LensShape;
using thicklens::Segment;
using thicklens_testing::Point;

// The defaults put a biconvex lens of radii 7 and thickness 5 at x = 0 to 5, with H at about 1.89,
// F at -6.05 and a focal length of 7.95. The tests' fixed numbers, such as -12, 21.673 and 11.054,
// depend on these values.
struct Scene {
    LensShape shape{0, 7, -7, 5, false, false};
    float nL = 1.5f;
    float nA = 1.0f;
    // False gives the parallel beam of slope -0.1 instead of rays from the point.
    bool punktquelle = true;
    float punktX = -12;
    float punktY = 2;
    // The tests expect this view to start at x = -20 on the left and to end at 25 on the right.
    common::ViewRange view{4, 0, thicklens::kViewCentre};
};

// The x positions are absolute, while the distances in cardinal count from a lens face.
struct Construction {
    thicklens::CardinalPoints cardinal;
    thicklens_testing::ParaxialLens paraxial;
    double xF;
    double xH;
    double xHStrich;
    std::vector<Segment> segments;
};

Construction construct(const Scene& s)
{
    Construction c;
    const thicklens::LensGeometry lens = thicklens::ComputeLensGeometry(s.shape);
    thicklens::ComputeHauptebenen(c.cardinal, lens, s.shape.PlanLinks, s.shape.PlanRechts, s.nL, s.nA);
    c.paraxial = {s.shape.Rl, s.shape.Rr, s.shape.PlanLinks, s.shape.PlanRechts, s.shape.Dicke, s.nL, s.nA};
    // sF and h1 count from the left face and h2 from the right one, so these sums are valid only
    // after ComputeHauptebenen has filled c.cardinal.
    c.xF = lens.xL + c.cardinal.sF;
    c.xH = lens.xL + c.cardinal.h1;
    c.xHStrich = lens.xR + c.cardinal.h2;
    common::BundleState bundle;
    common::initBundle(bundle, s.punktX, s.punktY);
    const common::TStrahl start = thicklens::InitHauptStrahl(bundle);
    EXPECT_EQ(start.x, s.punktX);
    EXPECT_EQ(start.y, s.punktY);
    EXPECT_EQ(start.w, 0);
    c.segments = thicklens::ConstructHaupt(start, s.punktquelle, lens, c.cardinal, s.view);
    for (const Segment& g : c.segments)
        EXPECT_TRUE(std::isfinite(g.from.x) && std::isfinite(g.from.y) && std::isfinite(g.to.x) && std::isfinite(g.to.y));
    return c;
}

// The rays of the construction: each begins with the segment that leaves the pen's start
// point, which no segment before it reached.
std::vector<std::vector<Segment>> raysOf(const std::vector<Segment>& segments)
{
    // All earlier segments are searched, not just the previous one, because a dashed extension and
    // the solid way on both leave the same point. The comparison is exact, so a ray's segments
    // must share identical end points. A ray that starts where an earlier one ended would be
    // joined to it.
    std::vector<std::vector<Segment>> rays;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const bool continues = i > 0
            && std::any_of(segments.begin(), segments.begin() + i, [&](const Segment& s) {
                   return s.to.x == segments[i].from.x && s.to.y == segments[i].from.y;
               });
        if (!continues)
            rays.emplace_back();
        rays.back().push_back(segments[i]);
    }
    return rays;
}

// Gives the first dashed segment, or null if the ray has none. The pointer leads into the given
// vector, so it holds only as long as that ray does.
const Segment* dashedOf(const std::vector<Segment>& ray)
{
    for (const Segment& s : ray)
        if (s.dashed)
            return &s;
    return nullptr;
}

// Whether the segment's line passes through p.
void expectThrough(const Segment& s, Point p, double tolerance = 1e-9)
{
    // Divides by the segment's extent in x, so a vertical or zero-length segment cannot be tested
    // here.
    const double y = s.from.y + (s.to.y - s.from.y) * (p.x - s.from.x) / (s.to.x - s.from.x);
    EXPECT_NEAR(y, p.y, tolerance) << "line (" << s.from.x << ", " << s.from.y << ") - (" << s.to.x << ", " << s.to.y
                                   << ") at x = " << p.x;
}

TEST(ConstructionTest, RealImageWhereTheThreeRaysMeet)
{
    const Construction c = construct({});
    const Point image = thicklens_testing::imageOf(c.paraxial, -12, 2);
    // The source is 5.946 left of F, so the image lies 7.946² / 5.946 = 10.619 beyond F´ at
    // 11.054, which gives 21.673. Its height is -2 * 7.946 / 5.946 = -2.673.
    EXPECT_NEAR(image.x, 21.673, 1e-3);
    EXPECT_NEAR(image.y, -2.673, 1e-3);
    const auto rays = raysOf(c.segments);
    ASSERT_EQ(rays.size(), 3u);
    for (const auto& ray : rays) {
        EXPECT_EQ(dashedOf(ray), nullptr);
        EXPECT_EQ(ray.front().from.x, -12);
        EXPECT_EQ(ray.front().from.y, 2);
        EXPECT_EQ(ray.back().to.x, 25);
        expectThrough(ray.back(), image);
    }
    // Parallel to the axis up to H´, through the principal points, through F then parallel.
    EXPECT_EQ(rays[0][0].to.x, c.xH);
    EXPECT_EQ(rays[0][0].to.y, 2);
    EXPECT_EQ(rays[0][1].to.x, c.xHStrich);
    EXPECT_EQ(rays[1][0].to.y, 0);
    EXPECT_EQ(rays[1][1].to.x, c.xHStrich);
    EXPECT_EQ(rays[1][1].to.y, 0);
    ASSERT_EQ(rays[2].size(), 2u);
    EXPECT_EQ(rays[2][0].to.x, c.xH);
    // The ray through F meets H at the image's height already and keeps it, so it needs no corner
    // at H´ and has two segments instead of three.
    EXPECT_NEAR(rays[2][1].from.y, -2.673, 1e-3);
    EXPECT_EQ(rays[2][1].to.y, rays[2][1].from.y);
}

// Each ray draws its dashed back extension before its solid way on.
void expectVirtualImage(const Construction& c, Point image, double leftStart)
{
    const auto rays = raysOf(c.segments);
    ASSERT_EQ(rays.size(), 3u);
    for (const auto& ray : rays) {
        const Segment* dash = dashedOf(ray);
        // The lines below dereference dash, so the check has to stop here. It leaves only this
        // helper, and the calling test runs on.
        ASSERT_NE(dash, nullptr);
        EXPECT_EQ(dash->to.x, leftStart);
        // Pointer arithmetic within one ray: the dashed segment must be the last but one, directly
        // before the solid one.
        EXPECT_EQ(&ray.back(), dash + 1);
        EXPECT_EQ(dash->from.x, ray.back().from.x);
        EXPECT_EQ(dash->from.y, ray.back().from.y);
        expectThrough(*dash, image);
        expectThrough(ray.back(), image);
    }
}

TEST(ConstructionTest, SourceBetweenFAndHHasAVirtualImage)
{
    Scene s;
    s.punktX = -4;
    const Construction c = construct(s);
    const Point image = thicklens_testing::imageOf(c.paraxial, -4, 2);
    // The source is 2.054 right of F, so the image falls 7.946² / 2.054 = 30.74 left of F´,
    // upright and enlarged to 7.737.
    EXPECT_NEAR(image.x, -19.684, 1e-3);
    EXPECT_NEAR(image.y, 7.737, 1e-3);
    expectVirtualImage(c, image, -20);
}

TEST(ConstructionTest, DivergingLensDashesForEverySource)
{
    for (const float x : {-30.0f, -12.0f, -2.0f}) {
        Scene s;
        s.shape = {0, -7, 7, 1, false, false};
        s.punktX = x;
        const Construction c = construct(s);
        // The distance from H´ to F´ is the focal length; negative means that the lens diverges.
        ASSERT_LT(c.cardinal.sFStrich - c.cardinal.h2, 0);
        SCOPED_TRACE(x);
        expectVirtualImage(c, thicklens_testing::imageOf(c.paraxial, x, 2), -20);
    }
}

// A source at or right of H sends its rays back to the left start, dashed on to the right
// edge; their lines still meet in the image.
TEST(ConstructionTest, SourceRightOfHTakesTheNearSourceForm)
{
    // With H at -14 these sources lie 4 and 0.5 to the right of it.
    for (const float x : {-10.0f, -13.5f}) {
        Scene s;
        s.shape = {0, 7, 7, 5, false, false};
        s.punktX = x;
        const Construction c = construct(s);
        ASSERT_NEAR(c.xH, -14, 1e-12);
        const Point image = thicklens_testing::imageOf(c.paraxial, x, 2);
        const auto rays = raysOf(c.segments);
        ASSERT_EQ(rays.size(), 3u);
        for (const auto& ray : rays) {
            const Segment* dash = dashedOf(ray);
            ASSERT_NE(dash, nullptr);
            EXPECT_EQ(dash->to.x, 25);
            EXPECT_EQ(&ray.back(), dash + 1);
            EXPECT_EQ(ray.back().from.x, dash->from.x);
            EXPECT_EQ(ray.back().to.x, -20);
            expectThrough(ray.back(), image, 1e-8);
        }
    }
}

TEST(ConstructionTest, ParallelBeamMeetsInTheBackFocalPlane)
{
    Scene s;
    s.punktquelle = false;
    const Construction c = construct(s);
    const thicklens_testing::Cardinal m = thicklens_testing::cardinalOf(c.paraxial);
    // Parallel rays meet where the one through the principal point cuts the focal plane, at focal
    // length times slope: 7.946 * -0.1 = -0.795. The 5 is the x of the right face.
    const Point focus{5 + m.sFStrich, m.f * double(-0.1f)};
    EXPECT_NEAR(focus.x, 11.054, 1e-3);
    EXPECT_NEAR(focus.y, -0.795, 1e-3);
    const auto rays = raysOf(c.segments);
    ASSERT_EQ(rays.size(), 3u);
    // The outer rays meet H 0.5 inside the rim height: sqrt(7² - 4.5²) - 0.5 = 4.862.
    const double heights[] = {-4.862, 0, 4.862};
    for (int k = 0; k < 3; ++k) {
        const auto& ray = rays[k];
        ASSERT_EQ(ray.size(), 3u);
        EXPECT_EQ(dashedOf(ray), nullptr);
        EXPECT_EQ(ray[0].from.x, -20);
        EXPECT_EQ(ray[0].to.x, c.xH);
        EXPECT_NEAR(ray[0].to.y, heights[k], 1e-3);
        // The slope is the float -0.1f widened to double. It differs from the double -0.1 by about
        // 1.5e-9, which this tolerance would not let pass.
        EXPECT_NEAR((ray[0].to.y - ray[0].from.y) / (ray[0].to.x - ray[0].from.x), double(-0.1f), 1e-12);
        EXPECT_EQ(ray[1].to.x, c.xHStrich);
        EXPECT_EQ(ray[2].to.x, 25);
        expectThrough(ray[2], focus);
    }
}

// The rays start at least 10 left of H, further left than the view's left start when H lies
// far out.
TEST(ConstructionTest, ParallelBeamStartsTenLeftOfAFarH)
{
    Scene s;
    s.shape = {0, 7, 7, 5, false, false};
    s.punktquelle = false;
    const Construction c = construct(s);
    ASSERT_NEAR(c.xH, -14, 1e-12);
    const thicklens::LensGeometry lens = thicklens::ComputeLensGeometry(s.shape);
    const auto rays = raysOf(c.segments);
    ASSERT_EQ(rays.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // H - 10 = -24 lies left of the view's start at -20, so it is the one used.
        EXPECT_NEAR(rays[k][0].from.x, -24, 1e-12);
        EXPECT_NEAR(rays[k][0].to.y, (k - 1) * (lens.hL - 0.5), 1e-12);
    }
}

// Behind a diverging lens the rays are dashed back through the virtual focus, after their
// solid way on.
TEST(ConstructionTest, ParallelBeamBehindADivergingLensShowsTheVirtualFocus)
{
    Scene s;
    s.shape = {0, -7, 7, 1, false, false};
    s.punktquelle = false;
    const Construction c = construct(s);
    ASSERT_GT(c.cardinal.sF, 0);
    const thicklens_testing::Cardinal m = thicklens_testing::cardinalOf(c.paraxial);
    // sFStrich is negative here, which puts the focus left of the lens, and the negative focal
    // length times the negative slope puts it above the axis.
    const Point focus{1 + m.sFStrich, m.f * double(-0.1f)};
    const auto rays = raysOf(c.segments);
    ASSERT_EQ(rays.size(), 3u);
    for (const auto& ray : rays) {
        ASSERT_EQ(ray.size(), 4u);
        EXPECT_TRUE(ray[3].dashed);
        EXPECT_EQ(ray[3].from.x, c.xHStrich);
        EXPECT_EQ(ray[3].to.x, -20);
        EXPECT_EQ(ray[2].to.x, 25);
        expectThrough(ray[3], focus);
    }
}

TEST(ConstructionTest, AfocalLensHasNoConstruction)
{
    Scene sameIndex;
    sameIndex.nL = 1.333f;
    sameIndex.nA = 1.333f;
    Scene noPower;
    // The thickness cancels the power of the faces: 1/10 - 1/9 = -1/90, and 0.5 * 3 / (1.5 * 10 *
    // 9) = +1/90.
    noPower.shape = {0, 10, 9, 3, false, false};
    for (Scene s : {sameIndex, noPower}) {
        EXPECT_TRUE(construct(s).segments.empty());
        s.punktquelle = false;
        EXPECT_TRUE(construct(s).segments.empty());
    }
}

// A ray that would stand vertical is left out; the others are drawn.
TEST(ConstructionTest, RayThroughFFromASourceAtFIsLeftOut)
{
    // Both lenses have F exactly on a float value, -11 and -87.5, so the source can stand on it
    // without rounding. The trailing {} replaces Scene's default view, so no view edge is compared
    // below.
    for (const Scene& s : {Scene{{0, 5.5f, -7, 5, false, true}, 1.5f, 1.0f, true, -11, 2, {}},
                           Scene{{0, 7, 7, 4, false, false}, 1.5f, 1.0f, true, -87.5f, 2, {}}}) {
        const Construction c = construct(s);
        ASSERT_EQ(c.xF, s.punktX);
        // The parallel ray and the principal ray, each dashed back to the image at infinity.
        ASSERT_EQ(c.segments.size(), 8u);
        // Each ray has four segments: to H, to H´, the dashed extension and the solid way on. The
        // second ray therefore starts at index 4.
        EXPECT_EQ(c.segments[0].to.x, c.xH);
        EXPECT_EQ(c.segments[0].to.y, 2);
        EXPECT_TRUE(c.segments[2].dashed);
        EXPECT_EQ(c.segments[4].from.x, s.punktX);
        EXPECT_EQ(c.segments[4].to.x, c.xH);
        EXPECT_EQ(c.segments[4].to.y, 0);
        EXPECT_TRUE(c.segments[6].dashed);
    }
}

TEST(ConstructionTest, RayToThePrincipalPointFromASourceOnHIsLeftOut)
{
    Scene s;
    s.shape = {0, 7, 7, 5, false, false};
    s.punktX = -14;
    const Construction c = construct(s);
    ASSERT_EQ(c.xH, -14);
    // The parallel ray, then the ray through F, which leaves H where it starts, parallel to
    // the axis.
    ASSERT_EQ(c.segments.size(), 7u);
    // Indices are used instead of raysOf(), because the first segment of the parallel ray ends on
    // the source itself and the second ray would be joined to the first.
    EXPECT_EQ(c.segments[1].to.x, c.xHStrich);
    EXPECT_EQ(c.segments[1].to.y, 2);
    // The omitted ray would drop vertically from the source at (-14, 2) to the principal point at
    // (-14, 0).
    for (const Segment& g : c.segments)
        EXPECT_FALSE(g.to.x == c.xH && g.to.y == 0);
    EXPECT_EQ(c.segments[4].to.x, -14);
    EXPECT_EQ(c.segments[4].to.y, 2);
    EXPECT_TRUE(c.segments[5].dashed);
    EXPECT_EQ(c.segments[5].to.x, 25);
    EXPECT_EQ(c.segments[5].to.y, 2);
    EXPECT_EQ(c.segments[6].to.x, -20);
    EXPECT_EQ(c.segments[6].to.y, 2);
}

// Long focal lengths put far points into the construction, all finite.
TEST(ConstructionTest, NearlyAfocalLensGivesFarButFinitePoints)
{
    for (const bool punktquelle : {true, false}) {
        Scene s;
        s.shape = {0, 7, 7, 5, false, false};
        // The power shrinks with the square of nL - 1, giving a focal length of about 1.1e8 and an
        // H some 23000 left of the lens.
        s.nL = 1.0003f;
        s.punktquelle = punktquelle;
        // construct() itself checks that each end point is finite.
        const Construction c = construct(s);
        EXPECT_EQ(raysOf(c.segments).size(), 3u);
    }
}

} // namespace
