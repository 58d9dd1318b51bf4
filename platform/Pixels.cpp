#include "platform/Pixels.h"

#include <cfenv>
#include <cmath>

namespace platform {

namespace {
constexpr double kPixelLimit = 1073741824.0; // 2^30
}

double roundHalfEven(double value)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

int toPixel(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = roundHalfEven(value);
    if (rounded > kPixelLimit)
        return int(kPixelLimit);
    if (rounded < -kPixelLimit)
        return -int(kPixelLimit);
    return int(rounded);
}

} // namespace platform
