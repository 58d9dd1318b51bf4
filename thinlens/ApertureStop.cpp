/*
 * Works out which rays an aperture lets through a thin lens at x = 0, for the arrow's point on the
 * axis and for its tip. BundleCase sorts the aperture's place; the Ray functions give a slope and
 * a height at the lens, the Cone functions an upper and a lower ray. An empty result means that no
 * ray gets through or that the construction does not apply.
 */
#include "thinlens/ApertureStop.h"

#include "thinlens/Imaging.h"

#include "common/Mapping.h"

#include <cmath>

namespace thinlens {

namespace {

// Narrower openings let no off-axis bundle through.
constexpr double kMinOffen = 0.05;

// The bundle's slopes are floats: each candidate is held to a float before the two are compared.
float lowerSlope(double a, double b)
{
    return float(common::MinReal(float(a), float(b)));
}

float higherSlope(double a, double b)
{
    return float(common::MaxReal(float(a), float(b)));
}

bool noRayPasses(float sT, float sB, float W)
{
    return sT < sB || W < kMinOffen;
}

MarginalRay marginalRay(double x0, double x, double halfHeight)
{
    // k has the opposite sign of the slope to the upper edge: from x0 -10 through height 1 at x -5
    // it is -0,2, and the ray meets the lens at height 2.
    const double k = halfHeight / (x0 - x);
    return {k, std::fabs(k * x0)};
}

// Where a ray of slope s from the arrow's tip meets the lens plane.
float tipHeightAtLens(const ApertureSetup& s, float slope)
{
    return float(s.PfeilY - double(slope) * s.PfeilX);
}

// From the tip through an opening with its edges at ±a at x = xa, and within the lens rim.
std::optional<OffAxisCone> tipCone(const ApertureSetup& s, float xa, float a)
{
    const double P = s.PfeilX;
    const double G = s.PfeilY;
    // The edge that cuts first counts, opening or rim. From a tip at -10 and height 2, an opening
    // of ±1 at -5 alone gives slopes -0,2 and -0,6.
    const float sT = lowerSlope((a - G) / (xa - P), (LinsenRand - G) / -P);
    const float sB = higherSlope((-a - G) / (xa - P), (-LinsenRand - G) / -P);
    if (noRayPasses(sT, sB, s.BlendeBreite))
        return std::nullopt;
    return OffAxisCone{sT, sB, tipHeightAtLens(s, sT), tipHeightAtLens(s, sB)};
}

} // namespace

std::optional<double> BlendeMassstabOf(float f, float X)
{
    const double divisor = double(f) - std::fabs(X);
    // An aperture in the focal plane has no finite image. With f 5 and X -3 the scale is 2,5,
    // which puts the image at -7,5.
    if (divisor == 0)
        return std::nullopt;
    return f / divisor;
}

Opening ImageOfAperture(double m, double X, double W)
{
    return {m * X, m * W / 2};
}

bool BundlesApply(float PfeilX, float f, bool BildUnendlich)
{
    return std::fabs(PfeilX) > f && f >= 0 && !BildUnendlich;
}

std::uint8_t BundleCase(const ApertureSetup& s)
{
    const double X = s.BlendeX;
    const double P = s.PfeilX;
    if (X > 0)
        return X < s.Brennweite ? 4 : 5;
    // By similar triangles this asks whether the cone through the aperture is wider at the lens
    // than the rim. Multiplied out, it needs no division when X equals P.
    if (X < P || std::fabs(s.BlendeBreite * P) > std::fabs(2 * LinsenRand * (P - X)))
        return 1;
    return std::fabs(X) > s.Brennweite ? 2 : 3;
}

MarginalRay FrontStopRay(const ApertureSetup& s)
{
    if (s.BlendeX == s.PfeilX)
        return {0, 0};
    return marginalRay(s.PfeilX, s.BlendeX, s.BlendeBreite / 2.0);
}

std::optional<MarginalRay> EntrancePupilRay(const ApertureSetup& s)
{
    const Opening pupil = ImageOfAperture(s.BlendeMassstab, s.BlendeX, s.BlendeBreite);
    const MarginalRay ray = marginalRay(s.PfeilX, pupil.x, pupil.halfHeight);
    if (ray.h >= LinsenRand)
        return std::nullopt;
    return ray;
}

std::optional<MarginalRay> ExitPupilRay(const ApertureSetup& s)
{
    if (s.BildWeite == s.BlendeX)
        return std::nullopt;
    const MarginalRay ray = marginalRay(s.BildWeite, s.BlendeX, s.BlendeBreite / 2.0);
    const float h = float(ray.h);
    if (h >= LinsenRand)
        return std::nullopt;
    return MarginalRay{ray.k, h};
}

double RearStopEdge(float X, double W, float b)
{
    // Behind the image the rays have crossed, so the edges swap and sT stays the upper slope.
    const double sigma = X < b ? 1 : -1;
    return sigma * W / 2;
}

OffAxisCone LensRimCone(const ApertureSetup& s)
{
    const float P = s.PfeilX;
    const float G = s.PfeilY;
    const double s1 = (LinsenRand - G) / -P;
    const double s2 = (-LinsenRand - G) / -P;
    return {float(s1), float(s2), float(G - s1 * P), float(G - s2 * P)};
}

std::optional<OffAxisCone> FrontStopCone(const ApertureSetup& s)
{
    return tipCone(s, s.BlendeX, s.BlendeBreite / 2);
}

std::optional<OffAxisCone> EntrancePupilCone(const ApertureSetup& s)
{
    const Opening pupil = ImageOfAperture(s.BlendeMassstab, s.BlendeX, s.BlendeBreite);
    return tipCone(s, float(pupil.x), float(pupil.halfHeight));
}

std::optional<OffAxisCone> RearStopFarCone(const ApertureSetup& s)
{
    const float b = s.BildWeite;
    const float B = s.BildGroesse;
    const float X = s.BlendeX;
    // An aperture in the image plane would make d zero.
    if (X == b)
        return LensRimCone(s);
    const double a = RearStopEdge(X, s.BlendeBreite, b);
    const double d = double(b) - X;
    const float sT = lowerSlope((a - B) / d, (LinsenRand - B) / b);
    const float sB = higherSlope((-a - B) / d, (-LinsenRand - B) / b);
    if (noRayPasses(sT, sB, s.BlendeBreite))
        return std::nullopt;
    // These slopes count from the image back towards the lens, hence the plus: b 10, B -2 and sT
    // 0,6 give height 4.
    return OffAxisCone{sT, sB, B + sT * b, B + sB * b};
}

} // namespace thinlens
