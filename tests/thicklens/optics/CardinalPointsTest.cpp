/*
 * Checks ComputeHauptebenen in two ways: against rounded literal values and, more tightly, against
 * cardinal points derived independently from paraxial matrices. Each LensCase goes through
 * computed for the tested result and through paraxial and cardinalOf for the reference. Separate
 * tests cover what the parameterised one cannot: a very distant focus, and the state a
 * CardinalPoints carries over from an earlier lens.
 */
#include "Paraxial.h"

#include "thicklens/CardinalPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

namespace {

using thicklens::CardinalPoints;
using thicklens::ComputeHauptebenen;
using thicklens::ComputeLensGeometry;
using thicklens::LensShape;

struct LensCase {
    const char* name;
    LensShape shape;
    float nL;
    float nA;
    // Values to the digits given; the paraxial matrices check all five more closely.
    std::optional<double> f, sF, sFStrich, h1, h2;
    // Absolute, and applied to the literals alone. The concave meniscus can have 0 because it
    // gives no literals.
    double tolerance;
};

void PrintTo(const LensCase& c, std::ostream* os)
{
    *os << c.name;
}

CardinalPoints computed(const LensShape& shape, float nL, float nA)
{
    // For an afocal lens or two flat faces the call leaves the distances unwritten, so a caller
    // must rule those out before reading them from this fresh object.
    CardinalPoints p;
    ComputeHauptebenen(p, ComputeLensGeometry(shape), shape.PlanLinks, shape.PlanRechts, nL, nA);
    return p;
}

thicklens_testing::ParaxialLens paraxial(const LensShape& s, float nL, float nA)
{
    // The order differs from LensShape: the flat flags come before the thickness, and the lens
    // position is dropped because distances here are relative to the lens.
    return {s.Rl, s.Rr, s.PlanLinks, s.PlanRechts, s.Dicke, nL, nA};
}

void expectValue(const char* what, double actual, const std::optional<double>& expected, double tolerance)
{
    // A missing literal is skipped without a failure; the matrix comparison still covers that
    // value.
    if (expected) {
        EXPECT_NEAR(actual, *expected, tolerance) << what;
    }
}

// Relative to the size of the value, for the long focal lengths of a nearly afocal lens.
void expectClose(const char* what, double actual, double expected)
{
    // The floor of 1 keeps the tolerance from shrinking to nothing for values near 0, such as h1
    // of a lens with a flat right face. A focal length near 1.089e8 is allowed about 0.1.
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

class CardinalPointsTest : public ::testing::TestWithParam<LensCase> {};

TEST_P(CardinalPointsTest, AgreeWithTheRayTransferMatrices)
{
    const LensCase c = GetParam();
    const CardinalPoints p = computed(c.shape, c.nL, c.nA);
    ASSERT_FALSE(p.Afokal);
    // The focal length is not stored; it runs from the second principal point to the focus behind
    // the lens. For the start lens that is 6.0541 - (-1.8919) = 7.946.
    const double f = p.sFStrich - p.h2;
    EXPECT_NEAR(p.sF - p.h1, -f, 1e-9 * std::max(1.0, std::abs(f))) << "the same focal length on both sides";
    expectValue("f", f, c.f, c.tolerance);
    expectValue("sF", p.sF, c.sF, c.tolerance);
    expectValue("sFStrich", p.sFStrich, c.sFStrich, c.tolerance);
    expectValue("h1", p.h1, c.h1, c.tolerance);
    expectValue("h2", p.h2, c.h2, c.tolerance);

    const thicklens_testing::Cardinal m = thicklens_testing::cardinalOf(paraxial(c.shape, c.nL, c.nA));
    expectClose("matrix f", f, m.f);
    expectClose("matrix sF", p.sF, m.sF);
    expectClose("matrix sFStrich", p.sFStrich, m.sFStrich);
    expectClose("matrix h1", p.h1, m.h1);
    expectClose("matrix h2", p.h2, m.h2);
}

// Position, left radius, right radius, thickness, then the two flat flags. A radius is positive
// when the centre lies right of the vertex, so 7 and -7 make a biconvex lens with centres at 7 and
// 5 - 7 = -2.
constexpr LensShape kStart{0, 7, -7, 5, false, false};

// In the flat-face cases the flat side's radius has no effect: with index 2 and Rl 11, f = 11 / (2
// - 1) = 11 and h2 = -4 / 2 = -2, whatever Rr says.
INSTANTIATE_TEST_SUITE_P(Cases, CardinalPointsTest, ::testing::Values(
    LensCase{"start", kStart, 1.5f, 1.0f, 7.9459, -6.0541, 6.0541, 1.8919, -1.8919, 1e-4},
    LensCase{"water", kStart, 1.5f, 1.333f, 29.094, std::nullopt, std::nullopt, 2.3137, std::nullopt, 1e-3},
    LensCase{"field curvature lens", {0, 15, -8, 2, false, false}, 1.7f, 1.0f, 7.7302, -6.9344, 7.3058, 0.7958,
             -0.4244, 1e-4},
    LensCase{"right face flat", {0, 11, -7, 4, false, true}, 2.0f, 1.0f, 11, -11, 9, 0, -2, 1e-12},
    LensCase{"left face flat", {0, 7, -11, 4, true, false}, 2.0f, 1.0f, 11, -9, 11, 2, 0, 1e-12},
    // Glass thinner than its surroundings diverges.
    LensCase{"diamond surroundings", kStart, 1.5f, 2.417f, -7.57, std::nullopt, std::nullopt, 3.31, std::nullopt,
             1e-2},
    LensCase{"concave meniscus", {0, -10, -7, 2, false, false}, 1.5f, 1.0f, std::nullopt, std::nullopt,
             std::nullopt, std::nullopt, std::nullopt, 0},
    // Just above both afocal limits: far, but finite.
    LensCase{"nearly afocal", {0, 7, 7, 5, false, false}, 1.0003f, 1.0f, std::nullopt, std::nullopt, std::nullopt,
             -23330, -23330, 1}));

TEST(CardinalPointsTest, NearlyAfocalLensHasAFarFocus)
{
    const CardinalPoints p = computed({0, 7, 7, 5, false, false}, 1.0003f, 1.0f);
    ASSERT_FALSE(p.Afokal);
    // Scaled down so that the tolerance stands for 1e5 in a focal length of about 1.089e8.
    EXPECT_NEAR((p.sFStrich - p.h2) / 1e8, 1.089, 1e-3);
    EXPECT_DOUBLE_EQ(p.h1, p.h2);
}

// An afocal lens and a lens with two flat faces keep the distances of the lens before.
TEST(CardinalPointsTest, AfocalAndBothFlatKeepTheEarlierDistances)
{
    struct Case {
        const char* name;
        LensShape shape;
        float nL;
        float nA;
        bool afocal;
    };
    // The no-power lens has unequal radii on purpose: power vanishes when Rl - Rr = Dicke * (nL -
    // nA) / nL, here 10 - 9 = 3 * 0.5 / 1.5. Two flat faces are expected to report false although
    // their distances are kept too.
    for (const Case& c : {Case{"same index in water", kStart, 1.333f, 1.333f, true},
                          Case{"same index, one face flat", {0, 7, -7, 5, true, false}, 1.458f, 1.458f, true},
                          Case{"no power", {0, 10, 9, 3, false, false}, 1.5f, 1.0f, true},
                          Case{"both flat", {0, 7, -7, 5, true, true}, 1.5f, 1.0f, false}}) {
        // Four distinct distances reveal any overwrite or swap, and the flag starts opposite to
        // the expected result, so a call that never sets it fails.
        CardinalPoints p{1, 2, 3, 4, !c.afocal};
        ComputeHauptebenen(p, ComputeLensGeometry(c.shape), c.shape.PlanLinks, c.shape.PlanRechts, c.nL, c.nA);
        EXPECT_EQ(p.Afokal, c.afocal) << c.name;
        EXPECT_EQ(p.sF, 1) << c.name;
        EXPECT_EQ(p.sFStrich, 2) << c.name;
        EXPECT_EQ(p.h1, 3) << c.name;
        EXPECT_EQ(p.h2, 4) << c.name;
    }
}

TEST(CardinalPointsTest, AFocusingLensClearsAnEarlierAfocal)
{
    // The flag starts true, as an afocal lens would leave it when the same object is reused.
    CardinalPoints p{0, 0, 0, 0, true};
    ComputeHauptebenen(p, ComputeLensGeometry(kStart), false, false, 1.5f, 1.0f);
    EXPECT_FALSE(p.Afokal);
    EXPECT_NEAR(p.sFStrich, 6.0541, 1e-4);
}

} // namespace
