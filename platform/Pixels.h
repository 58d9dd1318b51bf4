#pragma once

namespace platform {

// Rounds to the nearest integer, halves to even, as the old run time did.
double roundHalfEven(double value);

// A whole-numbered value as an int, held within ±2^30 so that a far point never overflows
// (a NaN becomes 0). Far pixels stay far off any image.
int heldToInt(double value);

// A pixel coordinate as an int: rounded half to even, then held as above.
int toPixel(double value);

} // namespace platform
