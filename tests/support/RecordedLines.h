#pragma once

#include "platform/Canvas.h"

#include <QPointF>

#include <vector>

namespace testing_support {

// One line as a canvas was asked to draw it, with the pen it had then.
struct RecordedLine {
    QPointF from;
    QPointF to;
    platform::Pen pen;
};

// The lines of the recorded MoveTo and LineTo calls, in order. A line with a NaN or infinite
// end draws nothing, so it is left out.
std::vector<RecordedLine> linesOf(const std::vector<platform::CanvasOp>& ops);

} // namespace testing_support
