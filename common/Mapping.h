#pragma once

namespace common {

// What the world ↔ pixel mapping of a bench reads: the window's outer width, the compression
// step, the scroll offset and the world x the view is centred on when it is not scrolled (0 for
// the thin lens and the mirror, 5 for the thick lens). The world x at the window's centre is
// centre - ScrollOffset / 2; 10 × XStauchung units span the width.
struct XView {
    int width;
    int XStauchung;
    int ScrollOffset;
    double centre = 0;
};

// World to pixel, rounded half to even, as a double so that far points keep their value.
double ScreenXExact(const XView& view, double x);
// Twenty world units over the bench's height, y = 0 at mid-height, y upwards.
double ScreenYExact(int benchHeight, double y);

// On equal arguments these return the second.
double MinReal(double a, double b);
double MaxReal(double a, double b);

} // namespace common
