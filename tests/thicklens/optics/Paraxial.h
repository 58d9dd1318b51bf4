#pragma once

namespace thicklens_testing {

// A thick lens in surroundings of index nA, for the paraxial ray-transfer (ABCD) matrices
// that work on a ray's height and its angle times the index. Radii are signed as on the bench
// (positive: centre right of the vertex); a flat face has no power.
struct ParaxialLens {
    double Rl = 0;
    double Rr = 0;
    bool flatLeft = false;
    bool flatRight = false;
    double d = 0;
    double nL = 0;
    double nA = 0;
};

// From the left vertex's plane to the right vertex's plane.
struct Matrix {
    double A, B, C, D;
};

Matrix systemMatrix(const ParaxialLens& lens);

// Focal length, and the focal points and principal planes as distances from their vertices
// (sF and h1 from the left one, sFStrich and h2 from the right one).
struct Cardinal {
    double f, sF, sFStrich, h1, h2;
};

Cardinal cardinalOf(const ParaxialLens& lens);

struct Point {
    double x, y;
};

// The image of the point (x, y) left of the lens, whose left vertex stands at x = 0.
Point imageOf(const ParaxialLens& lens, double x, double y);

} // namespace thicklens_testing
