#include "platform/RecordedErase.h"

#include "platform/Canvas.h"
#include "platform/PaintRecord.h"

#include <QImage>

#include <sstream>

namespace platform {

namespace {

EraseMismatch& eraseCheck()
{
    static EraseMismatch listener;
    return listener;
}

bool samePen(const Pen& a, const Pen& b)
{
    return a.color == b.color && a.width == b.width && a.style == b.style && a.mode == b.mode;
}

bool sameBrush(const Brush& a, const Brush& b)
{
    return a.color == b.color && a.style == b.style;
}

std::string firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (rowA[x] != rowB[x]) {
                std::ostringstream text;
                text << "pixel (" << x << ", " << y << ") is " << std::hex << (rowA[x] & 0xFFFFFF)
                     << " erased from the record, " << (rowB[x] & 0xFFFFFF) << " by the figure's erase";
                return text.str();
            }
    }
    return {};
}

// Runs the figure's own erase on the canvas and the record's on a copy of its image, and
// reports how they differ.
void checkedErase(Canvas& canvas, PaintRecord& record, const std::string& figure,
                  const std::function<void()>& drawWhite)
{
    QImage fromRecord = canvas.image().copy();
    Canvas copy(fromRecord);
    copy.MoveTo(canvas.penPos().x(), canvas.penPos().y());
    copy.eraseRecorded(record);
    const Pen pen = canvas.pen;
    const Brush brush = canvas.brush;
    drawWhite();
    std::string difference = firstDifference(fromRecord, canvas.image());
    if (difference.empty() && copy.penPos() != canvas.penPos())
        difference = "the pen position";
    if (difference.empty() && !(samePen(pen, canvas.pen) && sameBrush(brush, canvas.brush)))
        difference = "the pen or the brush";
    if (!difference.empty())
        eraseCheck()(figure, difference);
}

} // namespace

void setEraseCheck(EraseMismatch listener)
{
    eraseCheck() = std::move(listener);
}

void drawRecorded(Canvas& canvas, PaintRecord& record, const std::function<void()>& paint)
{
    record.start(canvas);
    canvas.setPaintRecord(&record);
    paint();
    canvas.setPaintRecord(nullptr);
}

void eraseFigure(Canvas& canvas, PaintRecord& record, const std::string& figure,
                 const std::function<void()>& drawWhite)
{
    if (!record.holdsFor(canvas) || canvas.recordsCalls()) {
        record.clear();
        drawWhite();
    } else if (eraseCheck()) {
        checkedErase(canvas, record, figure, drawWhite);
    } else {
        canvas.eraseRecorded(record);
    }
}

} // namespace platform
