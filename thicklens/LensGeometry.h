#pragma once

#include "common/Strahl.h"

#include <array>

namespace thicklens {

// The lens as the model keeps it: the left vertex, the two radii (positive when the face's
// centre of curvature lies right of its vertex), the thickness on the axis and which faces
// are flat. A flat face keeps its radius, which the outline's boxes still use.
struct LensShape {
    float LinseX = 0;
    float Rl = 0;
    float Rr = 0;
    float Dicke = 0;
    bool PlanLinks = false;
    bool PlanRechts = false;
};

// The vertices, the radii, the rims (one half-height for both: hL = hR) and the outline
// points Pt[1..12] (Pt[0] is unused):
//   1, 2    corners of the box of the left face's circle; 3, 4 start and end of its arc
//   5, 6    the same for the right face;                  7, 8 start and end of its arc
//   9, 10   upper and lower left rim corner;              11, 12 lower and upper right one
struct LensGeometry {
    double xL = 0;
    double xR = 0;
    double rRl = 0;
    double rRr = 0;
    double xRandL = 0;
    double hL = 0;
    double xRandR = 0;
    double hR = 0;
    bool PlanLinks = false;
    std::array<common::TWeltPunkt, 13> Pt{};
};

// The vertices, rims and outline of a lens. Convex faces whose spheres reach past the other
// vertex meet in a sharp edge where they cut; otherwise the rim stands at 7/8 of the smaller
// radius. A flat face takes the rim at 7/8 of the curved face's radius, at most 9 high
// (9 for two flat faces), or lower where the curved face meets the flat one.
LensGeometry ComputeLensGeometry(const LensShape& shape);

// The x of the left face at height y, no higher than the rim: where the glass begins there.
double LeftFaceX(const LensGeometry& lens, double y);

} // namespace thicklens
