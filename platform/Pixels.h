#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

constexpr double kPixelLimit = 1073741824.0; // 2^30

// Rounds to the nearest integer, halves to even, as the old run time did.
double roundHalfEven(double value);

// A whole-numbered value as an int, held within ±2^30 so that a far point never overflows
// (a NaN becomes 0). Far pixels stay far off any image. Inline, as the rasterisers call it for
// every row of every figure.
inline int heldToInt(double value)
{
    return std::isnan(value) ? 0 : int(std::clamp(value, -kPixelLimit, kPixelLimit));
}

// A pixel coordinate as an int: rounded half to even, then held as above.
int toPixel(double value);

} // namespace platform
