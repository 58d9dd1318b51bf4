#pragma once

#include "common/Mapping.h"
#include "common/Strahl.h"

#include <span>

namespace platform {
class Canvas;
}

namespace common {

// What a drawing unit sees of its program's main window: the canvases of the bench (Image1)
// and of the dimension strip (Image2), the bench's world ↔ pixel mapping and the drawing calls
// in world units on the bench. The main window implements it; a unit never sees the window.
// A program's own bench adds its model and a named call for each label or toggle its units
// read or write; it derives virtually from this one, which the template form implements.
class Bench {
public:
    virtual platform::Canvas& Image1Canvas() const = 0;
    virtual platform::Canvas& Image2Canvas() const = 0;

    // The width the bench was last laid out for, which every drawing maps with.
    virtual int LayoutWidth() const = 0;
    // The world range in view, and the bench's mapping at the width it was laid out for.
    virtual ViewRange viewRange() const = 0;
    virtual XView xView() const = 0;
    // World to pixel; the exact forms keep far points as doubles up to the canvas, which
    // clips them.
    virtual double ScreenXExact(double x) const = 0;
    virtual double ScreenYExact(double y) const = 0;
    virtual int ScreenX(double x) const = 0;
    virtual int ScreenY(double y) const = 0;
    // The drawing calls in world units, with the bench's current pen and brush.
    virtual void WorldMoveTo(double x, double y) = 0;
    virtual void WorldLineTo(double x, double y) = 0;
    // A filled polygon through world points.
    virtual void WorldPolygon(std::span<const TWeltPunkt> points) = 0;
    // A move to the first point and a line to each next one; nothing for no points.
    virtual void WorldPath(std::span<const TWeltPunkt> points) = 0;

protected:
    ~Bench() = default;
};

} // namespace common
