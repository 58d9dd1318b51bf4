#pragma once

#include "platform/Color.h"
#include "platform/FoundRuns.h"
#include "platform/LastFill.h"
#include "platform/TextStamp.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

// How a drawn pixel combines the pen (or brush) colour P with the pixel D already there.
enum class PenMode {
    Black,       // 0
    White,       // 1
    Nop,         // D
    Not,         // ~D
    Copy,        // P
    NotCopy,     // ~P
    MergePenNot, // P | ~D
    MaskPenNot,  // P & ~D
    MergeNotPen, // ~P | D
    MaskNotPen,  // ~P & D
    Merge,       // P | D
    NotMerge,    // ~(P | D)
    Mask,        // P & D
    NotMask,     // ~(P & D)
    Xor,         // P ^ D
    NotXor       // ~(P ^ D)
};

enum class BrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

enum class FillStyle {
    Border,  // fill the area around the seed up to pixels of the given colour
    Surface  // fill the area around the seed made of pixels of the given colour
};

struct Pen {
    Color color = clBlack;
    int width = 1; // 0 draws like 1; dashed and dotted lines are always 1 pixel wide
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
};

struct Brush {
    Color color = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    int pixelHeight = 11; // character height in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = clBlack;

    // Sizes in points are taken at 96 dots per inch, as the old screens had.
    void setSize(int points);
    int size() const;
};

class PaintRecord;

// One drawing call as a canvas received it, for tests that check what was drawn.
struct CanvasOp {
    enum class Kind { MoveTo, LineTo, Rectangle, Ellipse, Arc, Polygon, Polyline, FloodFill, TextOut };
    Kind kind;
    std::vector<QPointF> points;
    Pen pen;
    Brush brush;
    Font font;
    QString text;
};

// The old drawing model over an RGB32 image: a current pen, brush, font and pen position.
// Drawing is aliased and deterministic, so a figure drawn again in white covers it exactly.
// Pen and brush pixels are combined with the image in the pen's mode; within one call each
// pixel is changed once, and a figure's brush fills its inside without the outline. Every
// coordinate is clipped in double before it is rasterised, so far points draw their visible
// part; a NaN or infinite coordinate, or one beyond ±1e30, draws nothing.
class Canvas {
public:
    explicit Canvas(QImage& image);

    Pen pen;
    Brush brush;
    Font font;

    QPointF penPos() const { return penPos_; }
    void MoveTo(double x, double y);
    // Draws from the pen position to (x, y), the last pixel excluded, and moves the pen there.
    // A dash pattern starts afresh with each call.
    void LineTo(double x, double y);
    // Corners in any order; the right and bottom edges are excluded. Outline with the pen,
    // as wide as the pen and within the box, inside with the brush.
    void Rectangle(double x1, double y1, double x2, double y2);
    // The pixels whose centres lie inside the ellipse inscribed in the box; those within the
    // pen width of its edge are the outline.
    void Ellipse(double x1, double y1, double x2, double y2);
    // The ellipse in the box (x1, y1)-(x2, y2), counter-clockwise on the screen from where
    // the radial line towards (x3, y3) meets it to where the one towards (x4, y4) does.
    void Arc(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
    // Closed, filled by the even-odd rule, outlined with every vertex once.
    void Polygon(std::span<const QPointF> points);
    // Like LineTo from point to point, as one call (a dash pattern runs on along it), without
    // moving the pen.
    void Polyline(std::span<const QPointF> points);
    // Paints the brush (its hatch lines only, if hatched) over the 4-connected region.
    void FloodFill(int x, int y, Color color, FillStyle style);
    // Top-left anchored at (x, y) rounded to the pixel; on an opaque ground of the brush colour
    // while the brush is solid. Nothing for an anchor that is not drawable or so far off the
    // image that the text cannot reach it.
    void TextOut(double x, double y, const QString& text);
    QSize TextExtent(const QString& text) const;

    Color Pixel(int x, int y) const; // clWhite outside the image
    // The first pixel of the colour within the area (cut to the image), row by row from `from`
    // on (the area's top-left by default).
    std::optional<QPoint> FindPixel(const QRect& area, Color color, std::optional<QPoint> from = {}) const;
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // Told the rectangle of every change, so that a widget can show just that part.
    void setDamageListener(std::function<void(const QRect&)> listener);
    // Told as well the rows of pixels the change painted, where it has them; none for a change
    // known only by its rectangle (a text).
    using RowDamageListener = std::function<void(const QRect&, std::span<const Span>)>;
    void setDamageListener(RowDamageListener listener);
    // While set, every drawing call is appended here as well.
    void setRecorder(std::vector<CanvasOp>* recorder);
    bool recordsCalls() const { return recorder_ != nullptr; }
    // While set, the pixels that every drawing call but TextOut paints are added to the record,
    // and the pen position it leaves. Without `paint`, the pixels are only added and nothing is
    // drawn; a flood fill or a text, whose pixels that cannot say, then only marks the record
    // untracked.
    void setPaintRecord(PaintRecord* record, bool paint = true);
    // Paints the record's pixels white with a copy pen, each in the brush style it was painted
    // in, tells the damage listener, moves the pen position to where the recorded drawing left
    // it, and empties the record.
    void eraseRecorded(PaintRecord& record);
    const QImage& image() const { return image_; }
    // The image itself, for a check that puts back pixels it saved; drawing goes through the
    // calls above.
    QImage& image() { return image_; }

private:
    void record(CanvasOp::Kind kind, std::vector<QPointF> points, const QString& text = {});
    // Draws one figure: the outline with the pen, then with the brush the inside without the
    // outline and the gaps between its dashes, each pixel once; tells the damage listener.
    void draw(Spans& outline, Spans& gaps, Spans& inside);
    // A closed figure split into outline and inside by `split` at a given outline width;
    // a dashed pen instead strokes the path `border` gives and leaves the inside one pixel in.
    void drawFigure(const std::function<void(int width, Spans& outline, Spans& inside)>& split,
                    const std::function<std::vector<QPointF>()>& border, bool closedBorder);
    void stroke(std::span<const QPointF> path);
    void paint(const Spans& spans, Color color, BrushStyle style);
    void movePen(QPointF to);
    bool onlyRecords() const;
    void damaged(const QRect& rect, std::span<const Span> rows = {}) const;
    // The rows of two sets as one list, for a figure of outline and inside.
    std::span<const Span> bothRows(const Spans& a, const Spans& b);
    std::span<const Span> recordedRows(const PaintRecord& record);
    Spans pixels() const;
    // One of the row sets below, emptied for the figure now drawn.
    Spans& fresh(Spans& scratch);
    void fillCell(const QRect& cell, Color color);
    void stampInk(const TextStamp& stamp, const QPoint& anchor, Color color);
    void drawText(const QPoint& anchor, const QString& shown);
    // The Qt font, its metrics and the texts written in it, for each font the canvas met.
    struct Face {
        explicit Face(const Font& f);
        Font font;
        QFont qfont;
        QFontMetrics metrics;
        TextStamps stamps;
    };
    Face& face() const;

    QImage& image_;
    QPointF penPos_;
    RowDamageListener damage_;
    std::vector<Span> damagedRows_; // scratch of bothRows and recordedRows
    std::vector<CanvasOp>* recorder_ = nullptr;
    // The row sets of the figure being drawn, kept from call to call so that their memory is
    // reused.
    Spans outline_{QRect()};
    Spans gaps_{QRect()};
    Spans inside_{QRect()};
    Spans dashedOutline_{QRect()};
    PaintRecord* paintRecord_ = nullptr;
    bool paintsRecorded_ = true;
    FoundRuns fillRuns_; // scratch of the flood fill
    LastFill lastFill_;
    mutable std::vector<std::unique_ptr<Face>> faces_;
};

} // namespace platform
