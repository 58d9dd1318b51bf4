#pragma once

#include "platform/Color.h"

namespace platform {
class Canvas;
}

namespace common {

// An Arial font on a canvas, every attribute set, so that a text drawn again in white covers
// it whatever font the drawing before left there.
void setArialFont(platform::Canvas& canvas, int points, bool bold, bool italic, platform::Color color);
// The letters of the benches' marks (F, H, S, the dimensioning): Arial bold, 8 points.
void setLetterFont(platform::Canvas& canvas, platform::Color color);
// The marks of the thick lens and the mirror (focal points, planes, dimensioning) are drawn
// and erased with a 2-pixel solid pen, a solid brush and their letters in the pen's colour.
void setMarkColors(platform::Canvas& canvas, platform::Color pen, platform::Color brush);
// A line from (x1, y1) to (x2, y2) with the canvas's pen.
void paintLine(platform::Canvas& canvas, double x1, double y1, double x2, double y2);

} // namespace common
