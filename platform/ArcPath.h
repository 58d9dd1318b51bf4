#pragma once

#include "platform/Raster.h"

#include <QPointF>
#include <QRectF>

#include <vector>

namespace platform {

// The arc of a non-empty ellipse that runs counter-clockwise on the screen (right, top,
// left, bottom) from where the radial line from the centre towards from meets the ellipse
// to where the one towards to meets it; the whole ellipse when both meet it at the same
// place. The first and last points are exactly those meeting points; in between, the chords
// stay within a quarter pixel of the ellipse inside visible and stride quickly across what
// lies far outside it, so that huge radii cost no more than their visible part.
std::vector<QPointF> arcPath(const EllipseShape& ellipse, const QPointF& from, const QPointF& to, const QRectF& visible);

} // namespace platform
