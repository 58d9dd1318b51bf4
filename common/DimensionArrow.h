#pragma once

namespace platform {
class Canvas;
}

namespace common {

// The dimension strip's double arrow at row y: a head at x1 pointing left, the line, a head
// at x2 pointing right. The ends are taken as given, so for x1 > x2 the heads point inwards.
// Heads are 7 pixels long and 6 wide, filled triangles with the canvas's pen and brush. The
// ends are doubles, so that an end far beyond the strip keeps its place.
void PaintDimensionArrow(platform::Canvas& canvas, double x1, double y, double x2);

} // namespace common
