#pragma once

#include <QRect>

namespace platform {
class Canvas;
}

namespace common {

// A lens's silver is erased by white fills beside the axis. The white ground of a letter over
// the glass may cut the silver into parts that those fills do not reach: every part of silver
// left within the lens's box is filled white as well.
void eraseSilverLeftIn(platform::Canvas& canvas, const QRect& box);

} // namespace common
