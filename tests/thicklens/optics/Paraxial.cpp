/*
 * Multiplies ray matrices into a thick lens's paraxial reference values; the element met first
 * stands rightmost in each product.
 */
#include "Paraxial.h"

namespace thicklens_testing {

namespace {

Matrix operator*(const Matrix& m, const Matrix& n)
{
    return {m.A * n.A + m.B * n.C, m.A * n.B + m.B * n.D, m.C * n.A + m.D * n.C, m.C * n.B + m.D * n.D};
}

Matrix refraction(double R, bool flat, double nBefore, double nBehind)
{
    // With index 1 outside and 1.5 inside, radii 10 and -10 each give power 0.05, as index step
    // and radius both change sign.
    const double power = flat ? 0 : (nBehind - nBefore) / R;
    return {1, 0, -power, 1};
}

Matrix travel(double distance, double n)
{
    return {1, distance / n, 0, 1};
}

} // namespace

Matrix systemMatrix(const ParaxialLens& l)
{
    return refraction(l.Rr, l.flatRight, l.nL, l.nA) * travel(l.d, l.nL) * refraction(l.Rl, l.flatLeft, l.nA, l.nL);
}

Cardinal cardinalOf(const ParaxialLens& lens)
{
    const Matrix m = systemMatrix(lens);
    const double f = -lens.nA / m.C;
    const double sF = m.D * lens.nA / m.C;
    const double sFStrich = -m.A * lens.nA / m.C;
    return {f, sF, sFStrich, sF + f, sFStrich - f};
}

Point imageOf(const ParaxialLens& lens, double x, double y)
{
    // Object plane → image plane: the image is where the total B vanishes.
    const Matrix toLens = systemMatrix(lens) * travel(-x, lens.nA);
    // Travelling on by s adds D * s / nA to B, so this s cancels B; D is 0 for an object in the
    // front focal plane.
    const double behind = -lens.nA * toLens.B / toLens.D;
    const Matrix total = travel(behind, lens.nA) * toLens;
    return {lens.d + behind, total.A * y};
}

} // namespace thicklens_testing
