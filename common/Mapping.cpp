#include "common/Mapping.h"

#include "platform/Pixels.h"

namespace common {

double ScreenXExact(const XView& view, double x)
{
    const double s = (x - view.centre) + view.ScrollOffset * 0.5;
    const double p = s * view.width / (view.XStauchung * 10.0);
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
