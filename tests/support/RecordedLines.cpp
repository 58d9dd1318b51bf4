/*
 * Rebuilds separate lines from a canvas's recorded operations by following the pen from call to
 * call.
 */
#include "RecordedLines.h"

#include <cmath>

namespace testing_support {

namespace {

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

std::vector<RecordedLine> linesOf(const std::vector<platform::CanvasOp>& ops)
{
    std::vector<RecordedLine> lines;
    QPointF pen;
    for (const platform::CanvasOp& op : ops) {
        if (op.kind != platform::CanvasOp::Kind::MoveTo && op.kind != platform::CanvasOp::Kind::LineTo)
            continue;
        const QPointF to = op.points.at(0);
        if (op.kind == platform::CanvasOp::Kind::LineTo && finite(pen) && finite(to))
            lines.push_back({pen, to, op.pen});
        // The pen moves to a non-finite point too, so the line leaving that point is dropped as
        // well.
        pen = to;
    }
    return lines;
}

} // namespace testing_support
