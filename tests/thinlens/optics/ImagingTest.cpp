/*
 * Compares the computed images of arrow, flag, triangle, axial points and colored light with the
 * point where traced rays meet. Object points lie at negative x, left of the lens at 0, so a
 * negative image distance means a virtual image and a negative magnification an inverted one. An
 * image at infinity is reported as an empty optional, which is why the tests assert a value before
 * they dereference it. How near the focal plane counts as infinity differs between the functions,
 * and cases on both sides of the limits pin that down.
 */
#include "ThinLensTrace.h"

#include "thinlens/Imaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

namespace {

using thinlens::ObjectImage;
using thinlens::PointImage;
using thinlens_testing::Point;
using thinlens_testing::TracedImage;

// The float inputs carry their rounding into the image, most of all near the focal point.
void expectClose(double actual, double expected, const char* what)
{
    // The tolerance is relative above 1 and absolute below: an image at 630 may be off by 0.0126,
    // a magnification of 0.3 by 0.00002.
    EXPECT_NEAR(actual, expected, 2e-5 * std::max(1.0, std::fabs(expected))) << what;
}

// The image of the object point p as two traced rays find it: distance, magnification (the
// image's height over the object's, or b / g for a point on the axis), height, and the thin-lens
// equation 1/b - 1/g = 1/f that the distance solves.
void expectTracedImage(const PointImage& image, Point p, double f)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    const std::optional<Point> traced = TracedImage(p, f);
    ASSERT_TRUE(traced);
    expectClose(image.BildWeite, traced->x, "b");
    // On the axis the ratio of heights would be 0 / 0. For g = -20 and f = 5, b / g = 6.667 / -20
    // = -0.333 takes its place.
    const double V = p.y != 0 ? traced->y / p.y : traced->x / p.x;
    expectClose(image.Massstab, V, "V");
    expectClose(image.BildGroesse, traced->y, "B");
    EXPECT_EQ(image.BildVirtuell, traced->x < 0);
    // A point in the lens plane has no reciprocal distance. Otherwise, with g = -12, 1 / 8.571 + 1
    // / 12 = 0.2 = 1 / 5.
    if (p.x != 0) {
        EXPECT_NEAR(1 / double(image.BildWeite) - 1 / p.x, 1 / f, 1e-5 * std::fabs(1 / f));
    }
}

struct ArrowCase {
    const char* what;
    float g, G, f;
};

void PrintTo(const ArrowCase& c, std::ostream* os)
{
    *os << c.what;
}

class ArrowImagingTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowImagingTest, TipIsImagedWhereTracedRaysMeet)
{
    const ArrowCase c = GetParam();
    const ObjectImage image = thinlens::PfeilImage(c.g, c.G, c.f);
    EXPECT_EQ(image.GegWeite, c.g);
    EXPECT_EQ(image.GegGroesse, c.G);
    ASSERT_TRUE(image.Bild);
    expectTracedImage(*image.Bild, {c.g, c.G}, c.f);
    // An arrow has a single distance, so the values for a second point must stay empty.
    EXPECT_FALSE(image.BildWeite2);
    EXPECT_FALSE(image.Massstab2);
}

// The two cases near the focal point strain the precision: -5.04 is imaged to 630, and -5.0002 to
// about 125000, where expectClose still allows only about 2.5.
INSTANTIATE_TEST_SUITE_P(Cases, ArrowImagingTest, ::testing::Values(
    ArrowCase{"real and inverted", -12, 4, 5},
    ArrowCase{"inside the focal length: virtual and erect", -3, 4, 5},
    ArrowCase{"diverging lens: virtual and smaller", -12, 4, -5},
    ArrowCase{"arrow pointing down", -12, -4, 5},
    ArrowCase{"just beyond the focal point: far away", -5.04f, 4, 5},
    ArrowCase{"just outside the tolerance of the focal plane", -5.0002f, 4, 5},
    ArrowCase{"height 0", -20, 0, 5}));

TEST(ArrowAtInfinityTest, TipWithinATenThousandthOfTheFocalPlaneIsImagedAtInfinity)
{
    for (const float g : {-5.0f, -5.00005f, -4.99995f}) {
        const ObjectImage image = thinlens::PfeilImage(g, 4, 5);
        EXPECT_FALSE(image.Bild) << g;
        // The object's own distance stays filled in when the image is missing.
        EXPECT_EQ(image.GegWeite, g);
    }
}

TEST(FlagImagingTest, ReferenceCornerAndFarEndAreImagedAsTracedRaysFindThem)
{
    const ObjectImage image = thinlens::FahneImage(-8, -4, 3, 5);
    EXPECT_EQ(image.GegWeite, -8);
    EXPECT_EQ(image.GegGroesse, 1);
    ASSERT_TRUE(image.Bild);
    expectTracedImage(*image.Bild, {-8, 1}, 5);
    // The far end is at -8 - 4 = -12. Traced at height 1, its image height is the magnification
    // itself, so farEnd->y can stand for V2 below.
    const std::optional<Point> farEnd = TracedImage({-12, 1}, 5);
    ASSERT_TRUE(image.BildWeite2);
    ASSERT_TRUE(image.Massstab2);
    expectClose(*image.BildWeite2, farEnd->x, "b2");
    expectClose(*image.Massstab2, farEnd->y, "V2");
    EXPECT_LT(*image.BildWeite2, image.Bild->BildWeite) << "the far end's image lies nearer to the lens";
}

// The flag's tolerance is 0.001, ten times the arrow's, and either end within it removes both
// image distances. Massstab2 belongs to the far end and is missing here only where that end hits F
// exactly: -1 - 4 = -5 has none, while -0.9991 - 4 = -4.9991 still has one.
TEST(FlagImagingTest, EitherEndWithinAThousandthOfTheFocalPlaneLeavesNoImage)
{
    struct Case {
        const char* what;
        float FahneX;
        bool hasMassstab2;
    };
    for (const Case c : {Case{"near end at F", -5, true}, Case{"near end 0,0009 beside F", -5.0009f, true},
                         Case{"far end at F", -1, false}, Case{"far end 0,0009 beside F", -0.9991f, true}}) {
        const ObjectImage image = thinlens::FahneImage(c.FahneX, -4, 3, 5);
        EXPECT_FALSE(image.Bild) << c.what;
        EXPECT_FALSE(image.BildWeite2) << c.what;
        EXPECT_EQ(image.Massstab2.has_value(), c.hasMassstab2) << c.what;
    }
    EXPECT_TRUE(thinlens::FahneImage(-5.0011f, -4, 3, 5).Bild) << "outside the tolerance";
}

TEST(FlagImagingTest, NearEndAtTheLensIsItsOwnImage)
{
    // At g = 0 the term 1 / g does not exist, so this position needs its own result: distance 0,
    // magnification 1, and not virtual.
    const ObjectImage image = thinlens::FahneImage(0, -4, 3, 5);
    ASSERT_TRUE(image.Bild);
    EXPECT_EQ(image.Bild->BildWeite, 0);
    EXPECT_EQ(image.Bild->Massstab, 1);
    EXPECT_EQ(image.Bild->BildGroesse, 1);
    EXPECT_FALSE(image.Bild->BildVirtuell);
}

TEST(TriangleImagingTest, TopCornerAndLeftCornerAreImagedAsTracedRaysFindThem)
{
    // The left corner is fixed at -15 and the width 4 puts the top corner at -11. Only the
    // magnification is given for the left corner; unlike the flag, the triangle leaves BildWeite2
    // empty.
    const ObjectImage image = thinlens::DreieckImage(4, 3, 5);
    EXPECT_EQ(image.GegWeite, -11);
    EXPECT_EQ(image.GegGroesse, 1);
    ASSERT_TRUE(image.Bild);
    expectTracedImage(*image.Bild, {-11, 1}, 5);
    const std::optional<Point> left = TracedImage({thinlens::DreieckLinks, 1}, 5);
    ASSERT_TRUE(image.Massstab2);
    expectClose(*image.Massstab2, left->y, "V2");
    EXPECT_FALSE(image.BildWeite2);
}

TEST(TriangleImagingTest, EitherCornerInTheFocalPlaneLeavesNoImage)
{
    EXPECT_FALSE(thinlens::DreieckImage(10, 3, 5).Bild) << "top corner at -5";
    // The top corner at -11 would have a finite virtual image at -41.25 here, but the left corner
    // in the focal plane is enough to drop the whole image.
    const ObjectImage leftAtF = thinlens::DreieckImage(4, 3, 15);
    EXPECT_FALSE(leftAtF.Bild) << "left corner at -15";
    EXPECT_FALSE(leftAtF.Massstab2);
}

TEST(AxialMagnificationTest, PointsOnTheAxisAreMagnifiedAsTheirNeighboursAbove)
{
    // A point on the axis has no height to compare, so a neighbour of height 1 at the same
    // distance supplies the magnification: -1 for -10, 2.5 for -3.
    for (const float x : {-10.0f, -3.0f, -20.0f}) {
        const std::optional<float> V = thinlens::AxialMassstab(x, 5);
        ASSERT_TRUE(V) << x;
        expectClose(*V, TracedImage({x, 1}, 5)->y, "V");
    }
    EXPECT_EQ(thinlens::AxialMassstab(0, 5), 1.0f);
    EXPECT_FALSE(thinlens::AxialMassstab(-5, 5));
    EXPECT_TRUE(thinlens::AxialMassstab(-5.0001f, 5)) << "only the focal point itself has no value";
}

// n - 1 of the glass in yellow, red and blue light: a thin lens's power is proportional to it.
constexpr double kGelb = 0.6102;
constexpr double kRot = 0.607;
constexpr double kBlau = 0.6178;

TEST(ColorFocalLengthTest, PowerOfEachColorFollowsTheIndexExcessOfTheGlass)
{
    for (const float f : {5.0f, -5.0f, 0.5f, 100.0f}) {
        // Power is proportional to n - 1, so 1 / (f * (n - 1)) must come out equal for the three
        // colors. For f = 5, 5 * 0.6102 = 3.051, and red gets 3.051 / 0.607 = 5.0264.
        const double powerPerExcess = 1 / (f * kGelb);
        EXPECT_NEAR(1 / (thinlens::BrennweiteRotOf(f) * kRot), powerPerExcess, 1e-6 * std::fabs(powerPerExcess)) << f;
        EXPECT_NEAR(1 / (thinlens::BrennweiteBlauOf(f) * kBlau), powerPerExcess, 1e-6 * std::fabs(powerPerExcess)) << f;
    }
    EXPECT_GT(thinlens::BrennweiteRotOf(5), 5) << "red light is refracted least";
    EXPECT_LT(thinlens::BrennweiteBlauOf(5), 5) << "blue light most";
}

TEST(ColorImageTest, EachColorImagesTheTipWithItsOwnFocalLength)
{
    struct Case {
        float g, G;
        double b[3], Y[3]; // yellow, red, blue, as the colour panels show them
    };
    for (const Case c : {Case{-12, 4, {8.571, 8.649, 8.392}, {-2.857, -2.883, -2.797}},
                         Case{-6, 1.5f, {30.000, 30.975, 27.914}, {-7.500, -7.744, -6.978}}}) {
        // The order yellow, red, blue must match the arrays in Case, since i indexes both.
        const float f[3] = {5, thinlens::BrennweiteRotOf(5), thinlens::BrennweiteBlauOf(5)};
        for (int i = 0; i < 3; ++i) {
            const std::optional<thinlens::ColorImage> image = thinlens::ImageInColor(c.g, c.G, f[i]);
            ASSERT_TRUE(image) << i;
            const std::optional<Point> traced = TracedImage({c.g, c.G}, f[i]);
            expectClose(image->b, traced->x, "b");
            expectClose(image->Y, traced->y, "Y");
            expectClose(image->V, traced->y / c.G, "V");
            // Half a unit of the third decimal: the value must round to what the panel shows.
            EXPECT_NEAR(image->b, c.b[i], 0.0005) << i;
            EXPECT_NEAR(image->Y, c.Y[i], 0.0005) << i;
        }
    }
}

TEST(ColorImageTest, OnlyTheColorWhoseFocalPointTheTipIsNearerThanAThousandthIsAtInfinity)
{
    EXPECT_FALSE(thinlens::ImageInColor(-5, 4, 5));
    EXPECT_FALSE(thinlens::ImageInColor(-5.0009, 4, 5));
    EXPECT_TRUE(thinlens::ImageInColor(-5.0011, 4, 5));
    // The focal lengths of red, 5.0264, and blue, 4.9385, are 0.026 and 0.062 away from the tip's
    // distance 5, well outside the 0.001 that leaves yellow without an image.
    const std::optional<thinlens::ColorImage> red = thinlens::ImageInColor(-5, 4, thinlens::BrennweiteRotOf(5));
    const std::optional<thinlens::ColorImage> blue = thinlens::ImageInColor(-5, 4, thinlens::BrennweiteBlauOf(5));
    ASSERT_TRUE(red);
    ASSERT_TRUE(blue);
    EXPECT_NEAR(red->b, -953.4, 0.5) << "red: virtual, far left";
    EXPECT_NEAR(blue->b, 401.4, 0.5) << "blue: real, far right";
}

} // namespace
