/*
 * Checks the start values of a ray bundle: the first ray and the two limiting angles that
 * ComputeFan derives from source, rim and plate. fanOf runs the fan alone, and the tests compare
 * it with angles worked out here from the rim points. Where the geometry is delicate, as with a
 * very narrow mirror or a source in the rim plane, the same bundle is also drawn and each ray
 * checked for reflection. The last group tests BlendeLimits, which decides whether a plate inside
 * the mirror narrows the light.
 */
#include "BundleCases.h"
#include "RayChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using common::BundleState;
using mirror::MirrorBundle;
using mirror_test::parabola;
using mirror_test::sphere;
using mirror_test::withSource;

namespace {

constexpr double pi = std::numbers::pi;

BundleState fanOf(const MirrorBundle& in)
{
    BundleState b;
    // Set beforehand, so that a false found by a test was written by the calls below and is not
    // left over from the start.
    b.NoRays = true;
    common::initBundle(b, in.PunktX, in.PunktY);
    mirror::ComputeFan(b, in);
    return b;
}

// The angles of the lines from the source to the upper and the lower rim point.
double toUpperRim(const MirrorBundle& in)
{
    return std::atan2(in.upperRim.y - in.PunktY, in.upperRim.x - in.PunktX);
}

double toLowerRim(const MirrorBundle& in)
{
    return std::atan2(in.lowerRim.y - in.PunktY, in.lowerRim.x - in.PunktX);
}

// One parallel beam: PunktY and the view go in, Steigung and the start x are the expected results.
struct BeamCase {
    float PunktY;
    std::uint8_t XStauchung;
    std::int16_t ScrollOffset;
    float Steigung;
    double x;
};

void PrintTo(const BeamCase& c, std::ostream* os)
{
    *os << "PunktY " << c.PunktY << ", view " << int(c.XStauchung) << "/" << c.ScrollOffset;
}

class ParallelFanTest : public ::testing::TestWithParam<BeamCase> {};

TEST_P(ParallelFanTest, BeamStartsAtTheLeftEdgeOfTheViewBelowTheRim)
{
    const BeamCase c = GetParam();
    MirrorBundle in = sphere(7);
    in.PunktY = c.PunktY;
    in.view.XStauchung = c.XStauchung;
    in.view.ScrollOffset = c.ScrollOffset;
    const BundleState b = fanOf(in);
    EXPECT_FALSE(b.NoRays);
    EXPECT_FLOAT_EQ(b.Steigung, c.Steigung);
    EXPECT_DOUBLE_EQ(b.StrahlEStart.x, c.x);
    // Steigung is a float, hence the wider tolerance for the angle computed from it.
    EXPECT_NEAR(b.StrahlEStart.w, std::atan(double(c.Steigung)), 1e-7);
    // 0,02 below the upper rim where the beam's line crosses the rim plane.
    EXPECT_NEAR(b.StrahlEStart.y + (in.upperRim.x - c.x) * c.Steigung, in.upperRim.y - 0.02, 1e-5);
}

// The expected slopes are -PunktY / 20 and the starts -5 * XStauchung - ScrollOffset / 2. In the
// last case this gives -40 + 100 = 60, right of the mirror: the start height is then found by
// following the beam's line back from the rim plane.
INSTANTIATE_TEST_SUITE_P(Beams, ParallelFanTest, ::testing::Values(
    BeamCase{0, 4, 20, 0, -30},
    BeamCase{2, 4, 0, -0.1f, -20},
    BeamCase{-30, 1, 0, 1.5f, -5},
    BeamCase{10, 8, -200, -0.5f, 60}));

// For Y 0 the upper rim is seen at atan(8,5 / 9,124) = 0,75, so the fan runs from 0,73 down to
// -0,73. The first ray starts at the source with the upper angle.
TEST(PointFanTest, StartValuesAimAtTheRimPointsTurnedInward)
{
    for (const float Y : {0.0f, 5.0f, -3.5f}) {
        const MirrorBundle in = withSource(sphere(7), 12, Y);
        const BundleState b = fanOf(in);
        EXPECT_FALSE(b.NoRays);
        EXPECT_NEAR(b.Winkel1, toUpperRim(in) - 0.02, 1e-12) << "Y " << Y;
        EXPECT_NEAR(b.Winkel2, toLowerRim(in) + 0.02, 1e-12) << "Y " << Y;
        EXPECT_EQ(b.StrahlEStart.x, -12);
        EXPECT_EQ(b.StrahlEStart.y, Y);
        EXPECT_EQ(b.StrahlEStart.w, b.Winkel1);
    }
}

// Sources from which the mirror spans less than 0,04 rad: the two 0,02 turns would cross.
struct NarrowCase {
    float f;
    float X;
    float Y;
};

void PrintTo(const NarrowCase& c, std::ostream* os)
{
    *os << "f " << c.f << ", X " << c.X << ", Y " << c.Y;
}

class NarrowFanTest : public ::testing::TestWithParam<NarrowCase> {};

// Two quarter turns leave half of the span, so Winkel1 stays above Winkel2 however narrow the
// mirror looks. For f 0,5 and X 100 the span is about 0,0181: each line turns by 0,0045 and 0,009
// remain, where two turns of 0,02 would overlap by 0,022.
TEST_P(NarrowFanTest, EachLineTurnsAQuarterOfTheSpanAndEveryRayIsReflected)
{
    const NarrowCase c = GetParam();
    const MirrorBundle in = withSource(sphere(c.f), c.X, c.Y);
    const double span = toUpperRim(in) - toLowerRim(in);
    // Guards the premise: a case with a wider span does not belong in this list.
    ASSERT_LT(span, 0.04);
    const BundleState b = fanOf(in);
    EXPECT_NEAR(b.Winkel1, toUpperRim(in) - span / 4, 1e-12);
    EXPECT_NEAR(b.Winkel2, toLowerRim(in) + span / 4, 1e-12);
    for (const int n : {2, 12, 50}) {
        MirrorBundle many = in;
        many.Strahldichte = std::int16_t(n);
        const std::vector<mirror::TracedRay> rays = mirror_test::draw(many).rays;
        mirror_test::expectEveryRayReflected(many, rays);
        mirror_test::expectAllFollowTheLight(many, rays);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, NarrowFanTest, ::testing::Values(
    NarrowCase{0.5f, 100, 0},
    NarrowCase{0.5f, 1.5f, 30},
    NarrowCase{0.5f, 95.5f, 2},
    NarrowCase{50, 1, 30},
    NarrowCase{7, 3, 30},
    NarrowCase{1, 2, 25}));

TEST(PointFanTest, WideMirrorKeepsTheTurnOf0Point02)
{
    // Seen from X 12, Y 30 the sphere f 7 spans 0,23 rad.
    const MirrorBundle in = withSource(sphere(7), 12, 30);
    // The source lies above the whole mirror, so both angles are negative. The upper rim still has
    // the larger one, and the turns keep their signs.
    const BundleState b = fanOf(in);
    EXPECT_NEAR(b.Winkel1, toUpperRim(in) - 0.02, 1e-12);
    EXPECT_NEAR(b.Winkel2, toLowerRim(in) + 0.02, 1e-12);
}

struct RimPlaneCase {
    float f;
    float X;
};

void PrintTo(const RimPlaneCase& c, std::ostream* os)
{
    *os << "parabola f " << c.f << ", X " << c.X;
}

class RimPlaneSourceTest : public ::testing::TestWithParam<RimPlaneCase> {};

TEST_P(RimPlaneSourceTest, SourceInTheRimPlaneAimsStraightUpAndDownTurnedInward)
{
    const RimPlaneCase c = GetParam();
    for (const float Y : {0.0f, 3.0f}) {
        const MirrorBundle in = withSource(parabola(c.f), c.X, Y);
        // The x values must be exactly equal. Then the lines to the rim are upright, where a slope
        // would divide by zero. Both heights Y lie between the rim points, so one line points up
        // and the other down.
        ASSERT_EQ(in.upperRim.x, in.PunktX);
        const BundleState b = fanOf(in);
        EXPECT_NEAR(b.Winkel1, pi / 2 - 0.02, 1e-12);
        EXPECT_NEAR(b.Winkel2, -pi / 2 + 0.02, 1e-12);
        const std::vector<mirror::TracedRay> rays = mirror_test::draw(in).rays;
        mirror_test::expectEveryRayReflected(in, rays);
        mirror_test::expectAllFollowTheLight(in, rays);
    }
}

// The first three mirrors are cut off at depth 7. For f 4,25 the rim is 8,5 high and 72,25 / 17 =
// 4,25 deep, so the source stands at the focal length as well.
INSTANTIATE_TEST_SUITE_P(Sources, RimPlaneSourceTest, ::testing::Values(
    RimPlaneCase{2, 7}, RimPlaneCase{0.5f, 7}, RimPlaneCase{2.58f, 7}, RimPlaneCase{4.25f, 4.25f}));

TEST(ApertureFanTest, PlateBetweenSourceAndMirrorGivesTheFanThroughTheOpening)
{
    for (const bool point : {true, false}) {
        MirrorBundle in = sphere(7);
        in.Punktquelle = point;
        in.BlendeOn = true;
        in.BlendeX = -6;
        in.BlendeBreite = 2;
        const BundleState b = fanOf(in);
        // The expected fan comes from calling ComputeFanBlende directly on a state initialised in
        // the same way. The test thus fixes which calculation ComputeFan chooses and leaves the
        // numbers of the opening to that function.
        BundleState expected;
        common::initBundle(expected, in.PunktX, in.PunktY);
        common::ComputeFanBlende(expected, in, in.upperRim, in.lowerRim);
        EXPECT_EQ(b.Winkel1, expected.Winkel1);
        EXPECT_EQ(b.Winkel2, expected.Winkel2);
        EXPECT_EQ(b.yStart1, expected.yStart1);
        EXPECT_EQ(b.yStart2, expected.yStart2);
        EXPECT_EQ(b.StrahlEStart.x, point ? in.PunktX : -30) << "the source, or the view's left start";
        EXPECT_EQ(b.NoRays, expected.NoRays);
    }
}

// The light runs from the source at -4 to the right and does not cross the plate at -6 on its way.
// An opening of 1 would otherwise cut the fan far below the rim angles expected here.
TEST(ApertureFanTest, SourceBetweenPlateAndMirrorIgnoresThePlate)
{
    MirrorBundle in = withSource(sphere(7), 4, 1);
    in.BlendeOn = true;
    in.BlendeX = -6;
    in.BlendeBreite = 1;
    const BundleState b = fanOf(in);
    EXPECT_NEAR(b.Winkel1, toUpperRim(in) - 0.02, 1e-12);
    EXPECT_NEAR(b.Winkel2, toLowerRim(in) + 0.02, 1e-12);
}

struct LimitCase {
    bool sphere;
    float f;
    float BlendeX;
    float BlendeBreite;
    bool limits;
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << (c.sphere ? "sphere" : "parabola") << " f " << c.f << ", plate at " << c.BlendeX << " width "
        << c.BlendeBreite;
}

class BlendeLimitsTest : public ::testing::TestWithParam<LimitCase> {};

// The opening may be somewhat wider than the mirror at the plate and still limit. At height 5,196
// a half width of 5,65 limits and 5,75 does not; the three pairs of cases put this margin between
// about 0,48 and 0,53. A plate in front of the mirror limits even at width 30 or 40, as in the
// first and last case.
TEST_P(BlendeLimitsTest, PlateInsideTheMirrorLimitsOnlyANarrowerOpening)
{
    const LimitCase c = GetParam();
    MirrorBundle in = c.sphere ? sphere(c.f) : parabola(c.f);
    in.BlendeOn = true;
    in.BlendeX = c.BlendeX;
    in.BlendeBreite = c.BlendeBreite;
    EXPECT_EQ(mirror::BlendeLimits(in), c.limits);
}

// Inside the sphere f 7 at x -1 the mirror is 5,196 high, inside the parabola f 7 5,292, inside
// the sphere f 2 at -2,2 3,572.
INSTANTIATE_TEST_SUITE_P(Plates, BlendeLimitsTest, ::testing::Values(
    LimitCase{true, 7, -6, 30, true},
    LimitCase{true, 7, -1, 11.3f, true},
    LimitCase{true, 7, -1, 11.5f, false},
    LimitCase{false, 7, -1, 11.5f, true},
    LimitCase{false, 7, -1, 11.7f, false},
    LimitCase{true, 2, -2.2f, 8.1f, true},
    LimitCase{true, 2, -2.2f, 8.2f, false},
    LimitCase{true, -7, -1, 40, true}));

} // namespace
