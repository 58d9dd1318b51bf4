#pragma once

#include "platform/Spans.h"

#include <QPointF>

#include <cstdint>
#include <span>

namespace platform {

// The pixels l..r-1 × t..b-1 of an axis-parallel box.
struct PixelBox {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
};

// The ellipse inscribed in a box, in continuous coordinates.
struct EllipseShape {
    double cx;
    double cy;
    double a; // half the width
    double b; // half the height

    static EllipseShape inBox(double x1, double y1, double x2, double y2);
    bool empty() const { return !(a > 0 && b > 0); }
    // The same centre, both half-axes shorter by d.
    EllipseShape shrunk(double d) const { return {cx, cy, a - d, b - d}; }
    // Where the horizontal line at height y runs inside the ellipse; false if it misses it.
    bool extentAt(double y, double& lo, double& hi) const;
};

// The box's pixels within ring pixels of its border go to outline, the others to inside.
void splitBox(const PixelBox& box, int ring, Spans& outline, Spans& inside);

// The pixels whose centres lie inside the ellipse: those outside the ellipse shrunk by ring
// go to outline, the others to inside.
void splitEllipse(const EllipseShape& ellipse, int ring, Spans& outline, Spans& inside);

// The pixels whose centres lie inside the closed polygon by the even-odd rule.
void fillEvenOdd(std::span<const QPointF> polygon, Spans& inside);

} // namespace platform
