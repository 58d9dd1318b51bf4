/*
 * Records the pixels a figure paints and later erases the figure by them. drawRecorded attaches
 * the record to the canvas just for the paint call; eraseFigure uses the record if it still fits
 * the canvas, and otherwise draws the figure in white. While a listener is set, both ways of
 * erasing are run from the same starting state and the listener is told of the first difference
 * found. That listener is a single static shared by all canvases.
 */
#include "platform/RecordedErase.h"

#include "platform/Canvas.h"
#include "platform/PaintRecord.h"

#include <QImage>

#include <algorithm>
#include <initializer_list>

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

// What an erase leaves on the canvas besides pixels.
struct CanvasState {
    Pen pen;
    Brush brush;
    QPointF penPos;
};

CanvasState stateOf(const Canvas& canvas)
{
    return {canvas.pen, canvas.brush, canvas.penPos()};
}

void restore(Canvas& canvas, const CanvasState& state)
{
    canvas.pen = state.pen;
    canvas.brush = state.brush;
    canvas.MoveTo(state.penPos.x(), state.penPos.y());
}

std::string stateDifference(const CanvasState& fromRecord, const CanvasState& byFigure)
{
    // One difference is named at most, the pen position before the pen and brush; an empty text
    // means the states agree.
    if (fromRecord.penPos != byFigure.penPos)
        return "the pen position";
    if (!(samePen(fromRecord.pen, byFigure.pen) && sameBrush(fromRecord.brush, byFigure.brush)))
        return "the pen or the brush";
    return {};
}

std::string pixelDifference(int x, int y, QRgb fromRecord, QRgb byFigure)
{
    std::ostringstream text;
    // The coordinates go out before std::hex, which stays in force for what follows. The mask
    // drops the alpha byte, so 0xFFFF0000 reads ff0000.
    text << "pixel (" << x << ", " << y << ") is " << std::hex << (fromRecord & 0xFFFFFF)
         << " erased from the record, " << (byFigure & 0xFFFFFF) << " by the figure's erase";
    return text.str();
}

// The pixels of both records, once each.
Spans pixelsOf(const Canvas& canvas, std::initializer_list<const PaintRecord*> records)
{
    Spans all(QRect(0, 0, canvas.width(), canvas.height()));
    for (const PaintRecord* record : records)
        for (const PaintRecord::Batch& batch : record->batches())
            for (const Span& s : batch.spans)
                all.add(s.y, s.x0, s.x1);
    all.normalise();
    return all;
}

Spans wholeImage(const Canvas& canvas)
{
    Spans all(QRect(0, 0, canvas.width(), canvas.height()));
    // One span a row from the top down, so nothing overlaps and there is nothing to normalise.
    for (int y = 0; y < canvas.height(); ++y)
        all.add(y, 0, canvas.width());
    return all;
}

std::vector<QRgb> pixelsUnder(const QImage& image, const Spans& area)
{
    // The pixels are strung together in span order without any row marks, so putPixels and
    // differenceUnder must be given the same area to find each one again.
    std::vector<QRgb> pixels;
    for (const Span& s : area.spans()) {
        // constScanLine reads without detaching the image's shared data, as scanLine would.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(s.y));
        pixels.insert(pixels.end(), row + s.x0, row + s.x1);
    }
    return pixels;
}

void putPixels(QImage& image, const Spans& area, const std::vector<QRgb>& pixels)
{
    auto from = pixels.begin();
    for (const Span& s : area.spans()) {
        std::copy_n(from, s.x1 - s.x0, reinterpret_cast<QRgb*>(image.scanLine(s.y)) + s.x0);
        from += s.x1 - s.x0;
    }
}

std::string differenceUnder(const Spans& area, const std::vector<QRgb>& fromRecord, const std::vector<QRgb>& byFigure)
{
    // Runs on across the spans, in step with the order in which pixelsUnder stored the pixels.
    std::size_t i = 0;
    for (const Span& s : area.spans())
        for (int x = s.x0; x < s.x1; ++x, ++i)
            if (fromRecord[i] != byFigure[i])
                return pixelDifference(x, s.y, fromRecord[i], byFigure[i]);
    return {};
}

// Both erases compared on just the pixels either would paint, which the figure's own erase
// names when it is drawn with a record that only records: it then runs on the image itself,
// those pixels are put back, and the record's erase runs, so that the canvas is left as without
// the check. An erase that fills or writes text cannot name its pixels beforehand; it is
// compared on the whole image.
std::string eraseDifference(Canvas& canvas, PaintRecord& record, const std::function<void()>& drawWhite)
{
    const CanvasState before = stateOf(canvas);
    PaintRecord would;
    canvas.setPaintRecord(&would, false);
    drawWhite();
    canvas.setPaintRecord(nullptr);
    // Drawing can move the pen position even when it only records, so the saved state is put back
    // before each real erase.
    restore(canvas, before);
    // Joining both records shows errors either way: a pixel that only the figure's erase paints,
    // and one that only the record's erase paints. The area is fixed here and used for every copy
    // below, so their indexes match.
    const Spans area = would.tracked() ? pixelsOf(canvas, {&record, &would}) : wholeImage(canvas);
    const std::vector<QRgb> original = pixelsUnder(canvas.image(), area);
    drawWhite();
    const std::vector<QRgb> byFigure = pixelsUnder(canvas.image(), area);
    // Taken before the restore below, which would wipe out what the figure's erase left.
    const CanvasState figureLeft = stateOf(canvas);
    putPixels(canvas.image(), area, original);
    restore(canvas, before);
    canvas.eraseRecorded(record);
    const std::string difference = differenceUnder(area, pixelsUnder(canvas.image(), area), byFigure);
    // The states are compared only when the pixels agree.
    return difference.empty() ? stateDifference(stateOf(canvas), figureLeft) : difference;
}

void checkedErase(Canvas& canvas, PaintRecord& record, const std::string& figure,
                  const std::function<void()>& drawWhite)
{
    const std::string difference = eraseDifference(canvas, record, drawWhite);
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
    // Starting empties the record and ties it to the canvas's present size, so it has to come
    // before the painting. Detaching afterwards keeps later drawing out of the record.
    record.start(canvas);
    canvas.setPaintRecord(&record);
    paint();
    canvas.setPaintRecord(nullptr);
}

void eraseFigure(Canvas& canvas, PaintRecord& record, const std::string& figure,
                 const std::function<void()>& drawWhite)
{
    if (!record.holdsFor(canvas) || canvas.recordsCalls()) {
        // Clearing also forgets the canvas, so holdsFor fails from here on, and another erase
        // without a new drawRecorded draws in white again.
        record.clear();
        drawWhite();
    } else if (eraseCheck()) {
        checkedErase(canvas, record, figure, drawWhite);
    } else {
        canvas.eraseRecorded(record);
    }
}

} // namespace platform
