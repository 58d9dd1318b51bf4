/*
 * Checks the image computation on a bare Model, without a window. Objects stand left of the lens
 * at negative x, and a focal length goes in with them: ComputeImage writes distances,
 * magnifications and the infinity and virtual marks into the model, from which the corner
 * functions then derive the image's outline. Arrow, flag, triangle and the three light colors are
 * each compared with values worked out from the thin lens equation. An image at infinity has no
 * such values, so those cases check that older ones remain.
 */
#include "thinlens/Main2.h"
#include "thinlens/UGegenstand.h"
#include "thinlens/ULicht.h"
#include "thinlens/ULinse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using thinlens::Model;
using thinlens::TFahne;
using thinlens::TLicht;
using thinlens::TPfeil;
using common::TWeltPunkt;

namespace {

// With signed distances 1/b = 1/f + 1/g, V = b/g and B = V * G. For g = -12, f = 5 and G = 4 this
// gives b = 60/7 = 8.5714, V = -0.7143 and B = -2.8571. A negative b means a virtual image.
struct ArrowCase {
    float g, G, f;
    bool unendlich;
    bool virtuell;
    float b, B, V;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ArrowCase; failures then show the inputs instead of raw bytes.
void PrintTo(const ArrowCase& c, std::ostream* os)
{
    *os << "g=" << c.g << " G=" << c.G << " f=" << c.f;
}

class ArrowImageTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowImageTest, ThinLensEquationGivesImageDistanceSizeAndMagnification)
{
    const ArrowCase c = GetParam();
    Model m;
    m.PfeilX = c.g;
    m.PfeilY = c.G;
    m.BildWeite = 111; // a stale image, which the image at infinity keeps
    TPfeil::ComputeImage(m, c.f);
    EXPECT_EQ(m.GegWeite, c.g);
    EXPECT_EQ(m.GegGroesse, c.G);
    EXPECT_EQ(m.RechenF, c.f);
    EXPECT_EQ(m.BildUnendlich, c.unendlich);
    EXPECT_EQ(m.BildVirtuell, c.virtuell);
    // The zeros given for b, B and V in such a case are never compared.
    if (c.unendlich) {
        EXPECT_EQ(m.BildWeite, 111);
        return;
    }
    // Near the focal point the float inputs carry their rounding into the image.
    const auto near = [](float actual, float expected) {
        // The tolerance grows with the result: for g = -5.04 the sum g + f is just -0.04, which
        // gives b = 630 and a tolerance of 0.063.
        EXPECT_NEAR(actual, expected, 1e-4 * std::max(1.0f, std::fabs(expected)));
    };
    near(m.BildWeite, c.b);
    near(m.BildGroesse, c.B);
    near(m.Massstab, c.V);
}

// The infinity test has a tolerance: -5.00005 already counts as the focal point, while -5.04 still
// gives a finite image.
INSTANTIATE_TEST_SUITE_P(Cases, ArrowImageTest, ::testing::Values(
    ArrowCase{-12, 4, 5, false, false, 8.5714f, -2.8571f, -0.7143f},
    ArrowCase{-3, 4, 5, false, true, -7.5f, 10, 2.5f},
    ArrowCase{-12, 4, -5, false, true, -3.5294f, 1.1765f, 0.2941f},
    ArrowCase{-12, -4, 5, false, false, 8.5714f, 2.8571f, -0.7143f},
    ArrowCase{-5, 4, 5, true, false, 0, 0, 0},
    ArrowCase{-5.00005f, 4, 5, true, false, 0, 0, 0},
    ArrowCase{-5.04f, 4, 5, false, false, 630, -500, -125}));

TEST(ArrowOutlineTest, HeadAndShaftWidthsFollowTheHeightUpToTheirLimits)
{
    struct Case {
        float h;
        float head, shaft;
    };
    // These are half widths: a quarter of the height for the head, limited to 0.6, and a sixteenth
    // for the shaft, limited to 0.2. Height 2 gives 0.5 and 0.125. At -2 they turn negative, which
    // swaps the left and right corners, whereas at -8 the positive limits apply.
    for (const Case c : {Case{4, 0.6f, 0.2f}, Case{2, 0.5f, 0.125f}, Case{1.6f, 0.4f, 0.1f}, Case{-2, -0.5f, -0.125f},
                         Case{-8, 0.6f, 0.2f}}) {
        const auto p = thinlens::PfeilOutline(-12, c.h);
        const float x = -12;
        const float shoulder = c.h * 0.8f;
        // The outline starts at the tip, runs down the right side to the axis and returns up the
        // left; the shoulder sits at 0.8 of the height.
        const common::TWeltPunkt expected[7] = {{x, c.h}, {x + c.head, shoulder}, {x + c.shaft, shoulder}, {x + c.shaft, 0},
                                        {x - c.shaft, 0}, {x - c.shaft, shoulder}, {x - c.head, shoulder}};
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(p[i].x, expected[i].x, 1e-5) << "h=" << c.h << " corner " << i;
            EXPECT_NEAR(p[i].y, expected[i].y, 1e-5) << "h=" << c.h << " corner " << i;
        }
    }
}

// The near end is at -8 and the far end at -8 - 4 = -12.
Model defaultFlag()
{
    Model m;
    m.FahneX = -8;
    m.FahneDX = -4;
    m.FahneY = 3;
    return m;
}

void expectPoints(const TFahne::Corners& actual, const TFahne::Corners& expected)
{
    // The expected values are rounded to three decimals, hence the wide tolerance.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 5e-3) << "corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 5e-3) << "corner " << i;
    }
}

TEST(FlagImageTest, DefaultFlagIsInvertedAndItsFarEndComesNearer)
{
    Model m = defaultFlag();
    TFahne::ComputeImage(m, 5);
    EXPECT_FALSE(m.BildUnendlich);
    EXPECT_FALSE(m.BildVirtuell);
    EXPECT_NEAR(m.BildWeite, 13.3333, 1e-3);
    EXPECT_NEAR(m.BildWeite2, 8.5714, 1e-3);
    EXPECT_NEAR(m.Massstab, -1.6667, 1e-3);
    EXPECT_NEAR(m.Massstab2, -0.7143, 1e-3);
    // A third of the height 3 lies above the axis and two thirds below, so y runs from -2 to 1.
    // The fifth point is the middle.
    expectPoints(TFahne::ObjectCorners(m), {{{-12, -2}, {-8, -2}, {-8, 1}, {-12, 1}, {-10, -0.5f}}});
    // Each point is scaled by the magnification at its own x: (-12, -2) has V = -0.7143 and lands
    // at y = 1.429, while the middle at -10 has V = -1. The image is therefore a trapezoid.
    expectPoints(TFahne::ImageCorners(m), {{{8.571f, 1.429f}, {13.333f, 3.333f}, {13.333f, -1.667f}, {8.571f, -0.714f}, {10, 0.5f}}});
}

TEST(FlagImageTest, NearEndAtTheLensHasMagnificationOneInsteadOfDividingByZero)
{
    Model m = defaultFlag();
    m.FahneX = 0;
    TFahne::ComputeImage(m, 5);
    EXPECT_FALSE(m.BildUnendlich);
    EXPECT_EQ(m.BildWeite, 0);
    // At the lens b / g would be 0 / 0; the value 1 is set in its place.
    EXPECT_EQ(m.Massstab, 1);
    EXPECT_EQ(m.BildGroesse, 1);
    for (const common::TWeltPunkt p : TFahne::ImageCorners(m)) {
        EXPECT_TRUE(std::isfinite(p.x));
        EXPECT_TRUE(std::isfinite(p.y));
    }
}

TEST(FlagImageTest, EitherEndAtTheFocalPointPutsTheImageAtInfinityAndKeepsTheOldOne)
{
    for (const float nearEnd : {-5.0f, -1.0f}) { // near end at F, or far end (near - 4) at F
        Model m = defaultFlag();
        TFahne::ComputeImage(m, 5);
        const float oldB = m.BildWeite;
        m.FahneX = nearEnd;
        TFahne::ComputeImage(m, 5);
        EXPECT_TRUE(m.BildUnendlich) << nearEnd;
        EXPECT_EQ(m.BildWeite, oldB) << nearEnd;
    }
}

TEST(FlagImageTest, SecondMagnificationKeepsItsValueWhereItHasNone)
{
    Model m = defaultFlag();
    TFahne::ComputeImage(m, 5);
    const float V2 = m.Massstab2;
    m.FahneX = -1; // far end at -5 = -f
    TFahne::ComputeImage(m, 5);
    EXPECT_EQ(m.Massstab2, V2);
}

TEST(FlagImageTest, ImageOfTheAxialPointAtTheFocalPointIsAtInfinity)
{
    Model m;
    m.RechenF = 5;
    // The result is a magnification, not a position: a point at -10 with f = 5 has b = 10, and 10
    // / -10 = -1. The focal length comes from RechenF, so it is set by hand here.
    EXPECT_FLOAT_EQ(TFahne::ImageX(m, -10), -1);
    EXPECT_FALSE(m.BildUnendlich);
    // At the focal point the function returns 0 and also sets the mark in the model, so the caller
    // has to look at the mark.
    EXPECT_EQ(TFahne::ImageX(m, -5), 0);
    EXPECT_TRUE(m.BildUnendlich);
}

TEST(ColorFocalLengthTest, RedAndBlueFromTheGlassOfTheLens)
{
    EXPECT_NEAR(thinlens::BrennweiteRotOf(5), 5.02636, 1e-5);
    EXPECT_NEAR(thinlens::BrennweiteBlauOf(5), 4.93849, 1e-5);
}

TEST(ColorImageTest, EachColorHasItsMagnificationOrIsAtInfinity)
{
    Model m;
    m.LichtEinfarbig = false;
    m.PfeilX = -5;
    m.PfeilY = 4;
    m.BrennweiteRot = thinlens::BrennweiteRotOf(5);
    m.BrennweiteBlau = thinlens::BrennweiteBlauOf(5);
    m.FarbStrahl[0].V = 7; // kept while yellow is at infinity
    TLicht::ComputeImage(m, 5);
    EXPECT_TRUE(m.FarbUnendlich[0]);
    EXPECT_FALSE(m.FarbUnendlich[1]);
    EXPECT_FALSE(m.FarbUnendlich[2]);
    EXPECT_EQ(m.FarbStrahl[0].V, 7);
    EXPECT_EQ(m.FarbStrahl[0].f, 5);
    // V times the object distance -5 gives the image distance b. The arrow stands just inside the
    // red focal length 5.02636 and just outside the blue 4.93849, hence the opposite signs.
    EXPECT_NEAR(m.FarbStrahl[1].V * -5, -953.4, 0.5); // virtual red image
    EXPECT_NEAR(m.FarbStrahl[2].V * -5, 401.4, 0.5);  // real blue image
    EXPECT_EQ(m.FarbColor[0], platform::clYellow);
    EXPECT_EQ(m.FarbColor[1], platform::clRed);
    EXPECT_EQ(m.FarbColor[2], platform::clBlue);
}

TEST(TriangleImageTest, DefaultTriangleIsImagedCornerByCorner)
{
    Model m;
    // The triangle's corners lie at x = -11 and x = -15. The first gives b = 55/6 = 9.1667 and V =
    // -0.8333, the second b = 7.5 and V = -0.5.
    m.DreieckDX = 4;
    m.DreieckY = 3;
    thinlens::TDreieck::ComputeImage(m, 5);
    EXPECT_FALSE(m.BildUnendlich);
    EXPECT_NEAR(m.BildWeite, 9.1667, 1e-3);
    EXPECT_NEAR(m.Massstab, -0.8333, 1e-3);
    EXPECT_NEAR(m.Massstab2, -0.5, 1e-6);
    const auto image = thinlens::TDreieck::ImageCorners(m);
    // Dividing each y by its magnification leads back to the object: (-11, 1), (-15, -2) and (-11,
    // -2).
    const common::TWeltPunkt expected[3] = {{9.1667f, -0.8333f}, {7.5f, 1}, {9.1667f, 1.6667f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(image[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(image[i].y, expected[i].y, 1e-3) << i;
    }
    m.DreieckDX = 10; // top corner at -5 = -f
    thinlens::TDreieck::ComputeImage(m, 5);
    EXPECT_TRUE(m.BildUnendlich);
}

} // namespace
