#pragma once

#include "platform/Color.h"

#include <QRgb>

namespace platform {

// Searches along one RGB32 row for pixels of a colour (RGB bits only), or of any other colour
// (`same` false). Blocks of pixels are compared at once, so long runs pass quickly.

// The first column in x..end-1 whose pixel is (or is not) of the colour; end if none is.
int nextInRow(const QRgb* row, int x, int end, Color color, bool same);

// The last column in begin..x-1 whose pixel is (or is not) of the colour; begin - 1 if none is.
int previousInRow(const QRgb* row, int begin, int x, Color color, bool same);

} // namespace platform
