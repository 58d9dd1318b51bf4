/*
 * Compares drawn rays with the path that traceVectors computes independently from the same start
 * and incoming direction, and checks what must hold for a whole bundle: the ray count, first hits
 * within the rim and finite coordinates. The incoming direction is taken from the drawing itself,
 * so the comparison covers what follows from it, not how it was chosen. Fatal assertions guard the
 * indexing and leave just the helper they stand in, so a caller goes on with its next statement.
 */
#include "RayChecks.h"

#include "BundleCases.h"
#include "VectorTracer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mirror_test {

namespace {

using common::TWeltPunkt;
using mirror::MirrorBundle;
using mirror::TracedRay;

Vec toVec(TWeltPunkt p)
{
    return {p.x, p.y};
}

Vec between(TWeltPunkt a, TWeltPunkt b)
{
    return {b.x - a.x, b.y - a.y};
}

// Points far from the axis carry the rounding of their size.
double tolerance(Vec p)
{
    return 1e-7 * std::max(1.0, std::max(std::fabs(p.x), std::fabs(p.y)));
}

void expectAt(TWeltPunkt drawn, Vec light, const char* what)
{
    EXPECT_NEAR(drawn.x, light.x, tolerance(light)) << what;
    EXPECT_NEAR(drawn.y, light.y, tolerance(light)) << what;
}

// The last leg ends at the left or the right edge, at the plate, or pulled back to 20 above or
// below the last hit.
bool endsWhereALegEnds(const MirrorBundle& in, TWeltPunkt from, TWeltPunkt end)
{
    const auto same = [](double a, double b) { return std::fabs(a - b) < 1e-9 * std::max(1.0, std::fabs(b)); };
    // A leg from a hit at y 0.65 to an end at y 20.65 passes by the last test alone, so `from` has
    // to be the last hit and not the start of the ray.
    return same(end.x, in.view.left()) || same(end.x, in.view.right())
        || (in.BlendeOn && same(end.x, in.BlendeX)) || same(std::fabs(end.y - from.y), 20);
}

// The light leaves its last hit away from the view.
bool outOfView(const MirrorBundle& in, TWeltPunkt last, Vec leaving)
{
    return leaving.x < 0 ? last.x <= in.view.left() : last.x >= in.view.right();
}

} // namespace

void expectFollowsTheLight(const MirrorBundle& in, const TracedRay& ray, int number)
{
    if (ray.incoming.empty())
        return;
    SCOPED_TRACE(describe(in) + ", ray " + std::to_string(number));
    ASSERT_EQ(ray.incoming.size(), 2u);
    const TWeltPunkt start = ray.incoming[0];
    const TWeltPunkt hit = ray.incoming[1];
    EXPECT_GT(hit.x, start.x) << "the incoming ray runs right";
    const VectorPath light = traceVectors(in, toVec(start), between(start, hit));
    ASSERT_FALSE(light.hits.empty()) << "the light meets the mirror";
    EXPECT_TRUE(light.frontFace) << "the light reaches the mirror's face";
    expectAt(hit, light.hits[0], "first hit");
    if (ray.reflected.empty())
        return;
    // The first hit stands in both parts of a ray. One hit thus gives a reflected part of one or
    // two points, two hits give two or three; the extra point is the end of the last leg.
    ASSERT_GE(ray.reflected.size(), light.hits.size()) << "a reflected leg to each hit";
    ASSERT_LE(ray.reflected.size(), light.hits.size() + 1) << "a reflected leg to each hit and one on";
    for (std::size_t i = 0; i < light.hits.size(); ++i)
        expectAt(ray.reflected[i], light.hits[i], "hit");
    if (ray.reflected.size() == light.hits.size()) {
        EXPECT_TRUE(outOfView(in, ray.reflected.back(), light.leaving)) << "no last leg only out of the view";
        return;
    }
    const TWeltPunkt from = ray.reflected[ray.reflected.size() - 2];
    const TWeltPunkt end = ray.reflected.back();
    // Both vectors have length 1, so the product is the cosine of the angle between them, and 1 -
    // 1e-9 admits about 4.5e-5 rad. A last leg of no length gives NaN and fails too.
    EXPECT_GT(dot(unit(between(from, end)), light.leaving), 1 - 1e-9) << "the last leg leaves in the light's direction";
    EXPECT_TRUE(endsWhereALegEnds(in, from, end)) << "end (" << end.x << "; " << end.y << ")";
}

void expectAllFollowTheLight(const MirrorBundle& in, const std::vector<TracedRay>& rays)
{
    for (std::size_t i = 0; i < rays.size(); ++i)
        expectFollowsTheLight(in, rays[i], int(i) + 1);
}

void expectEveryRayReflected(const MirrorBundle& in, const std::vector<TracedRay>& rays)
{
    ASSERT_EQ(rays.size(), std::size_t(in.Strahldichte)) << describe(in);
    for (std::size_t i = 0; i < rays.size(); ++i) {
        SCOPED_TRACE(describe(in) + ", ray " + std::to_string(i + 1));
        ASSERT_EQ(rays[i].incoming.size(), 2u) << "drawn";
        EXPECT_GE(rays[i].reflected.size(), 2u) << "reflected";
        const TWeltPunkt hit = rays[i].incoming[1];
        EXPECT_LE(std::fabs(hit.y), in.upperRim.y) << "first hit (" << hit.x << "; " << hit.y << ")";
        // The vertex is at x 0, with the rim left of it on a concave mirror and right of it on a
        // convex one, hence the absolute values.
        EXPECT_LE(std::fabs(hit.x), std::fabs(in.upperRim.x)) << "first hit (" << hit.x << "; " << hit.y << ")";
    }
}

void expectFinite(const std::vector<TracedRay>& rays)
{
    for (const TracedRay& ray : rays) {
        for (const auto* part : {&ray.incoming, &ray.reflected}) {
            for (const TWeltPunkt p : *part) {
                EXPECT_TRUE(std::isfinite(p.x)) << p.x;
                EXPECT_TRUE(std::isfinite(p.y)) << p.y;
            }
        }
    }
}

} // namespace mirror_test
