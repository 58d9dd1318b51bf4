#include "platform/Pixels.h"

#include <algorithm>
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

int heldToInt(double value)
{
    return std::isnan(value) ? 0 : int(std::clamp(value, -kPixelLimit, kPixelLimit));
}

int toPixel(double value)
{
    return heldToInt(roundHalfEven(value));
}

} // namespace platform
