/*
 * Splits the client height into the bench's and the strip's pixel rectangles.
 */
#include "common/BenchLayout.h"

#include "platform/Pixels.h"

namespace common {

BenchLayout benchLayout(int clientHeight, int windowWidth)
{
    const int ch = clientHeight;
    BenchLayout layout;
    // For ch = 600 the bench spans rows 131 to 531 and the strip 531 to 600.
    layout.bench = QRect(0, platform::toPixel(ch * 7 / 30.0) - 9, windowWidth, platform::toPixel(ch * 10 / 15.0));
    layout.strip = QRect(0, platform::toPixel(ch * 27 / 30.0) - 9, windowWidth, platform::toPixel(ch / 10.0) + 9);
    return layout;
}

} // namespace common
