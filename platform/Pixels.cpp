#include "platform/Pixels.h"

#include <cmath>
#include <cstdint>

namespace platform {

// Without touching the rounding mode: std::round takes halves away from zero in every mode,
// and a half that went to an odd number steps back to its even neighbour. The sign is the
// value's, so that a small negative value rounds to -0 as well.
double roundHalfEven(double value)
{
    double rounded = std::round(value);
    if (std::abs(rounded - value) == 0.5 && (std::int64_t(rounded) & 1))
        rounded -= std::copysign(1.0, value);
    return std::copysign(rounded, value);
}

int toPixel(double value)
{
    return heldToInt(roundHalfEven(value));
}

} // namespace platform
