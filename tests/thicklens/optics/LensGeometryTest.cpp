#include "thicklens/LensGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

using thicklens::ComputeLensGeometry;
using thicklens::LensGeometry;
using thicklens::LensShape;

struct RimCase {
    const char* name;
    LensShape shape;
    double xRandL;
    double xRandR;
    double h;
};

void PrintTo(const RimCase& c, std::ostream* os)
{
    *os << c.name;
}

// Whether a rim corner lies on its face: on the flat face's plane, or on the circle of
// the curved face with centre vertex + R.
void expectOnFace(double x, double h, double vertex, double R, bool flat)
{
    if (flat) {
        EXPECT_DOUBLE_EQ(x, vertex);
    } else {
        EXPECT_NEAR((x - (vertex + R)) * (x - (vertex + R)) + h * h, R * R, 1e-9);
    }
}

class LensRimTest : public ::testing::TestWithParam<RimCase> {};

TEST_P(LensRimTest, RimsLieOnBothFacesAtOneHeight)
{
    const RimCase c = GetParam();
    const LensGeometry g = ComputeLensGeometry(c.shape);
    EXPECT_DOUBLE_EQ(g.xL, c.shape.LinseX);
    EXPECT_DOUBLE_EQ(g.xR, double(c.shape.LinseX) + c.shape.Dicke);
    EXPECT_NEAR(g.xRandL, c.xRandL, 1e-4);
    EXPECT_NEAR(g.xRandR, c.xRandR, 1e-4);
    EXPECT_NEAR(g.hL, c.h, 1e-4);
    EXPECT_EQ(g.hR, g.hL);
    expectOnFace(g.xRandL, g.hL, g.xL, c.shape.Rl, c.shape.PlanLinks);
    expectOnFace(g.xRandR, g.hR, g.xR, c.shape.Rr, c.shape.PlanRechts);
    // The rim corners, upper left, lower left, lower right, upper right.
    EXPECT_EQ(g.Pt[9].x, g.xRandL);
    EXPECT_EQ(g.Pt[9].y, g.hL);
    EXPECT_EQ(g.Pt[10].x, g.xRandL);
    EXPECT_EQ(g.Pt[10].y, -g.hL);
    EXPECT_EQ(g.Pt[11].x, g.xRandR);
    EXPECT_EQ(g.Pt[11].y, -g.hR);
    EXPECT_EQ(g.Pt[12].x, g.xRandR);
    EXPECT_EQ(g.Pt[12].y, g.hR);
}

INSTANTIATE_TEST_SUITE_P(Cases, LensRimTest, ::testing::Values(
    // Two convex faces cutting in a sharp edge.
    RimCase{"start", {0, 7, -7, 5, false, false}, 2.5, 2.5, std::sqrt(28.75)},
    RimCase{"sharp edge at 2", {0, 10, -10, 4, false, false}, 2, 2, 6},
    // The cut lies right of the left face's centre: 7/8 of the left radius.
    RimCase{"cut beyond the left centre", {0, 1, -5, 1.9f, false, false}, 0.515877, 1.822842, 0.875},
    // 7/8 of the smaller radius: a concave face, spheres too small to reach the other vertex.
    RimCase{"concave right face", {0, 7, 10, 5, false, false}, 3.611140, 7.095295, 6.125},
    RimCase{"concave left face", {0, -10, -7, 2, false, false}, -2.095295, -1.611140, 6.125},
    RimCase{"small spheres", {0, 2, -2, 5, false, false}, 1.031754, 3.968246, 1.75},
    // A flat face: 7/8 of the other radius up to 9, or where the curved face meets the flat one.
    RimCase{"left flat, face meets it", {0, 7, -3, 1, true, false}, 0, 0, std::sqrt(5.0)},
    RimCase{"left flat, at most 9", {0, 7, -20, 5, true, false}, 0, 2.860571, 9},
    RimCase{"right flat, face meets it", {0, 11, -7, 4, false, true}, 4, 4, std::sqrt(72.0)},
    RimCase{"right flat, 7/8", {0, 7, -7, 5, false, true}, 3.611140, 5, 6.125},
    RimCase{"both flat", {0, 7, -7, 3, true, true}, 0, 3, 9}));

// The arcs run from point 3 to 4 and from 7 to 8 counter-clockwise: through the vertex for a
// convex and for a concave face, which the radius's sign in their heights decides.
TEST(LensOutlineTest, BoxesAndArcEndsFollowTheRadiusSigns)
{
    struct Case {
        LensShape shape;
        double arcLeftY;  // Pt[3].y
        double arcRightY; // Pt[7].y
    };
    for (const Case& c : {Case{{0, 7, -7, 5, false, false}, std::sqrt(28.75), -std::sqrt(28.75)},
                          Case{{0, -10, -7, 2, false, false}, -6.125, -6.125},
                          Case{{0, 7, 10, 5, false, false}, 6.125, 6.125}}) {
        const LensGeometry g = ComputeLensGeometry(c.shape);
        const double rl = c.shape.Rl;
        const double rr = c.shape.Rr;
        const double xR = c.shape.Dicke;
        EXPECT_DOUBLE_EQ(g.rRl, rl);
        EXPECT_DOUBLE_EQ(g.rRr, rr);
        EXPECT_DOUBLE_EQ(g.Pt[1].x, 0);
        EXPECT_DOUBLE_EQ(g.Pt[1].y, rl);
        EXPECT_DOUBLE_EQ(g.Pt[2].x, 2 * rl);
        EXPECT_DOUBLE_EQ(g.Pt[2].y, -rl);
        EXPECT_DOUBLE_EQ(g.Pt[5].x, xR);
        EXPECT_DOUBLE_EQ(g.Pt[5].y, rr);
        EXPECT_DOUBLE_EQ(g.Pt[6].x, xR + 2 * rr);
        EXPECT_DOUBLE_EQ(g.Pt[6].y, -rr);
        EXPECT_NEAR(g.Pt[3].y, c.arcLeftY, 1e-4);
        EXPECT_EQ(g.Pt[4].y, -g.Pt[3].y);
        EXPECT_NEAR(g.Pt[7].y, c.arcRightY, 1e-4);
        EXPECT_EQ(g.Pt[8].y, -g.Pt[7].y);
        EXPECT_EQ(g.Pt[3].x, g.xRandL);
        EXPECT_EQ(g.Pt[4].x, g.xRandL);
        EXPECT_EQ(g.Pt[7].x, g.xRandR);
        EXPECT_EQ(g.Pt[8].x, g.xRandR);
    }
}

} // namespace
