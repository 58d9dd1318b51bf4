#pragma once

#include "platform/Canvas.h"

#include <QRgb>

#include <cstdint>

namespace platform {

// The colour a pixel D takes when P is drawn onto it in the given mode (RGB bits only).
Color mixColor(PenMode mode, Color pen, Color dst);

// Draws P in the given mode onto the pixels x0..x1-1 of one RGB32 row whose column x mod 8
// is set in columns (0xFF: every pixel). The alpha byte is kept at 0xFF.
void mixRow(QRgb* row, int x0, int x1, PenMode mode, Color pen, std::uint8_t columns);

// How many of the 8 pixels from `pixels` on have the colour (RGB bits only); a fixed-length
// loop that the compiler turns into vector instructions, for scans that skip 8 at a time.
int matchesOf8(const QRgb* pixels, Color color);

} // namespace platform
