/*
 * Builds the mirror bundles that the optics tests share and runs them through fan and tracing. The
 * helpers take and return a bundle by value, so calls can be nested and a base case stays
 * unchanged. Rim points come from the geometry functions, which ties the bundle to the mirror
 * under test.
 */
#include "BundleCases.h"

#include "mirror/MirrorGeometry.h"

#include <sstream>

namespace mirror_test {

using mirror::MirrorBundle;
using mirror::MirrorKind;

MirrorBundle startBundle(MirrorKind kind, float f)
{
    MirrorBundle in;
    in.kind = kind;
    in.f = f;
    mirror::MirrorPoints Pt{};
    if (kind == MirrorKind::Sphere)
        Pt = mirror::ComputeSphere(f, 0).Pt;
    else
        mirror::ComputeParabola(f, Pt);
    in.upperRim = Pt[5];
    in.lowerRim = Pt[6];
    in.Punktquelle = false;
    in.PunktX = -12;
    in.PunktY = 0;
    in.BlendeOn = false;
    in.BlendeX = -6;
    in.BlendeBreite = 6;
    in.Strahldichte = 12;
    in.view = {4, 20, 0};
    return in;
}

MirrorBundle sphere(float f)
{
    return startBundle(MirrorKind::Sphere, f);
}

MirrorBundle parabola(float f)
{
    return startBundle(MirrorKind::Parabola, f);
}

MirrorBundle withSource(MirrorBundle in, float X, float Y)
{
    in.Punktquelle = true;
    in.PunktX = -X;
    in.PunktY = Y;
    return in;
}

Drawing draw(const MirrorBundle& in)
{
    Drawing d;
    common::initBundle(d.state, in.PunktX, in.PunktY);
    // TraceExakt works on the state that ComputeFan has filled, so the fan comes first.
    mirror::ComputeFan(d.state, in);
    d.rays = mirror::TraceExakt(d.state, in);
    return d;
}

// The line must not be level, since the height difference is the divisor. An upright line is fine
// and gives a.x.
double axisCrossing(common::TWeltPunkt a, common::TWeltPunkt b)
{
    return a.x - a.y * (b.x - a.x) / (b.y - a.y);
}

std::string describe(const MirrorBundle& in)
{
    std::ostringstream s;
    s << (in.kind == MirrorKind::Sphere ? "sphere" : "parabola") << " f " << in.f;
    if (in.Punktquelle)
        s << ", source X " << -in.PunktX << " Y " << in.PunktY;
    else
        s << ", parallel beam, PunktY " << in.PunktY;
    if (in.BlendeOn)
        s << ", aperture X " << -in.BlendeX << " width " << in.BlendeBreite;
    s << ", " << in.Strahldichte << " rays, view " << in.view.XStauchung << "/" << in.view.ScrollOffset;
    return s.str();
}

} // namespace mirror_test
