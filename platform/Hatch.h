#pragma once

#include "platform/Canvas.h"

#include <cstdint>

namespace platform {

// The columns a brush paints in image row y, as a mask over x mod 8 (bit c: the columns with
// x mod 8 == c). Hatches lie on an 8 × 8 grid aligned to the image origin, one pixel wide;
// a solid brush paints every column, a clear one none.
std::uint8_t hatchColumns(BrushStyle style, int y);

} // namespace platform
