#include "VectorTracer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mirror_test {

namespace {

using mirror::MirrorBundle;
using mirror::MirrorKind;

// Intersections closer than this along the light are the point it leaves from.
constexpr double kAhead = 1e-9;
constexpr double kOnMirror = 1e-9;

Vec at(Vec p, Vec d, double t)
{
    return {p.x + t * d.x, p.y + t * d.y};
}

// The curve as g(p) = 0, negative inside: |p - c|² - R² for the circle through the vertex
// with centre c = (-2 f, 0), 4 f x + y² for the parabola x = -y² / (4 f) (inside for a concave
// mirror). Its gradient is the normal.
Vec gradient(const MirrorBundle& in, Vec p)
{
    if (in.kind == MirrorKind::Parabola)
        return {4.0 * in.f, 2 * p.y};
    return {2 * (p.x + 2.0 * in.f), 2 * p.y};
}

// The roots t of a t² + b t + c = 0, in no order.
std::vector<double> roots(double a, double b, double c)
{
    if (std::fabs(a) < 1e-15)
        return b == 0 ? std::vector<double>{} : std::vector<double>{-c / b};
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return {};
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    if (q == 0)
        return {0};
    return {q / a, c / q};
}

// The parameters t at which p + t d meets the curve.
std::vector<double> crossings(const MirrorBundle& in, Vec p, Vec d)
{
    if (in.kind == MirrorKind::Parabola) {
        const double F = in.f;
        return roots(d.y * d.y, 4 * F * d.x + 2 * p.y * d.y, 4 * F * p.x + p.y * p.y);
    }
    const Vec c{-2.0 * in.f, 0};
    const Vec pc{p.x - c.x, p.y - c.y};
    const double R = 2.0 * in.f;
    return roots(1, 2 * dot(d, pc), dot(pc, pc) - R * R);
}

// Between the vertex and the rim: on the mirror side of the rim plane and within its height.
bool onMirror(const MirrorBundle& in, Vec p)
{
    const double side = (p.x - in.upperRim.x) * (in.f > 0 ? 1 : -1);
    return side >= -kOnMirror && std::fabs(p.y) <= in.upperRim.y + kOnMirror;
}

// The nearest point ahead where the light meets the curve on the mirror.
std::optional<Vec> nextHit(const MirrorBundle& in, Vec p, Vec d)
{
    std::vector<double> ts = crossings(in, p, d);
    std::sort(ts.begin(), ts.end());
    for (const double t : ts) {
        if (t > kAhead && onMirror(in, at(p, d, t)))
            return at(p, d, t);
    }
    return std::nullopt;
}

Vec reflect(const MirrorBundle& in, Vec p, Vec d)
{
    const Vec n = unit(gradient(in, p));
    const double k = 2 * dot(d, n);
    return {d.x - k * n.x, d.y - k * n.y};
}

} // namespace

Vec unit(Vec v)
{
    const double length = std::hypot(v.x, v.y);
    return {v.x / length, v.y / length};
}

double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}

VectorPath traceVectors(const MirrorBundle& in, Vec start, Vec direction, int maxHits)
{
    VectorPath path;
    Vec p = start;
    Vec d = unit(direction);
    std::optional<Vec> hit = nextHit(in, p, d);
    if (hit) {
        const double arriving = dot(d, gradient(in, *hit));
        path.frontFace = in.f > 0 ? arriving > 0 : arriving < 0;
    }
    while (hit && int(path.hits.size()) < maxHits) {
        path.hits.push_back(*hit);
        p = *hit;
        d = reflect(in, p, d);
        hit = nextHit(in, p, d);
    }
    path.leaving = d;
    return path;
}

} // namespace mirror_test
