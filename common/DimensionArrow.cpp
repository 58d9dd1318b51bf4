#include "common/DimensionArrow.h"

#include "platform/Canvas.h"

#include <QPointF>

namespace common {

namespace {

// A head with its tip at (x, y), its base 7 pixels towards `back` (+1 or -1).
void paintHead(platform::Canvas& canvas, double x, double y, int back)
{
    const QPointF head[] = {{x, y}, {x + 7 * back, y - 3}, {x + 7 * back, y + 3}};
    canvas.Polygon(head);
}

} // namespace

void PaintDimensionArrow(platform::Canvas& canvas, double x1, double y, double x2)
{
    paintHead(canvas, x1, y, +1);
    canvas.MoveTo(x1, y);
    canvas.LineTo(x2, y);
    paintHead(canvas, x2, y, -1);
}

} // namespace common
