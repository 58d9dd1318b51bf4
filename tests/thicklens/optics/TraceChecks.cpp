/*
 * Runs lens geometry, fan and ray trace in sequence, then checks the resulting rays against a
 * separate Snell trace from the same start points.
 */
#include "TraceChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace thicklens_testing {

using thicklens::RayEnd;
using thicklens::TracedRay;

Drawn drawn(const thicklens::LensBundle& in)
{
    Drawn d;
    // The geometry comes first because both the fan and the trace take it as input.
    d.lens = thicklens::ComputeLensGeometry(in.shape);
    common::initBundle(d.bundle, in.PunktX, in.PunktY);
    thicklens::ComputeFan(d.bundle, d.lens, in);
    d.rays = thicklens::TraceExakt(d.bundle, d.lens, in);
    return d;
}

char endCode(RayEnd end)
{
    switch (end) {
    case RayEnd::LeftFace:
        return 'L';
    case RayEnd::InsideGlass:
        return 'G';
    case RayEnd::RightFace:
        return 'F';
    case RayEnd::RightEdge:
        return 'E';
    }
    return '?';
}

std::string endsOf(const std::vector<TracedRay>& rays)
{
    std::string ends;
    for (const TracedRay& ray : rays)
        ends += endCode(ray.end);
    return ends;
}

Vec startDirection(const Drawn& d, const thicklens::LensBundle& in, int i)
{
    const common::BundleState& b = d.bundle;
    // Needs at least two rays, or the divisor is 0; with five, i = 2 gives t = 0.5, the middle of
    // the fan.
    const double t = double(i) / (in.Strahldichte - 1);
    const double w = in.Punktquelle ? b.Winkel1 + (b.Winkel2 - b.Winkel1) * t : std::atan(double(b.Steigung));
    return {std::cos(w), std::sin(w)};
}

void expectSnellPaths(const Drawn& d, const thicklens::LensBundle& in)
{
    for (int i = 0; i < int(d.rays.size()); ++i) {
        SCOPED_TRACE("ray " + std::to_string(i + 1));
        const TracedRay& ray = d.rays[i];
        // The start is taken from the ray itself, so the comparison below begins at point 1.
        const Vec start{ray.points[0].x, ray.points[0].y};
        const SnellPath snell = snellTrace(start, startDirection(d, in, i), in, d.lens);
        EXPECT_EQ(endCode(ray.end), endCode(snell.end));
        // A differing count leaves the function here, which keeps the indexing below in range but
        // also skips the remaining rays.
        ASSERT_EQ(ray.points.size(), snell.points.size());
        for (std::size_t k = 1; k < ray.points.size(); ++k) {
            EXPECT_NEAR(ray.points[k].x, snell.points[k].x, 1e-9) << "point " << k;
            EXPECT_NEAR(ray.points[k].y, snell.points[k].y, 1e-9) << "point " << k;
        }
    }
}

} // namespace thicklens_testing
