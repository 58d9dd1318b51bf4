/*
 * Sets up a canvas for marks and draws plain lines on it. setMarkColors sets pen and brush and
 * passes the pen's colour on to setLetterFont, which goes through setArialFont; the settings then
 * stay on the canvas for the drawing calls that follow.
 */
#include "common/CanvasStyle.h"

#include "platform/Canvas.h"

namespace common {

void setArialFont(platform::Canvas& canvas, int points, bool bold, bool italic, platform::Color color)
{
    canvas.font.name = QStringLiteral("arial");
    canvas.font.bold = bold;
    canvas.font.italic = italic;
    canvas.font.underline = false;
    canvas.font.setSize(points);
    canvas.font.color = color;
}

void setLetterFont(platform::Canvas& canvas, platform::Color color)
{
    setArialFont(canvas, 8, true, false, color);
}

void setMarkColors(platform::Canvas& canvas, platform::Color pen, platform::Color brush)
{
    canvas.pen = {pen, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
    canvas.brush = {brush, platform::BrushStyle::Solid};
    setLetterFont(canvas, pen);
}

void paintLine(platform::Canvas& canvas, double x1, double y1, double x2, double y2)
{
    // Without the move the line would start wherever the last drawing ended.
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

} // namespace common
