/*
 * Checks the rim, outline and focal points computed for spherical and parabolic mirrors against
 * values worked out by hand. The vertex lies at x 0; a positive focal length gives a concave
 * mirror that opens to the left, a negative one a convex mirror on the right. Both kinds report
 * their rim in Pt[5] and Pt[6] of a point array, which the parabola fills in place.
 * ParabolaOutline then turns the computed parabola into a list of points.
 */
#include "mirror/MirrorGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using common::TWeltPunkt;
using mirror::MirrorPoints;

namespace {

void expectPoint(TWeltPunkt actual, TWeltPunkt expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

struct RimCase {
    float f;
    double xRand;
    double hRand;
};

void PrintTo(const RimCase& c, std::ostream* os)
{
    *os << "f=" << c.f;
}

class SphereRimTest : public ::testing::TestWithParam<RimCase> {};

TEST_P(SphereRimTest, RimFollowsTheRadiusUpTo8Point5)
{
    const RimCase c = GetParam();
    const mirror::SphereMirror s = mirror::ComputeSphere(c.f, 0);
    EXPECT_DOUBLE_EQ(s.R, -2.0 * c.f);
    // The expected values are rounded to four decimals, so the tolerance is half a unit of the
    // last one.
    EXPECT_NEAR(s.xRand, c.xRand, 5e-5);
    EXPECT_NEAR(s.hRand, c.hRand, 5e-5);
    expectPoint(s.Pt[5], {c.xRand, c.hRand}, 5e-5, "upper rim");
    expectPoint(s.Pt[6], {c.xRand, -c.hRand}, 5e-5, "lower rim");
    // The rim lies on the circle through the vertex with centre R.
    EXPECT_NEAR(std::hypot(s.xRand - s.R, s.hRand), std::fabs(s.R), 1e-12);
}

// The rim height is 0,9 of the radius until that exceeds 8,5. The change lies between the last two
// cases: f 4,7 gives 0,9 * 9,4 = 8,46, while f 4,75 would give 8,55 and is held at 8,5.
INSTANTIATE_TEST_SUITE_P(FocalLengths, SphereRimTest, ::testing::Values(
    RimCase{7, -2.8757, 8.5},
    RimCase{2, -2.2564, 3.6},
    RimCase{0.5f, -0.5641, 0.9},
    RimCase{-7, 2.8757, 8.5},
    RimCase{4.7f, -5.3026, 8.46},
    RimCase{4.75f, -5.2574, 8.5}));

// The convex points are the concave ones turned by half a turn about the vertex, so box corners
// and arc ends swap top and bottom. Pt[5] and Pt[6] do not take part in this: the upper rim stays
// the upper one for either sign.
TEST(SphereMirrorTest, OutlinePointsOfAConcaveAndAConvexMirror)
{
    const mirror::SphereMirror concave = mirror::ComputeSphere(7, 0);
    expectPoint(concave.Pt[1], {0, -14}, 1e-12, "box corner 1");
    expectPoint(concave.Pt[2], {-28, 14}, 1e-12, "box corner 2");
    expectPoint(concave.Pt[3], {-2.8757, -8.5}, 5e-5, "arc start");
    expectPoint(concave.Pt[4], {-2.8757, 8.5}, 5e-5, "arc end");
    expectPoint(concave.Pt[7], {-7, 0}, 1e-12, "focal point");

    const mirror::SphereMirror convex = mirror::ComputeSphere(-7, 0);
    expectPoint(convex.Pt[1], {0, 14}, 1e-12, "box corner 1");
    expectPoint(convex.Pt[2], {28, -14}, 1e-12, "box corner 2");
    expectPoint(convex.Pt[3], {2.8757, 8.5}, 5e-5, "arc start");
    expectPoint(convex.Pt[4], {2.8757, -8.5}, 5e-5, "arc end");
    expectPoint(convex.Pt[7], {7, 0}, 1e-12, "focal point");
}

TEST(SphereMirrorTest, VertexShiftsOnlyTheBoxOfTheCircle)
{
    const mirror::SphereMirror s = mirror::ComputeSphere(7, 1);
    EXPECT_EQ(s.xS, 1);
    expectPoint(s.Pt[1], {1, -14}, 1e-12, "box corner 1");
    expectPoint(s.Pt[2], {-27, 14}, 1e-12, "box corner 2");
    // The rim ignores the shift and is still measured from a vertex at 0.
    EXPECT_NEAR(s.Pt[5].x, -2.8757, 5e-5);
}

class ParabolaRimTest : public ::testing::TestWithParam<RimCase> {};

TEST_P(ParabolaRimTest, RimIs8Point5HighUnlessTheMirrorWouldBeDeeperThan7)
{
    const RimCase c = GetParam();
    MirrorPoints Pt{};
    // A marker value: ComputeParabola must leave the points of a sphere in the same array as they
    // are.
    Pt[1] = {3, 4};
    const mirror::ParabolaMirror p = mirror::ComputeParabola(c.f, Pt);
    EXPECT_NEAR(p.xRandP, c.xRand, 5e-5);
    EXPECT_NEAR(p.hRandP, c.hRand, 5e-5);
    expectPoint(Pt[5], {p.xRandP, p.hRandP}, 0, "upper rim");
    expectPoint(Pt[6], {p.xRandP, -p.hRandP}, 0, "lower rim");
    expectPoint(Pt[1], {3, 4}, 0, "a point of the sphere");
    // The rim lies on the parabola.
    EXPECT_NEAR(p.xRandP, -p.hRandP * p.hRandP / (4.0 * c.f), 1e-12);
}

// At height 8,5 the depth is 72,25 / (4 f), which reaches 7 at f 2,5804, between the cases 2,58
// and 2,59. Below that the depth is held at 7 and the height follows: for f 2 it is the root of
// 56, 7,4833.
INSTANTIATE_TEST_SUITE_P(FocalLengths, ParabolaRimTest, ::testing::Values(
    RimCase{7, -2.5804, 8.5},
    RimCase{2, -7, 7.4833},
    RimCase{2.58f, -7, 8.4994},
    RimCase{2.59f, -6.9739, 8.5},
    RimCase{100, -0.1806, 8.5},
    RimCase{0.5f, -7, 3.7417},
    RimCase{-7, 2.5804, 8.5},
    RimCase{-2, 7, 7.4833}));

TEST(ParabolaOutlineTest, FiftyOnePointsOnTheCurveFromTheUpperRimDown)
{
    MirrorPoints Pt{};
    const mirror::ParabolaMirror p = mirror::ComputeParabola(2, Pt);
    const std::vector<TWeltPunkt> outline = mirror::ParabolaOutline(p);
    ASSERT_EQ(outline.size(), 51u);
    expectPoint(outline.front(), Pt[5], 1e-12, "first point");
    expectPoint(outline.back(), Pt[6], 1e-12, "last point");
    expectPoint(outline[25], {0, 0}, 1e-12, "vertex");
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // 51 points make 50 equal steps in height, so point 25 falls on the vertex.
        EXPECT_NEAR(outline[i].y, p.hRandP - i * 2 * p.hRandP / 50, 1e-12) << "point " << i;
        EXPECT_NEAR(outline[i].x, -outline[i].y * outline[i].y / 8, 1e-12) << "point " << i;
    }
}

TEST(ParabolaOutlineTest, ConvexOutlineOpensToTheRight)
{
    MirrorPoints Pt{};
    const std::vector<TWeltPunkt> outline = mirror::ParabolaOutline(mirror::ComputeParabola(-7, Pt));
    ASSERT_EQ(outline.size(), 51u);
    EXPECT_NEAR(outline.front().x, 2.5804, 5e-5);
    // Point 10 lies at height 8,5 - 10 * 0,34 = 5,1, which puts it at x 0,929.
    EXPECT_GT(outline[10].x, 0);
}

// The curve divides by four times the focal length, so without one there are no points to compute
// and the list is empty.
TEST(ParabolaOutlineTest, NoOutlineWithoutFocalLength)
{
    EXPECT_TRUE(mirror::ParabolaOutline(mirror::ParabolaMirror{}).empty());
}

} // namespace
