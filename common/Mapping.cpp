/*
 * Turns world units into pixels: the visible edges and the x mapping both rest on span(), while y
 * has its own fixed range.
 */
#include "common/Mapping.h"

#include "platform/Pixels.h"

namespace common {

double ViewRange::span() const
{
    return XStauchung * 10.0;
}

double ViewRange::fromCentre(int side) const
{
    return side * span() / 2 - ScrollOffset / 2.0;
}

double ViewRange::left() const
{
    return centre + fromCentre(-1);
}

double ViewRange::right() const
{
    return centre + fromCentre(1);
}

double ViewRange::leftStart() const
{
    return MinReal(fromCentre(-1), -12);
}

double XView::scale() const
{
    return width / range.span();
}

// The product first, then the division, as the old run time computed it.
double ScreenXExact(const XView& view, double x)
{
    // With centre 0, no scroll, XStauchung 4 and a width of 800, x = 10 gives p = 10 * 800 / 40 =
    // 200 and so pixel 600.
    const double s = (x - view.range.centre) + view.range.ScrollOffset * 0.5;
    const double p = s * view.width / view.range.span();
    return platform::roundHalfEven(p + view.width * 0.5);
}

double ScreenYExact(int benchHeight, double y)
{
    return platform::roundHalfEven(benchHeight * 0.5 - benchHeight * y / 20.0);
}

double MinReal(double a, double b)
{
    return a < b ? a : b;
}

double MaxReal(double a, double b)
{
    return a > b ? a : b;
}

} // namespace common
