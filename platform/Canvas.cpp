/*
 * Turns drawing calls into sets of pixel runs and paints them on the image in the pen's mode.
 * Figure calls are logged to the recorder before undrawable coordinates are turned away. Closed
 * figures pass through draw, which keeps outline and inside apart, and open ones through stroke;
 * both end in paint, which also feeds the paint record, and then in damaged. Flood fills find
 * their own region, and texts are stamped from a cached Face or drawn by QPainter, whatever the
 * pen's mode. The row sets are members reused by each figure, so one figure must be finished
 * before the next begins.
 */
#include "platform/Canvas.h"

#include "platform/ArcPath.h"
#include "platform/Clip.h"
#include "platform/FloodFill.h"
#include "platform/Fonts.h"
#include "platform/Hatch.h"
#include "platform/LastFill.h"
#include "platform/PaintRecord.h"
#include "platform/Pixels.h"
#include "platform/Raster.h"
#include "platform/RasterOp.h"
#include "platform/RowScan.h"
#include "platform/Spans.h"
#include "platform/Stroke.h"
#include "platform/SymbolFont.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace platform {

namespace {

// Far enough around the image that no part of a figure beyond it can reach a pixel.
QRectF reach(const QImage& image, const Pen& pen)
{
    return grownImageRect(image.size(), kClipMargin + std::max(pen.width, 1) + 1);
}

// Few fonts write on one bench; past this many the faces start afresh.
constexpr std::size_t kMostFaces = 16;

bool sameFace(const Font& a, const Font& b)
{
    // The colour is left out because it does not change the glyphs: texts in two colours share a
    // Face, and the colour is given when the ink is painted.
    return a.name == b.name && a.pixelHeight == b.pixelHeight && a.bold == b.bold && a.italic == b.italic
        && a.underline == b.underline;
}

QString shownText(const Font& font, const QString& text)
{
    return isSymbolFont(font.name) ? symbolToUnicode(text) : text;
}

// Whether a text cell at top-left can reach a pixel of the image: glyphs may reach a little
// beyond their cell, never farther than this slack.
bool cellReaches(const QPointF& topLeft, const QSize& cell, const QSize& image)
{
    const double slack = cell.height() + 8;
    return topLeft.x() - slack < image.width() && topLeft.y() - slack < image.height()
        && topLeft.x() + cell.width() + slack > 0 && topLeft.y() + cell.height() + slack > 0;
}

PixelBox pixelBox(double x1, double y1, double x2, double y2)
{
    // Sorting the corners lets callers give them in any order; right and bottom are the first
    // pixels past the box.
    return {toPixel(std::min(x1, x2)), toPixel(std::min(y1, y2)), toPixel(std::max(x1, x2)), toPixel(std::max(y1, y2))};
}

// The path through the box's border pixels, for outlines that follow a dash pattern.
std::vector<QPointF> borderPath(const PixelBox& box)
{
    const double left = double(box.left);
    const double top = double(box.top);
    // The box's right and bottom are exclusive: one from 10 to 20 covers pixels 10 to 19, so its
    // border runs along 19.
    const double right = double(box.right - 1);
    const double bottom = double(box.bottom - 1);
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The polygon moved to where an outline of that width runs through its points.
std::vector<QPointF> centredOn(std::span<const QPointF> points, int width)
{
    const double centre = strokeCentre(width);
    std::vector<QPointF> moved(points.begin(), points.end());
    for (QPointF& p : moved)
        p += QPointF(centre, centre);
    return moved;
}

// Paints runs in one colour, mode and brush, set up once for a figure. The image is detached
// once for the whole figure, not once per row.
class RunPainter {
public:
    // bits() detaches the image here, and the raw pointer is kept, so a painter must not be used
    // after the image is replaced or detached again.
    RunPainter(QImage& image, PenMode mode, Color color, BrushStyle style)
        : bits_(image.bits()), stride_(image.bytesPerLine()), mix_(mode, color), style_(style)
    {
    }

    void operator()(const Span& s) const
    {
        // The hatch row is picked by the image row, not by the row within the figure, so the
        // pattern does not shift with the figure's top edge.
        const std::uint8_t columns = style_ == BrushStyle::Solid ? 0xFF : hatchColumns(style_, s.y);
        mix_.paint(reinterpret_cast<QRgb*>(bits_ + s.y * stride_), s.x0, s.x1, columns);
    }

private:
    uchar* bits_;
    qsizetype stride_;
    RowMix mix_;
    BrushStyle style_;
};

} // namespace

void Font::setSize(int points)
{
    pixelHeight = pointsToPixels(points);
}

int Font::size() const
{
    return pixelsToPoints(pixelHeight);
}

Canvas::Canvas(QImage& image) : image_(image) {}

void Canvas::MoveTo(double x, double y)
{
    record(CanvasOp::Kind::MoveTo, {{x, y}});
    movePen(QPointF(x, y));
}

void Canvas::LineTo(double x, double y)
{
    record(CanvasOp::Kind::LineTo, {{x, y}});
    // The old position is taken before movePen overwrites it. The pen moves even when nothing is
    // drawn, so after an undrawable target the next LineTo draws nothing either, until a MoveTo
    // sets a drawable start.
    const QPointF path[] = {penPos_, QPointF(x, y)};
    movePen(path[1]);
    if (allDrawable(path))
        stroke(path);
}

void Canvas::Rectangle(double x1, double y1, double x2, double y2)
{
    record(CanvasOp::Kind::Rectangle, {{x1, y1}, {x2, y2}});
    if (!allDrawable({x1, y1, x2, y2}))
        return;
    const PixelBox box = pixelBox(x1, y1, x2, y2);
    // Corners that fall on the same pixel column or row leave no pixels to paint.
    if (box.left == box.right || box.top == box.bottom)
        return;
    drawFigure([&](int width, Spans& outline, Spans& inside) { splitBox(box, width, outline, inside); },
               [&] { return borderPath(box); }, true);
}

void Canvas::Ellipse(double x1, double y1, double x2, double y2)
{
    record(CanvasOp::Kind::Ellipse, {{x1, y1}, {x2, y2}});
    if (!allDrawable({x1, y1, x2, y2}))
        return;
    const EllipseShape ellipse = EllipseShape::inBox(x1, y1, x2, y2);
    if (ellipse.empty())
        return;
    // Equal start and end directions give a sweep of zero, which arcPath turns into a full turn.
    // The path already ends where it began, so drawFigure gets false for closedBorder, while the
    // four corners of a rectangle need the closing side.
    const auto fullArc = [&] {
        const QPointF right(ellipse.cx + ellipse.a, ellipse.cy);
        return arcPath(ellipse, right, right, reach(image_, pen));
    };
    drawFigure([&](int width, Spans& outline, Spans& inside) { splitEllipse(ellipse, width, outline, inside); },
               fullArc, false);
}

void Canvas::Arc(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    record(CanvasOp::Kind::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
    if (!allDrawable({x1, y1, x2, y2, x3, y3, x4, y4}))
        return;
    const EllipseShape ellipse = EllipseShape::inBox(x1, y1, x2, y2);
    if (!ellipse.empty())
        stroke(arcPath(ellipse, {x3, y3}, {x4, y4}, reach(image_, pen)));
}

void Canvas::Polygon(std::span<const QPointF> points)
{
    record(CanvasOp::Kind::Polygon, {points.begin(), points.end()});
    if (points.size() < 2 || !allDrawable(points))
        return;
    Spans& outline = fresh(outline_);
    Spans& gaps = fresh(gaps_);
    Spans& inside = fresh(inside_);
    strokePath(points, true, pen, outline, gaps);
    // A clear brush skips the fill, leaving inside empty for draw.
    if (brush.style != BrushStyle::Clear)
        fillEvenOdd(clipPolygon(centredOn(points, outlineWidth(pen)), reach(image_, pen)), inside);
    draw(outline, gaps, inside);
}

void Canvas::Polyline(std::span<const QPointF> points)
{
    record(CanvasOp::Kind::Polyline, {points.begin(), points.end()});
    if (points.size() >= 2 && allDrawable(points))
        stroke(points);
}

void Canvas::FloodFill(int x, int y, Color color, FillStyle style)
{
    record(CanvasOp::Kind::FloodFill, {{double(x), double(y)}});
    if (brush.style == BrushStyle::Clear)
        return;
    // The region depends on the pixels in the image, and calls that are only recorded have not
    // painted theirs, so it cannot be found here.
    if (onlyRecords()) {
        paintRecord_->markUntracked();
        return;
    }
    const LastFill::Rule rule{color, style, brush.color};
    if (lastFill_.repeats(image_, rule, x, y))
        return;
    // A set of its own rather than one of the scratch members, because lastFill_ may take it over
    // below; the record and the listener must therefore be served before that move.
    Spans region = pixels();
    const RunPainter paint(image_, pen.mode, brush.color, brush.style);
    findRegion(image_, x, y, color, style, fillRuns_, region, paint);
    if (paintRecord_)
        paintRecord_->add(region, brush.style);
    damaged(region.bounds(), region.spans());
    // Only a fill whose result does not depend on the old pixels is kept as repeatable. In Xor
    // mode a second fill would change the pixels back, so it has to run again.
    if (brush.style == BrushStyle::Solid && RowMix(pen.mode, brush.color).ignoresPixel())
        lastFill_.remember(image_, rule, std::move(region));
    else
        lastFill_.forget();
}

void Canvas::TextOut(double x, double y, const QString& text)
{
    record(CanvasOp::Kind::TextOut, {{x, y}}, text);
    if (!allDrawable({x, y}))
        return;
    if (onlyRecords()) {
        paintRecord_->markUntracked();
        return;
    }
    // Rounded and tested in double first: an anchor may be as far out as 1e30, which no int holds,
    // so toPoint waits until cellReaches has shown the text to be near the image.
    const QPointF rounded(roundHalfEven(x), roundHalfEven(y));
    const QString shown = shownText(font, text);
    const TextStamp& stamp = face().stamps.of(shown);
    if (!cellReaches(rounded, stamp.cell, image_.size()))
        return;
    const QPoint anchor = rounded.toPoint();
    const QRect cell(anchor, stamp.cell);
    if (brush.style == BrushStyle::Solid)
        fillCell(cell, brush.color);
    if (stamp.exact)
        stampInk(stamp, anchor, font.color);
    else
        drawText(anchor, shown);
    // Ink may reach beyond the cell, so the changed rectangle joins both.
    damaged(cell | stamp.reach.translated(anchor));
}

QSize Canvas::TextExtent(const QString& text) const
{
    // Measures the same converted string that TextOut draws, so the extent equals the cell it
    // fills.
    return face().stamps.of(shownText(font, text)).cell;
}

// The text's ground, whatever the pen's mode.
void Canvas::fillCell(const QRect& cell, Color color)
{
    // Cutting to the image first keeps scanLine in range; a cell wholly outside gives an empty
    // rectangle and the loop does not run. QRect's right is inclusive and paint's end exclusive,
    // hence the + 1 below.
    const QRect shown = cell & image_.rect();
    const RowMix copy(PenMode::Copy, color);
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        copy.paint(reinterpret_cast<QRgb*>(image_.scanLine(y)), shown.left(), shown.right() + 1, 0xFF);
}

void Canvas::stampInk(const TextStamp& stamp, const QPoint& anchor, Color color)
{
    const RowMix copy(PenMode::Copy, color);
    for (const Span& s : stamp.ink) {
        const int y = anchor.y() + s.y;
        // The stamp's runs are relative to the anchor and may stick out of the image on any side,
        // so each is moved and cut by itself.
        const int x0 = std::max(anchor.x() + s.x0, 0);
        const int x1 = std::min(anchor.x() + s.x1, image_.width());
        if (y >= 0 && y < image_.height() && x0 < x1)
            copy.paint(reinterpret_cast<QRgb*>(image_.scanLine(y)), x0, x1, 0xFF);
    }
}

void Canvas::drawText(const QPoint& anchor, const QString& shown)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(face().qfont);
    painter.setPen(QColor::fromRgb(font.color));
    // QPainter places text by its baseline, while the anchor is the cell's top, so the ascent is
    // added.
    painter.drawText(anchor + QPoint(0, face().metrics.ascent()), shown);
}

Canvas::Face& Canvas::face() const
{
    // Faces are held by pointer, so adding one does not move the others, but clearing the full
    // cache ends every reference handed out. TextOut can hold its stamp across drawText because
    // the font is unchanged and is found before the cache could be cleared.
    for (const std::unique_ptr<Face>& known : faces_)
        if (sameFace(known->font, font))
            return *known;
    if (faces_.size() >= kMostFaces)
        faces_.clear();
    return *faces_.emplace_back(std::make_unique<Face>(font));
}

// Each member is built from those before it, so the declaration order of font, qfont, metrics and
// stamps matters.
Canvas::Face::Face(const Font& f)
    : font(f)
    , qfont(platform::qtFont(f.name, f.pixelHeight, f.bold, f.italic, f.underline))
    , metrics(qfont)
    , stamps(qfont, metrics)
{
}

Color Canvas::Pixel(int x, int y) const
{
    if (!image_.rect().contains(x, y))
        return clWhite;
    // Drops the unused top byte of an RGB32 pixel: 0xFF123456 becomes 0x123456.
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & 0xFFFFFF;
}

std::optional<QPoint> Canvas::FindPixel(const QRect& area, Color color, std::optional<QPoint> from) const
{
    const QRect box = area & image_.rect();
    if (box.isEmpty())
        return std::nullopt;
    const QPoint start = from.value_or(box.topLeft());
    for (int y = std::max(start.y(), box.top()); y <= box.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        const int end = box.right() + 1;
        // Only the starting row begins at the start's column. With columns 10 to 19 and a start at
        // (15, 3), row 3 is searched from 15 and row 4 from 10. A start above the box searches its
        // rows in full.
        const int x = nextInRow(row, y == start.y() ? std::max(start.x(), box.left()) : box.left(), end, color, true);
        if (x < end)
            return QPoint(x, y);
    }
    return std::nullopt;
}

void Canvas::setDamageListener(std::function<void(const QRect&)> listener)
{
    // Wrapped to drop the rows, so damaged has one kind of listener to call; setting either kind
    // replaces the other.
    damage_ = [listener = std::move(listener)](const QRect& rect, std::span<const Span>) { listener(rect); };
}

void Canvas::setDamageListener(RowDamageListener listener)
{
    damage_ = std::move(listener);
}

void Canvas::setRecorder(std::vector<CanvasOp>* recorder)
{
    recorder_ = recorder;
}

void Canvas::setPaintRecord(PaintRecord* record, bool paint)
{
    paintRecord_ = record;
    paintsRecorded_ = paint;
}

bool Canvas::onlyRecords() const
{
    return paintRecord_ && !paintsRecorded_;
}

void Canvas::eraseRecorded(PaintRecord& record)
{
    for (const PaintRecord::Batch& batch : record.batches()) {
        // Painted directly rather than through paint, so that erasing neither follows the current
        // pen mode nor adds to a paint record.
        const RunPainter white(image_, PenMode::Copy, clWhite, batch.style);
        for (const Span& s : batch.spans)
            white(s);
    }
    // The rows may point into the record itself, so the listener is told before the record is
    // cleared.
    damaged(record.bounds(), recordedRows(record));
    if (record.penEnd())
        penPos_ = *record.penEnd();
    record.clear();
}

void Canvas::record(CanvasOp::Kind kind, std::vector<QPointF> points, const QString& text)
{
    // Pen, brush and font are copied as they are now; later changes to the canvas do not alter the
    // entry.
    if (recorder_)
        recorder_->push_back({kind, std::move(points), pen, brush, font, text});
}

void Canvas::draw(Spans& outline, Spans& gaps, Spans& inside)
{
    outline.normalise();
    gaps.normalise();
    inside.normalise();
    // Taking the outline out of the inside keeps each pixel to one change. In Xor mode a pixel
    // painted by both would end up mixed with both colours.
    inside.subtract(outline);
    inside.subtract(gaps);
    paint(outline, pen.color, BrushStyle::Solid);
    // The split fills inside whatever the brush, so it is emptied here to keep a hollow figure's
    // interior out of the reported damage.
    if (brush.style == BrushStyle::Clear)
        fresh(inside);
    paint(inside, brush.color, brush.style);
    damaged(outline.bounds() | inside.bounds(), bothRows(outline, inside));
}

void Canvas::drawFigure(const std::function<void(int width, Spans& outline, Spans& inside)>& split,
                        const std::function<std::vector<QPointF>()>& border, bool closedBorder)
{
    Spans& outline = fresh(outline_);
    Spans& gaps = fresh(gaps_);
    Spans& inside = fresh(inside_);
    if (isDashed(pen)) {
        // This solid outline is thrown away: the split at width 1 serves only to get the inside,
        // and the visible dashes and their gaps come from strokePath.
        Spans& dashedOutline = fresh(dashedOutline_);
        split(1, dashedOutline, inside);
        strokePath(border(), closedBorder, pen, outline, gaps);
    } else {
        split(outlineWidth(pen), outline, inside);
    }
    draw(outline, gaps, inside);
}

void Canvas::stroke(std::span<const QPointF> path)
{
    Spans& outline = fresh(outline_);
    // An open path has no inside to keep out of the gaps, so they are collected but not used.
    Spans& gaps = fresh(gaps_);
    strokePath(path, false, pen, outline, gaps);
    outline.normalise();
    paint(outline, pen.color, BrushStyle::Solid);
    damaged(outline.bounds(), outline.spans());
}

void Canvas::paint(const Spans& spans, Color color, BrushStyle style)
{
    if (spans.empty())
        return;
    // Added before the early return, since without painting the record is all that the call leaves
    // behind.
    if (paintRecord_)
        paintRecord_->add(spans, style);
    if (onlyRecords())
        return;
    const RunPainter paint(image_, pen.mode, color, style);
    for (const Span& s : spans.spans())
        paint(s);
}

void Canvas::movePen(QPointF to)
{
    penPos_ = to;
    if (paintRecord_)
        paintRecord_->setPenEnd(to);
}

void Canvas::damaged(const QRect& rect, std::span<const Span> rows) const
{
    // Only the rectangle is cut to the image; the rows are passed on as given. A change wholly
    // outside is not reported.
    const QRect touched = rect & image_.rect();
    if (damage_ && !touched.isEmpty())
        damage_(touched, rows);
}

std::span<const Span> Canvas::recordedRows(const PaintRecord& record)
{
    // A single batch is returned without copying and lasts only as long as the record keeps it;
    // several are joined in damagedRows_, valid until that scratch is next filled.
    const std::vector<PaintRecord::Batch>& batches = record.batches();
    if (batches.size() == 1)
        return batches.front().spans;
    damagedRows_.clear();
    for (const PaintRecord::Batch& batch : batches)
        damagedRows_.insert(damagedRows_.end(), batch.spans.begin(), batch.spans.end());
    return damagedRows_;
}

std::span<const Span> Canvas::bothRows(const Spans& a, const Spans& b)
{
    // With one set empty the other is handed over as it is, sparing the copy; with both empty the
    // result is empty.
    if (a.empty() || b.empty())
        return a.empty() ? b.spans() : a.spans();
    damagedRows_.assign(a.spans().begin(), a.spans().end());
    damagedRows_.insert(damagedRows_.end(), b.spans().begin(), b.spans().end());
    return damagedRows_;
}

Spans& Canvas::fresh(Spans& scratch)
{
    // The bounds are set anew each time because image_ refers to the caller's image, whose size
    // may have changed since the last figure.
    scratch.reset(image_.rect());
    return scratch;
}

Spans Canvas::pixels() const
{
    return Spans(image_.rect());
}

} // namespace platform
