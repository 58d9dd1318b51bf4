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

} // namespace common
