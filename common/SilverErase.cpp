#include "common/SilverErase.h"

#include "platform/Canvas.h"

namespace common {

void eraseSilverLeftIn(platform::Canvas& canvas, const QRect& box)
{
    // Each fill turns its seed white and makes no pixel silver, so the search goes on from there.
    for (auto glass = canvas.FindPixel(box, platform::clSilver); glass;
         glass = canvas.FindPixel(box, platform::clSilver, *glass))
        canvas.FloodFill(glass->x(), glass->y(), platform::clWhite, platform::FillStyle::Border);
}

} // namespace common
