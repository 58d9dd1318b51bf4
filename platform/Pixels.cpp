#include "platform/Pixels.h"

#include <cfenv>
#include <cmath>

namespace platform {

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
    return heldToInt(roundHalfEven(value));
}

} // namespace platform
