/*
 * Changes only the canvas's font and leaves pen and brush alone; the letter form fixes everything
 * but the colour, which the caller picks for drawing or erasing.
 */
#include "common/CanvasFonts.h"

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

} // namespace common
