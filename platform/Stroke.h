#pragma once

#include "platform/Canvas.h"
#include "platform/Spans.h"

#include <QPointF>

#include <span>

namespace platform {

// How wide the pen's outline is: 0 for a clear pen, 1 for a dashed or dotted one whatever its
// width, otherwise its width (0 drawing like 1).
int outlineWidth(const Pen& pen);
bool isDashed(const Pen& pen);
// Where a point's stroke is centred, from the point: an odd-width outline runs through the
// pixel centre (x + 0.5, y + 0.5), an even-width one between pixels. A figure's fill is
// shifted the same way, so that fill and outline meet on slanted edges too.
double strokeCentre(int width);

// Strokes the path with the pen, closed back to its first point if asked. Width 1 and dashed
// pens paint the pixels whose diamond |dx| + |dy| < 1/2 about the centre each segment leaves:
// between whole points Bresenham's pixels without the last one, between any points a line
// without gaps that joins the next one drawn on from its end; the dash pattern runs on along
// the whole path. Wider pens cover the pixels whose centre lies within
// half the width of a segment (round ends and joins); for odd widths the segments run through
// the pixel centres (x + 0.5, y + 0.5). The pixels painted go to painted, a dashed pen's
// pixels between its dashes to gaps. Segments are cut to the image grown by a margin first.
void strokePath(std::span<const QPointF> path, bool closed, const Pen& pen, Spans& painted, Spans& gaps);

} // namespace platform
