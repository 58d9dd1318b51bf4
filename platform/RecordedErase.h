#pragma once

#include <functional>
#include <string>

namespace platform {

class Canvas;
class PaintRecord;

// Told of an erase from a record that left the image or the canvas otherwise than the figure's
// own erase would have: the figure and what differed.
using EraseMismatch = std::function<void(const std::string& figure, const std::string& difference)>;

// The check mode, off in the programs: while a listener is set, every erase from a record is
// compared with the figure's own erase, pixel for pixel on every pixel either paints (on the
// whole image where the figure's erase fills or writes text), and by the pen, the brush and the
// pen position they leave; the image is left as the record's erase leaves it. An empty listener
// turns it off.
void setEraseCheck(EraseMismatch listener);

// Draws a figure by `paint` on the canvas and keeps what it painted in the record, in place of
// what the record held.
void drawRecorded(Canvas& canvas, PaintRecord& record, const std::function<void()>& paint);

// Erases a figure from its record while that holds it for the canvas, else by `drawWhite`,
// which draws the figure again in white (and which must not change the canvas's pen or brush).
// While the canvas's calls are recorded, `drawWhite` runs, so that the recording holds them.
// Either way the record is empty afterwards.
void eraseFigure(Canvas& canvas, PaintRecord& record, const std::string& figure,
                 const std::function<void()>& drawWhite);

} // namespace platform
