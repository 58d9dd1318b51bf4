#pragma once

namespace common {

// The world range in view, which needs no window: the compression step, the scroll offset and
// the world x the view is centred on when it is not scrolled, the program's centre (0 for the
// thin lens and the mirror, 5 for the thick lens). 10 × XStauchung units are in view around
// centre - ScrollOffset / 2. The edges are sums of small exact numbers and so exact.
struct ViewRange {
    int XStauchung = 4;
    int ScrollOffset = 0;
    double centre = 0;

    // The world units in view, 10 × XStauchung.
    double span() const;
    // The visible edges, centre ± 5·XStauchung - ScrollOffset / 2.
    double left() const;
    double right() const;
    // Where rays start or end at the left: -5·XStauchung - ScrollOffset / 2, the left edge of
    // a view centred on 0 (the mirror's own, 5 left of the thick lens's), and at least as far
    // left as -12.
    double leftStart() const;

    bool operator==(const ViewRange&) const = default;

private:
    // The edge on one side (-1 left, 1 right) as far from the program's centre.
    double fromCentre(int side) const;
};

// The view on a bench whose window is `width` pixels wide (its outer width).
struct XView {
    int width = 0;
    ViewRange range;

    // Pixels per world unit along x.
    double scale() const;

    bool operator==(const XView&) const = default;
};

// World to pixel, rounded half to even, as a double so that far points keep their value.
double ScreenXExact(const XView& view, double x);
// Twenty world units over the bench's height, y = 0 at mid-height, y upwards.
double ScreenYExact(int benchHeight, double y);

// On equal arguments these return the second.
double MinReal(double a, double b);
double MaxReal(double a, double b);

} // namespace common
