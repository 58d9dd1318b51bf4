#include "thicklens/LensGeometry.h"

#include <algorithm>
#include <cmath>

namespace thicklens {

namespace {

// A face's rim at most 9 high when the other face is flat, and at 7/8 of its radius.
constexpr double kMaxFlatRim = 9.0;
constexpr double kRimShare = 7.0 / 8.0;

// The sign of a radius; radii are never 0.
double sgn(double r)
{
    return r < 0 ? -1.0 : 1.0;
}

// The x at height h of the face with centre c and radius r, on the side of its vertex.
double rimX(double c, double r, double h)
{
    return c - sgn(r) * std::sqrt(r * r - h * h);
}

double leftCentre(const LensGeometry& g)
{
    return g.xL + g.rRl;
}

double rightCentre(const LensGeometry& g)
{
    return g.xR + g.rRr;
}

// Both rims at 7/8 of the radius of the right face (byRight) or of the left one.
void sevenEighthsRim(LensGeometry& g, bool byRight)
{
    g.hL = std::abs(byRight ? g.rRr : g.rRl) * kRimShare;
    g.hR = g.hL;
    g.xRandR = rimX(rightCentre(g), g.rRr, g.hR);
    g.xRandL = rimX(leftCentre(g), g.rRl, g.hL);
}

// Faces that do not make a sharp edge: a concave face, a sphere that stops short of the
// other vertex, or two faces about one centre.
bool noSharpEdge(const LensGeometry& g)
{
    return g.rRr > 0 || g.rRl < 0 || g.xR + 2 * g.rRr >= g.xL || g.xL + 2 * g.rRl <= g.xR
        || ((g.rRr + g.xR) - g.xL) - g.rRl == 0;
}

// Two convex faces whose spheres cut: the rim in the plane where they meet, when that plane
// lies between the centres; otherwise at 7/8 of the radius of the face it lies beyond.
void sharpEdgeRim(LensGeometry& g)
{
    const double cL = leftCentre(g);
    const double cR = rightCentre(g);
    const double xs = (2 * (g.rRr * g.xR - g.rRl * g.xL) + (g.xR * g.xR - g.xL * g.xL)) / (2 * (cR - cL));
    g.xRandL = xs;
    if (cR <= xs && xs <= cL) {
        g.hL = std::sqrt(g.rRl * g.rRl - (cL - xs) * (cL - xs));
        g.xRandR = xs;
        g.hR = g.hL;
    } else {
        sevenEighthsRim(g, xs < cR);
    }
}

struct FaceRim {
    double x;
    double h;
};

// The rim of a curved face (centre c, radius r) opposite a flat face at xFlat: 7/8 of the
// radius high, at most 9, unless the curved face would pass the flat one's plane below that
// height; then the rim is where the face meets that plane.
FaceRim rimOppositeFlat(double c, double r, double xFlat, bool curvedIsRight)
{
    const double h = std::min(std::abs(r * kRimShare), kMaxFlatRim);
    const double x = rimX(c, r, h);
    const bool passesFlat = curvedIsRight ? x < xFlat : xFlat < x;
    if (passesFlat)
        return {xFlat, std::sqrt(r * r - (c - xFlat) * (c - xFlat))};
    return {x, h};
}

void computeRandPlan(LensGeometry& g, const LensShape& shape)
{
    if (shape.PlanLinks && shape.PlanRechts) {
        g.hR = kMaxFlatRim;
        g.hL = kMaxFlatRim;
        g.xRandL = g.xL;
        g.xRandR = g.xR;
    } else if (shape.PlanLinks) {
        g.xRandL = g.xL;
        const FaceRim rim = rimOppositeFlat(rightCentre(g), g.rRr, g.xRandL, true);
        g.xRandR = rim.x;
        g.hR = rim.h;
        g.hL = g.hR;
    } else {
        g.xRandR = g.xR;
        const FaceRim rim = rimOppositeFlat(leftCentre(g), g.rRl, g.xRandR, false);
        g.xRandL = rim.x;
        g.hL = rim.h;
        g.hR = g.hL;
    }
}

void fillOutline(LensGeometry& g)
{
    const double sl = sgn(g.rRl);
    const double sr = sgn(g.rRr);
    g.Pt[1] = {g.xL, g.rRl};
    g.Pt[2] = {g.xL + 2 * g.rRl, -g.rRl};
    g.Pt[3] = {g.xRandL, g.hL * sl};
    g.Pt[4] = {g.xRandL, -g.hL * sl};
    g.Pt[5] = {g.xR, g.rRr};
    g.Pt[6] = {g.xR + 2 * g.rRr, -g.rRr};
    g.Pt[7] = {g.xRandR, g.hR * sr};
    g.Pt[8] = {g.xRandR, -g.hR * sr};
    g.Pt[9] = {g.xRandL, g.hL};
    g.Pt[10] = {g.xRandL, -g.hL};
    g.Pt[11] = {g.xRandR, -g.hR};
    g.Pt[12] = {g.xRandR, g.hR};
}

} // namespace

LensGeometry ComputeLensGeometry(const LensShape& shape)
{
    LensGeometry g;
    g.xL = shape.LinseX;
    g.rRl = shape.Rl;
    g.xR = double(shape.LinseX) + shape.Dicke;
    g.rRr = shape.Rr;
    g.PlanLinks = shape.PlanLinks;
    if (shape.PlanLinks || shape.PlanRechts)
        computeRandPlan(g, shape);
    else if (noSharpEdge(g))
        sevenEighthsRim(g, std::abs(g.rRr) <= std::abs(g.rRl));
    else
        sharpEdgeRim(g);
    fillOutline(g);
    return g;
}

double LeftFaceX(const LensGeometry& lens, double y)
{
    return lens.PlanLinks ? lens.xL : rimX(leftCentre(lens), lens.rRl, y);
}

} // namespace thicklens
